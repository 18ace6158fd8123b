// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/C_DrgBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace pentro {

namespace {

// Sends a pointer event with the given screen position to the bar.
void Send(TDragBar& bar, QEvent::Type type, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons held) {
  // The local position is worked out from the screen position at the moment of sending. The bar
  // moves with its window, so the same screen point has a different local position after each
  // move.
  QMouseEvent event(type, QPointF(bar.mapFromGlobal(global)), QPointF(global), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&bar, &event);
}

}  // namespace

// Checks that a drag bar moves its window with the left button and with no other. The tests send
// press, move and release events in screen coordinates straight to the bar and compare the
// window's position with the one before the press. Dragging() must be true from the press to the
// release, and moves outside that span must leave the window where it is.
class DragBarTest : public QObject {
  Q_OBJECT

 private slots:
  void DraggingWithTheLeftButtonMovesTheWindowByThePointersMovement() {
    // Without a frame, pos() and the corner of the client area coincide, so no title bar height
    // enters the comparisons.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(300, 100);
    window.move(100, 100);
    TDragBar bar(&window);
    bar.setGeometry(0, 0, 300, 10);
    window.show();
    const QPoint start = bar.mapToGlobal(QPoint(20, 5));
    const QPoint origin = window.pos();
    Send(bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(bar.Dragging());
    Send(bar, QEvent::MouseMove, start + QPoint(10, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), origin + QPoint(10, 20));
    // Movement counts from the press and not from the last event: the window goes from (10, 20) to
    // (-5, 25) beyond its origin, not to the sum of both.
    Send(bar, QEvent::MouseMove, start + QPoint(-5, 25), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), origin + QPoint(-5, 25));
    Send(bar, QEvent::MouseButtonRelease, start + QPoint(-5, 25), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!bar.Dragging());
    Send(bar, QEvent::MouseMove, start + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.pos(), origin + QPoint(-5, 25));
  }

  void OtherButtonsDoNotDrag() {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(300, 100);
    window.move(100, 100);
    TDragBar bar(&window);
    bar.setGeometry(0, 0, 300, 10);
    window.show();
    const QPoint start = bar.mapToGlobal(QPoint(20, 5));
    const QPoint origin = window.pos();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      Send(bar, QEvent::MouseButtonPress, start, button, button);
      QVERIFY(!bar.Dragging());
      Send(bar, QEvent::MouseMove, start + QPoint(10, 20), Qt::NoButton, button);
      QCOMPARE(window.pos(), origin);
      Send(bar, QEvent::MouseButtonRelease, start, button, Qt::NoButton);
    }
  }

  void TheBarShowsTheSizingCursor() {
    TDragBar bar;
    QCOMPARE(bar.cursor().shape(), Qt::SizeAllCursor);
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::DragBarTest)
#include "DragBarTest.moc"
