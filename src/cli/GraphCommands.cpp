// The commands of pentrovane-cli that draw graphs into SVG files, at the size of the panel's
// canvas and with the options of the status file, so that they make the panel's pictures.
#include <ostream>

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandWords.h"
#include "graph/CanvasSize.h"
#include "graph/RangeHelpers.h"
#include "graph/SvgCanvas.h"
#include "session/FunctionOfT.h"
#include "session/GraphCommands.h"

namespace pentro {

namespace {

// The log words of a :plot line, taken out of args.
struct LogWords {
  bool x = false;
  bool y = false;
};

// Removes "logx" and "logy" wherever they stand and keeps the other arguments in order, so that
// the caller can tell the limits by their count: "0 logx 10" leaves 0 and 10 with x set.
LogWords TakeLogWords(std::vector<std::string>& args) {
  LogWords words;
  std::vector<std::string> rest;
  for (std::string& arg : args) {
    if (arg == "logx")
      words.x = true;
    else if (arg == "logy")
      words.y = true;
    else
      rest.push_back(std::move(arg));
  }
  args = std::move(rest);
  return words;
}

// A drawing of the graph engine on an SVG canvas of the panel's size, over a copy of the
// session's graph context (its options) and curve colour.
class SvgGraph {
 public:
  explicit SvgGraph(const TGraphContext& context)
      : context_(context), svg_(kGraphCanvasWidth, kGraphCanvasHeight), engine_(context_, colour_) {
    engine_.ContextReplaced();
  }
  GraphEngine& Engine() { return engine_; }
  SvgCanvas& Canvas() { return svg_; }

 private:
  // Members are initialised in the order of declaration, and engine_ is built from context_ and
  // colour_, so it must stay below them.
  TGraphContext context_;
  std::uint8_t colour_ = 2;
  SvgCanvas svg_;
  GraphEngine engine_;
};

// The range checks of the range dialog's OK.
void CheckRange(const TGraphRange& range) {
  // Negated so that a NaN limit is refused along with equal or reversed ones. Once this holds, the
  // logarithmic check needs only the minima, as each maximum is larger.
  if (!(range.XMin < range.XMax && range.YMin < range.YMax))
    throw Error(ErrorCode::IllegalPlotLimits);
  if ((range.LogX && range.XMin <= 0) || (range.LogY && range.YMin <= 0))
    throw Error(ErrorCode::NonPositiveLogLimits);
}

}  // namespace

// The first word chooses the kind of graph: "data" and "histogram" need a file name after them,
// and any other word is itself the file name for a function graph. Argument counts that fit no
// form end at the usage text.
bool CliSession::Plot(std::string_view, std::string_view rest) {
  std::vector<std::string> args = SplitArgs(rest);
  const std::string_view what = args.empty() ? std::string_view() : std::string_view(args[0]);
  if ((what == "data" || what == "histogram") && args.size() >= 2) {
    // A copy is needed because what is a view of args[0], which the erase below overwrites or
    // destroys.
    const std::string kind(what);
    const std::string file = args[1];
    args.erase(args.begin(), args.begin() + 2);
    if (kind == "histogram") {
      if (args.empty()) return PlotHistogramFile(file);
    } else {
      const LogWords log = TakeLogWords(args);
      std::vector<Real80> limits;
      // The count is tested first, so FieldValues runs only for 0, 2 or 4 limits.
      if ((args.size() == 0 || args.size() == 2 || args.size() == 4) && FieldValues(args, limits)) {
        // The two flags travel as 0 or 1 behind the limits, so "1 10 logx" becomes 1, 10, 1, 0.
        // The plot functions rely on these last two entries.
        limits.push_back(log.x);
        limits.push_back(log.y);
        return PlotDataFile(file, limits);
      }
      // With a fitting count, this point is reached only when FieldValues failed, so the usage
      // text is left out; a wrong count goes on to it.
      if (args.size() == 0 || args.size() == 2 || args.size() == 4) return false;
    }
  } else if (!args.empty() && what != "data" && what != "histogram") {
    const std::string file = args[0];
    args.erase(args.begin());
    const LogWords log = TakeLogWords(args);
    std::vector<Real80> limits;
    if (args.size() == 0 || args.size() == 2 || args.size() == 4) {
      if (!FieldValues(args, limits)) return false;
      limits.push_back(log.x);
      limits.push_back(log.y);
      return PlotFunctionFile(file, limits);
    }
  }
  err_ << "usage: :plot FILE.svg [XMIN XMAX [YMIN YMAX]] [logx] [logy] (the previous line as "
          "f(t)),\n"
          "       :plot data FILE.svg [XMIN XMAX [YMIN YMAX]] [logx] [logy], :plot histogram "
          "FILE.svg\n";
  return false;
}

// Settles the range first, then prepares the function, completes the Y limits if only X was given,
// draws and saves. The session's graph range changes only at the end, so an exception on the way
// leaves the earlier one in place.
bool CliSession::PlotFunctionFile(const std::string& file, const std::vector<Real80>& limits) {
  // limits: 0, 2 or 4 values, then the two log flags.
  const std::size_t n = limits.size() - 2;
  TPanelState& settings = session_.Settings();
  TGraphRange range;
  range.LogX = limits[n] != 0;
  range.LogY = limits[n + 1] != 0;
  range.Entered = true;
  if (n >= 2) {
    range.XMin = limits[0];
    range.XMax = limits[1];
  } else if (settings.GraphRange.Entered) {
    // The stored range is taken whole, Y limits included, so neither branch on n below runs and no
    // search is made.
    range = settings.GraphRange;
  } else {
    err_ << "No graph range yet: give XMIN XMAX\n";
    return false;
  }
  if (!PrepareFunction()) return false;
  const RealFunction f = FunctionOfT(calc_);
  if (n == 4) {
    range.YMin = limits[2];
    range.YMax = limits[3];
  } else if (n == 2) {
    // The X limits must be in order before the curve is searched between them; CheckRange comes
    // too late for that.
    if (!(range.XMin < range.XMax)) throw Error(ErrorCode::IllegalPlotLimits);
    // Find and Round of the range dialog.
    const FunctionRange found = FindCurveRange(f, range.LogX, range.XMin, range.XMax,
                                               session_.Engines().Generator(), session_.Poll());
    range.YMin = found.min;
    range.YMax = found.max;
    // A constant function gives equal limits, which CheckRange would refuse. A curve of constant 3
    // is widened from 3 .. 3 to 2 .. 4 before rounding.
    if (!(range.YMin < range.YMax)) {
      range.YMin -= 1;
      range.YMax += 1;
    }
    RoundRange(range.YMin, range.YMax, range.LogY);
  }
  CheckRange(range);
  SvgGraph graph(session_.Records().graph);
  PlotNewGraph(graph.Engine(), graph.Canvas(), range, f, session_.Poll());
  SaveSvgFile(file, graph.Canvas());
  // From now on ":plot FILE.svg" without limits reuses this range, since its Entered flag is set.
  settings.GraphRange = range;
  out_ << "x " << ValueText(range.XMin) << " .. " << ValueText(range.XMax) << ", y "
       << ValueText(range.YMin) << " .. " << ValueText(range.YMax) << '\n';
  return true;
}

// Plots the points of the buffer, with typed limits taking the place of those found from the data.
// Unlike the function plot, it does not store its range in the session.
bool CliSession::PlotDataFile(const std::string& file, const std::vector<Real80>& limits) {
  const std::size_t n = limits.size() - 2;
  TDataBuffer& data = session_.Engines().Data();
  // Error 35 in X-only mode before anything else.
  BufferGraphPoints(data);
  TGraphRange range;
  range.LogX = limits[n] != 0;
  range.LogY = limits[n + 1] != 0;
  range.Entered = true;
  // Only the four limits are copied back, so range keeps its own log flags. The typed limits are
  // applied afterwards, so the Y range found here does not depend on them.
  const TGraphRange found = BufferRange(data, range);
  range.XMin = found.XMin;
  range.XMax = found.XMax;
  range.YMin = found.YMin;
  range.YMax = found.YMax;
  if (n >= 2) {
    range.XMin = limits[0];
    range.XMax = limits[1];
  } else {
    // Found limits are not widened as for a function: points that all have X = 5 give 5 .. 5 and
    // end in this error.
    if (!(range.XMin < range.XMax)) throw Error(ErrorCode::IllegalPlotLimits);
    RoundRange(range.XMin, range.XMax, range.LogX);
  }
  if (n == 4) {
    range.YMin = limits[2];
    range.YMax = limits[3];
  } else {
    if (!(range.YMin < range.YMax)) throw Error(ErrorCode::IllegalPlotLimits);
    // Found limits are rounded, while typed ones are used exactly as given.
    RoundRange(range.YMin, range.YMax, range.LogY);
  }
  CheckRange(range);
  SvgGraph graph(session_.Records().graph);
  PlotDataGraph(graph.Engine(), graph.Canvas(), range, data, nullptr, session_.Poll());
  SaveSvgFile(file, graph.Canvas());
  out_ << "x " << ValueText(range.XMin) << " .. " << ValueText(range.XMax) << ", y "
       << ValueText(range.YMin) << " .. " << ValueText(range.YMax) << '\n';
  return true;
}

bool CliSession::PlotHistogramFile(const std::string& file) {
  TDataBuffer& data = session_.Engines().Data();
  TDialogInput<3>& input = session_.Settings().HistogramInput;
  // The proposal is written into the session's input, but Entered stays false, so the next call
  // proposes afresh from the data of that time. Limits set by Histogram are used as they are.
  if (!input.Entered) {
    const HistogramProposal proposal = FindHistogramLimits(data);
    input.Values = {proposal.lower, proposal.upper, static_cast<Real80>(proposal.bins)};
  }
  const THistogram h =
      BuildHistogram(data, input.Values[0], input.Values[1], RoundBins(input.Values[2]));
  SvgGraph graph(session_.Records().graph);
  graph.Engine().DrawHistogram(graph.Canvas(), h.Lower, h.Upper, h.Width, h.Count);
  SaveSvgFile(file, graph.Canvas());
  out_ << h.Bins << " bins of " << ValueText(h.Lower) << " .. " << ValueText(h.Upper) << '\n';
  return true;
}

// Prints the table of bins and keeps its limits, which PlotHistogramFile then draws with.
bool CliSession::Histogram(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  std::vector<Real80> values;
  if (args.size() != 3) {
    err_ << "usage: :histogram LOW HIGH BINS (BINS 2..50)\n";
    return false;
  }
  if (!FieldValues(args, values)) return false;
  // The checks of the limits dialog: the number of bins before it is rounded.
  if (!(values[0] < values[1] && values[2] >= 2 && values[2] <= 50))
    throw Error(ErrorCode::WrongBinParameters);
  const int bins = RoundBins(values[2]);
  const THistogram h = BuildHistogram(session_.Engines().Data(), values[0], values[1], bins);
  TDialogInput<3>& input = session_.Settings().HistogramInput;
  // Stored only after BuildHistogram has returned, so an error there keeps the earlier limits.
  input.Values = {values[0], values[1], static_cast<Real80>(bins)};
  input.Entered = true;
  for (int k = 1; k <= h.Bins; ++k) {
    const Real80 from = h.Lower + (k - 1) * h.Width;
    // The last bin ends at h.Upper itself, so rounding in k * Width cannot shift the final edge.
    // With Lower 0 and Width 2, bin 2 runs from 2 to 4.
    const Real80 to = k == h.Bins ? h.Upper : h.Lower + k * h.Width;
    out_ << k << ": " << ValueText(from) << " .. " << ValueText(to) << "  "
         << h.Count[static_cast<std::size_t>(k - 1)] << '\n';
  }
  return true;
}

}  // namespace pentro
