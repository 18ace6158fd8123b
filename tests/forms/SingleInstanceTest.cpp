// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalSocket.h"
#include "app/SingleInstance.h"
#include "base/FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/socket.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>
#include <string>

// The desktop program among other programs on one status file: the real programs, the desktop
// one on the offscreen platform, each in a process of its own.
namespace pentro {

namespace {

// Far beyond what any step takes on a busy machine; a test waits this long only when it fails.
constexpr int kDeadlineMs = 30000;

// The environment of the programs a test starts: offscreen, with the test's runtime folder.
QProcessEnvironment ProgramEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

// Starts a program with arguments.
void Start(QProcess& process, const char* program, const QStringList& arguments) {
  process.setProcessEnvironment(ProgramEnvironment());
  process.start(QString::fromLocal8Bit(program), arguments);
}

// Runs pentrovane-cli to its end, the event loop turning meanwhile.
struct CliRun {
  int status = -1;
  QByteArray out;
  QByteArray err;
};
CliRun RunCli(const QStringList& arguments) {
  QProcess cli;
  Start(cli, PENTRO_CLI_PATH, arguments);
  CliRun run;
  if (!QTest::qWaitFor([&cli] { return cli.state() == QProcess::NotRunning; }, kDeadlineMs))
    return run;
  run.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
  run.out = cli.readAllStandardOutput();
  run.err = cli.readAllStandardError();
  return run;
}

ino_t InodeOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_ino;
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid());
    QVERIFY(folder_.isValid());
    // The runtime folder must be the user's alone.
    QFile::setPermissions(runtime_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
  }

  void ASecondStartOnTheFileRaisesTheFirstWindowThroughTheSocketAndEnds() {
    const QString file = folder_.filePath(QStringLiteral("raise.pnv"));
    SingleInstance first(file);
    QCOMPARE(first.Claim(), SingleInstance::Start::Owner);
    QWidget window;
    window.showMinimized();
    first.Listen(window);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QProcess second;
    Start(second, PENTRO_APP_PATH, {file});
    QVERIFY(
        QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, kDeadlineMs));
    // It ends with 0 only once the first answered that its window came up.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised.count(), 1);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
  }

  void TheSocketIsTheUsersAloneAndAnswersNothingButTheRequestOfASecondStart() {
    const QString file = folder_.filePath(QStringLiteral("talk.pnv"));
    SingleInstance first(file);
    QCOMPARE(first.Claim(), SingleInstance::Start::Owner);
    QWidget window;
    first.Listen(window);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    const std::string name = SingleInstance::ServerName(file).toStdString();
    struct stat info {};
    QCOMPARE(::stat(name.c_str(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 07777, static_cast<mode_t>(S_IRUSR | S_IWUSR));

    // Another line, or the request cut short by the peer's end, ends the connection unanswered.
    for (const std::string& talk : {std::string("hello\n"), std::string("rai")}) {
      std::optional<LocalSocket> peer = LocalSocket::Connect(name, kDeadlineMs);
      QVERIFY(peer);
      QVERIFY(peer->WriteAll(talk, kDeadlineMs));
      if (talk.back() != '\n') ::shutdown(peer->Descriptor(), SHUT_WR);
      std::optional<std::string> answer;
      QVERIFY(QTest::qWaitFor(
          [&] {
            std::string got;
            const bool open = peer->ReadAvailable(got);
            answer = got;
            return !open;
          },
          kDeadlineMs));
      QCOMPARE(*answer, std::string());
    }
    QCOMPARE(raised.count(), 0);

    // The request itself, sent in pieces, is answered once the window came up.
    std::optional<LocalSocket> peer = LocalSocket::Connect(name, kDeadlineMs);
    QVERIFY(peer);
    QVERIFY(peer->WriteAll("rai", kDeadlineMs));
    QVERIFY(peer->WriteAll("se\n", kDeadlineMs));
    std::optional<std::string> answer;
    QVERIFY(QTest::qWaitFor(
        [&] {
          answer = peer->ReadLine(0);
          return answer.has_value();
        },
        kDeadlineMs));
    QCOMPARE(*answer, std::string("raised\n"));
    QCOMPARE(raised.count(), 1);
    QVERIFY(window.isVisible());
  }

  void TheDesktopProgramHoldsItsFileAgainstTheCliAndSavesItWholeOnSigterm() {
    const QString file = folder_.filePath(QStringLiteral("work.pnv"));
    QCOMPARE(RunCli({QStringLiteral("--status"), file, QStringLiteral("A = 111")}).status, 0);
    QProcess desktop;
    Start(desktop, PENTRO_APP_PATH, {file});
    // Listening means that it owns the file and has loaded it.
    QVERIFY(QTest::qWaitFor([&file] { return QFileInfo::exists(SingleInstance::ServerName(file)); },
                            kDeadlineMs));
    const ino_t before = InodeOf(file);

    // The CLI waits its ten seconds for the file, then gives up without computing or writing.
    const CliRun refused = RunCli({QStringLiteral("--status"), file, QStringLiteral("B = 222")});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.out, QByteArray());
    QVERIFY2(refused.err.contains("the status file is in use by another program"),
             refused.err.constData());
    QCOMPARE(InodeOf(file), before);

    // A start on another file is a program of its own.
    const QString other = folder_.filePath(QStringLiteral("other.pnv"));
    QProcess third;
    Start(third, PENTRO_APP_PATH, {other});
    QVERIFY(QTest::qWaitFor(
        [&other] { return QFileInfo::exists(SingleInstance::ServerName(other)); }, kDeadlineMs));
    QCOMPARE(desktop.state(), QProcess::Running);

    for (QProcess* program : {&desktop, &third}) {
      ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
      QVERIFY(QTest::qWaitFor([program] { return program->state() == QProcess::NotRunning; },
                              kDeadlineMs));
      QCOMPARE(program->exitStatus(), QProcess::NormalExit);
      QCOMPARE(program->exitCode(), 128 + SIGTERM);
    }
    // The end saved the file anew, whole: it loads, with the work of the run.
    QVERIFY(InodeOf(file) != before);
    QVERIFY(QFileInfo::exists(other));
    const CliRun after =
        RunCli({QStringLiteral("--status"), file, QStringLiteral("--quiet"), QStringLiteral("A")});
    QCOMPARE(after.status, 0);
    QCOMPARE(after.out, QByteArray("111\n"));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(FileLock::LockFileOf(file.toStdString()))));
    QVERIFY(!QFileInfo::exists(SingleInstance::ServerName(file)));
  }

 private:
  QTemporaryDir runtime_;
  QTemporaryDir folder_;
};

}  // namespace pentro

QTEST_MAIN(pentro::SingleInstanceTest)
#include "SingleInstanceTest.moc"
