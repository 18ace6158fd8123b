// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Exceptions.h"
#include "forms/D_Alert.h"
#include "forms/D_BusBee.h"
#include "forms/D_Erdisp.h"
#include "platform/Fonts.h"
#include "support/DialogSeams.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace pentro {

using testing::ModalDriver;
using testing::ScriptedQuestions;

namespace {

// Posts a press on the indicator, to be handled by the next poll, as a user's click would be.
void PostPress(TBusyBee& bee) {
  // Widget coordinates near the top left corner; the same point is mapped to the screen because a
  // mouse event carries both positions.
  const QPointF inside(5, 5);
  // The event queue takes ownership of a posted event and deletes it after delivery, so the event
  // must come from new. Nothing is delivered here: the press waits in the queue until events are
  // next processed.
  QCoreApplication::postEvent(
      &bee, new QMouseEvent(QEvent::MouseButtonPress, inside, bee.mapToGlobal(inside),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

}  // namespace

// Checks the busy indicator: its clock, the disabling of other windows, and the question that can
// end a computation. Each test builds its own alert box and indicator, so only the fonts are
// shared. Clock seconds are produced by calling the timer handler directly, which keeps the long
// runs instant.
class BusyBeeTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before the other slots and skips them all if it fails.
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void TheClockShowsZeroForTwoSecondsThenMinutesAndSeconds() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.BusyStart();
    QCOMPARE(bee.ClockText(), QStringLiteral("00:00"));
    QVERIFY(bee.WorkingShown());
    struct Tick {
      int seconds;
      const char* clock;
      bool working;
    };
    // The seconds must ascend, since the loop below only moves forward. One second still reads
    // 00:00, and the real count appears from two on. There is no hours field: 3725 is 3600 + 125,
    // which reads 02:05.
    const Tick ticks[] = {{1, "00:00", true},     {2, "00:02", false},   {3, "00:03", false},
                          {59, "00:59", false},   {60, "01:00", false},  {3599, "59:59", false},
                          {3600, "00:00", false}, {3725, "02:05", false}};
    for (const Tick& tick : ticks) {
      while (bee.Seconds() < tick.seconds)
        bee.xTimerTimer();
      QCOMPARE(bee.ClockText(), QString::fromLatin1(tick.clock));
      QCOMPARE(bee.WorkingShown(), tick.working);
    }
    // The count stands at 3725 here, so 00:00 after the restart proves that starting resets it.
    bee.BusyStop();
    bee.BusyStart();
    QCOMPARE(bee.ClockText(), QStringLiteral("00:00"));
    QVERIFY(bee.WorkingShown());
    bee.BusyStop();
  }

  void WhileBusyEveryOtherWindowIsDisabledAndComesBackAfterwards() {
    TAlertBox alert;
    TBusyBee bee(alert);
    QWidget panel;
    QWidget editor;
    QWidget alreadyDisabled;
    QWidget hidden;
    for (QWidget* w : {&panel, &editor, &alreadyDisabled})
      w->show();
    // Disabled before the indicator starts, so that the last check can tell restoring the earlier
    // state from simply enabling every window.
    alreadyDisabled.setEnabled(false);
    bee.BusyStart(&panel);
    QVERIFY(bee.Busy());
    QVERIFY(bee.isVisible());
    QVERIFY(bee.isEnabled());
    QVERIFY(!panel.isEnabled());
    QVERIFY(!editor.isEnabled());
    QVERIFY(hidden.isEnabled());
    bee.BusyStop();
    QVERIFY(!bee.Busy());
    QVERIFY(!bee.isVisible());
    QVERIFY(panel.isEnabled());
    QVERIFY(editor.isEnabled());
    QVERIFY(!alreadyDisabled.isEnabled());
  }

  void StopEnablesTheWindowsAlsoWhenTheIndicatorWasHiddenMeanwhile() {
    TAlertBox alert;
    TBusyBee bee(alert);
    QWidget panel;
    panel.show();
    bee.BusyStart();
    // Hiding directly goes around BusyStop, so giving the windows back must not depend on the
    // indicator still being visible.
    bee.hide();
    bee.BusyStop();
    QVERIFY(panel.isEnabled());
  }

  void TheWindowSystemCannotCloseTheIndicatorWhileBusy() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.BusyStart();
    QVERIFY(!bee.close());
    QVERIFY(bee.isVisible());
    bee.BusyStop();
    // The same close request succeeds once the work has stopped, so the refusal belongs to the
    // busy state and not to the widget.
    bee.show();
    QVERIFY(bee.close());
  }

  void AConfirmedInterruptionTurnsThePollIntoSilentAbort() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.SetPollInterval(0);
    QWidget panel;
    panel.show();
    bee.BusyStart(&panel);
    const PollCallback poll = bee.Poll();
    // With no input waiting, a poll must return normally.
    poll();
    PostPress(bee);
    // The answer has to be scripted before the poll, because the question is asked and answered
    // inside that call.
    ScriptedQuestions questions(alert, {AlertAnswer::Yes});
    bool aborted = false;
    try {
      poll();
    } catch (const SilentAbort&) {
      aborted = true;
    }
    QVERIFY(aborted);
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QCOMPARE(questions.Lines(0), (QStringList{QStringLiteral("Work in progress."),
                                              QStringLiteral("Do you wish to interrupt?")}));
    QCOMPARE(questions.Asked()[0].buttons, 2);
    // The test has not called BusyStop, so the poll itself must have cleaned up by the time the
    // exception arrives.
    QVERIFY(!bee.Busy());
    QVERIFY(!bee.Interrupted());
    QVERIFY(!bee.isVisible());
    QVERIFY(panel.isEnabled());
    // The next computation starts afresh.
    bee.BusyStart(&panel);
    // A leftover interruption would throw out of the test here.
    poll();
    bee.BusyStop();
  }

  void DecliningTheInterruptionLetsTheComputationGoOn() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.SetPollInterval(0);
    bee.BusyStart();
    PostPress(bee);
    ScriptedQuestions questions(alert, {AlertAnswer::No});
    bee.BusyPoll();
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(bee.Busy());
    QVERIFY(!bee.Interrupted());
    // The timer is looked up by its object name. It must still run after the refusal, or the clock
    // would stand still for the rest of the computation.
    QVERIFY(bee.findChild<QTimer*>(QStringLiteral("xTimer"))->isActive());
    bee.BusyStop();
  }

  void AKeyPressAsksAsWell() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.SetPollInterval(0);
    bee.BusyStart();
    QCoreApplication::postEvent(&bee,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    ScriptedQuestions questions(alert, {AlertAnswer::Yes});
    QVERIFY_THROWS_EXCEPTION(SilentAbort, bee.BusyPoll());
  }

  void AnErrorShownWhileBusyRemovesTheIndicatorFirst() {
    TAlertBox alert;
    TBusyBee bee(alert);
    TErrBox errBox;
    // The hook links the two: stopping the indicator before the box appears gives the disabled
    // windows back first.
    errBox.SetBeforeShow([&bee] { bee.BusyStop(); });
    QWidget panel;
    panel.show();
    bee.BusyStart(&panel);
    // Both flags start at the opposite of the expected value, so the test fails if the driver's
    // step never runs.
    bool indicatorShown = true;
    bool panelEnabled = false;
    ModalDriver driver({{"note the indicator and close the error box", [&](QWidget* modal) {
                           indicatorShown = bee.isVisible();
                           panelEnabled = panel.isEnabled();
                           QTest::keyClick(modal, Qt::Key_Space);
                         }}});
    errBox.Number(1);
    QVERIFY(!indicatorShown);
    QVERIFY(panelEnabled);
    QVERIFY(!bee.Busy());
  }

  void APollWhileNotBusyDoesNothing() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.SetPollInterval(0);
    bee.BusyPoll();
    QVERIFY(!bee.Busy());
    QVERIFY(!bee.isVisible());
  }

  void APressWhenNotBusyClosesTheIndicator() {
    TAlertBox alert;
    TBusyBee bee(alert);
    bee.show();
    // While busy a press leads to the question; here no answer is scripted and the press just
    // closes the indicator.
    QTest::mouseClick(&bee, Qt::LeftButton);
    QVERIFY(!bee.isVisible());
  }

 private:
  FontRegistry fonts_;
};

}  // namespace pentro

// The macro creates the application before the test object, so the font member is constructed with
// an application in place.
QTEST_MAIN(pentro::BusyBeeTest)
#include "BusyBeeTest.moc"
