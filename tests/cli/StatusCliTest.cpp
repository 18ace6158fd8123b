// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A directory of status files for one test, and pentrovane-cli run with it as working directory.
class StatusCli : public ::testing::Test {
 protected:
  // A status of -1 means that the shell did not exit normally; the streams hold whatever was
  // written until then.
  struct Run {
    std::string out;
    std::string err;
    int status = -1;
  };

  void SetUp() override {
    // Counts the tests of this process; with the process id it keeps directories apart when tests
    // run one after another or in parallel.
    static int count = 0;
    dir_ = fs::path(::testing::TempDir()) /
           ("pentro_status_cli_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program in the directory with the given shell-quoted arguments and input, after the
  // shell commands of setup.
  Run Cli(const std::string& args, const std::string& input = "",
          const std::string& setup = "true") const {
    // Input comes from a file even when it is empty, so the program meets the end of input and
    // does not wait at a terminal.
    WriteText("stdin.txt", input);
    // The parts are joined with &&, so a failing setup keeps the program from running. They share
    // one shell, so a limit set in setup also holds for the program, and relative names resolve
    // inside dir_.
    const std::string command = "cd '" + dir_.string() + "' && " + setup + " && " +
                                PENTRO_CLI_PATH + " " + args +
                                " <stdin.txt >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    Run run{Text("stdout.txt"), Text("stderr.txt"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    // Removed so that a test listing the directory finds no files of the harness itself.
    for (const char* name : {"stdin.txt", "stdout.txt", "stderr.txt"})
      fs::remove(dir_ / name);
    return run;
  }

  // A file that cannot be opened reads as an empty string; binary mode keeps the bytes of status
  // files unchanged.
  std::string Text(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }

  fs::path dir_;
};

TEST_F(StatusCli, StatusOptionLoadsAtTheStartAndSavesAtTheEnd) {
  const Run first = Cli("--deg --status work.pnv 'A = 2+3' ':def sq2 t^2+1'");
  EXPECT_EQ(first.out, "A = 5\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.status, 0);
  ASSERT_EQ(Text("work.pnv").size(), 59623u);
  // Lines, variables, user functions and the angle mode come back.
  const Run second = Cli("--status work.pnv 'A*2' 'sq2(3)' 'sin 90'");
  // 5*2 = 10, then 3^2+1 = 10, and sin 90 is 1 only if the degrees of the first run came back.
  EXPECT_EQ(second.out, "10\n10\n1\n");
  EXPECT_EQ(second.status, 0);
  // An angle option overrides the file's mode, and is saved with it (pi/2: mpmath, 30 digits).
  EXPECT_EQ(Cli("--rad --status work.pnv 'asin 1'").out, "1.570796326794897\n");
  EXPECT_EQ(Cli("--status work.pnv 'asin 1'").out, "1.570796326794897\n");
}

TEST_F(StatusCli, LoadSaveAndClearCommands) {
  const Run saved = Cli("", "B = 7\n:save 'my state.pnv'\n:clear\nB\n:load 'my state.pnv'\nB+1\n");
  EXPECT_EQ(saved.out, "B = 7\n8\n");
  EXPECT_EQ(saved.err, "<stdin>:4: Undefined variable \"B\"\nB\n ^\n");
  EXPECT_EQ(saved.status, 1);
  EXPECT_TRUE(Exists("my state.pnv"));
  // Loading a file that does not exist leaves the calculator empty, without an error.
  const Run missing = Cli("'C = 1' ':load nothing.pnv' ':vars'");
  EXPECT_EQ(missing.out, "C = 1\n");
  EXPECT_EQ(missing.status, 0);
  EXPECT_EQ(Cli("':save'").status, 1);
  EXPECT_EQ(Cli("':clear now'").status, 1);
}

TEST_F(StatusCli, ADamagedFileIsRefusedAndKeptBesideTheNewOne) {
  ASSERT_EQ(Cli("--status work.pnv 'A = 4'").status, 0);
  std::string bytes = Text("work.pnv");
  // One changed byte at the very start is enough for the file to be refused as incompatible.
  bytes[0] = '2';
  WriteText("work.pnv", bytes);
  const Run run = Cli("--status work.pnv 'A' 'B = 1'");
  EXPECT_NE(run.err.find("Incompatible .PNV file\n"), std::string::npos);
  EXPECT_NE(run.err.find("Undefined variable \"A\""), std::string::npos);
  EXPECT_NE(run.err.find("kept as"), std::string::npos);
  EXPECT_EQ(run.status, 1);
  // The refused file is moved aside byte for byte before the save at the end, so the new work.pnv
  // cannot overwrite it.
  EXPECT_EQ(Text("work.pnv.damaged"), bytes);
  EXPECT_EQ(Cli("--status work.pnv 'B'").out, "1\n");
  // A failing load from a command keeps the session going with an empty calculator.
  const Run command = Cli("'A = 3' ':load work.pnv.damaged' 'A'");
  // A is gone after the failed load, so the last line adds an error and no output.
  EXPECT_EQ(command.out, "A = 3\n");
  EXPECT_EQ(command.status, 1);
}

TEST_F(StatusCli, AFailingSaveReportsAndLeavesTheOldFile) {
  ASSERT_EQ(Cli("--status work.pnv 'A = 4'").status, 0);
  const std::string before = Text("work.pnv");
  // The first path runs through a plain file and the second through a folder that does not exist,
  // so the system reports two different errors.
  const Run run = Cli("'A = 5' ':save work.pnv/inside.pnv' ':save missing/dir/x.pnv'");
  EXPECT_EQ(run.err, "Not a directory\nNo such file or directory\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Text("work.pnv"), before);
}

TEST_F(StatusCli, APipeOrADeviceAsStatusFileIsRefusedAtOnceAndLeftAlone) {
  // Opening a pipe for reading normally waits for a writer, so a program that simply opened it
  // would hang here.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.pnv").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir_ / "null.pnv");
  for (const char* name : {"pipe.pnv", "null.pnv"}) {
    const Run run = Cli(std::string("--status ") + name + " 2+3");
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.out, "5\n") << name;
    // The message comes twice: once for the load at the start and once for the save at the end.
    // The calculation between them still runs.
    EXPECT_EQ(run.err, "Error opening file\nError opening file\n") << name;
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.pnv"));
  // A save that renamed a new file over the name would replace the link, and this check would
  // fail.
  EXPECT_TRUE(fs::is_symlink(dir_ / "null.pnv"));
  EXPECT_TRUE(fs::is_character_file(dir_ / "null.pnv"));
}

TEST_F(StatusCli, AFileSizeLimitFailsTheSaveWithItsMessageAndLeavesNoTemporary) {
  // The limit of 8 blocks is a few kilobytes, far below the 59623 bytes of a status file.
  // Exceeding it raises SIGXFSZ, which ends a process by default, so status 1 and the output of
  // 1+1 show that the program goes on.
  const Run run = Cli("':save big.pnv' 1+1", "", "ulimit -f 8");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Error writing .PNV file\n");
  EXPECT_EQ(run.out, "2\n");
  // Matches part of the name, so a temporary file named after big.pnv is caught too.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find("big.pnv"), std::string::npos);
}

TEST_F(StatusCli, ThePictureOfAStatusFileIsCarriedToTheNextSave) {
  ASSERT_EQ(Cli("--status pic.pnv '1'").status, 0);
  std::string bytes = Text("pic.pnv");
  bytes[5 + 195] = 1;  // GraphPresent
  WriteText("pic.pnv", bytes);
  // Without its picture the flag is dropped with an error; the rest loads.
  const Run missing = Cli("':load pic.pnv' ':save nopic.pnv'");
  EXPECT_EQ(missing.err, "Error reading .BMP file\n");
  EXPECT_EQ(Text("nopic.pnv")[5 + 195], 0);
  EXPECT_FALSE(Exists("nopic.bmp"));
  // A picture without a mark in its header (bytes 6 to 9) goes with any status file; the copy
  // carries the mark of the file it was saved with, and loads with it.
  const std::string picture =
      "BM" + std::string(4, 'x') + std::string(4, '\0') + std::string(52, 'x');
  WriteText("pic.bmp", picture);
  const Run carried = Cli("':load pic.pnv' ':save copy.pnv'");
  EXPECT_EQ(carried.err, "");
  const std::string copy = Text("copy.bmp");
  ASSERT_EQ(copy.size(), picture.size());
  EXPECT_EQ(copy.substr(0, 6) + copy.substr(10), picture.substr(0, 6) + picture.substr(10));
  EXPECT_NE(copy.substr(6, 4), std::string(4, '\0'));
  EXPECT_EQ(Text("copy.pnv")[5 + 195], 1);
  EXPECT_EQ(Cli("':load copy.pnv'").err, "");
  // Beside another status file the copy is a picture of another state.
  std::string other = Text("copy.pnv");
  other[5 + 208] = 7;  // the main panel's left edge
  WriteText("other.pnv", other);
  WriteText("other.bmp", copy);
  EXPECT_EQ(Cli("':load other.pnv'").err, "Error reading .BMP file\n");
}

TEST_F(StatusCli, TheGeneratorsSeedAndTheEnginesObjectsSurviveTheStatusFile) {
  Cli("--status seed.pnv ':reseed 42' ':data size 3'");
  // The first number drawn after the seed 42 within a single run; the run that loads the seed from
  // the file must draw the same one.
  const std::string expected = Cli("':reseed 42' 'ran 1'").out;
  // The size is not given again, so storing and reading point 3 works only if the buffer's size
  // came from the file.
  EXPECT_EQ(Cli("--status seed.pnv 'ran 1' 't*0+3' ':data eval bad-x' 'x#3'").out,
            expected + "3\n3\n");
}

// Every file the program writes goes through a symbolic link to its target, made when it does
// not exist yet, and keeps the link; a link to itself or into a missing folder fails the command
// and leaves the link as it was.
TEST_F(StatusCli, EveryWriterSavesThroughALinkAndRefusesABrokenOne) {
  struct Case {
    const char* link;
    const char* target;
    const char* lines;  // the lines that write through the link named @
  } cases[] = {
      {"link.pnv", "target.pnv", "1 ':save @'"},
      {"link.x", "target.x", "':data size 3' ':data save @'"},
      {"link.pli", "target.pli", "':mat save @'"},
      {"link.svg", "target.svg", "'2' ':plot @ -1 1'"},
  };
  for (const Case& c : cases) {
    std::string lines = c.lines;
    const auto at = lines.find('@');
    auto with = [&](const std::string& name) {
      return lines.substr(0, at) + name + lines.substr(at + 1);
    };
    fs::create_symlink(c.target, dir_ / c.link);
    const Run made = Cli(with(c.link));
    EXPECT_EQ(made.err, "") << c.link;
    EXPECT_TRUE(fs::is_symlink(dir_ / c.link)) << c.link;
    EXPECT_TRUE(fs::is_regular_file(dir_ / c.target)) << c.link;
    EXPECT_GT(fs::file_size(dir_ / c.target), 0u) << c.link;

    for (const std::string& broken :
         {std::string("self-") + c.link, std::string("astray-") + c.link}) {
      fs::create_symlink(broken.starts_with("self") ? broken : "missing/" + broken, dir_ / broken);
      EXPECT_EQ(Cli(with(broken)).status, 1) << broken;
      EXPECT_TRUE(fs::is_symlink(dir_ / broken)) << broken;
    }
  }
  // The status file's messages are the system's.
  EXPECT_EQ(Cli("1 ':save self-link.pnv'").err, "Too many levels of symbolic links\n");
  EXPECT_EQ(Cli("1 ':save astray-link.pnv'").err, "No such file or directory\n");
  // Nothing but the links and their targets is left.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_))
    ++entries;
  EXPECT_EQ(entries, 16u);
}

}  // namespace
