// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs of a hostile user: a line far longer than any line, a pipe or a device link as data
// file. Each ends at once with a message, the session going on.
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <algorithm>
#include <filesystem>

#include "CliRunner.h"
#include "base/Bytes.h"
#include "expr/CalcStateImage.h"
#include "session/Session.h"
#include "session/StatusFile.h"

namespace {

using cli_test::Cli;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A 10 MB line is neither kept nor echoed: its report shows the line record's first characters
// and the lines after it still run; the program stays small. The input is written in pieces,
// so that the shell forked from this test does not start out as large as it.
TEST(HostileInput, AHugeLineIsReportedShortenedAndSkipped) {
  const std::string base =
      ::testing::TempDir() + "pentro_hostile_line_" + std::to_string(getpid()) + "_";
  {
    std::ofstream in(base + "in", std::ios::binary);
    in << "3*3\n1+";
    const std::string piece(100'000, '2');
    for (int i = 0; i < 100; ++i)
      in << piece;
    in << "\n1+1\n";
  }
  const std::string command =
      std::string(PENTRO_CLI_PATH) + " <" + base + "in >" + base + "out 2>" + base + "err";
  const auto started = std::chrono::steady_clock::now();
  const int raw = std::system(command.c_str());
  const auto took = std::chrono::steady_clock::now() - started;
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_EQ(cli_test::ReadFile(base + "out"), "9\n2\n");
  EXPECT_EQ(cli_test::ReadFile(base + "err"), "<stdin>:2: Expression line too long\n1+" +
                                                  std::string(125, '2') + "...\n" +
                                                  std::string(127, ' ') + "^\n");
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1);
  // A deadline against reading the line for ever, far beyond any machine's time for it.
  EXPECT_LT(took, std::chrono::seconds(60));
  if (!kSanitized) {
    EXPECT_LT(usage.ru_maxrss, 20 * 1024) << "kB at the peak";
  }
  for (const char* name : {"in", "out", "err"})
    std::remove((base + name).c_str());
}

// A long line that still fits is taken whole; a last line without its line end too.
TEST(HostileInput, LinesUpToTheLimitRunAsBefore) {
  const auto r = Cli("", "A = 4\n" + std::string(3000, ' ') + "A+1");
  EXPECT_EQ(r.out, "A = 4\n5\n");
  EXPECT_EQ(r.status, 0);
}

// A pipe as data file is not waited on; a link to /dev/zero is not read without end.
TEST(HostileInput, DataFilesThatAreNoFilesEndWithAMessage) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("pentro_hostile_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "pipe.xy").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = (dir / "zero.xy").string();
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& path : {fifo, zero}) {
    const auto r = Cli("':data load " + path + "' '2+2'");
    EXPECT_EQ(r.out, "4\n") << path;
    EXPECT_NE(r.err.find("Error opening file"), std::string::npos) << path << r.err;
  }
  std::filesystem::remove_all(dir);
}

// A status file whose user function's compiled body has its start record unknown (one byte
// cleared): the body would be walked for ever. The file is refused with a message, kept as
// .damaged, and the call fails at once.
TEST(HostileInput, AStatusFileWithADamagedBodyIsRefused) {
  pentro::Session session;
  pentro::CalcState& state = session.Calc().State();
  state.SetUserFunctionName(pentro::tok::kFirstUser, "fa");
  session.Calc().StoreEdit({"t*2", 3});
  state.DefineUserFunction(pentro::tok::kFirstUser);
  std::vector<std::uint8_t> image = pentro::StatusImage(session.Blocks());
  pentro::ByteWriter block;
  pentro::WriteCalcState(block, state);
  const auto at =
      std::search(image.begin(), image.end(), block.Bytes().begin(), block.Bytes().end());
  ASSERT_NE(at, image.end());
  // The first function's body: name, code, defined flag, token count and used set, then the
  // start record's valid flag.
  const std::size_t valid = static_cast<std::size_t>(at - image.begin()) + 41180 + 11 + 28 + 8;
  ASSERT_EQ(image[valid], 1);
  image[valid] = 0;
  const std::string path =
      ::testing::TempDir() + "pentro_hostile_status_" + std::to_string(getpid()) + ".pnv";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));

  const auto started = std::chrono::steady_clock::now();
  const auto r = Cli("--status " + path + " 'fa(2)' '1+1'");
  // A deadline against a walk that never ends, far beyond any machine's time for the line.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
  EXPECT_EQ(r.out, "2\n");
  EXPECT_FALSE(r.err.empty());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".damaged");
}

}  // namespace
