// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ProgramWindows.h"
#include "support/PanelFixture.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <functional>

namespace pentro {

using testing::PanelFixture;

namespace {

// The panel's window of the class, once it has been shown.
QWidget* ShownWindow(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(className) && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

// A first run: the tool panels have no stored places and take theirs from the main panel's
// outer place and size and their own, when they are first shown.
class FirstPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void EachToolPanelTakesItsPlaceFromTheMainPanel_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("opens");  // 0: the Data button, else a menu item + 1
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("below");
    QTest::addColumn<int>("dy");
    QTest::newRow("data editor") << "pentro::TDataEdit" << 0 << false << -24 << false << -60;
    QTest::newRow("linear algebra")
        << "pentro::TLinOps" << 1 + static_cast<int>(PanelMenuItem::LinearAlgebra) << true << 24
        << false << -36;
    QTest::newRow("polynomial roots")
        << "pentro::TRootPanel" << 1 + static_cast<int>(PanelMenuItem::PolynomialRoots) << true
        << 36 << true << 60;
    QTest::newRow("computer math")
        << "pentro::THexPan" << 1 + static_cast<int>(PanelMenuItem::ComputerMath) << false << -36
        << true << 72;
  }

  void EachToolPanelTakesItsPlaceFromTheMainPanel() {
    QFETCH(QString, window);
    QFETCH(int, opens);
    QFETCH(bool, right);
    QFETCH(int, dx);
    QFETCH(bool, below);
    QFETCH(int, dy);
    PanelFixture f(PanelLayout::Advanced);
    TProgramWindows windows(f.session, f.dialogs, f.events, f.panel);
    // Far enough inside the screen that no panel is pulled back onto it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    f.panel.move(screen.left() + 60, screen.top() + 100);
    f.panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.panel));
    if (opens == 0)
      f.panel.OperationButton(static_cast<int>(PanelOperation::Data))->click();
    else
      f.panel.MenuItem(static_cast<PanelMenuItem>(opens - 1))->trigger();
    QWidget* shown = ShownWindow(window.toLatin1().constData());
    QVERIFY(shown != nullptr);
    const QRect main = f.panel.frameGeometry();
    const QRect own = shown->frameGeometry();
    QVERIFY(screen.adjusted(4, 4, -4, -4).contains(own));
    QCOMPARE(own.left(), main.left() + dx + (right ? main.width() - own.width() : 0));
    QCOMPARE(own.top(), main.top() + dy + (below ? main.height() - own.height() : 0));
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::FirstPlacesTest)
#include "FirstPlacesTest.moc"
