// SPDX-License-Identifier: GPL-3.0-or-later
// The data editor's grid over a full buffer: filling 6400 points, resetting the model and
// drawing the grid into an offscreen picture must stay well under 50 ms, and so must a step of
// scrolling.
#include "forms/data/DataGrid.h"
#include "forms/data/DataGridModel.h"
#include "platform/Fonts.h"
#include "stats/DataBuffer.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

using pentro::BufferMode;
using pentro::FormatKind;
using pentro::TDataBuffer;

// Measures the data grid with 6400 points, drawn into a pixmap instead of a window. One benchmark
// repeats the whole path from new values through the model's reset to the drawing; the other fills
// once and then only scrolls and draws.
constexpr int kPoints = 6400;

struct Grid {
  TDataBuffer buffer;
  FormatKind format = FormatKind::Default;
  // The model is built from buffer and format, so both must be declared before it.
  pentro::TDataGridModel model{buffer, format};
  pentro::TDataGrid view;
  QPixmap picture;

  Grid() {
    buffer.AllocateBuffer(BufferMode::XY, TDataBuffer::kDefaultPerSeries);
    buffer.SetBufferMode(BufferMode::XOnly);
    view.setModel(&model);
    view.setFont(pentro::FaceFont(pentro::Face::Mono, 15));
    view.resize(180, 230);
    picture = QPixmap(view.size());
  }

  void Fill(long double step) {
    // Emptied first, because the loop inserts at positions 1 to 6400 and would otherwise add to
    // the points of the previous pass.
    buffer.EmptyBuffer();
    for (int i = 1; i <= kPoints; ++i)
      buffer.InsertPoint(i, static_cast<long double>(i) * step, 0);
  }
};

void FillResetAndDraw6400Rows(benchmark::State& state) {
  Grid grid;
  long double step = 1.0L / 3;
  for (auto _ : state) {
    grid.Fill(step);
    // The fill writes straight to the buffer, past the model, so the reset must follow it and
    // precede the drawing.
    grid.model.ResetGrid();
    grid.view.render(&grid.picture);
    // A new step gives the next pass other numbers to show.
    step += 0.001L;
  }
  benchmark::DoNotOptimize(grid.picture.cacheKey());
}
BENCHMARK(FillResetAndDraw6400Rows)->Unit(benchmark::kMillisecond);

void ScrollAPageAndDraw(benchmark::State& state) {
  Grid grid;
  grid.Fill(1.0L / 7);
  grid.model.ResetGrid();
  QScrollBar* bar = grid.view.verticalScrollBar();
  int top = 0;
  for (auto _ : state) {
    // Moves ten rows a pass and wraps: 6390 + 10 becomes 0.
    top = (top + 10) % kPoints;
    bar->setValue(top);
    grid.view.render(&grid.picture);
  }
  benchmark::DoNotOptimize(grid.picture.cacheKey());
}
BENCHMARK(ScrollAPageAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must precede the QApplication, which picks its platform plugin when constructed; a value
  // already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pentro::FontRegistry fonts;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
