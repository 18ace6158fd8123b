/*
 * Checks when the calculator panel lets itself be closed and what it asks first. A ModalWatch set
 * up beforehand answers the question from inside, because close() does not return while the
 * question is open. The exitAccepted signal is counted to tell a real exit from a refused one.
 */
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ModalWatch;
using testing::PanelFixture;

class PanelExitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(fonts_.FontsLoaded());
    // Exits save.
    QVERIFY(testing::UseDataFolder(home_));
  }

  void WithWarningsOnTheExitQuestionAsksAndCancelKeepsThePanelOpen() {
    PanelFixture p;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    QStringList lines;
    QStringList buttons;
    ModalWatch watch([&](QWidget*) {
      for (int i = 0; i < 3; ++i)
        if (p.dialogs.alertBox.TextLine(i)->isVisible())
          lines << p.dialogs.alertBox.TextLine(i)->text();
      // Hidden buttons are left out, so the list holds just the choices the user sees.
      for (QPushButton* button : {p.dialogs.alertBox.YesButton(), p.dialogs.alertBox.NoButton(),
                                  p.dialogs.alertBox.CancelButton()})
        if (button->isVisible()) buttons << button->text();
      p.dialogs.alertBox.CancelButton()->click();
    });
    // False means the close was refused. By then the callback has filled both lists.
    QVERIFY(!p.panel.close());
    QVERIFY(watch.Seen());
    QVERIFY(p.panel.isVisible());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(lines, (QStringList{QStringLiteral("You are about to exit Pentrovane."),
                                 QStringLiteral("Would you like to save your work?")}));
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"),
                                   QStringLiteral("&Cancel")}));
  }

  void NoLeavesWithoutSaving() {
    PanelFixture p;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    ModalWatch watch([&](QWidget*) { p.dialogs.alertBox.NoButton()->click(); });
    QVERIFY(p.panel.close());
    QVERIFY(!p.panel.isVisible());
    QCOMPARE(exits.count(), 1);
  }

  void WithWarningsOffThePanelClosesWithoutAQuestion() {
    PanelFixture p;
    p.panel.Settings().Warnings = false;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    // No question is expected; closing one that does appear lets the test fail instead of hang.
    ModalWatch watch([](QWidget* modal) { modal->close(); });
    QVERIFY(p.panel.close());
    QVERIFY(!watch.Seen());
    QCOMPARE(exits.count(), 1);
  }

  void WhileBusyTheWindowDoesNotClose() {
    PanelFixture p;
    // With warnings off no exit question can stop the close, so the refusal must come from the
    // busy state.
    p.panel.Settings().Warnings = false;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    p.dialogs.busyBee.BusyStart(p.Line());
    QVERIFY(!p.panel.close());
    p.dialogs.busyBee.BusyStop();
    QCOMPARE(exits.count(), 0);
    QVERIFY(p.panel.isVisible());
    QVERIFY(p.panel.isEnabled());
  }

  void ExitFromTheFileMenuAsksToo() {
    PanelFixture p;
    ModalWatch watch([&](QWidget*) { p.dialogs.alertBox.CancelButton()->click(); });
    p.panel.MenuItem(QStringLiteral("mExit"))->trigger();
    QVERIFY(watch.Seen());
    QVERIFY(p.panel.isVisible());
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
  // The data folder for the whole run; QTemporaryDir deletes it when the test object is destroyed.
  QTemporaryDir home_;
};

}  // namespace pentro

QTEST_MAIN(pentro::PanelExitTest)
#include "PanelExitTest.moc"
