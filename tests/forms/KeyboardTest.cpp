// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard alone: the trial's tasks done with keys only (a mouse event
// anywhere fails the test), the desktop's own shortcuts beside the panel's keys, and F12, which
// copies the picture while a graph is shown and the result otherwise.
#include "expr/TokenTable.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/ProgramWindows.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Pv_Main.h"
#include "linalg/LinearAlgebra.h"
#include "platform/Fonts.h"
#include "session/Session.h"
#include "support/ProgramFixture.h"
#include "support/DialogSeams.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace pentro {

using testing::ModalDriver;
using testing::ModalStep;
using testing::ScriptedFiles;
using testing::ScriptedQuestions;

namespace {

// Fails the test on any mouse event that reaches a widget while it lives.
class NoMouse : public QObject {
 public:
  NoMouse() { qApp->installEventFilter(this); }
  ~NoMouse() override { qApp->removeEventFilter(this); }
  NoMouse(const NoMouse&) = delete;
  NoMouse& operator=(const NoMouse&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        QTest::qFail(qPrintable(QStringLiteral("a mouse event reached ") + watched->objectName()),
                     __FILE__, __LINE__);
        break;
      default:
        break;
    }
    return false;
  }
};

// The program's windows on one session, as the program makes them, with the panel shown.
struct Program : testing::ProgramFixture {
  explicit Program(PanelLayout layout = PanelLayout::Advanced) {
    panel.Settings().Layout = layout;
    panel.Settings().Warnings = true;
    panel.ApplySettings();
    panel.show();
    panel.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&panel));
    panel.Line()->setFocus();
  }

  // Presses a key on the widget that has the focus.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // Types text on the widget that has the focus.
  static void Type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, text);
  }
  // Tabs on until the control of the name has the focus; false when a round of the panel's
  // controls does not come to it.
  bool TabTo(const char* name) {
    for (int i = 0; i < 300; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus->objectName() == QLatin1String(name)) return true;
      QTest::keyClick(focus != nullptr ? focus : &panel, Qt::Key_Tab);
    }
    return false;
  }
  QString Result() const { return panel.ResultText(); }
  // The offscreen platform has no window manager to give the panel back its activation when a
  // dialog closes; a desktop does that.
  void Reactivate() {
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
  }
};

// Presses keys on the open popup menu.
void KeysOnPopup(std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) {
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(popup != nullptr, "no popup menu is open");
    QTest::keyClick(popup, key);
  }
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  void init() { home_ = std::make_unique<QTemporaryDir>(); }

  void computesALineAndStoresItWithKeys();
  void definesAFunctionThroughTheUserBook();
  void drawsAGraphAndF12CopiesItsPicture();
  void solvesALinearSystemFromTheExtrasMenu();
  void convertsTheResultToAnotherUnit();
  void tabGoesRoundThePanelInReadingOrder();
  void theMinimiseSquareAndTheValuePopupAnswerKeys();
  void listLinesInsertTheirNameOnEnter();
  void standardShortcutsLoadSaveAndExit();
  void menusShowTheShortcuts();

 private:
  FontRegistry fonts_;
  std::unique_ptr<QTemporaryDir> home_;
};

void KeyboardTest::computesALineAndStoresItWithKeys() {
  Program p;
  NoMouse guard;
  Program::Type(QStringLiteral("2+3*4"));
  Program::Key(Qt::Key_Return);
  QCOMPARE(p.Result(), QStringLiteral("14"));
  // "=" opens the variable popup; B stores the line into B.
  Program::Type(QStringLiteral("1/4="));
  KeysOnPopup({Qt::Key_B});
  QVERIFY(p.Result().startsWith(QStringLiteral("B =")));
  // F12 copies the result as text.
  QApplication::clipboard()->clear();
  Program::Key(Qt::Key_F12);
  QCOMPARE(QApplication::clipboard()->text(), p.Result());
}

void KeyboardTest::definesAFunctionThroughTheUserBook() {
  Program p;
  NoMouse guard;
  Program::Type(QStringLiteral("t^2+1"));
  Program::Key(Qt::Key_U, Qt::AltModifier);
  QVERIFY(p.TabTo("xuDefine"));
  ModalDriver name({{"name the function", [](QWidget*) {
                       Program::Type(QStringLiteral("sq1"));
                       Program::Key(Qt::Key_Return);
                     }}});
  Program::Key(Qt::Key_Space);
  KeysOnPopup({Qt::Key_Down, Qt::Key_Return});
  QVERIFY(name.Finished());
  p.Reactivate();
  QVERIFY(p.session.Calc().State().Function(tok::kFirstUser).defined);
  QVERIFY(p.TabTo("xLine"));
  Program::Key(Qt::Key_Escape);
  QCOMPARE(QString::fromStdString(p.session.Calc().State().Function(tok::kFirstUser).name),
           QStringLiteral("sq1"));
  // The function's button inserts it, and the line computes.
  QVERIFY(p.TabTo("xuF1"));
  Program::Key(Qt::Key_Space);
  QVERIFY(p.TabTo("xLine"));
  Program::Type(QStringLiteral("(3)"));
  Program::Key(Qt::Key_Return);
  QCOMPARE(p.Result(), QStringLiteral("10"));
}

void KeyboardTest::drawsAGraphAndF12CopiesItsPicture() {
  Program p;
  NoMouse guard;
  Program::Type(QStringLiteral("sin t"));
  QVERIFY(p.TabTo("xPlot"));
  ModalDriver range({{"fill the range with keys", [](QWidget*) {
                        for (const char* value : {"-10", "10", "-1.5", "1.5"}) {
                          Program::Key(Qt::Key_A, Qt::ControlModifier);
                          Program::Type(QString::fromLatin1(value));
                          Program::Key(Qt::Key_Tab);
                        }
                        Program::Key(Qt::Key_Return);
                      }}});
  Program::Key(Qt::Key_Space);
  QVERIFY(range.Finished());
  QVERIFY(p.session.Settings().GraphShown);
  p.Reactivate();

  QApplication::clipboard()->clear();
  QVERIFY(p.TabTo("xLine"));
  Program::Key(Qt::Key_F12);
  const QImage copied = QApplication::clipboard()->image();
  QVERIFY(!copied.isNull());
  QVERIFY(copied.width() > 100 && copied.height() > 100);
  QVERIFY(QApplication::clipboard()->text().isEmpty());
  // Enter hides the graph; F12 copies the result text again.
  Program::Key(Qt::Key_Return);
  QVERIFY(!p.session.Settings().GraphShown);
  Program::Key(Qt::Key_Escape);
  Program::Type(QStringLiteral("7"));
  Program::Key(Qt::Key_Return);
  Program::Key(Qt::Key_F12);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
}

void KeyboardTest::solvesALinearSystemFromTheExtrasMenu() {
  Program p;
  LinearAlgebra& linear = p.session.Engines().Linear();
  // 2x + y = 3, x + 3y = 5, z = 2: x = 4/5, y = 7/5.
  const double a[3][3] = {{2, 1, 0}, {1, 3, 0}, {0, 0, 1}};
  const double u[3] = {3, 5, 2};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c)
      linear.Matrix(LinObject::A).Set(r, c, a[r - 1][c - 1]);
    linear.Vector(LinObject::U).Set(r, u[r - 1]);
  }
  NoMouse guard;
  Program::Key(Qt::Key_X, Qt::AltModifier);
  KeysOnPopup({Qt::Key_L});
  QWidget* linOps = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("LinOps") && w->isVisible()) linOps = w;
  QVERIFY2(linOps != nullptr, "the linear algebra panel did not open");
  linOps->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(linOps));
  for (const char* key : {"a", "/", "u", "="})
    QTest::keyClicks(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : linOps,
                     QString::fromLatin1(key));
  KeysOnPopup({Qt::Key_V});
  const TVector& v = linear.Vector(LinObject::V);
  QVERIFY(std::fabs(static_cast<double>(v.Get(1)) - 0.8) < 1e-15);
  QVERIFY(std::fabs(static_cast<double>(v.Get(2)) - 1.4) < 1e-15);
  QVERIFY(std::fabs(static_cast<double>(v.Get(3)) - 2.0) < 1e-15);
}

void KeyboardTest::convertsTheResultToAnotherUnit() {
  Program p;
  NoMouse guard;
  Program::Type(QStringLiteral("1"));
  Program::Key(Qt::Key_Return);
  QVERIFY(p.TabTo("xConvert"));
  // Area to Energy, whose first pair is kilowatt-hours to joules.
  ModalDriver convert({{"choose Energy with the arrow keys", [](QWidget*) {
                          Program::Key(Qt::Key_Down);
                          Program::Key(Qt::Key_Return);
                        }}});
  Program::Key(Qt::Key_Space);
  QVERIFY(convert.Finished());
  QCOMPARE(p.Result(), QStringLiteral("3.6E+06"));
}

void KeyboardTest::tabGoesRoundThePanelInReadingOrder() {
  Program p;
  // From the line: the result row first, then the line buttons, the function book, the digit
  // and operator keypads, the variable book and the operation row, and back to the line.
  QStringList seen;
  for (int i = 0; i < 200; ++i) {
    Program::Key(Qt::Key_Tab);
    const QString name = QApplication::focusWidget()->objectName();
    if (name == QLatin1String("xLine")) break;
    seen << name;
  }
  // (Convert and Format rest until a result is shown.)
  const QStringList landmarks = {QStringLiteral("xResult"), QStringLiteral("xoSet"),
                                 QStringLiteral("xfLog"),   QStringLiteral("xd1"),
                                 QStringLiteral("xoPlus"),  QStringLiteral("xvA"),
                                 QStringLiteral("xInteg"),  QStringLiteral("xIconizer")};
  qsizetype last = -1;
  for (const QString& landmark : landmarks) {
    const qsizetype at = seen.indexOf(landmark);
    QVERIFY2(at > last, qPrintable(landmark + QStringLiteral(" out of order: ") + seen.join(' ')));
    last = at;
  }
}

void KeyboardTest::theMinimiseSquareAndTheValuePopupAnswerKeys() {
  Program p;
  NoMouse guard;
  Program::Type(QStringLiteral("5="));
  KeysOnPopup({Qt::Key_A});
  QVERIFY(p.TabTo("xvA"));
  Program::Key(Qt::Key_Menu);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(popup != nullptr);
  QVERIFY2(popup->actions().constFirst()->text().startsWith(QStringLiteral("A :  5")),
           qPrintable(popup->actions().constFirst()->text()));
  popup->close();
  QVERIFY(p.TabTo("xvB"));
  Program::Key(Qt::Key_F10, Qt::ShiftModifier);
  popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(popup != nullptr);
  QCOMPARE(popup->actions().constFirst()->text(), QStringLiteral("B :  Variable not assigned"));
  popup->close();

  QVERIFY(p.TabTo("xIconizer"));
  Program::Key(Qt::Key_Space);
  QVERIFY(p.panel.isMinimized() || p.panel.windowState().testFlag(Qt::WindowMinimized));
}

void KeyboardTest::listLinesInsertTheirNameOnEnter() {
  Program p;
  NoMouse guard;
  Program::Type(QStringLiteral("3="));
  KeysOnPopup({Qt::Key_C});
  Program::Key(Qt::Key_Escape);
  Program::Key(Qt::Key_B, Qt::AltModifier);
  QVERIFY(p.TabTo("xVarBox"));
  Program::Key(Qt::Key_Home);
  Program::Key(Qt::Key_Return);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.panel.Line()));
  QCOMPARE(p.panel.Line()->text(), QStringLiteral("C"));
}

void KeyboardTest::standardShortcutsLoadSaveAndExit() {
  Program p;
  NoMouse guard;
  const QString path = home_->filePath(QStringLiteral("keys.pnv"));
  Program::Type(QStringLiteral("6*7"));
  Program::Key(Qt::Key_Return);
  {
    ScriptedFiles files(p.dialogs, {path});
    Program::Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(files.Asked().size(), std::size_t{1});
  }
  p.Reactivate();
  QVERIFY(QFile::exists(path));
  p.panel.ResetAll();
  QVERIFY(p.Result().isEmpty());
  {
    ScriptedFiles files(p.dialogs, {path});
    Program::Key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(files.Asked().size(), std::size_t{1});
  }
  p.Reactivate();
  QCOMPARE(p.Result(), QStringLiteral("42"));
  // Ctrl+Q asks the exit question; Cancel keeps the panel.
  {
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Cancel});
    Program::Key(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(questions.Lines(0).join(' ').contains(QStringLiteral("exit")));
  }
  p.Reactivate();
  QVERIFY(p.panel.isVisible());
  // They work with the menu bar hidden too.
  p.panel.Settings().MenuBar = false;
  p.panel.ApplySettings();
  p.Reactivate();
  {
    ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Cancel});
    QTest::keyClick(p.panel.Line(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(questions.Asked().size(), std::size_t{1});
  }
}

void KeyboardTest::menusShowTheShortcuts() {
  Program p;
  const struct {
    const char* item;
    const char* keys;
  } cases[] = {{"mLoad", "Ctrl+O"}, {"mSave", "Ctrl+S"}, {"mExit", "Ctrl+Q"}};
  for (const auto& c : cases)
    QCOMPARE(p.panel.MenuItem(QString::fromLatin1(c.item))->shortcut().toString(),
             QString::fromLatin1(c.keys));
}

}  // namespace pentro

QTEST_MAIN(pentro::KeyboardTest)
#include "KeyboardTest.moc"
