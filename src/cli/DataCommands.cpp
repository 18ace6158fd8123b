// SPDX-License-Identifier: GPL-3.0-or-later
// The ":data" commands of pentrovane-cli: the data buffer's files, size, fill and editing, each
// through the same engine command as the data editor of the desktop program.
#include <cmath>
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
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

// Every :data command refuses words it does not take with the same usage of them all.
CliError DataUsage() {
  return CliError(
      "usage: :data load FILE [append] | save FILE | size N | eval all-x|bad-x|all-y|bad-y | sort "
      "[x|y] |\n"
      "       swap | purge | clear | mode x|xy | insert N X [Y] | delete N | set N X [Y] |\n"
      "       show [FROM TO]");
}

// The words after the command's, which must be fewest to most in number.
std::vector<std::string> Words(std::string_view rest, std::size_t fewest, std::size_t most) {
  std::vector<std::string> words = SplitArgs(rest);
  if (words.size() < fewest || words.size() > most) throw DataUsage();
  return words;
}

TDataBuffer& Buffer(CliSession& cli) {
  return cli.Work().Engines().Data();
}

// "1 point", "5 points": how many the buffer holds.
std::string PointCount(const TDataBuffer& data) {
  return std::to_string(data.Count()) + (data.Count() == 1 ? " point" : " points");
}

void RequireXY(const TDataBuffer& data) {
  if (!data.IsXY()) throw Error(ErrorCode::WrongStatisticalMode);
}

// A point number given as a value: a whole number in the range of int, else Error 64.
int PointNumber(Real80 value) {
  // The test is written as a negation so that a NaN, which fails each comparison, is refused too.
  // 1.0E9 lies below the largest 32-bit int, so the cast cannot overflow. Zero passes here, so
  // callers that need a point from 1 up check that themselves.
  if (!(value >= 0 && value <= 1.0E9L) || value != std::floor(value))
    throw Error(ErrorCode::IllegalIndex);
  return static_cast<int>(value);
}

// The values of a point's fields, each an expression or "?" for a bad value.
std::vector<Real80> PointValues(CliSession& cli, const std::vector<std::string>& fields) {
  std::vector<Real80> values;
  for (const std::string& field : fields)
    values.push_back(field == "?" ? BadValue() : cli.FieldValues({field})[0]);
  return values;
}

void Unknown(CliSession&, const CliCommand&, std::string_view) {
  throw DataUsage();
}

// Loads a data file in place of the buffer's points (the data editor's "Yes" to clearing the
// buffer first), or after them with "append" (its "No"), and tells how many points there are.
// A file that cannot be opened changes nothing; of one that fails later the points read stay.
void Load(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::vector<std::string> words = Words(rest, 1, 2);
  if (words.size() == 2 && words[1] != "append") throw DataUsage();
  const std::string& file = words[0];
  const std::optional<BufferMode> mode = DataFileMode(file);
  if (!mode) throw CliError("A data file is named .x (X values) or .xy (X-Y pairs)");
  TDataBuffer& data = Buffer(cli);
  TDataBuffer loaded = data;
  if (words.size() == 1) loaded.EmptyBuffer();
  if (loaded.Mode() != *mode) loaded.SetBufferMode(*mode);
  try {
    ReadDataFile(loaded, file);
  } catch (const Error& e) {
    if (static_cast<ErrorCode>(e.Code()) == ErrorCode::ErrorOpeningFile) throw;
    data = std::move(loaded);
    cli.Note() << PointCount(data) << '\n';
    throw;
  }
  data = std::move(loaded);
  cli.Note() << PointCount(data) << '\n';
}

void Save(CliSession& cli, const CliCommand&, std::string_view rest) {
  WriteDataFile(Buffer(cli), Words(rest, 1, 1)[0]);
}

void Size(CliSession& cli, const CliCommand&, std::string_view rest) {
  const Real80 n = cli.FieldValues(Words(rest, 1, 1))[0];
  if (!(n >= -9.2e18L && n <= 9.2e18L)) throw Error(ErrorCode::IllegalValueOnInput);
  Buffer(cli).ResizeFromInput(static_cast<std::int64_t>(n));
}

void Eval(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::string item = Words(rest, 1, 1)[0];
  for (const FillItem& fill : kFillItems) {
    if (fill.name != item) continue;
    const std::string& line = cli.LastExpression();
    if (line.empty()) throw CliError("There is no previous expression line to use as f(t)");
    EditText edit{line, static_cast<int>(line.size())};
    try {
      FillBufferFromLine(cli.Calc(), Buffer(cli), edit, fill.kind, cli.Work().Poll());
    } catch (const Error& e) {
      // An error of the line shows the line with its place; those of the fill do not.
      const auto code = static_cast<ErrorCode>(e.Code());
      if (code == ErrorCode::SomePointsNotComputed || code == ErrorCode::WrongStatisticalMode)
        throw;
      throw CliError::AtEdit(e, edit);
    }
    return;
  }
  throw DataUsage();
}

void Sort(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::vector<std::string> words = Words(rest, 0, 1);
  if (!words.empty() && words[0] != "x" && words[0] != "y") throw DataUsage();
  const bool byY = !words.empty() && words[0] == "y";
  if (byY) RequireXY(Buffer(cli));
  Buffer(cli).SortPoints(byY);
}

void Swap(CliSession& cli, const CliCommand&, std::string_view rest) {
  Words(rest, 0, 0);
  RequireXY(Buffer(cli));
  Buffer(cli).SwapSeries();
}

void Purge(CliSession& cli, const CliCommand&, std::string_view rest) {
  Words(rest, 0, 0);
  TDataBuffer& data = Buffer(cli);
  const int before = data.Count();
  data.PurgeBadPoints();
  cli.Note() << before - data.Count() << " bad points purged, " << PointCount(data) << '\n';
}

void Clear(CliSession& cli, const CliCommand&, std::string_view rest) {
  Words(rest, 0, 0);
  Buffer(cli).EmptyBuffer();
}

void Mode(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::string word = Words(rest, 1, 1)[0];
  if (word != "x" && word != "xy") throw DataUsage();
  const BufferMode mode = word == "x" ? BufferMode::XOnly : BufferMode::XY;
  TDataBuffer& data = Buffer(cli);
  const int lost = PointsLostBySwitch(data, mode);
  SwitchBufferMode(data, mode, false);
  if (lost > 0) cli.Note() << lost << " points beyond the capacity dropped\n";
}

void InsertOrSet(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::vector<std::string> words = Words(rest, 2, 3);
  const int i = PointNumber(cli.FieldValues({words[0]})[0]);
  const std::vector<Real80> values = PointValues(cli, {words.begin() + 1, words.end()});
  TDataBuffer& data = Buffer(cli);
  if (values.size() == 2) RequireXY(data);
  if (command.name == "data insert") {
    InsertDataPoint(data, i, values[0], values.size() == 2 ? values[1] : BadValue());
  } else {
    StorePointValue(data, i, DataSeries::X, values[0]);
    if (values.size() == 2) StorePointValue(data, i, DataSeries::Y, values[1]);
  }
}

void Delete(CliSession& cli, const CliCommand&, std::string_view rest) {
  const int i = PointNumber(cli.FieldValues(Words(rest, 1, 1))[0]);
  TDataBuffer& data = Buffer(cli);
  if (i < 1 || i > data.Count()) throw Error(ErrorCode::IllegalIndex);
  data.DeletePoint(i);
}

void Show(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::vector<std::string> words = Words(rest, 0, 2);
  if (words.size() == 1) throw DataUsage();
  const TDataBuffer& data = Buffer(cli);
  int from = 1;
  int to = data.Count();
  if (words.size() == 2) {
    const std::vector<Real80> values = cli.FieldValues(words);
    from = PointNumber(values[0]);
    to = PointNumber(values[1]);
    if (from < 1 || to > data.Count() || from > to) throw Error(ErrorCode::IllegalIndex);
  }
  for (int i = from; i <= to; ++i) {
    cli.Out() << i << ": " << DataValueText(data.X(i));
    if (data.IsXY()) cli.Out() << ' ' << DataValueText(data.Y(i));
    cli.Out() << '\n';
  }
}

constexpr CliCommand kCommands[] = {
    {.name = "data load",
     .synopsis = ":data load FILE [append]",
     .run = Load,
     .help = "the data buffer (.x: X values, .xy: X-Y pairs);\n"
             "load replaces the points, or adds them with append",
     .helpSynopsis =
         ":data load FILE [append] | save FILE | size N | eval all-x|bad-x|all-y|bad-y"},
    {"data save", ":data save FILE", Save},
    {"data size", ":data size N", Size},
    {"data eval", ":data eval all-x|bad-x|all-y|bad-y", Eval},
    {.name = "data sort",
     .synopsis = ":data sort [x|y]",
     .run = Sort,
     .helpSynopsis = ":data sort [x|y] | swap | purge | clear | mode x|xy | show [FROM TO]"},
    {"data swap", ":data swap", Swap},
    {"data purge", ":data purge", Purge},
    {"data clear", ":data clear", Clear},
    {"data mode", ":data mode x|xy", Mode},
    {"data show", ":data show [FROM TO]", Show},
    {.name = "data insert",
     .synopsis = ":data insert N X [Y]",
     .run = InsertOrSet,
     .help = "edits the points as the data editor does (? = bad)",
     .helpSynopsis = ":data insert N X [Y] | delete N | set N X [Y]"},
    {"data delete", ":data delete N", Delete},
    {"data set", ":data set N X [Y]", InsertOrSet},
    {"data", "", Unknown},
};

}  // namespace

std::span<const CliCommand> DataCommands() {
  return kCommands;
}

}  // namespace pentro
