// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/ExpressionEdit.h"
#include "forms/roots/CoefficientGrid.h"
#include "forms/roots/Pv_Root.h"
#include "numeric/RootsRecord.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "support/LongLine.h"
#include "support/PanelFixture.h"
#include "support/PressWhenBusy.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace pentro {

using testing::ErrorShownBy;
using testing::OpenPopup;
using testing::PanelFixture;

namespace {

// A roots panel on a main panel's session, shown with the keyboard on its grid.
struct RootFixture {
  // Declared first because record and pan below bind to its session, dialogs, events and panel.
  // Members are built in this order and destroyed in reverse, so the panel goes before what it
  // refers to.
  PanelFixture main;
  // A reference into the session, not a copy: a test reads here what the panel stored, and can put
  // another record under the panel.
  TRootsRecord& record = main.session.Records().roots;
  TRootPanel pan{main.session, main.dialogs, main.events, main.panel};

  // The focus is set last, once the window had its chance to become active. A wait that times out
  // does not fail the test here, as its result is dropped.
  RootFixture() {
    pan.show();
    pan.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&pan));
    pan.Grid()->setFocus();
  }

  CoefficientGrid* Grid() const { return pan.Grid(); }
  // Where the keys go: the cell's editor while one is open, else the grid.
  QWidget* Focus() const {
    // Asked anew for each key, since the editor comes and goes with each edit and a kept pointer
    // could outlive it.
    if (ExpressionEdit* editor = Grid()->Delegate()->Editor()) return editor;
    return Grid();
  }
  // Moves to cell c<row> with the arrow keys.
  void GoTo(int row) {
    // At most one of the two loops runs. The row must exist and an open cell must hold a readable
    // expression: a refused move leaves currentRow as it is, and the loop ends only when the row
    // is reached.
    while (Grid()->currentRow() < row)
      QTest::keyClick(Focus(), Qt::Key_Down);
    while (Grid()->currentRow() > row)
      QTest::keyClick(Focus(), Qt::Key_Up);
  }
  // Types an expression into cell c<row> and presses Enter.
  void Enter(int row, const QString& expression) {
    GoTo(row);
    Type(expression);
    // Goes to the editor that the typing opened. The current row stays where it is, so a test can
    // type into the same cell again without moving.
    QTest::keyClick(Focus(), Qt::Key_Return);
  }
  // Types text key by key to the focused control, as the keyboard does: the first character
  // opens the cell's editor, the others go to it.
  void Type(const QString& text) {
    for (QChar c : text)
      QTest::keyClicks(Focus(), QString(c));
  }
  // Column 1 holds the values. Trimming lets a blank cell compare equal to an empty string.
  QString Cell(int row) const { return Grid()->item(row, 1)->text().trimmed(); }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < pan.RootList()->count(); ++i)
      lines << pan.RootList()->item(i)->text();
    return lines;
  }
  QString Equation() const { return pan.EquationLine()->text(); }
  // The text colour tells whether the listed roots belong to the equation now shown; see kLime and
  // kSilver.
  QColor RootsColour() const { return pan.RootList()->palette().color(QPalette::Text); }
  // Presses a mouse button over root line n (0..).
  void PressRoot(int n, Qt::MouseButton button) {
    QListWidget* list = pan.RootList();
    // The item's rectangle is in viewport coordinates, so the press has to go to the viewport and
    // not to the list itself.
    const QPoint at = list->visualItemRect(list->item(n)).center();
    QTest::mousePress(list->viewport(), button, Qt::NoModifier, at);
  }
};

// Lime marks roots just solved for; silver marks roots kept from before the coefficients changed.
const QColor kLime(0, 255, 0);
const QColor kSilver(192, 192, 192);

}  // namespace

// Each test builds its own RootFixture, so no record or open edit passes from one test to the
// next; the fonts and the help window are shared.
class RootPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // A failure here makes QTest skip the tests of the class.
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void SolveListsTheRoots_data() {
    QTest::addColumn<QStringList>("coefficients");  // c0 .. c4, empty for none
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("lines");
    // t^2 - 3t + 2 = (t - 1)(t - 2). The root of larger magnitude comes first, as -3 comes before
    // 2 for t^2 + t - 6 further down.
    QTest::newRow("two real roots") << QStringList{"2", "-3", "1"} << "c2*t^2+c1*t+c0 = 0"
                                    << QStringList{" t1: 2.000000000000", " t2: 1.000000000000"};
    // t^2 + 1 has the roots +i and -i. The pair is listed once, as a real part and a positive
    // imaginary part, so two roots still take two lines.
    QTest::newRow("a complex pair") << QStringList{"1", "", "1"} << "c2*t^2+c1*t+c0 = 0"
                                    << QStringList{"Re1: 0.000000000000", "Im1: 1.000000000000"};
    // The power binds tighter than the sign: -2^2 is -4, so 2t - 4 = 0 gives 2. Read as (-2)^2 it
    // would give -2.
    QTest::newRow("a linear equation of expressions")
        << QStringList{"-2^2", "1+1"} << "c1*t+c0 = 0" << QStringList{" t1: 2.000000000000"};
    // t^4 + 1: two pairs (+-0.7071067812, 0.7071067812), mpmath, 20 digits.
    QTest::newRow("two complex pairs")
        << QStringList{"1", "", "", "", "1"} << "c4*t^4+c3*t^3+c2*t^2+c1*t+c0 = 0"
        << QStringList{"Re1: 0.707106781187", "Im1: 0.707106781187", "Re2:-0.707106781187",
                       "Im2: 0.707106781187"};
  }

  void SolveListsTheRoots() {
    QFETCH(QStringList, coefficients);
    QFETCH(QString, equation);
    QFETCH(QStringList, lines);
    RootFixture f;
    // Empty entries are skipped, not typed as zeros, so the panel itself has to fill the gaps
    // below the degree.
    for (int i = 0; i < coefficients.size(); ++i)
      if (!coefficients[i].isEmpty()) f.Enter(i, coefficients[i]);
    QCOMPARE(f.Equation(), equation);
    QVERIFY(f.pan.SolveButton()->isEnabled());
    // The click runs inside the call so that an error box it opens is caught; an empty text means
    // that none appeared.
    const QString error =
        ErrorShownBy(f.main.dialogs.errBox, [&] { f.pan.SolveButton()->click(); });
    QCOMPARE(error, QString());
    QCOMPARE(f.Lines(), lines);
    QCOMPARE(f.RootsColour(), kLime);
    // RootRows counts list lines: one for a real root, two for a complex pair, so t^4 + 1 fills
    // four.
    QCOMPARE(static_cast<int>(f.record.RootRows), lines.size());
  }

  void ZeroCoefficientsBelowTheDegreeAreShown() {
    RootFixture f;
    // Entering c2 first makes the degree 2 at once. The untouched c1 then shows 0, while c3, above
    // the degree, stays blank.
    f.Enter(2, QStringLiteral("1"));
    f.Enter(0, QStringLiteral("1"));
    QCOMPARE(f.Cell(1), QStringLiteral("0"));
    QCOMPARE(f.Cell(3), QString());
    // A constant alone shows its cell but no equation.
    RootFixture g;
    // With c0 alone the degree is 0: there is no unknown to solve for, so Solve stays disabled.
    g.Enter(0, QStringLiteral("5"));
    QCOMPARE(g.Cell(0), QStringLiteral("5"));
    QCOMPARE(g.Equation(), QString());
    QVERIFY(!g.pan.SolveButton()->isEnabled());
  }

  void LoweringTheDegreeKeepsTheOldRootsInSilver() {
    RootFixture f;
    f.Enter(0, QStringLiteral("1"));
    f.Enter(4, QStringLiteral("1"));
    f.pan.SolveButton()->click();
    QCOMPARE(f.Lines().size(), 4);
    // The degree falls to the highest coefficient that is not zero. With c4 gone just c0 = 1 is
    // left, hence 0, and the next entry in c2 raises it to 2. The four lines of t^4 + 1 stay
    // through both changes.
    f.Enter(4, QStringLiteral("0"));
    QCOMPARE(f.record.Degree, 0);
    f.Enter(2, QStringLiteral("1"));
    QCOMPARE(f.Equation(), QStringLiteral("c2*t^2+c1*t+c0 = 0"));
    QCOMPARE(f.Lines().size(), 4);
    QCOMPARE(f.RootsColour(), kSilver);
  }

  // A long expression in a cell is a line like any other: the busy indicator shows once the start
  // delay has passed, and a press on it and Yes interrupt the reading, storing nothing.
  void ALongExpressionInACellShowsTheBusyIndicator() {
    RootFixture f;
    const QString longLine = testing::DefineLongLine(f.main);
    // The long line was defined through the main fixture, so the roots panel takes the keyboard
    // back before the typing.
    f.pan.activateWindow();
    f.Grid()->setFocus();
    TBusyBee& bee = f.main.dialogs.busyBee;
    // Long: the indicator shows at the first poll, however fast the machine.
    bee.SetStartDelay(0);
    // The press and the scripted Yes must both be in place before Return is sent, because the
    // expression is read while that key is being handled.
    testing::PressWhenBusy press(bee);
    testing::ScriptedQuestions questions(f.main.dialogs.alertBox, {AlertAnswer::Yes});
    f.Type(longLine);
    QTest::keyClick(f.Focus(), Qt::Key_Return);
    QVERIFY(press.Pressed());
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(!bee.Busy());
    // The coefficient keeps its initial zero: an interrupted reading leaves no partial value
    // behind.
    QVERIFY(f.record.Coefficients[0] == 0);
  }

  void AWrongExpressionKeepsTheUserInTheCell() {
    RootFixture f;
    f.Enter(0, QStringLiteral("3"));
    // This stored 1 is what Esc has to bring back after the failed edit of the same cell.
    f.Enter(1, QStringLiteral("1"));
    QString error = ErrorShownBy(f.main.dialogs.errBox, [&] {
      f.Type(QStringLiteral("2*"));
      QTest::keyClick(f.Focus(), Qt::Key_Return);
    });
    QVERIFY(!error.isEmpty());
    QVERIFY(f.pan.Editing());
    QVERIFY(f.pan.WrongInput());
    const QString message = error;
    // Solve, another cell and closing all take the same text again, and fail the same way.
    error = ErrorShownBy(f.main.dialogs.errBox, [&] { f.pan.SolveButton()->click(); });
    QCOMPARE(error, message);
    // The open cell is read before solving, so its error stops Solve and no root rows appear.
    QCOMPARE(f.record.RootRows, 0);
    error = ErrorShownBy(f.main.dialogs.errBox, [&] { QTest::keyClick(f.Focus(), Qt::Key_Up); });
    QCOMPARE(error, message);
    QCOMPARE(f.Grid()->currentRow(), 1);
    error = ErrorShownBy(f.main.dialogs.errBox, [&] { f.pan.close(); });
    QCOMPARE(error, message);
    QVERIFY(f.pan.isVisible());
    // Esc restores the stored value and ends the edit.
    QTest::keyClick(f.Focus(), Qt::Key_Escape);
    QVERIFY(!f.pan.Editing());
    QVERIFY(!f.pan.WrongInput());
    QCOMPARE(f.Cell(1), QStringLiteral("1"));
    // The record held 1 throughout: a text that cannot be read never reaches it.
    QCOMPARE(f.record.Coefficients[1], 1.0L);
    QVERIFY(f.pan.isVisible());
    // Esc outside an edit closes the panel.
    QTest::keyClick(f.Grid(), Qt::Key_Escape);
    QVERIFY(!f.pan.isVisible());
  }

  void ARootGoesIntoTheVariableChosen_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("code");
    // The letters have consecutive codes from kFirstLetter on, while t has a code of its own, so
    // both kinds of target are tried.
    QTest::newRow("A") << "A" << static_cast<int>(tok::kFirstLetter);
    QTest::newRow("t") << "t" << static_cast<int>(tok::kT);
  }

  void ARootGoesIntoTheVariableChosen() {
    QFETCH(QString, variable);
    QFETCH(int, code);
    RootFixture f;
    f.Enter(0, QStringLiteral("-6"));
    f.Enter(1, QStringLiteral("1"));
    f.Enter(2, QStringLiteral("1"));
    // Here sqrt(1 + 24) = 5 is exact, so the roots can be compared without a tolerance.
    f.pan.SolveButton()->click();
    // t^2 + t - 6 = (t - 2)(t + 3): roots -3 and 2 in the order of the formula.
    QCOMPARE(f.record.Roots[0], -3.0L);
    f.PressRoot(0, Qt::LeftButton);
    QMenu* menu = OpenPopup();
    QVERIFY(menu == f.pan.VariableMenu());
    QCOMPARE(menu->actions().size(), 24);
    bool chosen = false;
    for (QAction* action : menu->actions()) {
      // The ampersand marks the shortcut letter in a menu text. It is removed from a copy, so the
      // menu itself stays unchanged.
      if (action->text().remove(QLatin1Char('&')) != variable) continue;
      menu->close();
      action->trigger();
      chosen = true;
    }
    QVERIFY(chosen);
    const CalcState& state = f.main.session.Calc().State();
    QVERIFY(state.IsDefined(code));
    QCOMPARE(state.Value(code), -3.0L);
    // The result display does not change.
    QCOMPARE(f.main.panel.ResultText(), QString());
    // A right click only shows the value.
    f.PressRoot(1, Qt::RightButton);
    menu = OpenPopup();
    QVERIFY(menu == f.pan.ValueMenu());
    // The popup gives 15 decimals where the list gives 12.
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral(" t2: 2.000000000000000"));
    menu->close();
  }

  void TheCellValuePopupShowsFullPrecision() {
    RootFixture f;
    // The cell rounds 1/3 to ten decimals for display, while the popup on Space shows the stored
    // value to sixteen.
    f.Enter(3, QStringLiteral("1/3"));
    QCOMPARE(f.Cell(3), QStringLiteral("0.3333333333"));
    QTest::keyClick(f.Grid(), Qt::Key_Space);
    QMenu* menu = OpenPopup();
    QVERIFY(menu == f.pan.ValueMenu());
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("c3 :  0.3333333333333333"));
    menu->close();
  }

  void ClearEmptiesAndAllZeroDisablesSolve() {
    RootFixture f;
    f.Enter(1, QStringLiteral("2"));
    f.Enter(0, QStringLiteral("1"));
    f.pan.SolveButton()->click();
    QCOMPARE(f.Lines().size(), 1);
    // 2t + 1 = 0 left one root line. Clear must remove that line too, and leave the cells blank
    // instead of showing 0.
    f.pan.findChild<QToolButton*>(QStringLiteral("xClear"))->click();
    QCOMPARE(f.Equation(), QString());
    QVERIFY(!f.pan.SolveButton()->isEnabled());
    QCOMPARE(f.Lines(), QStringList());
    for (int i = 0; i < kRootsCoefficientCount; ++i)
      QCOMPARE(f.Cell(i), QString());
    QCOMPARE(f.record.RootRows, 0);
  }

  void ALoadedRecordIsShownAndF1OpensTheTopic() {
    RootFixture f;
    // Hidden while the record is replaced, because showing the panel is what makes it read the
    // record again.
    f.pan.hide();
    TRootsRecord loaded;
    // t^3 - 1 = (t - 1)(t^2 + t + 1), lowest coefficient first: the real root 1 and the pair -0.5
    // +- 0.866i.
    loaded.Coefficients = {-1, 0, 0, 1, 0};
    loaded.Degree = 3;
    loaded.RootRows = 3;
    loaded.RealCount = 1;
    // Real roots come first, then the real and imaginary part of the pair. The fourth slot lies
    // beyond RootRows and is not listed.
    loaded.Roots = {1, -0.5L, 0.8660254037844386468L, 0};
    f.record = loaded;
    f.pan.show();
    QCOMPARE(f.Equation(), QStringLiteral("c3*t^3+c2*t^2+c1*t+c0 = 0"));
    QCOMPARE(f.Lines(),
             (QStringList{" t1: 1.000000000000", "Re1:-0.500000000000", "Im1: 0.866025403784"}));
    QTest::keyClick(f.Grid(), Qt::Key_F1);
    QCOMPARE(help_.CurrentTopic(), QStringLiteral("Polynomial_Equations"));
    QVERIFY(help_.HasTopic(QStringLiteral("Polynomial_Equations")));
    help_.hide();
  }

  void TheRecordGoesWithTheStatusFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RootFixture f;
    f.Enter(0, QStringLiteral("-1"));
    f.Enter(3, QStringLiteral("1"));
    f.pan.SolveButton()->click();
    QCOMPARE(f.record.RealCount, 1);
    const std::string path = folder.filePath(QStringLiteral("roots.pnv")).toStdString();
    StatusHost host;
    QVERIFY(f.main.session.Save(path, host).Ok());
    // A fresh session, so an equal record can have come only from the file.
    Session other;
    QVERIFY(other.Load(path, host).Ok());
    QVERIFY(other.Records().roots == f.record);
    QCOMPARE(other.Records().roots.Roots[0], 1.0L);
  }

  void TheRootsCanBeReachedFromTheKeyboard() {
    RootFixture f;
    f.Enter(0, QStringLiteral("-4"));
    f.Enter(1, QStringLiteral("2"));
    QCOMPARE(f.pan.SolveButton()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    f.pan.SolveButton()->click();
    QCOMPARE(f.Lines().size(), 1);
    // Tab leads from the grid to the root list, where Down and Return open the same menu as a left
    // press on a line.
    QTest::keyClick(f.Grid(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.pan.RootList());
    QTest::keyClick(f.pan.RootList(), Qt::Key_Down);
    QTest::keyClick(f.pan.RootList(), Qt::Key_Return);
    QMenu* menu = OpenPopup();
    QVERIFY(menu == f.pan.VariableMenu());
    QTest::keyClick(menu, Qt::Key_B);
    const CalcState& state = f.main.session.Calc().State();
    QVERIFY(state.IsDefined(tok::kFirstLetter + 1));
    QCOMPARE(state.Value(tok::kFirstLetter + 1), 2.0L);
    // Esc in the list goes back to the grid; in the grid, outside an edit, it would close the
    // panel.
    QTest::keyClick(f.pan.RootList(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Grid()));
  }

  void TheFrameFollowsTheMenuBar() {
    RootFixture f;
    emit f.main.events.menuBarChanged(false);
    // Qt hides a window whose flags change, so the panel has to show itself again; the visibility
    // check below covers that.
    QVERIFY(f.pan.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(f.pan.isVisible());
    emit f.main.events.menuBarChanged(true);
    QVERIFY(!f.pan.windowFlags().testFlag(Qt::FramelessWindowHint));
  }

 private:
  FontRegistry fonts_;
  HelpWindow help_;
};

}  // namespace pentro

// The class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(pentro::RootPanelTest)
#include "RootPanelTest.moc"
