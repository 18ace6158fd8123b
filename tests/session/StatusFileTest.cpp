// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "../support/StateTestSupport.h"
#include "StatusTestSupport.h"
#include "base/FileReplace.h"
#include "expr/CalcStateImage.h"
#include "expr/Lexer.h"
#include "session/CompanionPicture.h"

namespace pentro {
namespace {

using test::BmpOf;
using test::BodyOf;
using test::DrawnContext;
using test::Patch;
using test::Program;
using test::ReadBytes;
using test::RecordingHost;
using test::ScratchDir;
using test::UsedPanelState;
using test::WriteBytes;

// Codes that index the calculator's variables and functions. UsedProgram stores 2+3 under kA, so a
// value of 5 there shows later that the calculator block was taken from the file.
constexpr int kA = 144;
constexpr int kB = 145;
// The first of the consecutive codes that hold the polynomial's coefficients, lowest power first.
constexpr int kA0 = 179;
constexpr int kFirstFunction = 71;

// Where each block starts in a status file.
constexpr std::size_t kPanelAt = 5;
// Each block starts where the one before it ends: the settings take 287 - 5 = 282 bytes, the graph
// 135, the roots 96, the integer stack 89 and the calculator 58524. A change in the size of one
// block moves every offset after it.
constexpr std::size_t kGraphAt = 287;
constexpr std::size_t kRootsAt = 422;
constexpr std::size_t kHexAt = 518;
constexpr std::size_t kCalcAt = 607;
// The fixed part ends here, so this equals kFixedStatusBytes. The blocks from here on vary in
// length with the order of the objects and the number of points.
constexpr std::size_t kLinearAt = 59131;

// A program with something in every block: lines, a variable, a user function, degrees, every
// setting, a drawn graph, roots, an integer stack, objects of order 4 and three X-Y points. The
// graph canvas holds a picture only when asked.
std::unique_ptr<Program> UsedProgram(bool withPicture = false) {
  auto p = std::make_unique<Program>();
  CalcState& s = p->calc.State();
  s.SetUserFunctionName(kFirstFunction, "sq2");
  // The function takes its body from the current line, so the text has to be stored there before
  // DefineUserFunction runs.
  p->calc.StoreEdit({"t^2+1", 5});
  s.DefineUserFunction(kFirstFunction);
  p->Compute("sq2(3)");
  s.SetCurrentLine(2);
  p->Compute("2+3", kA);
  s.SetCurrentLine(5);
  // An unfinished expression with the caret in the middle: it cannot be computed, yet a save has
  // to keep both its text and the caret position.
  p->calc.StoreEdit({"1+", 1});
  // The coefficients 1, 2, 3 stand for 1 + 2x + 3x^2. Setting them leaves lastStored at kA, which
  // the round trip checks.
  for (int j = 0; j < 3; ++j)
    s.SetVariable(kA0 + j, j + 1);
  s.angleMode = 1;
  s.seed = 4711;
  p->ws.panel = UsedPanelState();
  p->ws.panel.GraphPresent = withPicture;
  p->ws.graph = DrawnContext();
  p->ws.roots.Degree = 2;
  p->ws.roots.RootRows = 2;
  p->ws.roots.RealCount = 2;
  // Lowest power first, this is x^2 - 3x + 2, whose roots are the 2 and 1 below.
  p->ws.roots.Coefficients = {2, -3, 1, 0, 0};
  p->ws.roots.Roots = {2, 1, 0, 0};
  p->ws.hex.SetBase(0);
  p->ws.hex.SetWordLength(1);
  p->ws.hex.Push(0x1234);
  // Memory 3 has to be filled before 7 is pushed, so that it holds 0x1234 and not the later top of
  // the stack.
  p->ws.hex.StoreMemory(3);
  p->ws.hex.Push(7);
  // The order comes first, because element (4, 4) of C does not exist at the order 3 of a fresh
  // program.
  p->session.Engines().Linear().SetAllSizes(4);
  p->session.Engines().Linear().Matrix(LinObject::A).At(1, 2) = 5;
  p->session.Engines().Linear().Matrix(LinObject::C).At(4, 4) = 1.0E300L;
  p->session.Engines().Linear().Vector(LinObject::U).At(3) = -1.5L;
  p->session.Engines().Data().SetPointCount(3);
  p->session.Engines().Data().PutPoint(1, 1, 10);
  // A bad value in the middle point shows that a load keeps the point in the count but still
  // reports it as not good.
  p->session.Engines().Data().PutPoint(2, 2, BadValue());
  p->session.Engines().Data().PutPoint(3, 3, 30);
  return p;
}

// Builds the image without a host or a file, which lets tests compare it with the bytes that
// SaveStatus wrote.
std::vector<std::uint8_t> SaveToBytes(Program& p) {
  return StatusImage(p.blocks);
}

// The calculator as Clear all leaves it: only "?", pi, e and the argument defined, every line
// and user function empty, line 1 current.
void ExpectCalculatorEmpty(const CalcState& s, const std::string& what = "") {
  for (int c : {140, 141, 142, 189})
    EXPECT_TRUE(s.IsDefined(c)) << what << " code " << c;
  // Only the defined state is checked here, not the values: after Clear all, kA is undefined while
  // its old 5 is still stored.
  for (int c = tok::kT; c <= 188; ++c)
    EXPECT_FALSE(s.IsDefined(c)) << what << " code " << c;
  for (const Line& line : s.lines) {
    EXPECT_TRUE(line.raw.empty() && line.canonical.empty()) << what;
    EXPECT_EQ(line.seq.count, 0) << what;
  }
  for (const UserFunction& f : s.functions)
    EXPECT_TRUE(f.name.empty() && !f.defined) << what;
  EXPECT_EQ(s.currentLine, 1) << what;
  EXPECT_EQ(s.lastStored, 0) << what;
}

// Where a refused load leaves the state: reset, with nothing of the file in effect, or with
// everything before the data buffer kept and the buffer emptied.
enum class After { Reset, BufferEmptied };

// Loads a file of UsedProgram's into a program whose list digits differ from the file's, and
// checks the one message shown and the state it leaves.
void ExpectRefused(const std::vector<std::uint8_t>& image, const std::string& message, After after,
                   const std::string& what) {
  // The file holds 9 list digits. Starting from 3 tells a setting taken from the file (9) from one
  // left alone (3).
  Program p;
  p.ws.panel.ListDigits = 3;
  RecordingHost host;
  const StatusReport report = LoadStatusImage(image, p.blocks, host);
  // Stops here on any other count, since the next line reads the first message.
  ASSERT_EQ(report.errors.size(), 1u) << what;
  EXPECT_EQ(report.errors[0], message) << what;
  EXPECT_EQ(host.shown, report.errors) << what;
  EXPECT_TRUE(report.fileRefused) << what;
  EXPECT_EQ(p.session.Engines().Data().Count(), 0) << what;
  // The buffer comes last in the file, so a fault there is met after the other blocks were read in
  // full. The values 5, 9 and 4 are those UsedProgram put into the calculator, the settings and
  // the linear algebra.
  if (after == After::BufferEmptied) {
    EXPECT_EQ(p.calc.State().Value(kA), 5) << what;
    EXPECT_EQ(p.ws.panel.ListDigits, 9) << what;
    EXPECT_EQ(p.session.Engines().Linear().CommonSize(), 4) << what;
    return;
  }
  ExpectCalculatorEmpty(p.calc.State(), what);
  // The program's own setting survives a refusal, whereas the file's 9 must not show.
  EXPECT_EQ(p.ws.panel.ListDigits, 3) << what;
  EXPECT_EQ(p.ws.graph, TGraphContext{}) << what;
  EXPECT_EQ(p.ws.roots, TRootsRecord{}) << what;
  EXPECT_EQ(p.ws.hex.Depth(), 0) << what;
  // Order 3 and an empty polynomial vector are what a fresh program has; an order of 4 would mean
  // that the file's objects were taken.
  EXPECT_EQ(p.session.Engines().Linear().CommonSize(), 3) << what;
  EXPECT_EQ(p.session.Engines().Linear().PolynomialVector().Size(), 0) << what;
}

TEST(StatusFile, FixedPartIs59131BytesAndOrderThreeWithAnEmptyBufferMakes59623) {
  Program p;
  const std::vector<std::uint8_t> image = SaveToBytes(p);
  EXPECT_EQ(kFixedStatusBytes, 59131u);
  // At order n a vector takes 4 + 10n bytes and a matrix 4 + 10n^2. For n = 3 that makes 3 * 34 +
  // 3 * 94 = 384, and with the 108 bytes of the empty buffer 59131 + 384 + 108 = 59623.
  ASSERT_EQ(image.size(), 59623u);
  EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "1.41");
  EXPECT_EQ(image[4], 1);
  EXPECT_EQ(image[kPanelAt], 12);        // ListDigits
  EXPECT_EQ(image[kGraphAt + 107], 1);   // the context's Grid option
  EXPECT_EQ(image[kHexAt], 3);           // hexadecimal
  EXPECT_EQ(image[kHexAt + 5], 8);       // its width
  EXPECT_EQ(image[kCalcAt], 1);          // current line
  EXPECT_EQ(image[kCalcAt + 2], 24);     // number of lines
  EXPECT_EQ(image[kLinearAt], 3);        // the order of u
  // The linear-algebra block takes 384 bytes at order 3, so this is the first byte of the buffer
  // block.
  EXPECT_EQ(image[kLinearAt + 384], 1);  // the buffer's X-Y mode
}

TEST(StatusFile, SaveThenLoadRestoresEverythingAndSavesTheSameBytesAgain) {
  ScratchDir dir;
  const auto path = dir / "work.pnv";
  auto original = UsedProgram(true);
  original->blocks.seedToWrite = [] { return 31337; };
  RecordingHost host;
  ASSERT_TRUE(SaveStatus(path, original->blocks, host).Ok());
  const std::vector<std::uint8_t> first = ReadBytes(path);
  EXPECT_EQ(first.size(), kFixedStatusBytes + 3 * (4 + 40) + 3 * (4 + 160) + 108 + 60);

  Program loaded;
  std::int32_t seed = 0;
  loaded.blocks.seedRead = [&](std::int32_t s) { seed = s; };
  RecordingHost loadHost;
  const StatusReport report = LoadStatus(path, loaded.blocks, loadHost);
  EXPECT_TRUE(report.Ok());
  // GraphPresent is set in the settings.
  ASSERT_TRUE(loadHost.pictureShown);
  EXPECT_EQ(BodyOf(*loadHost.pictureShown), "canvas");
  EXPECT_EQ(seed, 31337);

  CalcState& s = loaded.calc.State();
  EXPECT_EQ(s.currentLine, 5);
  EXPECT_EQ(s.lines[4].raw, "1+");
  EXPECT_EQ(s.lines[4].caret, 1);
  EXPECT_EQ(s.lines[1].canonical, "2+3");
  EXPECT_EQ(s.Value(kA), 5);
  EXPECT_EQ(s.lastStored, kA);
  EXPECT_EQ(s.angleMode, 1);
  EXPECT_EQ(s.TokenName(kFirstFunction), "sq2");
  EXPECT_EQ(loaded.ws.panel, UsedPanelState());
  EXPECT_EQ(loadHost.applied, UsedPanelState());
  EXPECT_EQ(loaded.ws.graph, DrawnContext());
  EXPECT_EQ(loaded.ws.roots, original->ws.roots);
  EXPECT_EQ(loaded.ws.hex.Depth(), 2);
  EXPECT_EQ(loaded.ws.hex.Entry(2), 0x1234u);
  EXPECT_EQ(loaded.ws.hex.Memory(3), 0x1234u);
  EXPECT_EQ(loaded.ws.hex.Base(), 0);
  EXPECT_EQ(loaded.session.Engines().Linear().CommonSize(), 4);
  EXPECT_EQ(loaded.session.Engines().Linear().Matrix(LinObject::C).At(4, 4), 1.0E300L);
  EXPECT_EQ(loaded.session.Engines().Linear().Vector(LinObject::U).At(3), -1.5L);
  EXPECT_EQ(loaded.session.Engines().Data().Count(), 3);
  EXPECT_EQ(loaded.session.Engines().Data().Y(3), 30);
  EXPECT_FALSE(loaded.session.Engines().Data().IsGoodPoint(2));

  loaded.blocks.seedToWrite = [&] { return seed; };
  ASSERT_TRUE(SaveStatus(dir / "again.pnv", loaded.blocks, loadHost).Ok());
  const std::vector<std::uint8_t> second = ReadBytes(dir / "again.pnv");
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(second[i], first[i]) << "offset " << i;
  loaded.Compute("sq2(4)");
  EXPECT_EQ(s.Value(tok::kT), 17);
}

TEST(StatusFile, LoadingRebuildsThePolynomialVectorFromTheDefinedCoefficients) {
  auto p = UsedProgram();
  const std::vector<std::uint8_t> image = SaveToBytes(*p);
  Program loaded;
  RecordingHost host;
  LoadStatusImage(image, loaded.blocks, host);
  const TVector& poly = loaded.session.Engines().Linear().PolynomialVector();
  // The vector counts from 1, so At(1) is the constant term. With 1, 2, 3 the polynomial at 2 is 1
  // + 4 + 12 = 17.
  ASSERT_EQ(poly.Size(), 3);
  EXPECT_EQ(poly.At(1), 1);
  EXPECT_EQ(poly.At(3), 3);
  EXPECT_EQ(loaded.session.Engines().Linear().Poly(2), 17);

  // Without coefficients the vector keeps its length and holds zeros.
  Program none;
  // Loaded over the same program on purpose: the length 3 expected below comes from the earlier
  // load, since the file itself defines no coefficients.
  const std::vector<std::uint8_t> empty = SaveToBytes(none);
  LoadStatusImage(empty, loaded.blocks, host);
  ASSERT_EQ(loaded.session.Engines().Linear().PolynomialVector().Size(), 3);
  EXPECT_EQ(loaded.session.Engines().Linear().PolynomialVector().At(2), 0);
}

TEST(StatusFile, TheLineCountFieldIsIgnored) {
  Program p;
  std::vector<std::uint8_t> image = SaveToBytes(p);
  // Writes 7 over the two-byte count. The load still succeeds with 24 lines, and the next save
  // writes 24 again.
  Patch(image, kCalcAt + 2, 7, 2);
  Program loaded;
  RecordingHost host;
  EXPECT_TRUE(LoadStatusImage(image, loaded.blocks, host).Ok());
  EXPECT_EQ(loaded.calc.State().lineCount, 24);
  EXPECT_EQ(SaveToBytes(loaded)[kCalcAt + 2], 24);
}

TEST(StatusFile, LoadResetsFirstAndThenAppliesAndRefreshes) {
  ScratchDir dir;
  auto p = UsedProgram();
  RecordingHost host;
  // A file that does not exist is no error: the used program is reset and nothing is shown, as for
  // a first start.
  const StatusReport report = LoadStatus(dir / "missing.pnv", p->blocks, host);
  EXPECT_TRUE(report.Ok());
  EXPECT_FALSE(report.fileRefused);
  EXPECT_TRUE(host.shown.empty());
  ExpectCalculatorEmpty(p->calc.State());
  EXPECT_EQ(p->session.Engines().Data().Count(), 0);
  // The order matters: the panels are cleared and refreshed for the reset state first, and the
  // settings are applied only after the buffer change was announced, with a last refresh to show
  // the result.
  const std::vector<std::string> expected = {"pending",        "clear-panels", "refresh",
                                             "buffer-changed", "apply",        "refresh"};
  EXPECT_EQ(host.calls, expected);
}

TEST(StatusFile, SaveStoresTheEditAndCollectsTheSettingsBeforeWriting) {
  ScratchDir dir;
  Program p;
  RecordingHost host;
  // Page User is stored as 2. Finding it in the written file shows that the settings were
  // collected before the image was built.
  host.collectedPage = FunctionBookPage::User;
  ASSERT_TRUE(SaveStatus(dir / "s.pnv", p.blocks, host).Ok());
  const std::vector<std::string> expected = {"store-edit", "collect"};
  EXPECT_EQ(host.calls, expected);  // no picture without GraphPresent
  EXPECT_EQ(ReadBytes(dir / "s.pnv")[kPanelAt + 202], 2);
}

TEST(StatusFile, AnEditTextTheLineCannotTakeIsReportedAndTheRestIsSaved) {
  ScratchDir dir;
  auto p = UsedProgram();
  RecordingHost host;
  // The host refuses the edit text. The save reports this but goes on, so one bad line does not
  // cost the user the rest of the state.
  host.storeEditFails = true;
  const StatusReport report = SaveStatus(dir / "s.pnv", p->blocks, host);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], Error(ErrorCode::LineTooLong).Message());
  EXPECT_EQ(ReadBytes(dir / "s.pnv"), SaveToBytes(*p));
}

// The failure rows: message and state after.

TEST(StatusFile, AWrongTagOrFlagIsIncompatibleAndEmptiesTheCalculator) {
  auto good = UsedProgram();
  const std::vector<std::uint8_t> image = SaveToBytes(*good);
  // Offsets 0 to 3 hold the tag "1.41" and offset 4 the format flag, so each case changes a single
  // byte of a good image.
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t byte;
  } cases[] = {{"tag 1.40", 3, '0'}, {"tag 2.41", 0, '2'}, {"flag 2", 4, 2}, {"flag 255", 4, 255}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = image;
    bad[c.offset] = c.byte;
    Program p;
    RecordingHost host;
    // Fills the program first; otherwise the empty state expected after the refusal would prove
    // nothing.
    ASSERT_TRUE(LoadStatusImage(image, p.blocks, host).Ok());  // an earlier load succeeded
    const StatusReport report = LoadStatusImage(bad, p.blocks, host);
    ASSERT_EQ(report.errors.size(), 1u) << c.what;
    EXPECT_EQ(report.errors[0], "Incompatible .PNV file") << c.what;
    EXPECT_EQ(host.shown.back(), "Incompatible .PNV file") << c.what;
    EXPECT_TRUE(report.fileRefused);
    ExpectCalculatorEmpty(p.calc.State(), c.what);
    EXPECT_EQ(p.session.Engines().Data().Count(), 0) << c.what;
  }
  // Format flag 0 is a format the program reads.
  std::vector<std::uint8_t> zeroFlag = image;
  // Saves write flag 1, but 0 has to load as well, so the check may not simply compare with 1.
  zeroFlag[4] = 0;
  Program p;
  RecordingHost host;
  EXPECT_TRUE(LoadStatusImage(zeroFlag, p.blocks, host).Ok());
}

TEST(StatusFile, AShortFileGivesTheFileSystemErrorAndResetsBeforeTheBuffer) {
  auto good = UsedProgram();
  const std::vector<std::uint8_t> image = SaveToBytes(*good);
  // Counted back from the end: 108 bytes of buffer header and three points of 20 bytes each.
  const std::size_t bufferAt = image.size() - 108 - 60;
  struct Case {
    const char* what;
    std::size_t length;
    After after;
  } cases[] = {
      {"empty", 0, After::Reset},
      {"in the tag", 3, After::Reset},
      {"in the settings", 100, After::Reset},
      {"one byte short of the calculator state", kFixedStatusBytes - 1, After::Reset},
      {"in the linear-algebra block", kLinearAt + 50, After::Reset},
      {"in the buffer header", bufferAt + 50, After::BufferEmptied},
  };
  // A cut anywhere before the buffer loses everything, while a cut inside the buffer header keeps
  // the blocks before it.
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> cut(image.begin(),
                                        image.begin() + static_cast<std::ptrdiff_t>(c.length));
    ExpectRefused(cut, "Read beyond end of file", c.after, c.what);
  }
}

TEST(StatusFile, AFileThatCannotBeReadGivesTheSystemMessage) {
  ScratchDir dir;
  // A directory can be opened for reading on Linux, but reading from it fails, which gives a
  // system error without any change of permissions.
  std::filesystem::create_directory(dir / "folder.pnv");
  auto p = UsedProgram();
  RecordingHost host;
  const StatusReport report = LoadStatus(dir / "folder.pnv", p->blocks, host);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], "Is a directory");
  // The program held a full state before, so the reset has to happen even when not one byte could
  // be read.
  ExpectCalculatorEmpty(p->calc.State());
}

TEST(StatusFile, ABufferBlockWithMorePointsThanTheBufferHoldsEmptiesOnlyTheBuffer) {
  auto good = UsedProgram();
  std::vector<std::uint8_t> image = SaveToBytes(*good);
  // The two-byte point count lies 4 bytes into the buffer block. A count above the capacity gets
  // its own message, unlike a count that does not match the bytes in the file.
  Patch(image, image.size() - 108 - 60 + 4, 3300, 2);  // X-Y mode holds 3200 points
  ExpectRefused(image, "Data buffer full", After::BufferEmptied, "3300 points");
}

// A picture that is missing, no BMP file, one the canvas does not take, or one marked as another
// status file's is refused: GraphPresent is cleared with "Error reading .BMP file" and the rest
// of the file loads.
TEST(StatusFile, AMissingUnreadableOrForeignPictureClearsGraphPresentAndKeepsTheRest) {
  ScratchDir dir;
  auto good = UsedProgram(true);
  RecordingHost host;
  ASSERT_TRUE(SaveStatus(dir / "pentro.pnv", good->blocks, host).Ok());
  const std::vector<std::uint8_t> saved = ReadBytes(dir / "pentro.bmp");
  EXPECT_EQ(BodyOf(saved), "canvas");
  // The same state with another line saved beside it: its picture carries another mark.
  auto other = UsedProgram(true);
  other->Compute("1+1");
  ASSERT_TRUE(SaveStatus(dir / "other.pnv", other->blocks, host).Ok());
  std::vector<std::uint8_t> png = saved;
  png[0] = 0x89;
  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> picture;  // nothing: no file
    bool canvasTakesIt;
  } cases[] = {
      {"missing", std::nullopt, true},
      {"no BMP file", png, true},
      {"too short for a BMP file", std::vector<std::uint8_t>(saved.begin(), saved.begin() + 13),
       true},
      {"not taken by the canvas", saved, false},
      {"marked for another file", ReadBytes(dir / "other.bmp"), true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "pentro.bmp");
    if (c.picture) WriteBytes(dir / "pentro.bmp", *c.picture);
    Program p;
    RecordingHost loadHost;
    loadHost.pictureReadable = c.canvasTakesIt;
    const StatusReport report = LoadStatus(dir / "pentro.pnv", p.blocks, loadHost);
    ASSERT_EQ(report.errors.size(), 1u) << c.what;
    EXPECT_EQ(report.errors[0], "Error reading .BMP file") << c.what;
    EXPECT_FALSE(report.fileRefused) << c.what;
    EXPECT_FALSE(p.ws.panel.GraphPresent) << c.what;
    EXPECT_FALSE(loadHost.applied.GraphPresent) << c.what;
    EXPECT_EQ(p.calc.State().Value(kA), 5) << c.what;
    EXPECT_EQ(p.session.Engines().Data().Count(), 3) << c.what;
  }
}

// A picture without a mark (saved by an older version, or as a picture of its own) is shown
// with any status file, as pictures were before they had marks.
TEST(StatusFile, APictureWithoutAMarkIsShownWithTheFile) {
  ScratchDir dir;
  auto good = UsedProgram(true);
  RecordingHost host;
  ASSERT_TRUE(SaveStatus(dir / "pentro.pnv", good->blocks, host).Ok());
  WriteBytes(dir / "pentro.bmp", BmpOf("older"));
  Program p;
  RecordingHost loadHost;
  EXPECT_TRUE(LoadStatus(dir / "pentro.pnv", p.blocks, loadHost).Ok());
  ASSERT_TRUE(loadHost.pictureShown);
  EXPECT_EQ(*loadHost.pictureShown, BmpOf("older"));
  EXPECT_TRUE(p.ws.panel.GraphPresent);
}

TEST(StatusFile, APictureThatFailsToWriteIsShownAndTheFileStaysWritten) {
  ScratchDir dir;
  auto p = UsedProgram(true);
  RecordingHost host;
  host.pictureFails = true;
  const StatusReport report = SaveStatus(dir / "a.pnv", p->blocks, host);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], "Write error, file not saved");
  EXPECT_EQ(ReadBytes(dir / "a.pnv"), SaveToBytes(*p));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.pnv"});
  // A status file named like its picture keeps the file and refuses the picture.
  RecordingHost second;
  const StatusReport same = SaveStatus(dir / "b.bmp", p->blocks, second);
  ASSERT_EQ(same.errors.size(), 1u);
  EXPECT_EQ(same.errors[0], "Write error, file not saved");
  EXPECT_EQ(ReadBytes(dir / "b.bmp"), SaveToBytes(*p));
}

TEST(StatusFile, APictureGoesWithEverythingReadBeforeAFailingBuffer) {
  auto good = UsedProgram(true);
  std::vector<std::uint8_t> image = SaveToBytes(*good);
  image[image.size() - 108 - 60] = 2;  // buffer mode 2
  ScratchDir dir;
  WriteBytes(dir / "x.pnv", image);
  WriteBytes(dir / "x.bmp", BmpOf("canvas"));
  Program p;
  RecordingHost host;
  const StatusReport report = LoadStatus(dir / "x.pnv", p.blocks, host);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], "Incompatible .PNV file");
  EXPECT_TRUE(host.pictureShown);
  EXPECT_TRUE(p.ws.panel.GraphPresent);
  EXPECT_EQ(p.session.Engines().Data().Count(), 0);
}

// A picture that fails to write leaves the old one beside the new file, marked as the old
// file's: it is not shown with the new one.
TEST(StatusFile, AnOldPictureIsNeverShownWithANewFileWhosePictureFailedToWrite) {
  ScratchDir dir;
  RecordingHost host;
  host.picture = BmpOf("old");
  ASSERT_TRUE(SaveStatus(dir / "pentro.pnv", UsedProgram(true)->blocks, host).Ok());
  auto changed = UsedProgram(true);
  changed->Compute("1+1");
  host.pictureFails = true;
  EXPECT_EQ(SaveStatus(dir / "pentro.pnv", changed->blocks, host).errors,
            std::vector<std::string>{"Write error, file not saved"});
  Program p;
  RecordingHost loadHost;
  const StatusReport report = LoadStatus(dir / "pentro.pnv", p.blocks, loadHost);
  EXPECT_EQ(report.errors, std::vector<std::string>{"Error reading .BMP file"});
  EXPECT_FALSE(loadHost.pictureShown);
  EXPECT_EQ(p.calc.State().CurrentLine().canonical, "1+1");
}

// What a save killed at some step left behind, as the next load shows it.
struct AfterKill {
  std::vector<std::uint8_t> file;  // the status file's bytes (none when there is no file)
  std::string picture;             // the body of the picture shown, or "none"
  bool saveEnded = false;          // the save ran to its end before the step came
};

// Saves program as dir/pentro.pnv with a canvas of picture body in a child process that ends,
// as a kill would, just before step `step` of writing the save's files (counted from 0), then
// loads the file.
AfterKill SaveKilledBefore(const ScratchDir& dir, Program& program, int step) {
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    RecordingHost host;
    host.picture = BmpOf("new");
    host.beforeStep = [&](const std::filesystem::path&, ReplaceStep) {
      if (steps++ == step) ::_exit(0);
    };
    SaveStatus(dir / "pentro.pnv", program.blocks, host);
    ::_exit(1);
  }
  int status = 0;
  AfterKill after;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the saving process did not end by itself";
    return after;
  }
  after.saveEnded = WEXITSTATUS(status) == 1;
  Program loaded;
  RecordingHost loadHost;
  LoadStatus(dir / "pentro.pnv", loaded.blocks, loadHost);
  after.file = ReadBytes(dir / "pentro.pnv");
  after.picture = loadHost.pictureShown ? BodyOf(*loadHost.pictureShown) : "none";
  return after;
}

// A save that ends at any step of writing its files (a kill, a power cut) leaves what loads as
// the old state with its old picture, or the new state with its new picture or with none, never
// one state with the other's picture; the next save removes what the ended one left behind.
// Before the save there is a pair saved by this program, a pair whose picture has no mark (an
// older version saved it), or nothing.
TEST(StatusFile, ASaveEndedAtAnyStepLoadsAsTheOldPairOrTheNew) {
  enum class Before { Pair, UnmarkedPicture, Nothing };
  for (Before before : {Before::Pair, Before::UnmarkedPicture, Before::Nothing}) {
    const int scenario = static_cast<int>(before);
    for (int step = 0;; ++step) {
      ASSERT_LT(step, 100) << "the save never ran to its end";
      ScratchDir dir;
      std::vector<std::uint8_t> oldFile;
      if (before != Before::Nothing) {
        RecordingHost host;
        host.picture = BmpOf("old");
        ASSERT_TRUE(SaveStatus(dir / "pentro.pnv", UsedProgram(true)->blocks, host).Ok());
        if (before == Before::UnmarkedPicture) WriteBytes(dir / "pentro.bmp", BmpOf("old"));
        oldFile = ReadBytes(dir / "pentro.pnv");
      }
      auto changed = UsedProgram(true);
      changed->Compute("1+1");
      const std::vector<std::uint8_t> newFile = StatusImage(changed->blocks);

      const AfterKill after = SaveKilledBefore(dir, *changed, step);
      if (after.file == newFile) {
        EXPECT_TRUE(after.picture == "new" || after.picture == "none")
            << "scenario " << scenario << ", step " << step << ": " << after.picture;
      } else {
        EXPECT_EQ(after.file, oldFile) << "scenario " << scenario << ", step " << step;
        EXPECT_EQ(after.picture, before == Before::Nothing ? "none" : "old")
            << "scenario " << scenario << ", step " << step;
      }
      RecordingHost next;
      ASSERT_TRUE(SaveStatus(dir / "pentro.pnv", changed->blocks, next).Ok());
      EXPECT_EQ(dir.Names(), (std::vector<std::string>{"pentro.bmp", "pentro.pnv"}))
          << "scenario " << scenario << ", step " << step;
      if (after.saveEnded) {
        EXPECT_EQ(after.file, newFile) << "scenario " << scenario;
        EXPECT_EQ(after.picture, "new") << "scenario " << scenario;
        break;
      }
    }
  }
}

// Damaged files of every block: refused with "Incompatible .PNV file" before any of their values
// is used (the calculator empty, no setting taken), or, in the buffer block, the buffer emptied
// and the rest kept.
TEST(StatusFile, DamagedFilesAreRefusedBeforeAnyOfTheirValuesIsUsed) {
  auto good = UsedProgram();
  const std::vector<std::uint8_t> image = SaveToBytes(*good);
  const std::size_t bufferAt = image.size() - 108 - 60;
  // Starts of the first line and of the first user function within the calculator block; the
  // offsets in the table count from these.
  const std::size_t line1 = kCalcAt + 548;
  const std::size_t function1 = kCalcAt + 41180;
  // One fault in an otherwise good image. Some offsets follow from the layout: at order 4 the
  // first vector takes 4 + 40 = 44 bytes, so kLinearAt + 44 is the order of the second. Byte 9 of
  // a ten-byte real holds the sign bit, so 0xBF there makes the x scale negative.
  struct Damage {
    const char* what;
    std::size_t offset;
    // Written low byte first, which is why the characters of "sin" are shifted by 0, 8 and 16
    // bits.
    std::uint64_t value;
    int width;
    // Chooses the state expected afterwards: only the buffer emptied, or everything reset.
    bool inBuffer;
  } damages[] = {
      {"settings: result kind 5", kPanelAt + 3, 5, 1, false},
      {"settings: operation 13", kPanelAt + 204, 13, 4, false},
      {"settings: layout 3", kPanelAt + 248, 3, 1, false},
      {"settings: curve colour 12", kPanelAt + 196, 12, 1, false},
      {"settings: function page 4", kPanelAt + 202, 4, 1, false},
      {"graph: right beyond the width", kGraphAt + 59, 1000, 4, false},
      {"graph: x scale negative", kGraphAt + 67 + 9, 0xBF, 1, false},
      {"roots: degree 7", kRootsAt, 7, 2, false},
      {"roots: three real roots of two lines", kRootsAt + 4, 3, 2, false},
      {"hex: base 4", kHexAt, 4, 1, false},
      {"hex: word length 3", kHexAt + 1, 3, 1, false},
      {"hex: sign mode 2", kHexAt + 2, 2, 1, false},
      {"hex: depth 9", kHexAt + 3, 9, 2, false},
      {"hex: width not the base's", kHexAt + 5, 3, 2, false},
      {"calculator: current line 0", kCalcAt, 0, 2, false},
      {"calculator: current line 25", kCalcAt, 25, 2, false},
      {"calculator: angle mode 2", kCalcAt + 8, 2, 1, false},
      {"calculator: last stored 200", kCalcAt + 9, 200, 1, false},
      {"calculator: token count 73", line1, 73, 4, false},
      {"calculator: token count negative", line1, 0xFFFFFFFF, 4, false},
      {"calculator: token code 200", line1 + 28 + 19 + 6, 200, 1, false},
      {"calculator: parent link outside", line1 + 28 + 19, 60, 1, false},
      {"calculator: caret beyond the text", line1 + 1434, 100, 2, false},
      {"calculator: state 4", line1 + 1436, 4, 1, false},
      {"calculator: text length 128", line1 + 1437, 128, 1, false},
      {"calculator: function name Sin", function1 + 1, 'S', 1, false},
      {"calculator: function named sin", function1 + 1, 's' | ('i' << 8) | ('n' << 16), 3, false},
      {"calculator: function code 90", function1 + 9, 90, 1, false},
      {"calculator: defined flag 2", function1 + 10, 2, 1, false},
      {"linear: order 17", kLinearAt, 17, 4, false},
      {"linear: order 1", kLinearAt, 1, 4, false},
      {"linear: negative order", kLinearAt, 0xFFFFFFFE, 4, false},
      {"linear: orders that differ", kLinearAt + 44, 3, 4, false},
      {"buffer: mode 2", bufferAt, 2, 1, true},
      {"buffer: sums flag 2", bufferAt + 1, 2, 1, true},
      {"buffer: fewer points than the file holds", bufferAt + 4, 2, 2, true},
  };
  for (const Damage& d : damages) {
    // A fresh copy for each case, so that exactly one fault is present and an earlier one cannot
    // cause the refusal.
    std::vector<std::uint8_t> bad = image;
    Patch(bad, d.offset, d.value, d.width);
    ExpectRefused(bad, "Incompatible .PNV file", d.inBuffer ? After::BufferEmptied : After::Reset,
                  d.what);
  }
}

TEST(StatusFile, BytesAfterTheBufferBlockEmptyTheBuffer) {
  auto good = UsedProgram();
  std::vector<std::uint8_t> image = SaveToBytes(*good);
  // A single extra byte is noticed only once the buffer block has been read, so the blocks before
  // it stay in effect.
  image.push_back(0);
  ExpectRefused(image, "Incompatible .PNV file", After::BufferEmptied, "one byte more");
  // Far more bytes than any state makes are refused before anything is read.
  std::vector<std::uint8_t> huge = SaveToBytes(*good);
  // One byte over the limit. The length is checked before any block is read, hence the full reset
  // and not just an emptied buffer.
  huge.resize(kMaxStatusFileBytes + 1);
  ExpectRefused(huge, "Incompatible .PNV file", After::Reset, "longer than any state");
}

TEST(StatusFile, ClearAllEmptiesTheWorkingStateAndKeepsValuesAngleAndSeed) {
  auto p = UsedProgram(true);
  RecordingHost host;
  ResetAll(p->blocks, host);
  const CalcState& s = p->calc.State();
  ExpectCalculatorEmpty(s);
  // Clearing marks the variable undefined but leaves its number in place.
  EXPECT_EQ(s.Value(kA), 5);
  EXPECT_EQ(s.angleMode, 1);
  EXPECT_EQ(s.seed, 4711);
  EXPECT_EQ(p->session.Engines().Data().Count(), 0);
  const TPanelState& panel = p->ws.panel;
  EXPECT_FALSE(panel.GraphPresent || panel.GraphShown || panel.ParamsCurrent);
  EXPECT_FALSE(panel.IntegralInput.Entered || panel.ZeroInput.Entered || panel.SumInput.Entered ||
               panel.DerivativeInput.Entered || panel.HistogramInput.Entered ||
               panel.GraphRange.Entered);
  EXPECT_EQ(panel.MultiSelection, 0u);
  EXPECT_EQ(panel.Operation, 0);
  EXPECT_EQ(panel.ListDigits, 9);  // other settings stay
  EXPECT_EQ(panel.IntegralInput.Values[2], 1.0E-12L);
  // The order of the objects stays at 4, and only their elements are set to zero.
  EXPECT_EQ(p->session.Engines().Linear().CommonSize(), 4);
  EXPECT_EQ(p->session.Engines().Linear().Matrix(LinObject::A).At(1, 2), 0);
  // Neither the graph context nor the integer stack belongs to what Clear all empties.
  EXPECT_EQ(p->ws.graph, DrawnContext());
  EXPECT_EQ(p->ws.hex.Depth(), 2);
  // These are the second and third calls of a load; clearing alone applies no settings.
  const std::vector<std::string> expected = {"clear-panels", "refresh"};
  EXPECT_EQ(host.calls, expected);
}

// Saving without loss: a failing save leaves the previous file byte-identical and no
// temporary file behind.

TEST(StatusFile, ASaveThatRunsOutOfSpaceLeavesTheOldFileAsItWas) {
  ScratchDir dir;
  const auto path = dir / "pentro.pnv";
  Program before;
  RecordingHost host;
  ASSERT_TRUE(SaveStatus(path, before.blocks, host).Ok());
  const std::vector<std::uint8_t> old = ReadBytes(path);

  // A file size limit stops the write part way, as a full disk does, also for root.
  auto p = UsedProgram();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the size limit raises SIGXFSZ, whose default action ends the process. With the
  // signal ignored the write returns an error instead, which the save can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered, to far less than the 59923 bytes to be written. The hard limit
  // stays, so the old value can be set again.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const StatusReport report = SaveStatus(path, p->blocks, host);
  // Limit and handler are restored before any assertion, because a failing ASSERT leaves the
  // function and later tests would run under the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0], "Error writing .PNV file");
  EXPECT_EQ(host.shown.back(), "Error writing .PNV file");
  EXPECT_EQ(ReadBytes(path), old);
  // A single name in the directory shows that the partly written temporary file was removed.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"pentro.pnv"});
}

TEST(StatusFile, ASaveThatCannotCreateOrReplaceGivesTheSystemMessage) {
  ScratchDir dir;
  WriteBytes(dir / "plain", {1, 2, 3});
  Program p;
  RecordingHost host;
  // The parent of the path is a regular file, so nothing can be created below it.
  const StatusReport intoFile = SaveStatus(dir / "plain" / "x.pnv", p.blocks, host);
  ASSERT_EQ(intoFile.errors.size(), 1u);
  EXPECT_EQ(intoFile.errors[0], "Not a directory");
  EXPECT_EQ(ReadBytes(dir / "plain"), (std::vector<std::uint8_t>{1, 2, 3}));

  // A directory in the file's place cannot be replaced; it stays with its contents.
  std::filesystem::create_directories(dir / "taken.pnv" / "inside");
  const StatusReport overDir = SaveStatus(dir / "taken.pnv", p.blocks, host);
  ASSERT_EQ(overDir.errors.size(), 1u);
  EXPECT_EQ(overDir.errors[0], "Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.pnv" / "inside"));
  // The listing would also show a temporary file left over from either failed save.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"plain", "taken.pnv"}));
}

TEST(StatusFile, SavingThroughALinkWritesItsTargetAndKeepsPermissions) {
  ScratchDir dir;
  Program p;
  RecordingHost host;
  WriteBytes(dir / "real.pnv", {0});
  // Read and write for the owner alone, narrower than the usual mode of a new file, so a
  // replacement that did not copy the permissions would show.
  std::filesystem::permissions(
      dir / "real.pnv", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The target is relative and is resolved from the directory of the link, not from the working
  // directory.
  std::filesystem::create_symlink("real.pnv", dir / "link.pnv");
  ASSERT_TRUE(SaveStatus(dir / "link.pnv", p.blocks, host).Ok());
  // Replacing the path itself would turn the link into a regular file and leave real.pnv with its
  // single byte.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.pnv"));
  EXPECT_EQ(ReadBytes(dir / "real.pnv").size(), 59623u);
  EXPECT_EQ(std::filesystem::status(dir / "real.pnv").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Through a link that points at no file yet the file (or the picture) is made where it points and
// the link stays; a link that loops or leads into a missing folder is refused with the system's
// message and nothing in the folder changes.
TEST(StatusFile, SavingThroughABrokenLinkMakesItsTargetOrIsRefusedWithTheSystemMessage) {
  ScratchDir dir;
  Program p;
  RecordingHost host;
  std::filesystem::create_symlink("target.pnv", dir / "link.pnv");
  ASSERT_TRUE(SaveStatus(dir / "link.pnv", p.blocks, host).Ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.pnv"));
  EXPECT_EQ(ReadBytes(dir / "target.pnv"), SaveToBytes(p));

  struct Case {
    const char* name;
    const char* pointsAt;
    const char* message;
  } cases[] = {
      {"self.pnv", "self.pnv", "Too many levels of symbolic links"},
      {"astray.pnv", "missing/target.pnv", "No such file or directory"},
  };
  // The picture goes through its own link the same way, and loads back through it.
  auto drawn = UsedProgram(true);
  std::filesystem::create_symlink("pictures/shown.bmp", dir / "drawn.bmp");
  std::filesystem::create_directory(dir / "pictures");
  ASSERT_TRUE(SaveStatus(dir / "drawn.pnv", drawn->blocks, host).Ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "drawn.bmp"));
  EXPECT_EQ(BodyOf(ReadBytes(dir / "pictures" / "shown.bmp")), "canvas");
  Program loaded;
  RecordingHost loadHost;
  EXPECT_TRUE(LoadStatus(dir / "drawn.pnv", loaded.blocks, loadHost).Ok());
  EXPECT_TRUE(loadHost.pictureShown);

  for (const Case& c : cases) {
    std::filesystem::create_symlink(c.pointsAt, dir / c.name);
    const std::vector<std::string> before = dir.Names();
    const StatusReport report = SaveStatus(dir / c.name, p.blocks, host);
    ASSERT_EQ(report.errors.size(), 1u) << c.name;
    EXPECT_EQ(report.errors[0], c.message) << c.name;
    EXPECT_EQ(dir.Names(), before) << c.name;
    EXPECT_EQ(std::filesystem::read_symlink(dir / c.name), c.pointsAt) << c.name;
  }
}

TEST(StatusFile, ARefusedFileIsKeptBesideTheNextSave) {
  ScratchDir dir;
  const auto path = dir / "pentro.pnv";
  WriteBytes(path, {'1', '.', '4', '0', 1});
  Program p;
  RecordingHost host;
  const StatusReport report = LoadStatus(path, p.blocks, host);
  ASSERT_TRUE(report.fileRefused);
  // The copy has to be made before the save, which replaces the refused bytes.
  const auto kept = KeepDamagedStatusFile(path);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, dir / "pentro.pnv.damaged");
  ASSERT_TRUE(SaveStatus(path, p.blocks, host).Ok());
  EXPECT_EQ(ReadBytes(*kept), (std::vector<std::uint8_t>{'1', '.', '4', '0', 1}));
  // An earlier copy is not overwritten.
  EXPECT_EQ(KeepDamagedStatusFile(path), dir / "pentro.pnv.damaged.2");
  // The second call copied the newly saved state under the next free name; the first copy still
  // has its 5 bytes.
  EXPECT_EQ(ReadBytes(*kept).size(), 5u);
  EXPECT_FALSE(KeepDamagedStatusFile(dir / "none.pnv"));
}

TEST(CompanionPicture, ReplacesTheExtensionInTheSameDirectory) {
  struct Case {
    const char* status;
    const char* picture;
  } cases[] = {
      {"pentro.pnv", "pentro.bmp"},
      {"/home/u/data/work.PNV", "/home/u/data/work.bmp"},
      {"dir.d/state", "dir.d/state.bmp"},
      {"a.b.c", "a.b.c.bmp"},
      {"notes.pnvx", "notes.pnvx.bmp"},
      {".pnv", ".pnv.bmp"},
      {"x.BMP", "x.bmp"},
  };
  // The endings .pnv and .bmp are replaced whatever their case, and anything else gets .bmp
  // appended. A name that is only ".pnv" has no extension for std::filesystem, so it becomes
  // ".pnv.bmp".
  for (const Case& c : cases)
    EXPECT_EQ(CompanionPictureName(c.status), std::filesystem::path(c.picture)) << c.status;
  // No name is returned when the picture would be the status file itself, or when the path ends
  // without a file name.
  EXPECT_FALSE(CompanionPictureName("graph.bmp"));
  EXPECT_FALSE(CompanionPictureName("dir/"));
}

}  // namespace
}  // namespace pentro
