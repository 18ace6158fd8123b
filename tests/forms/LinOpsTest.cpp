// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/C_DrgBar.h"
#include "forms/Pv_VarBook.h"
#include "forms/linalg/Pv_LInpu.h"
#include "forms/linalg/Pv_LinOp.h"
#include "linalg/PliFile.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <memory>

namespace pentro {

using testing::ChooseFromPopup;
using testing::CodeOf;
using testing::ErrorShownBy;
using testing::OpenPopup;
using testing::PanelFixture;
using testing::PopupItems;

namespace {

// The operation line is yellow while an operation is being entered, lime right after a result is
// computed, and silver once that flash has ended.
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);

}  // namespace

// Drives a TLinOps panel through its buttons, keys and popups, then checks the operation line, the
// button states and the objects held by the session's linear algebra engine. init() builds a fresh
// fixture and panel for each test, so the objects start at size 3 with zero elements and an empty
// operation. The tests read results from the engine through Linear(), not from the panel, so a
// wrong number and a wrong display fail separately.
class LinOpsTest : public QObject {
  Q_OBJECT

 private slots:
  // A failure here makes Qt Test skip the test functions, so nothing is measured without the
  // fonts.
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  // The fixture comes first because the panel is built from its parts. Exposure is awaited before
  // activation and focus, since the window system can activate only a window that is on screen.
  void init() {
    p_ = std::make_unique<PanelFixture>();
    lin_ = std::make_unique<TLinOps>(p_->session, p_->dialogs, p_->events, p_->panel);
    lin_->ShowPanel();
    QVERIFY(QTest::qWaitForWindowExposed(lin_.get()));
    lin_->activateWindow();
    lin_->setFocus();
  }
  // The panel goes before the fixture whose session, dialogs and events it was built from.
  void cleanup() {
    lin_.reset();
    p_.reset();
  }

  void AddingTwoMatricesComputesTheResultAndTheLineFlashes() {
    LinearAlgebra& linear = Linear();
    linear.Matrix(LinObject::A).Set(1, 1, 2);
    linear.Matrix(LinObject::B).Set(1, 1, 3);
    // Only B has an element at row 3, column 2, so the sum there is 0 + -1 = -1. Swapped rows and
    // columns would show up as a 0.
    linear.Matrix(LinObject::B).Set(3, 2, -1);
    Click("xa");
    Click("xAdd");
    Click("xb");
    QCOMPARE(LineText(), QStringLiteral("a + b"));
    QCOMPARE(LineColour(), kYellow);
    Click("xResult");
    // A sum of two matrices can go only into a matrix, so the vectors are not offered.
    QCOMPARE(PopupItems(false), (QStringList{"a", "b", "c"}));
    QVERIFY(ChooseFromPopup(QStringLiteral("c")));
    QCOMPARE(LineText(), QStringLiteral("a + b = c"));
    QCOMPARE(linear.Matrix(LinObject::C).Get(1, 1), 5.0L);
    QCOMPARE(linear.Matrix(LinObject::C).Get(3, 2), -1.0L);
    QCOMPARE(LineColour(), kLime);
    // The flash ends from its timer: a deadline well past it, for a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(LineColour(), kSilver, 10000);
    // The next entry starts a new operation.
    Click("xu");
    QCOMPARE(LineText(), QStringLiteral("u"));
    QCOMPARE(LineColour(), kYellow);
  }

  // A row holds the keys to enter and the full set of buttons that must then be enabled. A scalar
  // followed by "*" may scale a matrix, a vector or another scalar, while a scalar followed by "-"
  // accepts only a scalar. The vector row includes xCross because the objects have size 3 at the
  // start.
  void TheStateOfTheOperationEnablesTheButtons_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("empty") << "" << QStringList{"xa", "xu", "xVariables", "xDet"};
    QTest::newRow("matrix") << "a" << QStringList{"xAdd", "xProduct", "xSolve", "xResult"};
    QTest::newRow("vector") << "u" << QStringList{"xAdd", "xProduct", "xDot", "xCross", "xResult"};
    QTest::newRow("scalar times") << "A*" << QStringList{"xa", "xu", "xVariables"};
    QTest::newRow("scalar minus") << "A-" << QStringList{"xVariables"};
    QTest::newRow("det") << "d" << QStringList{"xa"};
    QTest::newRow("det a") << "da" << QStringList{"xResult"};
  }
  void TheStateOfTheOperationEnablesTheButtons() {
    QFETCH(QString, keys);
    QFETCH(QStringList, enabled);
    // The operand popup lists only defined variables, so A needs a value before the rows that
    // choose it.
    p_->session.Calc().SetVariableAndList(CodeOf('A'), 2);
    // Capital A is picked from the variable popup and d clicks the determinant button; the other
    // characters go to the panel as real key presses. "da" is therefore det followed by matrix a,
    // and "A*" is variable A followed by the product key.
    for (QChar key : keys) {
      if (key == QLatin1Char('A')) {
        Click("xVariables");
        QVERIFY(ChooseFromPopup(QStringLiteral("A")));
      } else if (key == QLatin1Char('d')) {
        Click("xDet");
      } else {
        QTest::keyClick(lin_.get(), key.toLatin1());
      }
    }
    const QStringList buttons = {"xa",   "xu",     "xVariables", "xAdd",    "xProduct",
                                 "xDot", "xCross", "xSolve",     "xResult", "xDet"};
    // Checked in both directions: a listed button that the row does not name must be disabled.
    // xInv is not in the list, so its state is not covered here.
    for (const QString& name : buttons)
      QVERIFY2(Button(name)->isEnabled() == enabled.contains(name), qPrintable(name));
  }

  void TheCrossProductNeedsSizeThree() {
    QTest::keyClick(lin_.get(), 'u');
    QVERIFY(Button("xCross")->isEnabled());
    Click("xSize");
    QVERIFY(ChooseFromPopup(QStringLiteral("4")));
    QCOMPARE(Button("xSize")->text(), QStringLiteral("&Size: 4"));
    // Choosing a size empties the operation, so u is entered again to reach the same state at size
    // 4.
    QCOMPARE(LineText(), QString());
    QTest::keyClick(lin_.get(), 'u');
    QVERIFY(!Button("xCross")->isEnabled());
    // A key acts only when its button is enabled.
    QTest::keyClick(lin_.get(), 'x');
    QCOMPARE(LineText(), QStringLiteral("u"));
  }

  void TheDeterminantGoesIntoTheVariableChosenFromEquals() {
    LinearAlgebra& linear = Linear();
    // The matrix is 1 2 / 3 4, whose determinant is 1*4 - 2*3 = -2.
    linear.SetAllSizes(2);
    linear.Matrix(LinObject::A).Set(1, 1, 1);
    linear.Matrix(LinObject::A).Set(1, 2, 2);
    linear.Matrix(LinObject::A).Set(2, 1, 3);
    linear.Matrix(LinObject::A).Set(2, 2, 4);
    Click("xDet");
    QTest::keyClick(lin_.get(), 'a');
    QTest::keyClick(lin_.get(), '=');
    // Every variable may receive the result; none is defined yet.
    QCOMPARE(PopupItems(true).size(), 24);
    QVERIFY(ChooseFromPopup(QStringLiteral("D")));
    QCOMPARE(LineText(), QStringLiteral("det a = D"));
    const CalcState& state = p_->session.Calc().State();
    QVERIFY(state.IsDefined(CodeOf('D')));
    // -2 up to the rounding of the elimination.
    QVERIFY(std::fabs(state.Value(CodeOf('D')) + 2.0L) < 1E-18L);
    // The variable list of the main panel follows.
    QCOMPARE(p_->panel.VariableBook()->VariableList()->count(), 1);
    // As an operand only defined variables may be chosen.
    Click("xVariables");
    QCOMPARE(PopupItems(true), QStringList{QStringLiteral("D")});
    // Nothing is chosen here, so the popup is closed by hand and does not stay open into
    // cleanup().
    OpenPopup()->close();
  }

  // A lone operand followed by equals is a plain copy. 2.5 is exact in binary, so the comparison
  // needs no tolerance.
  void AScalarChosenFromEqualsIsTheResult() {
    p_->session.Calc().SetVariableAndList(CodeOf('A'), 2.5L);
    Click("xVariables");
    QVERIFY(ChooseFromPopup(QStringLiteral("A")));
    Click("xResult");
    QVERIFY(ChooseFromPopup(QStringLiteral("B")));
    QCOMPARE(LineText(), QStringLiteral("A = B"));
    QCOMPARE(p_->session.Calc().State().Value(CodeOf('B')), 2.5L);
    QCOMPARE(LineColour(), kLime);
  }

  // Matrix a was never set, so it is all zeros and has no inverse. The 7 put into b marks the
  // target: it must survive, which shows that a failed operation writes nothing even though the
  // line already names b.
  void AnErrorIsShownAndTheOperationStays() {
    Click("xInv");
    Click("xa");
    Click("xResult");
    Linear().Matrix(LinObject::B).Set(1, 1, 7);
    const QString shown =
        ErrorShownBy(p_->dialogs.errBox, [] { QVERIFY(ChooseFromPopup(QStringLiteral("b"))); });
    QCOMPARE(shown, QStringLiteral("Singular matrix"));
    QCOMPARE(LineText(), QStringLiteral("inv a = b"));
    QCOMPARE(Linear().Matrix(LinObject::B).Get(1, 1), 7.0L);
  }

  // Backspace removes the last entry together with its blank, "a +" becoming "a". Escape depends
  // on the line: with text it empties the line and leaves the panel open, and on an empty line it
  // hides the panel.
  void EscapeClearsTheLineThenClosesThePanel() {
    QTest::keyClick(lin_.get(), 'a');
    QTest::keyClick(lin_.get(), '+');
    QCOMPARE(LineText(), QStringLiteral("a +"));
    QTest::keyClick(lin_.get(), Qt::Key_Backspace);
    QCOMPARE(LineText(), QStringLiteral("a"));
    QTest::keyClick(lin_.get(), '+');
    QTest::keyClick(lin_.get(), Qt::Key_Escape);
    QCOMPARE(LineText(), QString());
    QVERIFY(lin_->isVisible());
    QTest::keyClick(lin_.get(), Qt::Key_Escape);
    QVERIFY(!lin_->isVisible());
  }

  // Size 5 still contains both positions that were set at size 3, so reading 0 there shows the
  // elements were cleared and not merely cut off.
  void ChoosingASizeZeroesEveryObject() {
    Linear().Vector(LinObject::W).Set(2, 4);
    Linear().Matrix(LinObject::C).Set(3, 3, 4);
    Click("xSize");
    QVERIFY(ChooseFromPopup(QStringLiteral("5")));
    QCOMPARE(Linear().CommonSize(), 5);
    QCOMPARE(Linear().Vector(LinObject::W).Get(2), 0.0L);
    QCOMPARE(Linear().Matrix(LinObject::C).Get(3, 3), 0.0L);
  }

  void FilesSaveAndLoadTheObjectsAndABadFileChangesNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("objects.pli"));
    Linear().SetAllSizes(2);
    Linear().Vector(LinObject::V).Set(1, 1.0L / 3);
    lin_->SaveObjects(path);
    {
      // Lines end with CR LF.
      QFile saved(path);
      QVERIFY(saved.open(QIODevice::ReadOnly));
      // After the first size line, each vector has its own size line and a row of elements. The
      // second vector is V, with the third written without a leading zero.
      QVERIFY(saved.readAll().startsWith("2\r\n2\r\n 0 0\r\n2\r\n .333333333333333333 0\r\n"));
    }
    // A different size and a started operation are put in place so that the load has something to
    // replace: the size returns to 2 and the line is emptied.
    Click("xSize");
    QVERIFY(ChooseFromPopup(QStringLiteral("7")));
    QTest::keyClick(lin_.get(), 'a');
    lin_->LoadObjects(path);
    QCOMPARE(Linear().CommonSize(), 2);
    QCOMPARE(Button("xSize")->text(), QStringLiteral("&Size: 2"));
    QCOMPARE(LineText(), QString());
    // The file holds a limited number of decimal digits, so the value read back is compared as
    // double and not as the long double that was saved.
    QCOMPARE(static_cast<double>(Linear().Vector(LinObject::V).Get(1)), 1.0 / 3);

    // Objects of size 20 are refused; the objects stay as they were.
    QFile bad(path);
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("20\n20\n");
    // Closing flushes the bytes to disk before LoadObjects() opens the same path.
    bad.close();
    const QString shown = ErrorShownBy(p_->dialogs.errBox, [&] { lin_->LoadObjects(path); });
    QCOMPARE(shown, QStringLiteral("Matrix/vector size mismatch"));
    QCOMPARE(Linear().CommonSize(), 2);
    QCOMPARE(static_cast<double>(Linear().Vector(LinObject::V).Get(1)), 1.0 / 3);

    // A file that cannot be written is reported.
    const QString unwritable = folder.filePath(QStringLiteral("missing/objects.pli"));
    QCOMPARE(ErrorShownBy(p_->dialogs.errBox, [&] { lin_->SaveObjects(unwritable); }),
             QStringLiteral("Write error, file not saved"));
  }

  void TheFileDialogsStartInTheDocumentsFolder() {
    // A documents folder that does not exist is no place to start: the home folder is.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const bool usable = !documents.isEmpty() && QFileInfo(documents).isDir();
    QCOMPARE(lin_->FileFolder(), usable ? documents : QDir::homePath());
  }

  void WithoutTheMenuBarThePanelHasNoTitleAndMovesByItsFrame() {
    emit p_->events.menuBarChanged(false);
    QVERIFY(lin_->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(lin_->findChild<TDragBar*>(QStringLiteral("xBevel"))->isEnabled());
    // In Qt, setWindowFlags() hides a window, so a panel that changes its frame has to be shown
    // again.
    QVERIFY(lin_->isVisible());
    emit p_->events.menuBarChanged(true);
    QVERIFY(!lin_->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!lin_->findChild<TDragBar*>(QStringLiteral("xBevel"))->isEnabled());
  }

  void ClearAllZeroesTheObjectsAndEmptiesTheOperation() {
    p_->panel.Settings().Warnings = false;
    Linear().SetAllSizes(4);
    Linear().Vector(LinObject::U).Set(4, 1);
    QTest::keyClick(lin_.get(), 'u');
    p_->panel.ResetAll();
    QCOMPARE(LineText(), QString());
    // Clearing zeroes the elements but keeps the chosen size, so 4 does not fall back to 3.
    QCOMPARE(Linear().CommonSize(), 4);
    QCOMPARE(Linear().Vector(LinObject::U).Get(4), 0.0L);
    // The matrix button is enabled in the empty state and not after a vector, so the operation
    // itself was reset and not just its text.
    QVERIFY(Button("xa")->isEnabled());
  }

  void ThePanelSoundsAndOpensItsHelpTopic() {
    HelpWindow help(QStringLiteral(":/help"));
    SoundBank sounds;
    QSignalSpy played(&sounds, &SoundBank::played);
    // init() showed the panel before the spy existed, so it is hidden and shown again to record
    // the sound.
    lin_->hide();
    lin_->ShowPanel();
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Show));
    Linear().Vector(LinObject::U).Set(1, 1);
    QTest::keyClick(lin_.get(), 'u');
    QTest::keyClick(lin_.get(), '=');
    QVERIFY(ChooseFromPopup(QStringLiteral("v")));
    // The key presses in between may sound as well, so the last signal is the one compared.
    QCOMPARE(played.last().at(0).toInt(), static_cast<int>(Sound::Done));
    QCOMPARE(Linear().Vector(LinObject::V).Get(1), 1.0L);
    QTest::keyClick(lin_.get(), Qt::Key_F1);
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Linear_Algebra"));
    QVERIFY(help.HasTopic(QStringLiteral("Linear_Algebra")));
    QVERIFY(help.HasTopic(QStringLiteral("Vector_And_Matrix_Editor")));
  }

  void ALoadOfTheStatusFileEmptiesTheOperation() {
    QTest::keyClick(lin_.get(), 'a');
    // The size is changed behind the panel's back; the button text and the line follow only when
    // objectsLoaded is emitted.
    Linear().SetAllSizes(6);
    emit p_->events.objectsLoaded();
    QCOMPARE(LineText(), QString());
    QCOMPARE(Button("xSize")->text(), QStringLiteral("&Size: 6"));
  }

 private:
  LinearAlgebra& Linear() { return p_->session.Engines().Linear(); }
  QToolButton* Button(const QString& name) const { return lin_->findChild<QToolButton*>(name); }
  // QVERIFY2 returns from this helper alone, so after a missing button the failure is recorded and
  // the calling test runs on. A click on a disabled button does nothing.
  void Click(const char* name) {
    QToolButton* button = Button(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    button->click();
  }
  QString LineText() const { return lin_->OperationLine()->text(); }
  QColor LineColour() const { return lin_->OperationLine()->palette().color(QPalette::WindowText); }

  FontRegistry fonts_;
  // Members are destroyed in reverse order, so the panel goes before the fixture even when
  // cleanup() has not run.
  std::unique_ptr<PanelFixture> p_;
  std::unique_ptr<TLinOps> lin_;
};

}  // namespace pentro

// QTEST_MAIN creates the QApplication before the test object, so the font registry member is
// constructed with an application in place.
QTEST_MAIN(pentro::LinOpsTest)
#include "LinOpsTest.moc"
