// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the program's windows: every control that takes the focus or a
// click has a name in words, the keys are named by what they mean (not by the characters that
// the panel's fonts draw their symbols from), and the displays say what they show.
#include "expr/TokenTable.h"
#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/ProgramWindows.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Iconizer.h"
#include "forms/panel/Pv_Main.h"
#include "session/Session.h"
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace pentro {
namespace {

using Program = testing::ProgramFixture;

// The name a screen reader speaks for a widget.
QString SpokenName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QString() : face->text(QAccessible::Name).trimmed();
}

QString SpokenDescription(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QString() : face->text(QAccessible::Description);
}

// Parts that Qt builds inside its own widgets (the line edit of a spin box, a list's viewport)
// are spoken as their widget.
bool IsInnerPart(const QWidget* widget) {
  if (widget->objectName().startsWith(QStringLiteral("qt_")) ||
      widget->window()->inherits("QComboBoxPrivateContainer"))
    return true;
  for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(up) != nullptr ||
        qobject_cast<const QTabBar*>(up) != nullptr)
      return true;
  return false;
}

// A control that a user reaches: one that takes the focus, a button, a list, a slider, a tab
// bar, and the panel's frame pieces that take a click.
bool IsControl(QWidget* widget) {
  if (widget->isWindow() || qobject_cast<QMenu*>(widget) != nullptr) return false;
  if (IsInnerPart(widget)) return false;
  return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget) ||
         qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
         qobject_cast<QTabBar*>(widget) || qobject_cast<TDragBar*>(widget) ||
         qobject_cast<TIconizer*>(widget);
}

// A name that is one character and no letter or digit: a punctuation mark or a symbol, which a
// screen reader reads by the character's own name.
bool IsMarkOnly(const QString& name) {
  return name.size() == 1 && !name.at(0).isLetterOrNumber();
}

QString Describe(QWidget* widget) {
  QStringList path;
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
    path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
  return path.join(QLatin1Char('/'));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasANameInWords();
  void keysAreNamedByTheirMeaning_data();
  void keysAreNamedByTheirMeaning();
  void lineAndResultSayWhatTheyShow();
  void variableButtonsDescribeTheirValues();
  void userFunctionButtonsSayTheirSlotAndName();
  void hintsAreDescriptionsAlsoWhileHintsAreOff();
  void menuItemsHaveNames();
};

void AccessibilityTest::hintsAreDescriptionsAlsoWhileHintsAreOff() {
  Program program;
  program.panel.Settings().Hints = HintMode::None;
  program.panel.ApplySettings();
  QVERIFY(program.panel.findChild<QWidget*>(QStringLiteral("xdpi"))->toolTip().isEmpty());
  const struct {
    const char* control;
    const char* description;
  } cases[] = {{"xdpi", "Pi Constant"},
               {"xfSqr", "Square Root"},
               {"xvGet", "Get Value from Variable"},
               {"xVarBox", "List of Variables"}};
  for (const auto& c : cases) {
    auto* widget = program.panel.findChild<QWidget*>(QString::fromLatin1(c.control));
    QVERIFY2(widget != nullptr, c.control);
    QCOMPARE(SpokenDescription(widget), QString::fromLatin1(c.description));
  }
}

void AccessibilityTest::everyControlHasANameInWords() {
  Program program;
  // The windows that the program makes at their first opening, made here to be walked too.
  program.windows.MakeAll();
  QStringList faults;
  int controls = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (!IsControl(widget)) continue;
    ++controls;
    const QString name = SpokenName(widget);
    if (name.isEmpty())
      faults << Describe(widget) + QStringLiteral(" has no name");
    else if (IsMarkOnly(name))
      faults << Describe(widget) + QStringLiteral(" is named \"") + name + QStringLiteral("\"");
  }
  // The walk found the windows' controls, not an empty program.
  QVERIFY(controls > 200);
  for (const QString& fault : faults)
    qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(), "controls without a name in words, listed above");
}

void AccessibilityTest::keysAreNamedByTheirMeaning_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  const struct {
    const char* control;
    const char* name;
  } cases[] = {
      {"xdpi", "pi"},
      {"xdEe", "Euler's number"},
      {"xoSquare", "squared"},
      {"xoCube", "cubed"},
      {"xoDegrees", "degrees"},
      {"xoMinutes", "minutes"},
      {"xoSeconds", "seconds"},
      {"xoMinus", "minus"},
      {"xoOpen", "opening parenthesis"},
      {"xd7", "7"},
      {"xfSqr", "square root"},
      {"xfLn", "natural logarithm"},
      {"xfLog", "decimal logarithm"},
      {"xfCur", "cube root"},
      {"xsGam", "gamma function"},
      {"xdfGam", "Gamma Distribution"},
      {"xmX", "x value from the data buffer"},
      {"xoSet", "Compute and store"},
      {"xBackspace", "Backspace"},
      {"xPrevLine", "Previous line"},
      {"xIconizer", "Minimise"},
      {"xvA", "Variable A"},
      {"xvtBook", "Variable t"},
      {"xInteg", "Integral"},
      {"xEdit", "Data editor"},
      {"xPlot", "Graph"},
  };
  for (const auto& c : cases)
    QTest::newRow(c.control) << QString::fromLatin1(c.control) << QString::fromUtf8(c.name);
}

void AccessibilityTest::keysAreNamedByTheirMeaning() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  Program program;
  auto* widget = program.panel.findChild<QWidget*>(control);
  QVERIFY2(widget != nullptr, qPrintable(control));
  QCOMPARE(SpokenName(widget), name);
}

void AccessibilityTest::lineAndResultSayWhatTheyShow() {
  Program program;
  program.panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&program.panel));
  ExpressionEdit* line = program.panel.Line();
  line->setFocus();
  QCOMPARE(SpokenName(line), QStringLiteral("Expression line 1"));
  QTest::keyClick(line, Qt::Key_Down);
  QCOMPARE(SpokenName(line), QStringLiteral("Expression line 2"));
  QCOMPARE(SpokenName(program.panel.findChild<QWidget*>(QStringLiteral("xLineNum"))),
           QStringLiteral("Line number 2"));
  QTest::keyClick(line, Qt::Key_Up);
  QCOMPARE(SpokenName(line), QStringLiteral("Expression line 1"));

  // The result is "Result", whatever it shows; the value, with its symbols, is its description.
  QTest::keyClicks(line, QStringLiteral("2*~"));
  QTest::keyClick(line, Qt::Key_Return);
  QLabel* result = program.panel.ResultDisplay();
  QCOMPARE(SpokenName(result), QStringLiteral("Result"));
  QVERIFY2(SpokenDescription(result).startsWith(QStringLiteral("6.28318530717958")),
           qPrintable(SpokenDescription(result)));

  auto* radians = program.panel.findChild<QToolButton*>(QStringLiteral("xRadians"));
  QCOMPARE(SpokenName(radians), QStringLiteral("Radian mode"));
  radians->click();
  QCOMPARE(SpokenName(radians), QStringLiteral("Degree mode"));
}

void AccessibilityTest::variableButtonsDescribeTheirValues() {
  Program program;
  auto* a = program.panel.findChild<QToolButton*>(QStringLiteral("xvA"));
  QCOMPARE(SpokenDescription(a), QStringLiteral("A :  Variable not assigned"));
  program.panel.Line()->setText(QStringLiteral("1/4"));
  program.panel.ComputeIntoVariable(tok::kFirstLetter);
  QCOMPARE(SpokenName(a), QStringLiteral("Variable A"));
  QVERIFY2(SpokenDescription(a).contains(QStringLiteral("0.25")), qPrintable(SpokenDescription(a)));
}

void AccessibilityTest::userFunctionButtonsSayTheirSlotAndName() {
  Program program;
  auto* f3 = program.panel.findChild<QToolButton*>(QStringLiteral("xuF3"));
  QCOMPARE(SpokenName(f3), QStringLiteral("User function 3"));
  program.panel.Calc().State().SetUserFunctionName(tok::kFirstUser + 2, "sq1");
  program.panel.RefreshPanel();
  QCOMPARE(SpokenName(f3), QStringLiteral("User function 3, sq1"));
}

void AccessibilityTest::menuItemsHaveNames() {
  Program program;
  QStringList faults;
  for (QMenu* menu : program.panel.findChildren<QMenu*>()) {
    // The value popup's one item is written when it opens.
    if (menu->objectName() == QStringLiteral("xpValue")) continue;
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && action->text().remove(QLatin1Char('&')).trimmed().isEmpty())
        faults << menu->objectName();
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char(' '))));
}

}  // namespace pentro

QTEST_MAIN(pentro::AccessibilityTest)
#include "AccessibilityTest.moc"
