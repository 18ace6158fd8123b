// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/numeric/NumericButtons.h"
#include "forms/numeric/Pv_InBx3.h"
#include "forms/numeric/Pv_inbx2.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"
#include "support/PressWhenBusy.h"

#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace pentro {

using testing::ModalDriver;
using testing::ModalStep;
using testing::PanelFixture;
using testing::PressWhenBusy;
using testing::ScriptedQuestions;

namespace {

// The panel with the numeric buttons installed as the program installs them.
struct NumericPanel {
  // The order of these fields matters: the boxes are built from the fixture's session and dialogs,
  // and the buttons from both boxes. Moving one up would pass on an object that is not built yet.
  PanelFixture fixture{PanelLayout::Advanced};
  TInBox3 limitsBox{fixture.session.Calc().FieldReader(), fixture.dialogs.errBox};
  TDerivBox derivBox{fixture.session.Calc().FieldReader(), fixture.dialogs.errBox};
  TNumericButtons buttons{fixture.session, fixture.dialogs, fixture.panel, limitsBox, derivBox};

  NumericPanel() {
    // The commands keep a pointer to this object, so a NumericPanel must stay where it was built.
    // The capture op = op makes a plain variable of the structured binding, which C++17 does not
    // let a lambda capture directly.
    for (const auto& [button, op] : {std::pair{PanelOperation::Integ, NumericOperation::Integral},
                                     std::pair{PanelOperation::Deriv, NumericOperation::Derivative},
                                     std::pair{PanelOperation::Sum, NumericOperation::Sum},
                                     std::pair{PanelOperation::Zero, NumericOperation::Zero}})
      fixture.panel.SetOperationCommand(button, [this, op = op] { buttons.xNumericClick(op); });
  }

  // The fields of the dialog of an operation.
  std::vector<ExpressionEdit*> Fields(int op) {
    // The derivative has a dialog of its own with two fields; the other operations share the
    // limits box with its three.
    if (op == static_cast<int>(NumericOperation::Derivative))
      return {derivBox.ArgumentField(), derivBox.StepField()};
    return {limitsBox.Field(0), limitsBox.Field(1), limitsBox.Field(2)};
  }

  // A step that types texts into the dialog's fields and confirms it.
  ModalStep Confirm(int op, const QStringList& texts) {
    // The step is run later, from inside the dialog's event loop, when the arguments of this call
    // may be gone; op and texts are therefore captured by value. The joined texts tell the steps
    // apart by name.
    return {"type " + texts.join(QLatin1Char(' ')).toStdString() + " and confirm",
            [this, op, texts](QWidget*) {
              const std::vector<ExpressionEdit*> fields = Fields(op);
              // Stops at the shorter of the two lists: a derivative given only "2" fills the
              // argument and leaves the step field as the dialog shows it.
              for (std::size_t i = 0;
                   i < fields.size() && i < static_cast<std::size_t>(texts.size()); ++i) {
                // Selecting first lets the typed text replace what the field already holds instead
                // of being added to it.
                fields[i]->selectAll();
                QTest::keyClicks(fields[i], texts[static_cast<qsizetype>(i)]);
              }
              // Return in the first field confirms the whole dialog, so it comes after all texts
              // are typed.
              QTest::keyClick(fields.front(), Qt::Key_Return);
            }};
  }

  // Computes text into t, so that a later failure can be seen to leave it.
  void ComputeFirst(const QString& text) {
    fixture.Line()->setText(text);
    fixture.Key(Qt::Key_Return);
  }

  Real80 T() const { return fixture.session.Calc().State().Value(tok::kT); }
};

}  // namespace

// Each test that runs an operation builds a fresh NumericPanel, so t, the result and the dialog
// records never carry over. The pattern is the same throughout: set the line, create the driver
// with its steps, click the button, then check what was stored.
class NumericButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests; if it fails, Qt Test runs none of them.
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void TheOperationsComputeTheLineAsAFunctionOfTIntoT_data() {
    // The column types must match the QFETCH types in the test. The op numbers are those of the
    // panel's buttons: 1 integral, 2 derivative, 3 sum, 4 zero.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Romberg is exact for polynomials up to degree 3.
    QTest::newRow("integral of t*t")
        << "t*t" << 1 << QStringList{"0", "3", "1E-10"} << 9.0 << 1e-15;
    QTest::newRow("integral backwards")
        << "t*t" << 1 << QStringList{"3", "0", "1E-10"} << -9.0 << 1e-15;
    // A tolerance of 0 marks an exact result, for which the test also compares the text shown on
    // the panel.
    QTest::newRow("sum of ten terms") << "t" << 3 << QStringList{"1", "10", "1"} << 55.0 << 0.0;
    // The terms are 1 + 3 + 5 + 7 + 9 = 25; the next would be 11, beyond the limit of 10.
    QTest::newRow("sum with step 2") << "t" << 3 << QStringList{"1", "10", "2"} << 25.0 << 0.0;
    // sqrt(2) = 1.41421356237309504880 (mpmath, 21 digits).
    QTest::newRow("zero of t*t-2")
        << "t*t-2" << 4 << QStringList{"0", "2", "1E-12"} << 1.41421356237309504880 << 1e-11;
    // The derivative of t*t*t is 3*t*t, which is 12 at t = 2.
    QTest::newRow("derivative of a cubic") << "t*t*t" << 2 << QStringList{"2"} << 12.0 << 1e-12;
    QTest::newRow("derivative of a line") << "3*t+1" << 2 << QStringList{"-5"} << 3.0 << 1e-14;
    // Fields are expressions: pi/2 for the upper limit; the integral of sin is 1.
    QTest::newRow("fields as expressions")
        << "sin t" << 1 << QStringList{"0", "~/2", "1E-14"} << 1.0 << 1e-13;
  }

  void TheOperationsComputeTheLineAsAFunctionOfTIntoT() {
    QFETCH(QString, line);
    QFETCH(int, op);
    QFETCH(QStringList, texts);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    NumericPanel p;
    p.fixture.Line()->setText(line);
    // The driver must exist before the click: the click returns only after the modal dialog has
    // closed, and the step is what closes it.
    ModalDriver driver({p.Confirm(op, texts)});
    p.fixture.panel.OperationButton(op)->click();
    QVERIFY(driver.Finished());
    // The message gives 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(std::fabs(static_cast<double>(p.T()) - expected) <= tolerance,
             qPrintable(QString::number(static_cast<double>(p.T()), 'g', 17)));
    QCOMPARE(p.fixture.session.Calc().State().lastStored, tok::kT);
    // Exact results are whole numbers here, so the panel's text can be predicted, such as "55".
    if (tolerance == 0) QCOMPARE(p.fixture.panel.ResultText(), QString::number(expected));
    // The button is highlighted, the line flashes and the busy indicator is gone.
    QCOMPARE(p.fixture.panel.Operation(), op);
    QCOMPARE(p.fixture.LineColour(), QColor(0, 255, 0));
    QVERIFY(!p.fixture.dialogs.busyBee.Busy());
    QVERIFY(p.fixture.panel.isEnabled());
  }

  void FailuresShowTheirMessageAndStoreNothing_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    // At the limits the function is 2 and 7; the product 14 is positive, so no zero is bracketed.
    QTest::newRow("no sign change")
        << "t*t-2" << 4 << QStringList{"2", "3", "1E-12"} << "F(x1)*F(x2) > 0";
    // ln t at 0.0005 is defined, but the first step reaches below 0.
    QTest::newRow("f undefined beside the argument")
        << "ln t" << 2 << QStringList{"0.0005"} << "Arithmetic error in \"ln\"";
    // The interval takes in negative t, where sqr gives its error.
    QTest::newRow("f undefined within the limits")
        << "sqr t" << 1 << QStringList{"-1", "1", "1E-10"} << "Arithmetic error in \"sqr\"";
  }

  void FailuresShowTheirMessageAndStoreNothing() {
    QFETCH(QString, line);
    QFETCH(int, op);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    NumericPanel p;
    // Puts 7 into t and on the panel, so that the checks at the end can tell a kept value from one
    // that was overwritten.
    p.ComputeFirst(QStringLiteral("7"));
    p.fixture.Line()->setText(line);
    QString shown;
    // Two windows come up during one click: first the dialog, then the error box. Its text is read
    // before the key closes it.
    ModalDriver driver({p.Confirm(op, texts), {"read and close the error box", [&](QWidget* box) {
                                                 shown = p.fixture.dialogs.errBox.Text();
                                                 QTest::keyClick(box, Qt::Key_Space);
                                               }}});
    p.fixture.panel.OperationButton(op)->click();
    QVERIFY(driver.Finished());
    QCOMPARE(shown, error);
    QVERIFY(p.T() == 7);
    QCOMPARE(p.fixture.panel.ResultText(), QStringLiteral("7"));
    QVERIFY(!p.fixture.dialogs.busyBee.Busy());
    QVERIFY(p.fixture.panel.isEnabled());
  }

  void ALineThatDoesNotCompileEndsBeforeTheDialog() {
    NumericPanel p;
    p.fixture.Line()->setText(QStringLiteral("t+)"));
    const QString shown = testing::ErrorShownBy(
        p.fixture.dialogs.errBox, [&] { p.fixture.panel.OperationButton(1)->click(); });
    QVERIFY(!shown.isEmpty());
    // The dialog would be another window.
    QVERIFY(shown != QStringLiteral("(another window)"));
    // Nothing was computed on this fresh panel, so lastStored is still 0; a stored result would
    // have made it tok::kT.
    QCOMPARE(p.fixture.session.Calc().State().lastStored, 0);
  }

  void ACancelledDialogStoresNothingAndKeepsTheRecord() {
    NumericPanel p;
    p.ComputeFirst(QStringLiteral("7"));
    p.fixture.Line()->setText(QStringLiteral("t"));
    ModalDriver driver(
        {{"press Esc", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }}});
    p.fixture.panel.OperationButton(3)->click();
    QVERIFY(driver.Finished());
    QVERIFY(p.T() == 7);
    // No dialog was confirmed in this session before, so Entered can only be set here if Esc were
    // taken as a confirmation.
    QVERIFY(!p.fixture.session.Settings().SumInput.Entered);
  }

  void TheRecordsKeepTheConfirmedValuesAndShowThemAgain() {
    NumericPanel p;
    p.fixture.Line()->setText(QStringLiteral("t*t"));
    QStringList shownAgain;
    ModalDriver driver({p.Confirm(1, {"1/3", "2", "1E-12"}),
                        {"read the fields and press Esc", [&](QWidget* dialog) {
                           // The driver repeats a step whose window stays up, so the list starts
                           // empty on each call; otherwise a repeat would leave six texts instead
                           // of three.
                           shownAgain.clear();
                           for (int i = 0; i < 3; ++i)
                             shownAgain << p.limitsBox.Field(i)->text();
                           QTest::keyClick(dialog, Qt::Key_Escape);
                         }}});
    p.fixture.panel.OperationButton(1)->click();
    // The second click opens the same dialog again and takes the second step, which sees what the
    // first one confirmed.
    p.fixture.panel.OperationButton(1)->click();
    QVERIFY(driver.Finished());
    QCOMPARE(shownAgain.size(), 3);
    const TDialogInput<3>& record = p.fixture.session.Settings().IntegralInput;
    QVERIFY(record.Entered);
    // Compared without a tolerance: 1/3 must be kept as computed in long double, since a value
    // rounded to a narrower double would differ.
    QVERIFY(record.Values[0] == 1.0L / 3 && record.Values[1] == 2 && record.Values[2] == 1E-12L);
    // The field shows the number that was computed, not the expression "1/3" that was typed.
    QCOMPARE(shownAgain[0], QString::fromStdString(NumberFieldText(1.0L / 3)));
    QCOMPARE(shownAgain[1], QStringLiteral("2"));
  }

  void AnInterruptionEndsQuietlyAndStoresNothing() {
    NumericPanel p;
    p.ComputeFirst(QStringLiteral("7"));
    // A random integrand never settles, so the integral runs through all its levels.
    p.fixture.Line()->setText(QStringLiteral("ran 1"));
    TBusyBee& bee = p.fixture.dialogs.busyBee;
    // This and the scripted answer are set up before the click, because the click does not return
    // until the operation has ended.
    PressWhenBusy press(bee);
    ScriptedQuestions questions(p.fixture.dialogs.alertBox, {AlertAnswer::Yes});
    // After the dialog no window shows: an error box would fail the test.
    ModalDriver driver({p.Confirm(1, {"0", "1", "1E-30"})});
    p.fixture.panel.OperationButton(1)->click();
    QVERIFY(driver.Finished());
    QVERIFY(press.Pressed());
    // Exactly one question was asked, and its Yes ended the integral.
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(p.T() == 7);
    QCOMPARE(p.fixture.panel.ResultText(), QStringLiteral("7"));
    QVERIFY(!bee.Busy());
    QVERIFY(p.fixture.panel.isEnabled());
  }

  void TheKeyboardAloneRunsAnOperation() {
    NumericPanel p;
    p.fixture.Type(QStringLiteral("t*t"));
    // Alt+Right three times highlights Sum; Alt+Enter presses it.
    for (int i = 0; i < 3; ++i)
      p.fixture.Key(Qt::Key_Right, Qt::AltModifier);
    bool firstFocused = false;
    ModalDriver driver({{"type the limits with Tab between them", [&](QWidget* dialog) {
                           // Checked before any key is sent: typing relies on the dialog opening
                           // with the focus in its first field.
                           firstFocused = dialog->focusWidget() == p.limitsBox.Field(0);
                           QTest::keyClicks(dialog->focusWidget(), QStringLiteral("1"));
                           // Tab moves the focus, so focusWidget() is asked again for each key
                           // instead of being kept in a variable.
                           QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                           QTest::keyClicks(dialog->focusWidget(), QStringLiteral("3"));
                           QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                           QTest::keyClicks(dialog->focusWidget(), QStringLiteral("1"));
                           QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                         }}});
    p.fixture.Key(Qt::Key_Return, Qt::AltModifier);
    QVERIFY(driver.Finished());
    QVERIFY(firstFocused);
    // 1 + 4 + 9 = 14, which comes out only if the three fields received 1, 3 and 1 in that order.
    QCOMPARE(p.fixture.panel.ResultText(), QStringLiteral("14"));
  }

  void TheConstantsPopupMakesAConstantTheLastResult() {
    PanelFixture fixture;
    auto* menu = fixture.panel.findChild<QMenu*>(QStringLiteral("pConstMenu"));
    QVERIFY(menu != nullptr);
    const QList<QAction*> items = menu->actions();
    // A failed comparison leaves the function, so the index 8 below is never used on a shorter
    // menu.
    QCOMPARE(items.size(), 9);
    QCOMPARE(items[8]->text(), QStringLiteral("Speed of light [m/s]"));
    items[8]->trigger();
    // The Default format writes values beyond 1E6 with an exponent.
    QCOMPARE(fixture.panel.ResultText(), QStringLiteral("2.99792458E+08"));
    // The value is a whole number that the type holds exactly, so it is compared without a
    // tolerance, unlike the shortened text above.
    QVERIFY(fixture.session.Calc().State().Value(tok::kT) == 299792458);
    QCOMPARE(fixture.session.Calc().State().lastStored, tok::kT);
  }

 private:
  // Both live as long as the test object, which QTEST_MAIN creates after the application object,
  // so they are there for every test.
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

QTEST_MAIN(pentro::NumericButtonsTest)
#include "NumericButtonsTest.moc"
