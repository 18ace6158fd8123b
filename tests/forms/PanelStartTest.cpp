// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/Placement.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace pentro {

using testing::ModalDriver;

// Brings up the calculator panel as a program start does and checks what the user meets: an empty
// Basic layout, a message when the fonts are lacking, the About box, and an error during a busy
// spell. The tests share the fonts and a temporary data folder, set up once at the start. A
// ModalDriver has to exist before the call that opens a box, because it acts on the box while that
// call or the event loop is still running. Two tests build the panel by hand, so they decide what
// happens before its first showing.
class PanelStartTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the tests and skips them if a check here fails.
  void initTestCase() {
    QVERIFY(fonts_.FontsLoaded());
    QVERIFY(testing::UseDataFolder(home_));
  }

  void TheStatusFileLivesInTheUsersDataDirectory() {
    QCOMPARE(TCalPanel::DefaultStatusPath(),
             home_.filePath(QCoreApplication::applicationName() + QStringLiteral("/pentro.pnv")));
  }

  void AFirstRunStartsEmptyInTheBasicLayoutCentredOverTheSplash() {
    TAboutBox about;
    about.ShowSplash();
    CommonDialogs dialogs(about);
    Session session;
    SessionEvents events;
    TCalPanel panel(session, events, dialogs);
    // An error box, now or from what the showing queued, fails the test.
    ModalDriver noBox({});
    // noBox is already in place, so an error box about a status file that does not exist yet would
    // fail the test.
    panel.LoadStatus(TCalPanel::DefaultStatusPath());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(testing::RunQueuedEvents());
    QCOMPARE(panel.Settings().Layout, PanelLayout::Basic);
    QCOMPARE(panel.FrameArea()->height(), 229);
    QVERIFY(panel.MainMenu()->isVisible());
    QCOMPARE(panel.Line()->text(), QString());
    QCOMPARE(panel.ResultText(), QString());
    QCOMPARE(panel.focusWidget(), panel.Line());
    QCOMPARE(panel.windowTitle(), QStringLiteral("Pentrovane"));
    // The splash stands at the screen centre; the panel's design size was centred over it.
    const QRect area = ScreenArea(&panel);
    const int centreX = about.frameGeometry().center().x();
    // QRect::center() rounds down (100 pixels from 0 give 49, 101 give 50), hence the tolerance of
    // one pixel.
    QVERIFY(qAbs(centreX - area.center().x()) <= 1);
    QVERIFY(qAbs(panel.frameGeometry().center().x() - centreX) <= 1);
    // The symbols are on their keys, drawn by the program's fonts.
    for (const char* name : {"xdpi", "xdEe", "xoSquare", "xoCube", "xoDegrees"})
      QCOMPARE(panel.findChild<QToolButton*>(QString::fromLatin1(name))->font().family(),
               QStringLiteral("P Prop"));
  }

  void WithoutTheFontsTheFirstShowingSaysSoOnce() {
    TAboutBox about;
    CommonDialogs dialogs(about);
    Session session;
    SessionEvents events;
    TCalPanel panel(session, events, dialogs, false);
    panel.ApplySettings();
    QString shown;
    {
      // The inner block ends this driver before noBoxAgain takes over for the second showing.
      ModalDriver driver({{"read and close the error box", [&](QWidget* modal) {
                             shown = dialogs.errBox.Text();
                             modal->close();
                           }}});
      panel.show();
      // The message comes from the event loop, once the panel is up.
      QVERIFY(testing::RunQueuedEvents());
      QVERIFY(driver.Finished());
    }
    QCOMPARE(shown, QStringLiteral("Error finding or loading .FON files"));
    panel.hide();
    ModalDriver noBoxAgain({});
    panel.show();
    QVERIFY(testing::RunQueuedEvents());
  }

  void TheAboutItemOpensTheAboutBoxModally() {
    testing::PanelFixture p;
    bool modal = false;
    ModalDriver watch({{"look at the About box, then click OK", [&](QWidget* box) {
                          modal = box == &p.about && p.about.isModal();
                          p.about.OkButton()->click();
                        }}});
    p.panel.MenuItem(QStringLiteral("mAbout"))->trigger();
    // Checked straight after trigger(): the box has opened and closed within that call.
    QVERIFY(watch.Finished());
    QVERIFY(modal);
    QVERIFY(!p.about.isVisible());
  }

  void AnErrorWhileBusyRemovesTheBusyIndicatorFirst() {
    testing::PanelFixture p;
    p.Type(QStringLiteral("1/0"));
    p.dialogs.busyBee.BusyStart(p.Line());
    QVERIFY(!p.panel.isEnabled());
    QVERIFY(p.dialogs.busyBee.isVisible());
    // Starts as true, so the test cannot pass unless the step below really looked.
    bool busyWhenShown = true;
    ModalDriver watch({{"look, then close the window", [&](QWidget* modal) {
                          busyWhenShown = p.dialogs.busyBee.isVisible();
                          modal->close();
                        }}});
    p.panel.ComputeIntoVariable(tok::kT);
    QVERIFY(watch.Finished());
    QVERIFY(!busyWhenShown);
    QVERIFY(p.panel.isEnabled());
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
  // A member, because QTemporaryDir deletes its folder when destroyed and the tests need it until
  // the last one ends.
  QTemporaryDir home_;
};

}  // namespace pentro

QTEST_MAIN(pentro::PanelStartTest)
#include "PanelStartTest.moc"
