// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OutsideEnd.h"
#include "expr/TokenTable.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace pentro {

using testing::ModalDriver;
using testing::PanelFixture;
using testing::ScriptedQuestions;

namespace {

// A test waits this long for a step only when it fails.
constexpr int kDeadlineMs = 30000;

// Sends SIGTERM to this process as soon as the busy indicator shows while busy, as a system
// ending the program in the middle of a computation.
class SignalWhenBusy : public QObject {
 public:
  // Starts watching at once. The bee is held by reference and has to outlive this object, whose
  // destructor takes the filter off again.
  explicit SignalWhenBusy(TBusyBee& bee) : bee_(bee) { bee_.installEventFilter(this); }
  ~SignalWhenBusy() override { bee_.removeEventFilter(this); }
  SignalWhenBusy(const SignalWhenBusy&) = delete;
  SignalWhenBusy& operator=(const SignalWhenBusy&) = delete;

  // Lets the test prove that the signal was raised, so it cannot pass merely because the line
  // ended early.
  bool Sent() const { return sent_; }

  // Raises the signal at most once, on the first Show that arrives while the bee is busy. The
  // default action of SIGTERM ends the process, so something that handles it, here OutsideEnd,
  // must be in place beforehand.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !sent_ && bee_.Busy()) {
      // Set before raising, so another Show event cannot send a second signal.
      sent_ = true;
      ::raise(SIGTERM);
    }
    // The event is passed on, so the indicator still shows as usual.
    return false;
  }

 private:
  TBusyBee& bee_;
  bool sent_ = false;
};

}  // namespace

// Checks the ways the panel can be left: by closing the window, from the menu and by a signal.
// ScriptedQuestions supplies the answers to the exit question and records what was asked, while a
// spy on exitAccepted tells a real exit from a refused one.
class PanelExitTest : public QObject {
  Q_OBJECT

 private slots:
  // The data folder is moved to a temporary one before any panel exists, so saving does not touch
  // the user's own files.
  void initTestCase() {
    QVERIFY(fonts_.FontsLoaded());
    // Exits save.
    QVERIFY(testing::UseDataFolder(home_));
  }

  void WithWarningsOnTheExitQuestionAsksAndCancelKeepsThePanelOpen() {
    PanelFixture p;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Cancel});
    // close() returns false when the window refuses the close event, which is how Cancel shows
    // here.
    QVERIFY(!p.panel.close());
    QVERIFY(p.panel.isVisible());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QCOMPARE(questions.Lines(0),
             (QStringList{QStringLiteral("You are about to exit Pentrovane."),
                          QStringLiteral("Would you like to save your work?")}));
    // Yes, No and Cancel.
    QCOMPARE(questions.Asked()[0].buttons, 3);
  }

  void NoLeavesWithoutSaving() {
    PanelFixture p;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::No});
    QVERIFY(p.panel.close());
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(!p.panel.isVisible());
    QCOMPARE(exits.count(), 1);
  }

  void WithWarningsOffThePanelClosesWithoutAQuestion() {
    PanelFixture p;
    p.panel.Settings().Warnings = false;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    // No answers are scripted, since no question may come.
    ScriptedQuestions questions(p.dialogs.alertBox, {});
    // Nor any other window.
    ModalDriver noWindow({});
    QVERIFY(p.panel.close());
    QVERIFY(questions.Asked().empty());
    QCOMPARE(exits.count(), 1);
  }

  void WhileBusyTheWindowDoesNotClose() {
    PanelFixture p;
    // Warnings are off so that no exit question can be the reason for the refusal; only the busy
    // state is left.
    p.panel.Settings().Warnings = false;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    p.dialogs.busyBee.BusyStart(p.Line());
    // Tried between BusyStart and BusyStop, as the refusal holds only for that time.
    QVERIFY(!p.panel.close());
    p.dialogs.busyBee.BusyStop();
    QCOMPARE(exits.count(), 0);
    QVERIFY(p.panel.isVisible());
    QVERIFY(p.panel.isEnabled());
  }

  void SigtermInterruptsALongLineStoresNothingOfItAndSavesTheWorkBefore() {
    PanelFixture p;
    const QString file = QDir(home_.path()).filePath(QStringLiteral("ended.pnv"));
    // The wait below only looks for the file's existence, so an old one would end it too early.
    QFile::remove(file);
    p.panel.SetStatusPath(file);
    // Must be in place before the line runs, because the signal is raised from within it.
    OutsideEnd end(p.panel, p.dialogs.busyBee);
    // 7*6 puts 42 into t, the value that the interrupted line must not replace.
    p.Type(QStringLiteral("7*6"));
    p.Key(Qt::Key_Return);
    const QString longLine = p.DefineNestedFunctions();
    p.Line()->setText(longLine);
    const CalcState& state = p.panel.Calc().State();
    // SIGTERM comes once the line is busy.
    TBusyBee& bee = p.dialogs.busyBee;
    // Without a delay the indicator shows as soon as the line is busy, and that Show event
    // triggers the signal.
    bee.SetStartDelay(0);
    SignalWhenBusy term(bee);
    ModalDriver noWindow({});
    p.Key(Qt::Key_Return);
    QVERIFY(term.Sent());
    QVERIFY(!bee.Busy());
    // t keeps the line before's 42.
    QCOMPARE(static_cast<double>(state.Value(tok::kT)), 42.0);
    // The end saves the work of before the line, after the line has given up.
    QVERIFY(QTest::qWaitFor([&file] { return QFile::exists(file); }, kDeadlineMs));
    // A second panel reads the saved file, so the checks below concern what was written and not
    // what the first panel still holds in memory.
    PanelFixture next;
    next.panel.LoadStatus(file);
    const CalcState& loaded = next.panel.Calc().State();
    QVERIFY(loaded.Function(tok::kLastUser).defined);
    QCOMPARE(static_cast<double>(loaded.Value(tok::kT)), 42.0);
    // The interrupted line is kept as text although its result was not stored.
    QCOMPARE(next.Text(), longLine);
  }

  void ExitFromTheFileMenuAsksToo() {
    PanelFixture p;
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Cancel});
    // Triggering the action takes the menu's path instead of calling close() directly.
    p.panel.MenuItem(QStringLiteral("mExit"))->trigger();
    QCOMPARE(questions.Lines(0).value(0), QStringLiteral("You are about to exit Pentrovane."));
    QVERIFY(p.panel.isVisible());
  }

 private:
  // Shared by the tests; the temporary folder is deleted together with this object.
  SoundBank sounds_;
  FontRegistry fonts_;
  QTemporaryDir home_;
};

}  // namespace pentro

QTEST_MAIN(pentro::PanelExitTest)
#include "PanelExitTest.moc"
