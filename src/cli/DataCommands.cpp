// The ":data" command of pentrovane-cli: the data buffer's files, size, fill and editing, each
// through the same engine command as the data editor of the desktop program.
#include <cmath>
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandWords.h"
#include "session/DataFill.h"
#include "stats/DataEditing.h"
#include "stats/DataFiles.h"

namespace pentro {

namespace {

// Pairs a word of ":data eval" with the fill it selects.
struct FillItem {
  std::string_view name;
  FillKind kind;
};

constexpr FillItem kFillItems[] = {
    {"all-x", FillKind::AllX},
    {"bad-x", FillKind::BadX},
    {"all-y", FillKind::AllY},
    {"bad-y", FillKind::BadY},
};

constexpr std::string_view kDataUsage =
    "usage: :data load FILE | save FILE | size N | eval all-x|bad-x|all-y|bad-y | sort [x|y] |\n"
    "       swap | purge | clear | mode x|xy | insert N X [Y] | delete N | set N X [Y] |\n"
    "       show [FROM TO]\n";

// A point number given as a value: a whole number in the range of int, else Error 64.
int PointNumber(Real80 value) {
  // The test is written as a negation so that a NaN, which fails each comparison, is refused too.
  // 1.0E9 lies below the largest 32-bit int, so the cast cannot overflow. Zero passes here, so
  // callers that need a point from 1 up check that themselves.
  if (!(value >= 0 && value <= 1.0E9L) || value != std::floor(value))
    throw Error(ErrorCode::IllegalIndex);
  return static_cast<int>(value);
}

}  // namespace

// Reads the coordinates typed for a point, one argument at a time, because "?" stands for a bad
// value and must not reach FieldValues. The old contents of values are dropped first; on false it
// may hold only the values read before the failure.
bool CliSession::PointValues(const std::vector<std::string>& args, std::vector<Real80>& values) {
  values.clear();
  for (const std::string& arg : args) {
    if (arg == "?") {
      values.push_back(BadValue());
      continue;
    }
    std::vector<Real80> one;
    if (!FieldValues({arg}, one)) return false;
    values.push_back(one[0]);
  }
  return true;
}

// Each branch tests both the word and the number of arguments, so a known word with a wrong count
// falls through to the usage text at the end. False means the reason was reported here or by a
// helper; other failures leave as exceptions.
bool CliSession::Data(std::string_view, std::string_view rest) {
  const std::vector<std::string> args = SplitArgs(rest);
  TDataBuffer& data = session_.Engines().Data();
  const std::string_view what = args.empty() ? std::string_view() : std::string_view(args[0]);
  const std::size_t n = args.size();
  if (what == "load" && n == 2) {
    const std::optional<BufferMode> mode = DataFileMode(args[1]);
    if (!mode) {
      err_ << "A data file is named .x (X values) or .xy (X-Y pairs)\n";
      return false;
    }
    // The file's mode must be in force before its points are read. A buffer already in that mode
    // is left alone.
    if (data.Mode() != *mode) data.SetBufferMode(*mode);
    ReadDataFile(data, args[1]);
    out_ << data.Count() << " points\n";
    return true;
  }
  if (what == "save" && n == 2) {
    WriteDataFile(data, args[1]);
    return true;
  }
  if (what == "size" && n == 2) {
    std::vector<Real80> values;
    if (!FieldValues({args[1]}, values)) return false;
    // Checked before the cast, since converting a value outside the 64-bit range (about 9.22e18)
    // is undefined. The negated form also refuses a NaN.
    if (!(values[0] >= -9.2e18L && values[0] <= 9.2e18L))
      throw Error(ErrorCode::IllegalValueOnInput);
    data.ResizeFromInput(static_cast<std::int64_t>(values[0]));
    return true;
  }
  if (what == "eval" && n == 2) {
    for (const FillItem& item : kFillItems) {
      // An unknown fill word matches no item, so the loop ends and control goes on to the usage
      // text.
      if (item.name != args[1]) continue;
      if (lastExpression_.empty()) {
        err_ << "There is no previous expression line to use as f(t)\n";
        return false;
      }
      EditText edit{lastExpression_, static_cast<int>(lastExpression_.size())};
      try {
        FillBufferFromLine(calc_, data, edit, item.kind, session_.Poll());
      } catch (const Error& e) {
        // An error of the line shows the line with its place; those of the fill do not.
        const auto code = static_cast<ErrorCode>(e.Code());
        if (code == ErrorCode::SomePointsNotComputed || code == ErrorCode::WrongStatisticalMode)
          throw;
        ReportError(e.Message(), edit);
        return false;
      }
      return true;
    }
  }
  if (what == "sort" && (n == 1 || (n == 2 && (args[1] == "x" || args[1] == "y")))) {
    if (n == 2 && args[1] == "y" && !data.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
    // The flag asks for sorting by Y; a bare "sort" and "sort x" both pass false.
    data.SortPoints(n == 2 && args[1] == "y");
    return true;
  }
  if (what == "swap" && n == 1) {
    if (!data.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
    data.SwapSeries();
    return true;
  }
  if (what == "purge" && n == 1) {
    // Taken before the purge, because the number removed is the difference: 10 points before and 7
    // after print "3 bad points purged, 7 points".
    const int before = data.Count();
    data.PurgeBadPoints();
    out_ << before - data.Count() << " bad points purged, " << data.Count() << " points\n";
    return true;
  }
  if (what == "clear" && n == 1) {
    data.EmptyBuffer();
    return true;
  }
  if (what == "mode" && n == 2 && (args[1] == "x" || args[1] == "xy")) {
    const BufferMode mode = args[1] == "x" ? BufferMode::XOnly : BufferMode::XY;
    // Must be asked before the switch, while the buffer still has its old mode and points.
    const int lost = PointsLostBySwitch(data, mode);
    SwitchBufferMode(data, mode, false);
    if (lost > 0) out_ << lost << " points beyond the capacity dropped\n";
    return true;
  }
  if ((what == "insert" || what == "set") && (n == 3 || n == 4)) {
    std::vector<Real80> values;
    if (!FieldValues({args[1]}, values)) return false;
    // The point number is taken out now because PointValues clears and refills the same vector.
    const int i = PointNumber(values[0]);
    if (!PointValues({args.begin() + 2, args.end()}, values)) return false;
    // A Y value is refused in X-only mode before the buffer is touched.
    if (values.size() == 2 && !data.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
    if (what == "insert") {
      // Without a typed Y the new point gets a bad value there, whereas "set" without Y leaves the
      // stored Y alone.
      InsertDataPoint(data, i, values[0], values.size() == 2 ? values[1] : BadValue());
    } else {
      StorePointValue(data, i, DataSeries::X, values[0]);
      if (values.size() == 2) StorePointValue(data, i, DataSeries::Y, values[1]);
    }
    return true;
  }
  if (what == "delete" && n == 2) {
    std::vector<Real80> values;
    if (!FieldValues({args[1]}, values)) return false;
    const int i = PointNumber(values[0]);
    // PointNumber lets 0 and numbers beyond the buffer through, so the bounds are checked here;
    // points count from 1.
    if (i < 1 || i > data.Count()) throw Error(ErrorCode::IllegalIndex);
    data.DeletePoint(i);
    return true;
  }
  if (what == "show" && (n == 1 || n == 3)) {
    // The default is the whole buffer. For an empty one this is 1 to 0, and the loop prints
    // nothing.
    int from = 1;
    int to = data.Count();
    if (n == 3) {
      std::vector<Real80> values;
      if (!FieldValues({args[1], args[2]}, values)) return false;
      from = PointNumber(values[0]);
      to = PointNumber(values[1]);
      if (from < 1 || to > data.Count() || from > to) throw Error(ErrorCode::IllegalIndex);
    }
    for (int i = from; i <= to; ++i) {
      out_ << i << ": " << DataValueText(data.X(i));
      if (data.IsXY()) out_ << ' ' << DataValueText(data.Y(i));
      out_ << '\n';
    }
    return true;
  }
  err_ << kDataUsage;
  return false;
}

}  // namespace pentro
