// The ":int" commands of pentrovane-cli: the integer engine of the computer-math panel, with
// its stack, registers, bases, word lengths and sign modes.
#include <charconv>
#include <optional>
#include <ostream>

#include "base/Exceptions.h"
#include "cli/CliSession.h"
#include "cli/CommandWords.h"
#include "intmath/HexEntry.h"
#include "intmath/HexState.h"

namespace pentro {

namespace {

// An operation of the panel's keypads by its word; counted ones take a bit count or number.
struct IntOperation {
  std::string_view name;
  HexOp op;
  bool counted;
};

constexpr IntOperation kIntOperations[] = {
    {"add", HexOp::Add, false},       {"sub", HexOp::Subtract, false},
    {"mul", HexOp::Multiply, false},  {"div", HexOp::Divide, false},
    {"mod", HexOp::Remainder, false}, {"not", HexOp::Not, false},
    {"or", HexOp::Or, false},         {"xor", HexOp::Xor, false},
    {"and", HexOp::And, false},       {"shr", HexOp::ShiftRight, true},
    {"shl", HexOp::ShiftLeft, true},  {"ror", HexOp::RotateRight, true},
    {"rol", HexOp::RotateLeft, true}, {"neg", HexOp::ChangeSign, false},
    {"on", HexOp::SetBit, true},      {"off", HexOp::ClearBit, true},
};

// The bases by their words, in the order of their numbers.
constexpr std::string_view kBaseWords[] = {"bin", "oct", "dec", "hex"};
constexpr std::string_view kBaseNames[] = {"binary", "octal", "decimal", "hexadecimal"};

constexpr std::string_view kIntUsage =
    "usage: :int [enter N ... | add | sub | mul | div | mod | and | or | xor | not | neg |\n"
    "            shr N | shl N | ror N | rol N | on N | off N | pop | swap | clear |\n"
    "            sto R | rcl R | show [bin|oct|dec|hex] | base bin|oct|dec|hex |\n"
    "            bits 8|16|32 | signed | unsigned]\n";

std::optional<int> BaseOfWord(std::string_view word) {
  for (int b = 0; b < kHexBaseCount; ++b)
    if (kBaseWords[b] == word) return b;
  return std::nullopt;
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

}  // namespace

void CliSession::PrintIntTop() {
  const THexState& hex = session_.Records().hex;
  if (hex.Depth() > 0) out_ << EntryText(hex, 1) << '\n';
}

bool CliSession::IntCommand(std::string_view, std::string_view rest) {
  THexState& hex = session_.Records().hex;
  const std::vector<std::string> args = SplitArgs(rest);
  const auto usage = [this] {
    err_ << kIntUsage;
    return false;
  };
  try {
    if (args.empty()) {
      out_ << kBaseNames[hex.Base()] << ' ' << hex.Bits() << " bits "
           << (hex.Signed() ? "signed" : "unsigned") << ", depth " << hex.Depth() << '\n';
      return true;
    }
    const std::string_view word = args[0];
    const std::size_t more = args.size() - 1;
    for (const IntOperation& operation : kIntOperations) {
      if (operation.name != word) continue;
      if (!operation.counted) {
        if (more != 0) return usage();
        hex.Operate(operation.op);
      } else {
        if (more != 1) return usage();
        // The bit-count popup offers the counts below the word length.
        const std::optional<int> n = NumberOfWord(args[1], 0, hex.Bits() - 1);
        if (!n) throw Error(ErrorCode::ValueOutOfRange);
        hex.OperateN(operation.op, *n);
      }
      PrintIntTop();
      return true;
    }
    if (word == "enter") {
      if (more == 0) return usage();
      // Every number is read before any is pushed: a refused one pushes none.
      THexState entered = hex;
      for (std::size_t i = 1; i < args.size(); ++i)
        if (!EnterEntry(entered, args[i])) throw Error(ErrorCode::WrongNumberFormat);
      hex = entered;
    } else if (word == "pop" && more == 0) {
      hex.Pop();
    } else if (word == "swap" && more == 0) {
      hex.SwapTop();
    } else if (word == "clear" && more == 0) {
      hex.HexClear();
    } else if ((word == "sto" || word == "rcl") && more == 1) {
      const std::optional<int> r = NumberOfWord(args[1], 0, kHexMemoryCount - 1);
      if (!r) return usage();
      if (word == "sto") {
        hex.StoreMemory(*r);
        return true;
      }
      // Only a register that was stored can be recalled, as on the panel.
      if (!hex.MemoryUsed(*r)) {
        err_ << "Register " << *r << " holds nothing yet\n";
        return false;
      }
      hex.RecallMemory(*r);
    } else if (word == "show" && more <= 1) {
      THexState shown = hex;
      if (more == 1) {
        const std::optional<int> base = BaseOfWord(args[1]);
        if (!base) return usage();
        shown.SetBase(*base);
      }
      for (int k = 1; k <= shown.Depth(); ++k)
        out_ << EntryText(shown, k) << '\n';
      return true;
    } else if (word == "base" && more == 1) {
      const std::optional<int> base = BaseOfWord(args[1]);
      if (!base) return usage();
      hex.SetBase(*base);
    } else if (word == "bits" && more == 1) {
      std::optional<int> index;
      for (int i = 0; i < kHexWordLengthCount; ++i)
        if (NumberOfWord(args[1], kHexWordBits[i], kHexWordBits[i])) index = i;
      if (!index) return usage();
      hex.SetWordLength(*index);
    } else if ((word == "signed" || word == "unsigned") && more == 0) {
      hex.SetSigned(word == "signed");
    } else {
      return usage();
    }
  } catch (const BaseException& e) {
    err_ << e.Message() << '\n';
    return false;
  }
  PrintIntTop();
  return true;
}

}  // namespace pentro
