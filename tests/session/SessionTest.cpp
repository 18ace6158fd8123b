// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "StatusTestSupport.h"
#include "session/Session.h"

namespace pentro {
namespace {

using test::ReadBytes;
using test::RecordingHost;
using test::ScratchDir;
using test::WriteBytes;

// Checks that a Session ties its parts together and protects a file it could not read. The first
// test shows that the calculator works on the very engines and state that the session hands out.
// The other two follow the memory of a refused load: the first save over that file keeps a copy
// under a new name, and a later successful load clears the memory.
constexpr int kA = 144;

// A file that is not a status file: refused by the load, and worth keeping.
const std::vector<std::uint8_t> kForeign = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'v'};

TEST(Session, TheEnginesOfItsCalculatorAreTheOnesItKeeps) {
  auto session = std::make_unique<Session>();
  session->Engines().Linear().SetAllSizes(2);
  // Set through the engines and read by the formula below, so 14 appears only if both use the same
  // matrix.
  session->Engines().Linear().Matrix(LinObject::A).At(1, 2) = 7;
  EditText edit{"a#(1,2)*2", 9};
  session->Calc().ComputeIntoVariable(kA, edit);
  EXPECT_EQ(session->Calc().State().Value(kA), 14);
  // Addresses, not values: a copy would compare equal now and drift apart later.
  EXPECT_EQ(&session->Blocks().linear, &session->Engines().Linear());
  EXPECT_EQ(&session->Blocks().buffer, &session->Engines().Data());
  EXPECT_EQ(&session->Blocks().calc, &session->Calc().State());
  EXPECT_EQ(&session->Blocks().panel, &session->Settings());
}

TEST(Session, ARefusedFileIsKeptAsideBeforeTheFirstSaveOverItOnly) {
  ScratchDir dir;
  const std::filesystem::path file = dir.Path() / "work.pnv";
  WriteBytes(file, kForeign);
  Session session;
  RecordingHost host;
  EXPECT_TRUE(session.Load(file, host).fileRefused);

  // Another file first: nothing is kept, and the refused one stays as it was.
  EXPECT_FALSE(session.Save(dir.Path() / "other.pnv", host).keptDamaged);
  EXPECT_EQ(ReadBytes(file), kForeign);

  // The same file written another way: kept once, then written over.
  const SaveReport first = session.Save(dir.Path() / "." / "work.pnv", host);
  ASSERT_TRUE(first.keptDamaged);
  // The copy's name is built on the path as given to Save, with its "." still in it.
  EXPECT_EQ(*first.keptDamaged, dir.Path() / "." / "work.pnv.damaged");
  EXPECT_TRUE(first.Ok());
  EXPECT_EQ(ReadBytes(dir.Path() / "work.pnv.damaged"), kForeign);
  // The refusal is used up, so the session's own file is overwritten without a second copy.
  EXPECT_FALSE(session.Save(file, host).keptDamaged);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "work.pnv.damaged.2"));
}

TEST(Session, ALoadThatSucceedsForgetsAnEarlierRefusal) {
  ScratchDir dir;
  const std::filesystem::path file = dir.Path() / "work.pnv";
  WriteBytes(file, kForeign);
  Session session;
  RecordingHost host;
  EXPECT_TRUE(session.Load(file, host).fileRefused);
  EXPECT_TRUE(session.Save(dir.Path() / "good.pnv", host).Ok());
  EXPECT_FALSE(session.Load(dir.Path() / "good.pnv", host).fileRefused);
  // The refused file is still on disk, but the successful load in between has ended its
  // protection.
  EXPECT_FALSE(session.Save(file, host).keptDamaged);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "work.pnv.damaged"));
}

}  // namespace
}  // namespace pentro
