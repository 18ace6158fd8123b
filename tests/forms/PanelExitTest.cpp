// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ModalDriver;
using testing::PanelFixture;
using testing::ScriptedQuestions;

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
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Cancel});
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
    ScriptedQuestions questions(p.dialogs.alertBox, {});
    // Nor any other window.
    ModalDriver noWindow({});
    QVERIFY(p.panel.close());
    QVERIFY(questions.Asked().empty());
    QCOMPARE(exits.count(), 1);
  }

  void WhileBusyTheWindowDoesNotClose() {
    PanelFixture p;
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
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Cancel});
    p.panel.MenuItem(QStringLiteral("mExit"))->trigger();
    QCOMPARE(questions.Lines(0).value(0), QStringLiteral("You are about to exit Pentrovane."));
    QVERIFY(p.panel.isVisible());
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
  QTemporaryDir home_;
};

}  // namespace pentro

QTEST_MAIN(pentro::PanelExitTest)
#include "PanelExitTest.moc"
