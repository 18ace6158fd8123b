// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ExpressionEdit.h"
#include "forms/linalg/Pv_LInpu.h"
#include "forms/linalg/Pv_LinOp.h"
#include "platform/Fonts.h"
#include "support/PanelFixture.h"

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace pentro {

using testing::ChooseFromPopup;
using testing::ModalDriver;
using testing::PanelFixture;

namespace {

// Answers the questions with the answer of the moment, keeping their first lines.
class DialogAnswers {
 public:
  // The handler captures this object, so it must be taken out before the object goes. It reads
  // answer_ each time a question comes, which lets a test change the answer while the editor is
  // open.
  DialogAnswers(CommonDialogs& dialogs, AlertAnswer answer) : dialogs_(dialogs), answer_(answer) {
    dialogs_.AnswerQuestionsWith([this](const QString& message, int) {
      questions << testing::QuestionLines(message).constFirst();
      return answer_;
    });
  }
  // An empty handler replaces the one that points to this object. Copying is ruled out for the
  // same reason: the end of a copy would remove the handler while the first object still counts on
  // it.
  ~DialogAnswers() { dialogs_.AnswerQuestionsWith({}); }
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;
  void SetAnswer(AlertAnswer answer) { answer_ = answer; }

  QStringList questions;

 private:
  CommonDialogs& dialogs_;
  AlertAnswer answer_;
};

}  // namespace

// These tests work in the editor for the matrices and vectors of the linear algebra panel. Each
// one prepares values in the session, opens the editor through Run, which carries out the given
// steps while the editor is open, and then checks what is stored. Grid rows and columns count from
// 0 but matrix and vector indices from 1, so grid cell (1, 2) is element (2, 3). The steps must
// close the editor with OK or Cancel, since Run checks that it is hidden afterwards.
class LinInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  void init() {
    // One test object serves all the test functions, so the error texts of the previous one would
    // otherwise still be here.
    errors_.clear();
    p_ = std::make_unique<PanelFixture>();
    lin_ = std::make_unique<TLinOps>(p_->session, p_->dialogs, p_->events, p_->panel);
    lin_->ShowPanel();
    QVERIFY(QTest::qWaitForWindowExposed(lin_.get()));
  }
  void cleanup() {
    // The panel was built on the fixture's session, dialogs, events and panel, so it has to go
    // before the fixture does.
    lin_.reset();
    p_.reset();
  }

  void CellsTakeExpressionsAndAnUnchangedTextKeepsTheValue() {
    // A third has no finite decimal form, so a value read back from the cell's text could differ
    // from the stored one. The comparison at the end shows whether the text was evaluated again.
    Linear().Matrix(LinObject::A).Set(1, 1, 1.0L / 3);
    QString caption;
    Run(LinObject::A, [&](TLinInput* editor) {
      caption = editor->windowTitle();
      QTableWidget* grid = editor->Grid();
      grid->setCurrentCell(1, 2);
      Type(editor, QStringLiteral("2*3"));
      QTest::keyClick(editor->CellEdit(), Qt::Key_Return);
      // CellEdit is null while no cell is being edited, which tells a committed entry from one
      // still open.
      QVERIFY(editor->CellEdit() == nullptr);
      QCOMPARE(grid->item(1, 2)->text().trimmed(), QStringLiteral("6"));
      // The current cell moves from (1, 2) to (2, 2), so the next entry lands in element (3, 3).
      QTest::keyClick(grid, Qt::Key_Down);
      Type(editor, QStringLiteral("-2.5E-9"));
      QTest::keyClick(editor->CellEdit(), Qt::Key_Return);
      // Opened and committed again without a change, a third keeps all its digits.
      grid->setCurrentCell(0, 0);
      QTest::keyClick(grid, Qt::Key_F2);
      QVERIFY(editor->CellEdit() != nullptr);
      QTest::keyClick(editor->CellEdit(), Qt::Key_Return);
      editor->findChild<QPushButton*>(QStringLiteral("xOK"))->click();
    });
    QCOMPARE(caption, QStringLiteral(" Matrix a"));
    QCOMPARE(Linear().Matrix(LinObject::A).Get(2, 3), 6.0L);
    QCOMPARE(Linear().Matrix(LinObject::A).Get(3, 3), -2.5E-9L);
    QCOMPARE(Linear().Matrix(LinObject::A).Get(1, 1), 1.0L / 3);
  }

  void AWrongExpressionKeepsTheEditOpenAndTheCellCannotBeLeft() {
    DialogAnswers answers(p_->dialogs, AlertAnswer::Yes);
    Run(LinObject::U, [&](TLinInput* editor) {
      QTableWidget* grid = editor->Grid();
      Type(editor, QStringLiteral("2+"));
      QTest::keyClick(editor->CellEdit(), Qt::Key_Return);
      QVERIFY(editor->CellEdit() != nullptr);
      // Return and Down both try to commit "2+", but they report different errors. The list after
      // Run expects the two texts in this order.
      QTest::keyClick(editor->CellEdit(), Qt::Key_Down);
      QCOMPARE(grid->currentRow(), 0);
      // Corrected, the text is taken and the move goes on.
      QTest::keyClicks(editor->CellEdit(), QStringLiteral("1"));
      QTest::keyClick(editor->CellEdit(), Qt::Key_Down);
      QVERIFY(editor->CellEdit() == nullptr);
      QCOMPARE(grid->currentRow(), 1);
      editor->findChild<QPushButton*>(QStringLiteral("xOK"))->click();
    });
    QCOMPARE(errors_, (QStringList{QStringLiteral("Incomplete expression"),
                                   QStringLiteral("Can't leave: wrong input")}));
    QCOMPARE(Linear().Vector(LinObject::U).Get(1), 3.0L);
  }

  void CancellingAfterAChangeAsksAndRestoresTheObject() {
    Linear().Vector(LinObject::V).Set(2, 5);
    DialogAnswers answers(p_->dialogs, AlertAnswer::No);
    bool stayed = false;
    Run(LinObject::V, [&](TLinInput* editor) {
      editor->Grid()->setCurrentCell(1, 0);
      Type(editor, QStringLiteral("9"));
      QTest::keyClick(editor->CellEdit(), Qt::Key_Return);
      // Escape in the grid asks the same question as the Cancel button. With No as the answer the
      // editor stays open, and the 9 is still pending.
      QTest::keyClick(editor->Grid(), Qt::Key_Escape);
      stayed = editor->isVisible();
      answers.SetAnswer(AlertAnswer::Yes);
      editor->findChild<QPushButton*>(QStringLiteral("xCancel"))->click();
    });
    // The state was noted inside the steps because the editor is closed by the time Run returns.
    QVERIFY(stayed);
    QCOMPARE(answers.questions.size(), 2);
    QCOMPARE(answers.questions.at(0), QStringLiteral("This will abandon the changes and restore"));
    QCOMPARE(Linear().Vector(LinObject::V).Get(2), 5.0L);
  }

  void ZeroAndUndoAskNothingButCancelUndoesThem() {
    Linear().Matrix(LinObject::B).Set(2, 2, 4);
    DialogAnswers answers(p_->dialogs, AlertAnswer::Yes);
    Run(LinObject::B, [&](TLinInput* editor) {
      editor->findChild<QPushButton*>(QStringLiteral("xZero"))->click();
      // Zero acts on the stored matrix at once, before OK. Cancel therefore has to put the old
      // values back and cannot just drop the grid's contents.
      QCOMPARE(Linear().Matrix(LinObject::B).Get(2, 2), 0.0L);
      editor->findChild<QPushButton*>(QStringLiteral("xUndo"))->click();
      QCOMPARE(Linear().Matrix(LinObject::B).Get(2, 2), 4.0L);
      editor->findChild<QPushButton*>(QStringLiteral("xZero"))->click();
      editor->findChild<QPushButton*>(QStringLiteral("xCancel"))->click();
    });
    // After a typed change Cancel asks first, but here the only change is a Zero, so it restores
    // the 4 without a question.
    QVERIFY(answers.questions.isEmpty());
    QCOMPARE(Linear().Matrix(LinObject::B).Get(2, 2), 4.0L);
  }

  void ASizeChangeThatDropsFilledRowsAsksFirstAndKeepsWhatFits() {
    Linear().Matrix(LinObject::C).Set(1, 2, 7);
    // All objects share one size. Element (3, 1) of a is filled so that shrinking has something to
    // lose in an object other than the one being edited.
    Linear().Matrix(LinObject::A).Set(3, 1, 1);
    DialogAnswers answers(p_->dialogs, AlertAnswer::No);
    Run(LinObject::C, [&](TLinInput* editor) {
      // Growing drops nothing.
      QVERIFY(editor->ChangeSize(4));
      QCOMPARE(editor->Grid()->columnCount(), 4);
      QVERIFY(answers.questions.isEmpty());
      // Shrinking to 2 would drop the filled third row of a.
      QVERIFY(!editor->ChangeSize(2));
      // The refused change leaves the size at 4, the value it got from the growth above.
      QCOMPARE(Linear().CommonSize(), 4);
      answers.SetAnswer(AlertAnswer::Yes);
      QVERIFY(editor->ChangeSize(2));
      QCOMPARE(editor->Grid()->rowCount(), 2);
      editor->findChild<QPushButton*>(QStringLiteral("xOK"))->click();
    });
    // Both questions come from the two attempts to shrink, one answered No and one Yes.
    QCOMPARE(answers.questions.size(), 2);
    QCOMPARE(Linear().CommonSize(), 2);
    QCOMPARE(Linear().Matrix(LinObject::C).Get(1, 2), 7.0L);
    // The panel shows the new size.
    QCOMPARE(lin_->findChild<QToolButton*>(QStringLiteral("xSize"))->text(),
             QStringLiteral("&Size: 2"));
  }

  void FiveColumnsAreShownAndTheArrowsMoveThem() {
    Linear().SetAllSizes(7);
    Run(LinObject::A, [&](TLinInput* editor) {
      auto* left = editor->findChild<QToolButton*>(QStringLiteral("xLeft"));
      auto* right = editor->findChild<QToolButton*>(QStringLiteral("xRight"));
      QCOMPARE(editor->VisibleColumns(), 5);
      // Seven columns with five in view leave three positions for the first column, 0 to 2. At 0
      // there is nothing further to the left.
      QVERIFY(!left->isEnabled() && right->isEnabled());
      right->click();
      QCOMPARE(editor->FirstColumn(), 1);
      // With the first column at 1 the view covers columns 1 to 5.
      QVERIFY(editor->Grid()->isColumnHidden(0) && !editor->Grid()->isColumnHidden(5));
      // The keyboard moves the columns too.
      editor->Grid()->setCurrentCell(0, 5);
      QTest::keyClick(editor->Grid(), Qt::Key_Right);
      QCOMPARE(editor->Grid()->currentColumn(), 6);
      // Column 6 comes into view only when the first column is 2. That is the last position, as 7
      // - 5 = 2, so the right arrow is now disabled.
      QCOMPARE(editor->FirstColumn(), 2);
      QVERIFY(left->isEnabled() && !right->isEnabled());
      editor->findChild<QPushButton*>(QStringLiteral("xOK"))->click();
    });
  }

  void CellsFollowTheFormatAndTheValuePopupShowsFullPrecision_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("exponential");
    // The last field says whether the number is to be shown with an exponent. Default does so for
    // the large and the tiny value but not for 0.25, and Fixed does not even for 2.5E7.
    QTest::newRow("default, large") << 0 << 2.5E7 << true;
    QTest::newRow("default, tiny") << 0 << 2.5E-7 << true;
    QTest::newRow("default, plain") << 0 << 0.25 << false;
    QTest::newRow("fixed, large") << 1 << 2.5E7 << false;
    QTest::newRow("exponential") << 2 << 0.25 << true;
  }
  void CellsFollowTheFormatAndTheValuePopupShowsFullPrecision() {
    QFETCH(int, format);
    QFETCH(double, value);
    QFETCH(bool, exponential);
    Linear().Matrix(LinObject::B).Set(2, 3, value);
    // The format must be set before the editor opens, as the cell text is read first thing in the
    // steps. The number is cast straight to FormatKind, so the rows depend on the order of its
    // values.
    p_->session.Settings().ObjectEditorFormat = static_cast<FormatKind>(format);
    QString cell;
    QString popup;
    Run(LinObject::B, [&](TLinInput* editor) {
      cell = editor->Grid()->item(1, 2)->text();
      editor->Grid()->setCurrentCell(1, 2);
      // Space on a cell opens the value popup and returns while it is still showing, so its first
      // entry can be read and the menu closed by hand.
      QTest::keyClick(editor->Grid(), Qt::Key_Space);
      auto* menu = editor->findChild<QMenu*>(QStringLiteral("xpValue"));
      popup = menu->actions().at(0)->text();
      menu->close();
      editor->findChild<QPushButton*>(QStringLiteral("xOK"))->click();
    });
    QCOMPARE(cell.contains(QLatin1Char('E')), exponential);
    // Only Default removes trailing zeros.
    QCOMPARE(cell.endsWith(QLatin1Char('0')), format == 1);
    QVERIFY(cell.size() <= 32);
    QVERIFY2(popup.startsWith(QStringLiteral("b#(2,3) :  ")), qPrintable(popup));
    // The popup's own label has no capital E, so one found here comes from the number.
    QCOMPARE(popup.contains(QLatin1Char('E')), exponential);
  }

  void AVectorHasOneValueColumn() {
    QString caption;
    int columns = 0;
    Run(LinObject::W, [&](TLinInput* editor) {
      caption = editor->windowTitle();
      columns = editor->Grid()->columnCount();
      editor->findChild<QPushButton*>(QStringLiteral("xOK"))->click();
    });
    QCOMPARE(caption, QStringLiteral(" Vector w"));
    QCOMPARE(columns, 1);
  }

 private:
  // Fetched anew on each call, because init gives every test a new fixture and with it a new
  // session.
  LinearAlgebra& Linear() { return p_->session.Engines().Linear(); }

  // Opens the editor on an object from the panel's Edit popup and runs the steps inside it; the
  // error boxes they bring up are answered and kept in errors_.
  void Run(LinObject object, const std::function<void(TLinInput*)>& steps) {
    TLinInput* editor = lin_->Editor();
    // The driver has to be ready before the popup choice, which opens the editor and comes back
    // only once it is closed. The steps run in between.
    ModalDriver driver({{"work in the editor", [&](QWidget*) { steps(editor); }}});
    TErrBox& errBox = p_->dialogs.errBox;
    // Error boxes may appear at any point in the steps, so they are answered apart from the one
    // planned step. The text is noted before Space closes the box.
    driver.AnswerEvery(errBox, {"read and close the error box", [&](QWidget*) {
                                  errors_ << errBox.Text();
                                  QTest::keyClick(&errBox, Qt::Key_Space);
                                }});
    lin_->findChild<QToolButton*>(QStringLiteral("xEdit"))->click();
    QVERIFY(ChooseFromPopup(QString::fromStdString(ObjectLetter(object))));
    // Without this check a test would pass when the editor never opened and its steps never ran.
    QVERIFY(driver.Finished());
    QVERIFY(!editor->isVisible());
  }

  // Types text into the current cell: the first character opens the edit.
  static void Type(TLinInput* editor, const QString& text) {
    // The text must not be empty, and its first character must be in Latin-1. For "9" nothing is
    // left over, and the second call types nothing.
    QTest::keyClick(editor->Grid(), text.at(0).toLatin1());
    QVERIFY(editor->CellEdit() != nullptr);
    QTest::keyClicks(editor->CellEdit(), text.mid(1));
  }

  // Members are destroyed in reverse order, so the panel goes before the fixture and the fonts go
  // last.
  FontRegistry fonts_;
  std::unique_ptr<PanelFixture> p_;
  std::unique_ptr<TLinOps> lin_;
  QStringList errors_;
};

}  // namespace pentro

QTEST_MAIN(pentro::LinInputTest)
#include "LinInputTest.moc"
