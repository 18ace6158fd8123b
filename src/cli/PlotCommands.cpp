// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pentrovane-cli that draw graphs into SVG files, at the size of the panel's
// canvas (or a larger or smaller one, its texts and marks in proportion) and with the options of
// the status file, so that they make the panel's pictures, and :histogram, which counts the X
// data in the bins such a picture draws.
#include <cmath>
#include <ostream>

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "graph/CanvasSize.h"
#include "graph/RangeHelpers.h"
#include "graph/SvgCanvas.h"
#include "session/FunctionOfT.h"
#include "session/GraphCommands.h"

namespace pentro {

namespace {

// The sides of a picture, in pixels.
constexpr int kMinPictureSide = 100;
constexpr int kMaxPictureSide = 4000;

// What a :plot line gives after its file: 0, 2 or 4 limits, and anywhere after the file the log
// words, "size W H" and "fine".
struct PlotLimits {
  std::vector<Real80> values;
  bool logX = false;
  bool logY = false;
  int width = kGraphCanvasWidth;
  int height = kGraphCanvasHeight;
  bool fine = false;  // Fine Detail for this picture
};

// The same usage for every form of :plot.
CliError PlotUsage() {
  return CliError(
      "usage: :plot FILE.svg [XMIN XMAX [YMIN YMAX]] [logx] [logy] [size W H] [fine] (the\n"
      "       previous line as f(t)), :plot data FILE.svg [XMIN XMAX [YMIN YMAX]] [logx] [logy]\n"
      "       [size W H], :plot histogram FILE.svg [size W H]");
}

// A side of "size W H": a whole number of pixels from 100 to 4000.
int PictureSide(CliSession& cli, const std::string& field) {
  const Real80 side = cli.FieldValues({field})[0];
  if (!(side >= kMinPictureSide && side <= kMaxPictureSide) || side != std::floor(side))
    throw CliError("A picture is 100 to 4000 pixels wide and high: size W H");
  return static_cast<int>(side);
}

// The file and the limits of a :plot line; the limits and the sides are expressions. The words
// a form does not take are fields, which its count of limits refuses.
std::pair<std::string, PlotLimits> FileAndLimits(CliSession& cli, std::string_view rest,
                                                 bool takesLimits, bool takesFine) {
  std::vector<std::string> args = SplitArgs(rest);
  if (args.empty()) throw PlotUsage();
  PlotLimits limits;
  std::vector<std::string> fields;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "logx" && takesLimits) {
      limits.logX = true;
    } else if (args[i] == "logy" && takesLimits) {
      limits.logY = true;
    } else if (args[i] == "fine" && takesFine) {
      limits.fine = true;
    } else if (args[i] == "size") {
      if (i + 2 >= args.size()) throw PlotUsage();
      limits.width = PictureSide(cli, args[i + 1]);
      limits.height = PictureSide(cli, args[i + 2]);
      i += 2;
    } else {
      fields.push_back(std::move(args[i]));
    }
  }
  const bool counted =
      fields.size() == 0 || (takesLimits && (fields.size() == 2 || fields.size() == 4));
  if (!counted) throw PlotUsage();
  limits.values = cli.FieldValues(fields);
  return {args[0], std::move(limits)};
}

// The range of the picture as the line tells it.
void PrintRange(CliSession& cli, const TGraphRange& range) {
  cli.Note() << "x " << cli.ValueText(range.XMin) << " .. " << cli.ValueText(range.XMax) << ", y "
             << cli.ValueText(range.YMin) << " .. " << cli.ValueText(range.YMax) << '\n';
}

// A drawing of the graph engine on an SVG canvas of the line's size, over a copy of the
// session's graph context (its options, Fine Detail on when the line asks) and curve colour.
class SvgGraph {
 public:
  SvgGraph(const TGraphContext& context, const PlotLimits& limits)
      : context_(context),
        svg_(limits.width, limits.height, CanvasScale(limits.width, limits.height)),
        engine_(context_, colour_) {
    if (limits.fine) context_.Fine = true;
    engine_.ContextReplaced();
  }
  GraphEngine& Engine() { return engine_; }
  SvgCanvas& Canvas() { return svg_; }

 private:
  TGraphContext context_;
  std::uint8_t colour_ = 2;
  SvgCanvas svg_;
  GraphEngine engine_;
};

// The range checks of the range dialog's OK.
void CheckRange(const TGraphRange& range) {
  if (!(range.XMin < range.XMax && range.YMin < range.YMax))
    throw Error(ErrorCode::IllegalPlotLimits);
  if ((range.LogX && range.XMin <= 0) || (range.LogY && range.YMin <= 0))
    throw Error(ErrorCode::NonPositiveLogLimits);
}

// Find and Round of the range dialog: the y range of f over the x range.
void FindYRange(CliSession& cli, const RealFunction& f, TGraphRange& range) {
  if (!(range.XMin < range.XMax)) throw Error(ErrorCode::IllegalPlotLimits);
  Session& work = cli.Work();
  const FunctionRange found = FindCurveRange(f, range.LogX, range.XMin, range.XMax,
                                             work.Engines().Generator(), work.Poll());
  range.YMin = found.min;
  range.YMax = found.max;
  if (!(range.YMin < range.YMax)) {
    range.YMin -= 1;
    range.YMax += 1;
  }
  RoundRange(range.YMin, range.YMax, range.LogY);
}

void PlotFunction(CliSession& cli, const CliCommand&, std::string_view rest) {
  const auto [file, limits] = FileAndLimits(cli, rest, true, true);
  const std::vector<Real80>& v = limits.values;
  TPanelState& settings = cli.Work().Settings();
  TGraphRange range;
  range.LogX = limits.logX;
  range.LogY = limits.logY;
  range.Entered = true;
  // Without limits the last graph range is used whole, its scales too.
  if (v.size() >= 2) {
    range.XMin = v[0];
    range.XMax = v[1];
  } else if (settings.GraphRange.Entered) {
    range = settings.GraphRange;
  } else {
    throw CliError("No graph range yet: give XMIN XMAX");
  }
  cli.PrepareFunction();
  const RealFunction f = FunctionOfT(cli.Calc());
  if (v.size() == 4) {
    range.YMin = v[2];
    range.YMax = v[3];
  } else if (v.size() == 2) {
    FindYRange(cli, f, range);
  }
  CheckRange(range);
  SvgGraph graph(cli.Work().Records().graph, limits);
  PlotNewGraph(graph.Engine(), graph.Canvas(), range, f, cli.Work().Poll());
  SaveSvgFile(file, graph.Canvas());
  settings.GraphRange = range;
  PrintRange(cli, range);
}

// A limit pair of a data graph: the one given, else the rounded extremes of the points.
void DataLimits(const std::vector<Real80>& given, std::size_t at, bool log, Real80& min,
                Real80& max) {
  if (given.size() >= at + 2) {
    min = given[at];
    max = given[at + 1];
    return;
  }
  if (!(min < max)) throw Error(ErrorCode::IllegalPlotLimits);
  RoundRange(min, max, log);
}

void PlotData(CliSession& cli, const CliCommand&, std::string_view rest) {
  const auto [file, limits] = FileAndLimits(cli, rest, true, false);
  TDataBuffer& data = cli.Work().Engines().Data();
  // Error 35 in X-only mode before anything else.
  BufferGraphPoints(data);
  TGraphRange range;
  range.LogX = limits.logX;
  range.LogY = limits.logY;
  range.Entered = true;
  const TGraphRange found = BufferRange(data, range);
  range.XMin = found.XMin;
  range.XMax = found.XMax;
  range.YMin = found.YMin;
  range.YMax = found.YMax;
  DataLimits(limits.values, 0, range.LogX, range.XMin, range.XMax);
  DataLimits(limits.values, 2, range.LogY, range.YMin, range.YMax);
  CheckRange(range);
  SvgGraph graph(cli.Work().Records().graph, limits);
  PlotDataGraph(graph.Engine(), graph.Canvas(), range, data, nullptr, cli.Work().Poll());
  SaveSvgFile(file, graph.Canvas());
  PrintRange(cli, range);
}

void PlotHistogram(CliSession& cli, const CliCommand&, std::string_view rest) {
  const auto [file, limits] = FileAndLimits(cli, rest, false, false);
  TDataBuffer& data = cli.Work().Engines().Data();
  TDialogInput<3>& input = cli.Work().Settings().HistogramInput;
  if (!input.Entered) {
    const HistogramProposal proposal = FindHistogramLimits(data);
    input.Values = {proposal.lower, proposal.upper, static_cast<Real80>(proposal.bins)};
  }
  const THistogram h =
      BuildHistogram(data, input.Values[0], input.Values[1], RoundBins(input.Values[2]));
  SvgGraph graph(cli.Work().Records().graph, limits);
  graph.Engine().DrawHistogram(graph.Canvas(), h.Lower, h.Upper, h.Width, h.Count);
  SaveSvgFile(file, graph.Canvas());
  cli.Note() << h.Bins << " bins of " << cli.ValueText(h.Lower) << " .. " << cli.ValueText(h.Upper)
             << '\n';
}

void Histogram(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  if (args.size() != 3) throw Usage(command, "(BINS 2..50)");
  const std::vector<Real80> values = cli.FieldValues(args);
  // The checks of the limits dialog: the number of bins before it is rounded.
  if (!(values[0] < values[1] && values[2] >= 2 && values[2] <= 50))
    throw Error(ErrorCode::WrongBinParameters);
  const int bins = RoundBins(values[2]);
  const THistogram h = BuildHistogram(cli.Work().Engines().Data(), values[0], values[1], bins);
  TDialogInput<3>& input = cli.Work().Settings().HistogramInput;
  input.Values = {values[0], values[1], static_cast<Real80>(bins)};
  input.Entered = true;
  for (int k = 1; k <= h.Bins; ++k) {
    const Real80 from = h.Lower + (k - 1) * h.Width;
    const Real80 to = k == h.Bins ? h.Upper : h.Lower + k * h.Width;
    cli.Out() << k << ": " << cli.ValueText(from) << " .. " << cli.ValueText(to) << "  "
              << h.Count[static_cast<std::size_t>(k - 1)] << '\n';
  }
}

constexpr CliCommand kCommands[] = {
    {.name = "plot",
     .synopsis = ":plot FILE.svg [XMIN XMAX [YMIN YMAX]] [logx] [logy] [size W H] [fine]",
     .run = PlotFunction,
     .help = "graph of the previous line as f(t), drawn as the panel does;\n"
             "size W H: W x H pixels (100..4000), fine: Fine Detail",
     .helpSynopsis = ":plot FILE.svg [XMIN XMAX [YMIN YMAX]] [size W H] [fine]"},
    {.name = "plot data",
     .synopsis = ":plot data FILE.svg [XMIN XMAX [YMIN YMAX]] [logx] [logy] [size W H]",
     .run = PlotData,
     .help = "the points of the X-Y data",
     .helpSynopsis = ":plot data FILE.svg [XMIN XMAX [YMIN YMAX]] [size W H]"},
    {.name = "plot histogram",
     .synopsis = ":plot histogram FILE.svg [size W H]",
     .run = PlotHistogram,
     .help = "the histogram of the X data (the limits of :histogram)"},
    {"histogram", ":histogram LOW HIGH BINS", Histogram,
     "counts of the X data in BINS bins (2..50)"},
};

}  // namespace

std::span<const CliCommand> PlotCommands() {
  return kCommands;
}

}  // namespace pentro
