// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Placement.h"
#include "platform/Screen.h"

#include <QMenu>
#include <QTest>

namespace pentro {

// Checks the functions that place windows on the screen, using real widgets and the positions they
// end up at. Expected values are worked out from the screen area and the actual frame sizes, not
// written as fixed coordinates, so they do not depend on one screen size. Coordinates are taken
// relative to the area's corner, which need not be at 0,0.
class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void KeepOnScreenKeepsFourPixelsInside() {
    const QRect area = ScreenArea();
    QWidget window;
    window.resize(200, 100);
    window.show();
    // Outer sizes: the frame counts.
    const int w = window.frameGeometry().width();
    const int h = window.frameGeometry().height();
    // The largest offset that leaves 4 pixels free on the right: an area 800 wide and a frame 200
    // wide give 596.
    const int maxLeft = area.width() - w - 4;
    const int maxTop = area.height() - h - 4;
    struct Case {
      QPoint at;
      QPoint expected;
    };
    const Case cases[] = {
        {{0, 0}, {4, 4}},
        {{3, 3}, {4, 4}},
        {{-50, -20}, {4, 4}},
        {{4, 4}, {4, 4}},
        {{100, 80}, {100, 80}},
        {{maxLeft, maxTop}, {maxLeft, maxTop}},
        {{maxLeft + 1, maxTop + 1}, {maxLeft, maxTop}},
        {{area.width() + 300, area.height() + 300}, {maxLeft, maxTop}},
    };
    for (const Case& c : cases) {
      window.move(area.topLeft() + c.at);
      KeepOnScreen(&window);
      // pos() includes the frame, as move() does, so both refer to the same corner.
      QCOMPARE(window.pos() - area.topLeft(), c.expected);
    }
  }

  void CenterFormPutsTheDialogOnTheCentreOfTheFormsClientArea() {
    const QRect area = ScreenArea();
    QWidget form;
    form.resize(400, 300);
    form.move(area.topLeft() + QPoint(100, 50));
    form.show();
    QWidget dialog;
    dialog.resize(100, 40);
    CenterForm(&dialog, &form);
    const QRect outer = form.frameGeometry();
    QCOMPARE(dialog.pos().x(), outer.left() + outer.width() / 2 - 50);
    // Counted up from the outer bottom by half the client height, so a title bar at the top does
    // not shift the centre; 20 is half the dialog's height.
    QCOMPARE(dialog.pos().y(), outer.top() + outer.height() - form.height() / 2 - 20);
  }

  void ADialogCentredOverAFormAtTheRightEdgeEndsFourPixelsInside() {
    const QRect area = ScreenArea();
    QWidget form;
    form.resize(300, 200);
    // The form's centre lies 170 pixels from the right edge, so a dialog 400 wide centred on it
    // would stick out by 30.
    form.move(area.topLeft() + QPoint(area.width() - 320, 100));
    form.show();
    QWidget dialog;
    dialog.resize(400, 40);
    dialog.show();
    CenterForm(&dialog, &form);
    // QRect::right() is the last pixel inside, hence the + 1 on both sides.
    QCOMPARE(dialog.frameGeometry().right() + 1, area.right() + 1 - 4);
  }

  void WithNoFormTheDialogGoesToTheScreenCentre() {
    const QRect area = ScreenArea();
    QWidget dialog;
    dialog.resize(100, 40);
    CenterForm(&dialog);
    QCOMPARE(dialog.pos(),
             area.topLeft() + QPoint((area.width() - 100) / 2, (area.height() - 40) / 2));
  }

  void CenterOverPutsTheWindowsCentreOnTheControlsCentre() {
    const QRect area = ScreenArea();
    QWidget form;
    form.resize(400, 300);
    form.move(area.topLeft() + QPoint(100, 100));
    QWidget control(&form);
    control.setGeometry(20, 30, 200, 20);
    form.show();
    QWidget window;
    window.resize(60, 40);
    CenterOver(&window, &control);
    const QPoint origin = ScreenOrigin(&control);
    QCOMPARE(origin, form.mapToGlobal(QPoint(20, 30)));
    // Half the control minus half the window: 70 to the right and 10 above the control's origin.
    QCOMPARE(window.pos(), origin + QPoint(100 - 30, 10 - 20));
  }

  void PopupAtOpensTheMenuAtTheControlsOrigin() {
    QWidget form;
    form.resize(300, 200);
    form.move(ScreenArea().topLeft() + QPoint(50, 60));
    QWidget control(&form);
    control.setGeometry(40, 30, 50, 20);
    form.show();
    QMenu menu;
    menu.addAction(QStringLiteral("&Get"));
    PopupAt(&menu, &control);
    // PopupAt() returns while the menu is still open, so the test can look at it and has to close
    // it itself.
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.pos(), ScreenOrigin(&control));
    menu.close();
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::PlacementTest)
#include "PlacementTest.moc"
