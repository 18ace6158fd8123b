// SPDX-License-Identifier: GPL-3.0-or-later
// The ":int" commands of pentrovane-cli: the integer engine of the computer-math panel, with
// its stack, registers, bases, word lengths and sign modes.
#include <charconv>
#include <optional>
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandTable.h"
#include "cli/CommandWords.h"
#include "intmath/HexEntry.h"
#include "intmath/HexState.h"

namespace pentro {

namespace {

// An operation of the panel's keypads by the name of its command; counted ones take a bit count
// or a bit number.
struct IntOperation {
  std::string_view name;
  HexOp op;
  bool counted;
};

constexpr IntOperation kIntOperations[] = {
    {"int add", HexOp::Add, false},       {"int sub", HexOp::Subtract, false},
    {"int mul", HexOp::Multiply, false},  {"int div", HexOp::Divide, false},
    {"int mod", HexOp::Remainder, false}, {"int not", HexOp::Not, false},
    {"int or", HexOp::Or, false},         {"int xor", HexOp::Xor, false},
    {"int and", HexOp::And, false},       {"int shr", HexOp::ShiftRight, true},
    {"int shl", HexOp::ShiftLeft, true},  {"int ror", HexOp::RotateRight, true},
    {"int rol", HexOp::RotateLeft, true}, {"int neg", HexOp::ChangeSign, false},
    {"int on", HexOp::SetBit, true},      {"int off", HexOp::ClearBit, true},
};

// The bases by their words, in the order of their numbers.
constexpr std::string_view kBaseWords[] = {"bin", "oct", "dec", "hex"};
constexpr std::string_view kBaseNames[] = {"binary", "octal", "decimal", "hexadecimal"};

// Every :int command refuses words it does not take with the same usage of them all.
CliError IntUsage() {
  return CliError(
      "usage: :int [enter N ... | add | sub | mul | div | mod | and | or | xor | not | neg |\n"
      "            shr N | shl N | ror N | rol N | on N | off N | pop | swap | clear |\n"
      "            sto R | rcl R | show [bin|oct|dec|hex] | base bin|oct|dec|hex |\n"
      "            bits 8|16|32 | signed | unsigned]");
}

// The words after the command's, which must be count in number.
std::vector<std::string> Words(std::string_view rest, std::size_t count) {
  std::vector<std::string> words = SplitArgs(rest);
  if (words.size() != count) throw IntUsage();
  return words;
}

int BaseOfWord(std::string_view word) {
  for (int b = 0; b < kHexBaseCount; ++b)
    if (kBaseWords[b] == word) return b;
  throw IntUsage();
}

// A whole decimal number of the word, in first .. last.
std::optional<int> NumberOfWord(std::string_view word, int first, int last) {
  int n = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (ec != std::errc() || end != word.data() + word.size() || n < first || n > last)
    return std::nullopt;
  return n;
}

// The display text of entry k without its alignment.
std::string EntryText(const THexState& state, int k) {
  return std::string(Trim(state.GroupedEntry(k)));
}

THexState& Hex(CliSession& cli) {
  return cli.Work().Records().hex;
}

// After a command that changes the stack or the mode: the top entry as the panel shows it.
void PrintTop(CliSession& cli) {
  const THexState& hex = Hex(cli);
  if (hex.Depth() > 0) cli.Out() << EntryText(hex, 1) << '\n';
}

void State(CliSession& cli, const CliCommand&, std::string_view rest) {
  Words(rest, 0);
  const THexState& hex = Hex(cli);
  cli.Out() << kBaseNames[hex.Base()] << ' ' << hex.Bits() << " bits "
            << (hex.Signed() ? "signed" : "unsigned") << ", depth " << hex.Depth() << '\n';
}

void Operate(CliSession& cli, const CliCommand& command, std::string_view rest) {
  THexState& hex = Hex(cli);
  for (const IntOperation& operation : kIntOperations) {
    if (operation.name != command.name) continue;
    const std::vector<std::string> words = Words(rest, operation.counted ? 1 : 0);
    if (!operation.counted) {
      hex.Operate(operation.op);
    } else {
      // The bit-count popup offers the counts below the word length.
      const std::optional<int> n = NumberOfWord(words[0], 0, hex.Bits() - 1);
      if (!n) throw Error(ErrorCode::ValueOutOfRange);
      hex.OperateN(operation.op, *n);
    }
  }
  PrintTop(cli);
}

void Enter(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::vector<std::string> words = SplitArgs(rest);
  if (words.empty()) throw IntUsage();
  // Every number is read before any is pushed: a refused one pushes none.
  THexState entered = Hex(cli);
  for (const std::string& word : words)
    if (!EnterEntry(entered, word)) throw Error(ErrorCode::WrongNumberFormat);
  Hex(cli) = entered;
  PrintTop(cli);
}

void Stack(CliSession& cli, const CliCommand& command, std::string_view rest) {
  Words(rest, 0);
  THexState& hex = Hex(cli);
  if (command.name == "int pop")
    hex.Pop();
  else if (command.name == "int swap")
    hex.SwapTop();
  else
    hex.HexClear();
  PrintTop(cli);
}

void Register(CliSession& cli, const CliCommand& command, std::string_view rest) {
  const std::optional<int> r = NumberOfWord(Words(rest, 1)[0], 0, kHexMemoryCount - 1);
  if (!r) throw IntUsage();
  THexState& hex = Hex(cli);
  if (command.name == "int sto") {
    hex.StoreMemory(*r);
    return;
  }
  // Only a register that was stored can be recalled, as on the panel.
  if (!hex.MemoryUsed(*r)) throw CliError("Register " + std::to_string(*r) + " holds nothing yet");
  hex.RecallMemory(*r);
  PrintTop(cli);
}

void Show(CliSession& cli, const CliCommand&, std::string_view rest) {
  const std::vector<std::string> words = SplitArgs(rest);
  if (words.size() > 1) throw IntUsage();
  THexState shown = Hex(cli);
  if (words.size() == 1) shown.SetBase(BaseOfWord(words[0]));
  for (int k = 1; k <= shown.Depth(); ++k)
    cli.Out() << EntryText(shown, k) << '\n';
}

void Mode(CliSession& cli, const CliCommand& command, std::string_view rest) {
  THexState& hex = Hex(cli);
  if (command.name == "int base") {
    hex.SetBase(BaseOfWord(Words(rest, 1)[0]));
  } else if (command.name == "int bits") {
    const std::string word = Words(rest, 1)[0];
    std::optional<int> index;
    for (int i = 0; i < kHexWordLengthCount; ++i)
      if (NumberOfWord(word, kHexWordBits[i], kHexWordBits[i])) index = i;
    if (!index) throw IntUsage();
    hex.SetWordLength(*index);
  } else {
    Words(rest, 0);
    hex.SetSigned(command.name == "int signed");
  }
  PrintTop(cli);
}

constexpr CliCommand kCommands[] = {
    {.name = "int",
     .synopsis = ":int",
     .run = State,
     .help = "computer math: enter N..., add sub mul div mod and or\n"
             "xor not neg, shr shl ror rol on off N, pop swap clear,\n"
             "sto rcl R, show [BASE], base bin|oct|dec|hex,\n"
             "bits 8|16|32, signed, unsigned",
     .helpSynopsis = ":int [COMMAND]"},
    {"int enter", ":int enter N [N ...]", Enter},
    {"int add", ":int add", Operate},
    {"int sub", ":int sub", Operate},
    {"int mul", ":int mul", Operate},
    {"int div", ":int div", Operate},
    {"int mod", ":int mod", Operate},
    {"int and", ":int and", Operate},
    {"int or", ":int or", Operate},
    {"int xor", ":int xor", Operate},
    {"int not", ":int not", Operate},
    {"int neg", ":int neg", Operate},
    {"int shr", ":int shr N", Operate},
    {"int shl", ":int shl N", Operate},
    {"int ror", ":int ror N", Operate},
    {"int rol", ":int rol N", Operate},
    {"int on", ":int on N", Operate},
    {"int off", ":int off N", Operate},
    {"int pop", ":int pop", Stack},
    {"int swap", ":int swap", Stack},
    {"int clear", ":int clear", Stack},
    {"int sto", ":int sto R", Register},
    {"int rcl", ":int rcl R", Register},
    {"int show", ":int show [bin|oct|dec|hex]", Show},
    {"int base", ":int base bin|oct|dec|hex", Mode},
    {"int bits", ":int bits 8|16|32", Mode},
    {"int signed", ":int signed", Mode},
    {"int unsigned", ":int unsigned", Mode},
};

}  // namespace

std::span<const CliCommand> IntCommands() {
  return kCommands;
}

}  // namespace pentro
