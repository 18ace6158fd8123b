// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pv_about.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/ModalDriver.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace pentro {

using testing::ModalDriver;

namespace {

// The lookup goes by object name, and findChild gives null for a name that no child has, so this
// name must match the one the box gives its timer.
QTimer* SplashTimer(const TAboutBox& box) {
  return box.findChild<QTimer*>(QStringLiteral("xTimer"));
}

// Which of the three pictures shows, 0..2, or -1.
int PictureShown(const TAboutBox& box) {
  // A child of a hidden window does not count as visible, so this gives -1 once the box is closed;
  // ask while it is open.
  for (int i = 0; i < 3; ++i)
    if (box.Picture(i)->isVisible()) return i;
  return -1;
}

}  // namespace

// ShowSplash returns at once, so the splash tests act on the box directly. ShowAbout returns only
// after the box closes, so there a ModalDriver made beforehand does the clicks, and its step must
// close the box.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void TheLegendShowsTheVersion() {
    TAboutBox box;
    // The version is spelled out here, so a new program version needs this text changed too.
    QCOMPARE(box.VersionLabel()->text(), QStringLiteral("Version 1.42"));
  }

  void AsSplashItShowsWithoutWaitingAndItsTimerClosesIt() {
    TAboutBox box;
    // A spy records only what is emitted after it is made, so it comes before ShowSplash.
    QSignalSpy played(&sounds_, &SoundBank::played);
    box.ShowSplash();
    QVERIFY(box.isVisible());
    QVERIFY(!box.isModal());
    QVERIFY(!box.ModalUse());
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Done));
    QTimer* timer = SplashTimer(box);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 500);
    // Emits timeout at once instead of waiting 500 ms. The direct connection runs the handler
    // before the call returns, and since the timer has not really expired, the check below shows
    // that the handler stopped it.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QVERIFY(!box.isVisible());
    QVERIFY(!timer->isActive());
    QVERIFY(box.ModalUse());
  }

  void ClosingTheSplashByHandStopsTheTimerAndSwitchesToModalUse() {
    TAboutBox box;
    box.ShowSplash();
    QTest::mouseClick(box.Legend(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QVERIFY(!SplashTimer(box)->isActive());
    QVERIFY(box.ModalUse());
  }

  void AsAboutBoxItIsModalAndALeftClickOnTheLegendALabelOrOkClosesIt() {
    TAboutBox box;
    const auto targets = {static_cast<QWidget*>(box.Legend()),
                          static_cast<QWidget*>(box.VersionLabel()),
                          static_cast<QWidget*>(box.OkButton())};
    // One box serves the three targets in turn, which also shows that it opens again after being
    // closed.
    for (QWidget* target : targets) {
      bool modal = false;
      bool closed = false;
      ModalDriver driver({{"click the target, closing the box if it did not", [&](QWidget* shown) {
                             modal = shown == &box;
                             QTest::mouseClick(target, Qt::LeftButton);
                             closed = !box.isVisible();
                             // Without this a click that did nothing would leave ShowAbout
                             // waiting; the failure is reported by the check after it instead.
                             if (!closed) box.close();
                           }}});
      box.ShowAbout();
      QVERIFY(modal);
      QVERIFY2(closed, qPrintable(target->objectName()));
    }
  }

  void ALeftClickOnAPictureSwapsThePicturesAndHidesLegendAndBadge() {
    TAboutBox box;
    QList<int> shown;
    bool legend = true;
    bool badge = true;
    ModalDriver driver({{"click the pictures, then close", [&](QWidget*) {
                           shown << PictureShown(box);
                           QTest::mouseClick(box.Picture(0), Qt::LeftButton);
                           shown << PictureShown(box);
                           // Read between the two clicks and before the close, as closing hides
                           // the children whatever their own state.
                           legend = box.Legend()->isVisible();
                           badge = box.Badge()->isVisible();
                           QTest::mouseClick(box.Picture(1), Qt::LeftButton);
                           shown << PictureShown(box);
                           box.close();
                         }}});
    box.ShowAbout();
    QCOMPARE(shown, (QList<int>{0, 1, 0}));
    QVERIFY(!legend);
    QVERIFY(!badge);
  }

  void ARightClickTogglesTheLegendInModalUseAndTheBadgeFollowsIt() {
    TAboutBox box;
    QList<bool> legend;
    QList<bool> badge;
    ModalDriver driver({{"right-click the pictures and the version, then close", [&](QWidget*) {
                           // The legend starts visible, so the two clicks on the picture hide and
                           // show it, and the one on the version label hides it again: false,
                           // true, false.
                           for (QWidget* target : {static_cast<QWidget*>(box.Picture(0)),
                                                   static_cast<QWidget*>(box.Picture(0)),
                                                   static_cast<QWidget*>(box.VersionLabel())}) {
                             QTest::mouseClick(target, Qt::RightButton);
                             legend << box.Legend()->isVisible();
                             badge << box.Badge()->isVisible();
                           }
                           box.close();
                         }}});
    box.ShowAbout();
    QCOMPARE(legend, (QList<bool>{false, true, false}));
    QCOMPARE(badge, legend);
  }

  void AsSplashARightClickLeavesTheLegend() {
    TAboutBox box;
    box.ShowSplash();
    QTest::mouseClick(box.Picture(0), Qt::LeftButton);
    QVERIFY(!box.Legend()->isVisible());
    // The left click above swapped picture 0 for picture 1, so the right click goes to picture 1.
    QTest::mouseClick(box.Picture(1), Qt::RightButton);
    QVERIFY(!box.Legend()->isVisible());
    QVERIFY(!box.Badge()->isVisible());
    box.close();
  }

  void CtrlShiftAltAShowsTheHiddenPicture() {
    TAboutBox box;
    // The starting values are the opposite of what is expected, so a step that never ran cannot
    // pass.
    int shown = -1;
    bool legend = true;
    ModalDriver driver({{"press Ctrl+Shift+Alt+A, then close", [&](QWidget* modal) {
                           QTest::keyClick(
                               modal, Qt::Key_A,
                               Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
                           shown = PictureShown(box);
                           legend = box.Legend()->isVisible() || box.Badge()->isVisible();
                           box.close();
                         }}});
    box.ShowAbout();
    QCOMPARE(shown, 2);
    QVERIFY(!legend);
  }

 private:
  // The boxes are not handed these objects; they are members so that they exist throughout the
  // tests.
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

// Makes the QApplication before the test object, whose font and sound members are therefore built
// with an application running.
QTEST_MAIN(pentro::AboutBoxTest)
#include "AboutBoxTest.moc"
