// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CalcStateImage.h"

#include <array>
#include <memory>

#include "base/Exceptions.h"
#include "base/Real80.h"
#include "expr/SequenceCheck.h"

namespace pentro {

namespace {

// Writes a calculator state as a block of fixed size and reads it back, refusing damaged input.
// WriteCalcState and ReadCalcStateBlock go through the fields in the same order, with
// WriteCompiled and ReadCompiled as the matching pair for token sequences, so a change to one side
// needs the same change to the other. Reading fills a fresh state and checks indices, tree shape
// and names on the way; a failed check ends in Incompatible, and the caller gets the state only
// when the whole block has passed.
constexpr long long kSeedModulus = 714025;
constexpr std::size_t kTokenRecordBytes = 19;
constexpr std::size_t kNameCapacity = 8;

[[noreturn]] void Incompatible() {
  throw Error(ErrorCode::IncompatibleStatusFile);
}

// The records of a sequence are written and read as one block, so that a sequence costs one
// append and one bounds check instead of one per field.
constexpr std::size_t kRecordBlockBytes = kTokenRecordBytes * kSequenceRecords;

// Takes 4 bytes for the count, 24 for the set and 74 * 19 = 1406 for the records, which makes the
// 1434 of kCompiledBytes. The plan is left out, since it can be rebuilt from the records.
void WriteCompiled(ByteWriter& out, const TokenSequence& seq) {
  out.I32(seq.count);
  out.Raw(seq.used.Bytes().data(), CodeSet::kBytes);
  std::array<std::uint8_t, kRecordBlockBytes> block;
  std::uint8_t* image = block.data();
  for (const TokenRecord& r : seq.records) {
    image[0] = r.parent;  // +0
    for (std::size_t k = 0; k < 4; ++k)
      image[1 + k] = r.operand[k];    // +1..+4
    image[5] = r.priority;            // +5
    image[6] = r.code;                // +6
    image[7] = r.textPos;             // +7
    image[8] = r.valid;               // +8
    WriteReal80(r.value, image + 9);  // +9
    image += kTokenRecordBytes;
  }
  out.Raw(block.data(), block.size());
}

void ReadCompiled(ByteReader& in, TokenSequence& seq) {
  seq.count = in.I32();
  in.Raw(seq.used.Bytes().data(), CodeSet::kBytes);
  std::array<std::uint8_t, kRecordBlockBytes> block;
  in.Raw(block.data(), block.size());
  const std::uint8_t* image = block.data();
  for (TokenRecord& r : seq.records) {
    r.parent = image[0];
    for (std::size_t k = 0; k < 4; ++k)
      r.operand[k] = image[1 + k];
    r.priority = image[5];
    r.code = image[6];
    r.textPos = image[7];
    r.valid = image[8];
    r.value = ReadReal80(image + 9);
    image += kTokenRecordBytes;
  }
  // A plan left from earlier contents would describe other records; an empty one makes CallBody
  // build it anew.
  seq.plan = EvalPlan{};
  // Later steps use count as an index, so this check has to come before ReadLine's loop over the
  // records and before the tree checks.
  if (!IsSequenceInRange(seq)) Incompatible();
}

// The start record is the "none" that every missing operand points at, always known: a walk
// that found it unknown would descend into it for ever. A sequence that is computed without
// being lexed anew must hold it exactly as the lexer makes it.
bool HasStartRecord(const TokenSequence& seq) {
  const TokenRecord& r = seq.records[0];
  const TokenRecord start = TokenRecord::Make(tok::kStart);
  if (r.code != start.code || r.valid != 1 || r.parent != 0) return false;
  for (std::uint8_t op : r.operand)
    if (op != 0) return false;
  return true;
}

std::string ReadText(ByteReader& in, std::size_t capacity) {
  bool ok = true;
  std::string text = in.ShortString(capacity, ok);
  if (!ok) Incompatible();
  return text;
}

void ReadLine(ByteReader& in, Line& line) {
  ReadCompiled(in, line.seq);
  line.caret = in.U16();
  const std::uint8_t state = in.U8();
  if (state > static_cast<std::uint8_t>(LineState::Linked)) Incompatible();
  line.state = static_cast<LineState>(state);
  line.canonical = ReadText(in, kLineTextCapacity);
  line.raw = ReadText(in, kLineTextCapacity);
  if (line.caret > line.canonical.size() + line.raw.size()) Incompatible();
  // Only the states beyond Text claim a usable sequence, so a Text line skips this test. Linked
  // claims a finished tree as well and is held to that next.
  if (line.state != LineState::Text && !HasStartRecord(line.seq)) Incompatible();
  if (line.state == LineState::Linked && !IsWellFormedTree(line.seq)) Incompatible();
  // Runs to count + 1 because the root sits after the count tokens: for a count of 3, records 1 to
  // 4 are tested.
  for (int i = 1; i <= line.seq.count + 1 && line.state != LineState::Text; ++i)
    if (line.seq.records[static_cast<std::size_t>(i)].textPos > kLineTextCapacity) Incompatible();
}

// An empty name passes here; the reader refuses it separately for a defined function. Otherwise
// the form is 2 to 5 characters, a lower-case letter first, then lower-case letters or digits:
// "f1" has it, "f" and "1f" do not. The function's own code is left out of the comparison, or its
// name would clash with itself.
bool IsLegalFunctionName(const CalcState& state, int code, const std::string& name) {
  if (name.empty()) return true;
  if (name.size() < 2 || name.size() > 5 || name[0] < 'a' || name[0] > 'z') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  for (int c = tok::kImplicitMul; c < tok::kCount; ++c)
    if (c != code && state.TokenName(c) == name) return false;
  return true;
}

}  // namespace

std::int32_t NormalisedSeed(long long seed) {
  // The remainder takes the sign of the dividend, so a negative seed needs the modulus added: -1
  // leaves -1 and becomes 714024.
  long long r = seed % kSeedModulus;
  if (r < 0) r += kSeedModulus;
  return static_cast<std::int32_t>(r);
}

void WriteCalcState(ByteWriter& out, const CalcState& state) {
  out.U16(state.currentLine);                               // 0
  out.U16(state.lineCount);                                 // 2
  out.I32(state.seed);                                      // 4
  out.U8(state.angleMode);                                  // 8
  out.U8(state.lastStored);                                 // 9
  out.Raw(state.defined.Bytes().data(), CodeSet::kBytes);   // 10
  out.Raw(state.reserved.Bytes().data(), CodeSet::kBytes);  // 34
  for (Real80 v : state.values)
    out.Real(v);                          // 58
  // A line takes 1693 bytes, so 24 of them end at 548 + 24 * 1693 = 41180, where the functions
  // start.
  for (const Line& line : state.lines) {  // 548
    WriteCompiled(out, line.seq);
    out.U16(line.caret);
    out.U8(static_cast<std::uint8_t>(line.state));
    out.ShortString(line.canonical, kLineTextCapacity);
    out.ShortString(line.raw, kLineTextCapacity);
  }
  for (const UserFunction& f : state.functions) {  // 41180
    out.ShortString(f.name, kNameCapacity);
    out.U8(f.code);
    out.U8(f.defined ? 1 : 0);
    WriteCompiled(out, f.body);
  }
  out.U32(0);  // 58520: the current-line reference means nothing on disk
}

std::unique_ptr<CalcState> ReadCalcStateBlock(ByteReader& in) {
  if (in.Remaining() < kCalcStateBytes) Incompatible();
  auto fresh = std::make_unique<CalcState>();
  CalcState& s = *fresh;
  s.currentLine = in.U16();
  in.U16();  // the number of lines is always 24
  s.seed = NormalisedSeed(in.I32());
  s.angleMode = in.U8();
  s.lastStored = in.U8();
  in.Raw(s.defined.Bytes().data(), CodeSet::kBytes);
  in.Raw(s.reserved.Bytes().data(), CodeSet::kBytes);
  for (Real80& v : s.values)
    v = in.Real();
  for (Line& line : s.lines)
    ReadLine(in, line);
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c) {
    UserFunction& f = s.Function(c);
    f.name = ReadText(in, kNameCapacity);
    f.code = in.U8();
    const std::uint8_t defined = in.U8();
    ReadCompiled(in, f.body);
    // The function was chosen by its position in the block, so the stored code has to agree with
    // that position.
    if (f.code != c || defined > 1) Incompatible();
    f.defined = defined == 1;
    // A call evaluates the body as stored, without compiling it, so a defined function must
    // already hold a well-formed tree.
    if (f.defined && (f.name.empty() || !HasStartRecord(f.body) || !IsWellFormedTree(f.body)))
      Incompatible();
  }
  in.U32();
  if (s.currentLine < 1 || s.currentLine > kLineCount || s.angleMode > 1) Incompatible();
  if (s.lastStored != 0 && (s.lastStored < tok::kT || s.lastStored > tok::kLastStat))
    Incompatible();
  // Names are checked once all are known, so that two functions cannot share one.
  for (int c = tok::kFirstUser; c <= tok::kLastUser; ++c)
    if (!IsLegalFunctionName(s, c, s.Function(c).name)) Incompatible();
  s.lineCount = kLineCount;
  return fresh;
}

void ReadCalcState(ByteReader& in, CalcState& state) {
  // The block is read in full before the assignment starts, so an error on the way never reaches
  // state.
  state = std::move(*ReadCalcStateBlock(in));
}

}  // namespace pentro
