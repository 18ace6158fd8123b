// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing graphs: a curve with Fine Detail on a 1000-pixel-wide canvas through the real evaluator
// (evaluations and drawing together, frame included), and the data points of a full X-Y buffer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "LineFunction.h"
#include "graph/GraphEngine.h"
#include "graph/RecordingCanvas.h"
#include "graph/SvgCanvas.h"
#include "stats/DataBuffer.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;

// A canvas that draws nothing: the engine's own cost.
class NullCanvas : public pentro::GraphCanvas {
 public:
  int Width() const override { return kWidth; }
  int Height() const override { return kHeight; }
  void Fill(pentro::Rgb) override {}
  void Line(int, int, int, int, pentro::Rgb) override {}
  void Frame(const pentro::PixelRect&, pentro::Rgb) override {}
  void Pixel(int, int, pentro::Rgb) override {}
  void Text(int, int, std::string_view, pentro::Rgb) override {}
  pentro::TextExtent MeasureText(std::string_view text) const override {
    return {7 * static_cast<int>(text.size()), 13};
  }
  void SetClip(const pentro::PixelRect&) override {}
  void ClearClip() override {}
  std::unique_ptr<pentro::CanvasPicture> SavePicture() const override { return nullptr; }
  void RestorePicture(const pentro::CanvasPicture&) override {}
};

enum CanvasKind { kNull = 0, kRecording = 1, kSvg = 2 };

std::unique_ptr<pentro::GraphCanvas> MakeCanvas(int kind) {
  switch (kind) {
    case kRecording:
      return std::make_unique<pentro::RecordingCanvas>(kWidth, kHeight, 7, 13);
    case kSvg:
      return std::make_unique<pentro::SvgCanvas>(kWidth, kHeight);
    default:
      return std::make_unique<NullCanvas>();
  }
}

const char* CanvasName(int kind) {
  return kind == kRecording ? "recording" : kind == kSvg ? "svg" : "null";
}

// A new graph of the line as a function of t with Fine Detail: range, frame and curve.
void PlotLine(benchmark::State& state, const char* line, long double xMin, long double xMax,
              long double yMin, long double yMax) {
  pentro::bench::LineFunction function(line);
  const pentro::RealFunction f = function.Counted();
  const pentro::PollCallback poll = [] {};
  pentro::TGraphContext context;
  context.Fine = true;
  std::uint8_t colour = 2;
  pentro::GraphEngine engine(context, colour);
  pentro::TGraphRange range;
  range.XMin = xMin;
  range.XMax = xMax;
  range.YMin = yMin;
  range.YMax = yMax;
  const std::unique_ptr<pentro::GraphCanvas> canvas = MakeCanvas(static_cast<int>(state.range(0)));
  state.SetLabel(CanvasName(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    engine.SetGraphRange(range, *canvas);
    engine.DrawFrame(*canvas);
    engine.PlotFunction(*canvas, f, poll);
  }
  state.counters["evaluations"] = benchmark::Counter(static_cast<double>(function.Evaluations()),
                                                     benchmark::Counter::kAvgIterations);
  // The time of the whole graph (frame and drawing included) divided among its evaluations.
  state.counters["per_evaluation"] =
      benchmark::Counter(static_cast<double>(function.Evaluations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FineDetailDampedSine(benchmark::State& state) {
  PlotLine(state, "sin t*exp(-t/5)", 0, 20, -1, 1);
}
BENCHMARK(BM_FineDetailDampedSine)
    ->Arg(kNull)
    ->Arg(kRecording)
    ->Arg(kSvg)
    ->Unit(benchmark::kMillisecond);

// The worst case of the refinement: a curve that bends within every piece, so that each of the
// 99 steps is halved to the greatest depth (50,689 evaluations).
void BM_FineDetailWorstCase(benchmark::State& state) {
  PlotLine(state, "sin(777*t)", 0, 20, -1.5L, 1.5L);
}
BENCHMARK(BM_FineDetailWorstCase)->Arg(kRecording)->Unit(benchmark::kMillisecond);

// A distribution function with Fine Detail: the beta integral of shapes 30 and 50.5 over 0 ... 1.
void BM_FineDetailPbet(benchmark::State& state) {
  PlotLine(state, "pbet(t,30,50.5)", 0, 1, 0, 1);
}
BENCHMARK(BM_FineDetailPbet)->Arg(kNull)->Unit(benchmark::kMillisecond);

// The full buffer of the program: 3200 X-Y points, 6400 values, drawn as single pixels.
void BM_PlotFullBuffer(benchmark::State& state) {
  pentro::TDataBuffer data;
  const int points = data.AllocateBuffer(pentro::BufferMode::XY, pentro::TDataBuffer::kMaxSlots);
  data.SetPointCount(points);
  for (int i = 1; i <= points; ++i) {
    const long double x = i * 0.01L;
    data.PutPoint(i, x, std::sin(x) * std::exp(-x / 5));
  }
  pentro::TGraphContext context;
  std::uint8_t colour = 2;
  pentro::GraphEngine engine(context, colour);
  pentro::TGraphRange range;
  range.XMin = 0;
  range.XMax = 32;
  range.YMin = -1;
  range.YMax = 1;
  const std::unique_ptr<pentro::GraphCanvas> canvas = MakeCanvas(static_cast<int>(state.range(0)));
  state.SetLabel(CanvasName(static_cast<int>(state.range(0))));
  const pentro::PollCallback poll = [] {};
  engine.SetGraphRange(range, *canvas);
  std::vector<pentro::GraphPoint> plotted;
  for (auto _ : state) {
    // What a data plot does: the buffer's points taken over, a frame, the points.
    plotted.clear();
    for (int i = 1; i <= data.Count(); ++i)
      plotted.push_back({data.X(i), data.Y(i)});
    engine.DrawFrame(*canvas);
    engine.PlotPoints(*canvas, plotted, poll);
  }
  state.counters["points"] = points;
}
BENCHMARK(BM_PlotFullBuffer)->Arg(kNull)->Arg(kRecording)->Arg(kSvg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
