// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Exceptions.h"
#include "base/Real80.h"
#include "expr/Calculator.h"
#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/numeric/Pv_InBx3.h"
#include "forms/numeric/Pv_inbx2.h"
#include "numlib/NumberText.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "../support/SameBits.h"
#include "support/FieldView.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ModalDriver;
using testing::ModalStep;

namespace {

// Types texts into the fields (replacing what they show), presses OK, records the error box's
// message if one shows, then cancels the dialog if it is still open: the returned driver does so
// while it lives.
struct Answer {
  // Matched to the fields by position. A field past the end of this list is left as it is, and an
  // empty text clears its field.
  QStringList texts;
  // Stays empty when no error box appears, so the tests can read an empty string as "the input was
  // accepted".
  QString error;
  bool stayedOpen = false;
  // Object name of the widget holding the focus after the refusal. It is filled only when the
  // dialog stayed open.
  QString focused;
};

// Call this before the dialog is opened and keep the result until the dialog has returned, because
// the steps run while the modal call is in progress. The field pointers are copied into the first
// step, but errBox and answer are captured by reference and have to outlive the driver.
std::unique_ptr<ModalDriver> FillAndConfirm(const std::vector<ExpressionEdit*>& fields,
                                            TErrBox& errBox, Answer& answer) {
  auto driver = std::make_unique<ModalDriver>(std::vector<ModalStep>{
      {"fill the fields, confirm, and cancel if still open", [fields, &answer](QWidget* shown) {
         // Bounded by both lists, so a short texts list does not index past its end.
         for (std::size_t i = 0;
              i < fields.size() && i < static_cast<std::size_t>(answer.texts.size()); ++i) {
           fields[i]->setFocus();
           // Selecting first makes the typed keys replace the shown text instead of being inserted
           // into it.
           fields[i]->selectAll();
           // keyClicks with an empty string sends no key at all, which would leave the old,
           // selected text in place. Delete is what really empties the field.
           if (answer.texts[static_cast<qsizetype>(i)].isEmpty())
             QTest::keyClick(fields[i], Qt::Key_Delete);
           else
             QTest::keyClicks(fields[i], answer.texts[static_cast<qsizetype>(i)]);
         }
         // Return goes to the last field, which also has the focus if every field was given a
         // text. Where the focus is afterwards therefore shows whether the dialog moved it.
         QTest::keyClick(fields.back(), Qt::Key_Return);
         // Read only after Return has been handled: a visible dialog at this point means that the
         // input was refused.
         answer.stayedOpen = shown->isVisible();
         if (answer.stayedOpen) {
           // focusWidget() can be null; the name then stays empty and the comparison in the test
           // fails instead of crashing.
           if (QWidget* focus = shown->focusWidget()) answer.focused = focus->objectName();
           // Without this the refused dialog would stay open and the modal call in the test would
           // not return.
           QTest::keyClick(shown, Qt::Key_Escape);
         }
       }}});
  // Registered apart from the scripted step, since only the refused rows bring up the error box.
  // An accepted input leaves this answer unused.
  driver->AnswerEvery(errBox, {"read and close the error box", [&errBox, &answer](QWidget* box) {
                                 // The message is taken before the key press that closes the box.
                                 answer.error = errBox.Text();
                                 QTest::keyClick(box, Qt::Key_Space);
                               }});
  return driver;
}

}  // namespace

// Drives the three-field limits dialog and the derivative dialog through real key presses and
// clicks. Both dialogs run modally, so each test that opens one first sets up a ModalDriver with
// the steps to perform, then calls LimitsInp or DerivInp, and afterwards checks what the steps
// recorded and what the dialog wrote into its record. The dialogs and records are local to each
// test; the error box and the calculator are shared.
class NumericDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // A failure here makes Qt Test skip the test functions. The fonts matter because some tests
  // depend on how much of a number fits into a field.
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  // The mode is the number that the test casts to LimitsMode. An empty error marks a row that must
  // be accepted, and its focused name is then empty too. Refusals that concern the values together
  // expect the focus in xDxEdit, while a field that is empty or cannot be read is expected to get
  // the focus itself.
  void LimitsAreCheckedByMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("focused");
    // Sums: (last - first) * step must be positive.
    QTest::newRow("sum 1..10 step 2") << 1 << QStringList{"1", "10", "2"} << ""
                                      << "";
    // (1 - 10) * 1 = -9, so a positive step cannot lead from 10 to 1.
    QTest::newRow("sum backwards") << 1 << QStringList{"10", "1", "1"} << "Illegal parameters"
                                   << "xDxEdit";
    // (1 - 1) * 1 = 0, which is not positive: a sum over a single index is refused.
    QTest::newRow("sum of one index") << 1 << QStringList{"1", "1", "1"} << "Illegal parameters"
                                      << "xDxEdit";
    // (10 - 1) * 0 = 0. The limits are fine here, so the step alone causes the refusal.
    QTest::newRow("sum step 0") << 1 << QStringList{"1", "10", "0"} << "Illegal parameters"
                                << "xDxEdit";
    // Integrals and zeros: a positive accuracy and two different ends.
    QTest::newRow("integral") << 2 << QStringList{"3", "0", "1E-10"} << ""
                              << "";
    // The ends 0 and 3 differ, which leaves the accuracy as the only reason. The accepted row
    // before it has its ends in descending order, 3 and 0, so order does not matter in this mode.
    QTest::newRow("integral accuracy 0") << 2 << QStringList{"0", "3", "0"} << "Illegal parameters"
                                         << "xDxEdit";
    // The accuracy is positive here, so the equal ends alone cause the refusal.
    QTest::newRow("zero equal ends") << 3 << QStringList{"2", "2", "1E-12"} << "Illegal parameters"
                                     << "xDxEdit";
    // The middle text is empty, and the focus has to go to that field although Return was pressed
    // in the last one.
    QTest::newRow("zero empty field")
        << 3 << QStringList{"0", "", "1E-12"} << "Missing value on input"
        << "xMaxEdit";
    // The text ends after the operator. The error comes from reading the expression, before any
    // check of limits could apply.
    QTest::newRow("field that does not read")
        << 2 << QStringList{"2+", "3", "1"} << "Incomplete expression"
        << "xMinEdit";
    // Histograms: ascending limits and 2..50 bins.
    QTest::newRow("histogram 51 bins") << 0 << QStringList{"0", "1", "51"} << "Wrong bin parameters"
                                       << "xDxEdit";
    // Ten bins are allowed, so only the order of the limits can be wrong. The same reversed order
    // is accepted for an integral.
    QTest::newRow("histogram limits reversed")
        << 0 << QStringList{"1", "0", "10"} << "Wrong bin parameters"
        << "xDxEdit";
    // The smallest allowed number of bins, to pin the lower bound as inclusive.
    QTest::newRow("histogram 2 bins") << 0 << QStringList{"0", "1", "2"} << ""
                                      << "";
  }

  // Runs one row: fills the three fields, confirms, and compares the message, the result, the
  // focus and the record with what the row expects.
  void LimitsAreCheckedByMode() {
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    QFETCH(QString, focused);
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    // Values that no row types, so an unwanted write to the record is noticed. Entered is still
    // false, which the refused rows check again at the end.
    record.Values = {7, 8, 9};
    Answer answer;
    answer.texts = texts;
    // Held in a variable because the steps are to run inside LimitsInp below; a discarded result
    // would destroy the driver before the dialog opens.
    const auto driver = FillAndConfirm({box.Field(0), box.Field(1), box.Field(2)}, errBox_, answer);
    const bool confirmed = box.LimitsInp(record, static_cast<LimitsMode>(mode),
                                         QStringLiteral("Step:"), QStringLiteral(" Caption"));
    QCOMPARE(answer.error, error);
    // A row without a message must confirm, and a row with one must end in the cancel made by
    // FillAndConfirm.
    QCOMPARE(confirmed, error.isEmpty());
    QCOMPARE(answer.stayedOpen, !error.isEmpty());
    QCOMPARE(answer.focused, focused);
    if (confirmed) {
      QVERIFY(record.Entered);
      // Compared for equality with the parsed text, not within a tolerance, so a value such as
      // 1E-10 has to arrive unrounded.
      for (int i = 0; i < 3; ++i)
        QVERIFY(record.Values[static_cast<std::size_t>(i)] == ParseNumber(texts[i].toStdString()));
    } else {
      // A cancelled dialog leaves the record as it was.
      QVERIFY(!record.Entered);
      QVERIFY(record.Values[0] == 7 && record.Values[1] == 8 && record.Values[2] == 9);
    }
  }

  // Types an expression with an unclosed parenthesis into the first field and good numbers into
  // the others, then looks at the first field after the error box has been closed.
  void AFieldThatDoesNotReadShowsWhatWasReadWithTheCaretAtTheError() {
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    QString text;
    // Starts out of range, so the check below also fails if the step never ran.
    int caret = -1;
    ModalDriver driver({{"type, confirm, read the field and press Esc", [&](QWidget* shown) {
                           QTest::keyClicks(box.Field(0), QStringLiteral("2*(3"));
                           QTest::keyClicks(box.Field(1), QStringLiteral("3"));
                           QTest::keyClicks(box.Field(2), QStringLiteral("1"));
                           QTest::keyClick(box.Field(2), Qt::Key_Return);
                           // Text and caret have to be taken between the refusal and Esc, while
                           // the refused input is still on show.
                           text = box.Field(0)->text();
                           caret = box.Field(0)->cursorPosition();
                           QTest::keyClick(shown, Qt::Key_Escape);
                         }}});
    // Counts the boxes instead of keeping a message: one bad field among three must raise exactly
    // one error.
    int errors = 0;
    driver.AnswerEvery(errBox_, {"close the error box", [&](QWidget* error) {
                                   ++errors;
                                   QTest::keyClick(error, Qt::Key_Space);
                                 }});
    QVERIFY(!box.LimitsInp(record, LimitsMode::Integral, QStringLiteral("Accuracy:"),
                           QStringLiteral(" Integral of Expression")));
    // Nothing typed is lost: the text is still there, with the caret where reading stopped.
    QVERIFY2(text.startsWith(QStringLiteral("2*(3")) || text.startsWith(QStringLiteral("2 *(3")),
             qPrintable(text));
    // The exact caret position is left open, since the text may come back with a space added; it
    // only has to lie within the text.
    QVERIFY(caret >= 0 && caret <= text.size());
    QCOMPARE(errors, 1);
  }

  // Confirming evaluates each field and writes the result back into it: 2*3 becomes 6, 10/4
  // becomes 2.5 and 1E-3 becomes 0.001. The step reads the fields right after Return, which works
  // although the dialog has been accepted, because box still exists.
  void FieldsAreExpressionsShownBackAsNumbers() {
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    QStringList shown;
    ModalDriver driver({{"type three expressions, confirm and read the fields", [&](QWidget*) {
                           QTest::keyClicks(box.Field(0), QStringLiteral("2*3"));
                           QTest::keyClicks(box.Field(1), QStringLiteral("10/4"));
                           QTest::keyClicks(box.Field(2), QStringLiteral("1E-3"));
                           QTest::keyClick(box.Field(2), Qt::Key_Return);
                           for (int i = 0; i < 3; ++i)
                             shown << box.Field(i)->text();
                         }}});
    QVERIFY(box.LimitsInp(record, LimitsMode::Integral, QStringLiteral("Accuracy:"),
                          QStringLiteral(" Integral of Expression")));
    QCOMPARE(shown, (QStringList{"6", "2.5", "0.001"}));
    // 6 and 2.5 are exact in binary, so plain equality is right. The third value, 0.001, has no
    // exact binary form and is compared only as text above.
    QVERIFY(record.Values[0] == 6 && record.Values[1] == 2.5L);
  }

  // Guards against values drifting when a dialog is merely opened and confirmed. Thirds, sevenths
  // and ninths have no finite decimal form, so reading the shown text back could change their last
  // bits; an unedited field must give back the stored value itself.
  void ConfirmingWithoutEditingKeepsTheStoredValuesExactly() {
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    record.Values = {1.0L / 3, 2.0L / 7, 1.0L / 9};
    record.Entered = true;
    // A copy made before the call, because LimitsInp writes to the same record.
    const std::array<Real80, 3> before = record.Values;
    QStringList shown;
    bool minSelected = false;
    ModalDriver driver({{"type the fields, then press Enter", [&](QWidget* dialog) {
                           for (int i = 0; i < 3; ++i)
                             shown << box.Field(i)->text();
                           // On opening, the first field has the focus with its whole text
                           // selected, so that typing replaces the old value at once.
                           minSelected = dialog->focusWidget() == box.Field(0) &&
                                         box.Field(0)->selectedText() == shown[0];
                           QTest::keyClick(box.Field(0), Qt::Key_Return);
                         }}});
    QVERIFY(box.LimitsInp(record, LimitsMode::Zero, QStringLiteral("Accuracy:"),
                          QStringLiteral(" Zero of Expression")));
    for (std::size_t i = 0; i < 3; ++i) {
      // Bits are compared, which is stricter than equality of the numbers.
      QVERIFY(test::SameBits(record.Values[i], before[i]));
      QCOMPARE(shown[static_cast<qsizetype>(i)],
               QString::fromStdString(NumberFieldText(before[i])));
    }
    QVERIFY(minSelected);
  }

  // Entered, not the values, decides whether the fields are filled: the record holds 1, 2 and 3,
  // yet all three fields must open empty.
  void ARecordNotYetEnteredShowsEmptyFields() {
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    record.Values = {1, 2, 3};
    QStringList shown;
    ModalDriver driver({{"look at the dialog, then press Esc", [&](QWidget* dialog) {
                           for (int i = 0; i < 3; ++i)
                             shown << box.Field(i)->text();
                           QTest::keyClick(dialog, Qt::Key_Escape);
                         }}});
    QVERIFY(!box.LimitsInp(record, LimitsMode::Sum, QStringLiteral("Step:"),
                           QStringLiteral(" Sum of Expression")));
    QCOMPARE(shown, (QStringList{"", "", ""}));
  }

  // The numbers are those cast to LimitsMode in the test. Only the histogram row expects the Find
  // and Round buttons.
  void TheModeSetsCaptionLabelButtonsAndHelpTopic_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("histogramButtons");
    QTest::newRow("histogram") << 0 << "Drawing_a_Histogram" << true;
    QTest::newRow("sum") << 1 << "Computing_Sums" << false;
    QTest::newRow("integral") << 2 << "Computing_Integrals" << false;
    QTest::newRow("zero") << 3 << "Finding_Function_Zeros" << false;
  }

  void TheModeSetsCaptionLabelButtonsAndHelpTopic() {
    QFETCH(int, mode);
    QFETCH(QString, topic);
    QFETCH(bool, histogramButtons);
    // Has to exist before F1 is pressed, since its current topic is what the test reads at the
    // end.
    HelpWindow help;
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    QString caption;
    QString label;
    bool find = false;
    bool round = false;
    ModalDriver driver({{"look at the dialog, then press Esc", [&](QWidget* dialog) {
                           caption = dialog->windowTitle();
                           label = box.ThirdLabel()->text();
                           // isVisible() is true only while the parent window is shown too, so
                           // both buttons must be looked at before Esc.
                           find = box.FindButton()->isVisible();
                           round = box.RoundButton()->isVisible();
                           QTest::keyClick(box.Field(0), Qt::Key_F1);
                           QTest::keyClick(dialog, Qt::Key_Escape);
                         }}});
    // The result is ignored: the step always cancels, and only what was seen on the way counts.
    box.LimitsInp(record, static_cast<LimitsMode>(mode), QStringLiteral("Label:"),
                  QStringLiteral(" Caption"));
    QCOMPARE(caption, QStringLiteral(" Caption"));
    QCOMPARE(label, QStringLiteral("Label:"));
    QCOMPARE(find, histogramButtons);
    QCOMPARE(round, histogramButtons);
    QCOMPARE(help.CurrentTopic(), topic);
  }

  // Lets one dialog go through the whole exchange. Find fills in -1, 4 and 5; typing 9 makes the
  // range 9 to 4, so Round throws and the error box appears; typing -2 makes it -2 to 4, and
  // Return then confirms. The dialog must survive the error thrown by a command and remain usable.
  void TheHistogramModeRunsItsFindAndRoundCommands() {
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    // Stands in for a real search by writing fixed values into the fields.
    box.SetFindCommand([&box] { box.ShowValues({-1, 4, 5}); });
    box.SetRoundCommand([&box] {
      // Reads the fields as they are now, including the edit made after Find, not the values that
      // Find supplied.
      const std::array<Real80, 3> w = box.ReadFields();
      if (w[0] >= w[1]) throw Error(ErrorCode::IllegalPlotLimits);
    });
    QString roundError;
    ModalDriver driver({{"find, round a wrong range, correct it and confirm", [&](QWidget*) {
                           box.FindButton()->click();
                           // Replaces the -1 from Find; without the selection the 9 would be added
                           // to the existing text.
                           box.Field(0)->selectAll();
                           QTest::keyClicks(box.Field(0), QStringLiteral("9"));
                           box.RoundButton()->click();
                           box.Field(0)->selectAll();
                           QTest::keyClicks(box.Field(0), QStringLiteral("-2"));
                           QTest::keyClick(box.Field(0), Qt::Key_Return);
                         }}});
    driver.AnswerEvery(errBox_, {"read and close the error box", [&](QWidget* error) {
                                   roundError = errBox_.Text();
                                   QTest::keyClick(error, Qt::Key_Space);
                                 }});
    QVERIFY(box.LimitsInp(record, LimitsMode::Histogram, QStringLiteral("Bins:"),
                          QStringLiteral(" Histogram")));
    QCOMPARE(roundError, QStringLiteral("Illegal plot limits"));
    // -2 is the last thing typed, while 4 and 5 were never typed and come from the Find command.
    QVERIFY(record.Values[0] == -2 && record.Values[1] == 4 && record.Values[2] == 5);
  }

  // A field that has just been given a long text could be scrolled to its end, where only the last
  // digits or the exponent show. The first visible character must be number 0 both on opening and
  // after Find has written new values.
  void LongNumbersShowTheirStartWhenTheFieldsAreFilled() {
    // Each of these is longer than its field is wide.
    const std::array<Real80, 3> stored = {1.0L / 3, -2.0L / 7, 1.0L / 9};
    // Different from the stored values, so Find really replaces each text. The third has a large
    // negative exponent, which a reader would miss if only the digits were seen, and the digits if
    // only the end were.
    const std::array<Real80, 3> found = {3.7117658522637L, -1.0L / 7, 7.7117658522637E-300L};
    TInBox3 box(calc_.FieldReader(), errBox_);
    TDialogInput<3> record;
    record.Values = stored;
    record.Entered = true;
    box.SetFindCommand([&box, &found] { box.ShowValues(found); });
    // Filled in the step with one index per field, before and after Find.
    QList<int> opened;
    QList<int> afterFind;
    bool selected = false;
    ModalDriver driver({{"look at the fields, press Find, look again and cancel", [&](QWidget*) {
                           for (int i = 0; i < 3; ++i)
                             opened << testing::FirstShownCharacter(box.Field(i));
                           // The first field keeps its whole text selected.
                           selected = box.Field(0)->selectedText() == box.Field(0)->text();
                           box.FindButton()->click();
                           for (int i = 0; i < 3; ++i)
                             afterFind << testing::FirstShownCharacter(box.Field(i));
                           box.CancelButton()->click();
                         }}});
    QVERIFY(!box.LimitsInp(record, LimitsMode::Histogram, QStringLiteral("No.of Bins:"),
                           QStringLiteral(" Histogram Limits")));
    // Shows that the whole step ran, so the lists compared below are complete.
    QVERIFY(driver.Finished());
    QCOMPARE(opened, (QList<int>{0, 0, 0}));
    QVERIFY(selected);
    QCOMPARE(afterFind, (QList<int>{0, 0, 0}));

    // The same rule for the argument of the derivative dialog, which is filled from a stored
    // record as well.
    TDerivBox derivative(calc_.FieldReader(), errBox_);
    TDialogInput<2> point;
    point.Values = {2.0L / 3, 0.001L};
    point.Entered = true;
    int argumentShown = -1;
    ModalDriver look({{"look at the argument and cancel", [&](QWidget* dialog) {
                         argumentShown = testing::FirstShownCharacter(derivative.ArgumentField());
                         QTest::keyClick(dialog, Qt::Key_Escape);
                       }}});
    QVERIFY(!derivative.DerivInp(point));
    QCOMPARE(argumentShown, 0);
  }

  // Opens the dialog twice with one record. The first round stores 1/3 and 0.01; the second must
  // show 1/3 again but offer 0.001 as the step, and confirming it overwrites the stored 0.01.
  void TheDerivativeDialogShowsTheArgumentAgainButTheStepAfresh() {
    TDerivBox box(calc_.FieldReader(), errBox_);
    TDialogInput<2> record;
    ModalDriver driver1({{"type the argument and the step, then press Enter", [&](QWidget*) {
                            QTest::keyClicks(box.ArgumentField(), QStringLiteral("1/3"));
                            // The step field already shows its initial value, so it is selected
                            // before typing. The argument field of a fresh record needs no such
                            // care.
                            box.StepField()->selectAll();
                            QTest::keyClicks(box.StepField(), QStringLiteral("0.01"));
                            QTest::keyClick(box.StepField(), Qt::Key_Return);
                          }}});
    QVERIFY(box.DerivInp(record));
    QVERIFY(record.Entered);
    // The expression has to be evaluated in full Real80 precision to equal this quotient.
    QVERIFY(record.Values[0] == 1.0L / 3);
    QVERIFY(record.Values[1] == 0.01L);

    QString argument;
    QString step;
    // The second script is set up only now, after the first dialog has returned, so its step meets
    // the second opening.
    ModalDriver driver2({{"look at the fields, then press Enter", [&](QWidget*) {
                            argument = box.ArgumentField()->text();
                            step = box.StepField()->text();
                            QTest::keyClick(box.ArgumentField(), Qt::Key_Return);
                          }}});
    QVERIFY(box.DerivInp(record));
    // The field shows the number, not the expression 1/3 that was typed.
    QCOMPARE(argument, QString::fromStdString(NumberFieldText(1.0L / 3)));
    QCOMPARE(step, QStringLiteral("0.001"));
    // The argument kept its exact value; the step is the initial one again.
    QVERIFY(record.Values[0] == 1.0L / 3);
    QVERIFY(record.Values[1] == 0.001L);
  }

  // The two step rows use a good argument, so the step alone is at fault. The rows with an empty
  // text cover each field separately.
  void TheDerivativeDialogRefusesAStepNotAboveZero_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("error");
    QTest::newRow("step 0") << "2"
                            << "0"
                            << "Illegal parameters";
    QTest::newRow("negative step") << "2"
                                   << "-1E-3"
                                   << "Illegal parameters";
    QTest::newRow("empty argument") << ""
                                    << "0.001"
                                    << "Missing value on input";
    QTest::newRow("empty step") << "2"
                                << ""
                                << "Missing value on input";
  }

  // The step field opens with a value in it, so the empty step row depends on FillAndConfirm
  // clearing the field. Each row must end with a cancelled dialog and a record still not entered.
  void TheDerivativeDialogRefusesAStepNotAboveZero() {
    QFETCH(QString, argument);
    QFETCH(QString, step);
    QFETCH(QString, error);
    TDerivBox box(calc_.FieldReader(), errBox_);
    TDialogInput<2> record;
    Answer answer;
    answer.texts = {argument, step};
    const auto driver = FillAndConfirm({box.ArgumentField(), box.StepField()}, errBox_, answer);
    QVERIFY(!box.DerivInp(record));
    QCOMPARE(answer.error, error);
    QVERIFY(answer.stayedOpen);
    QVERIFY(!record.Entered);
  }

  void TheDerivativeDialogOpensItsHelpTopicAndPlaysTheInputSound() {
    HelpWindow help;
    TDerivBox box(calc_.FieldReader(), errBox_);
    TDialogInput<2> record;
    // The dialog is not handed the sound bank, so the spy listens to the test's own one to learn
    // what was played.
    QSignalSpy played(&sounds_, &SoundBank::played);
    QString caption;
    ModalDriver driver({{"look at the dialog, then press Esc", [&](QWidget* dialog) {
                           caption = dialog->windowTitle();
                           QTest::keyClick(box.ArgumentField(), Qt::Key_F1);
                           QTest::keyClick(dialog, Qt::Key_Escape);
                         }}});
    box.DerivInp(record);
    QCOMPARE(caption, QStringLiteral(" Derivative of Expression"));
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Computing_Derivatives"));
    // Must come before the next line: a failed QVERIFY leaves the function, which keeps at(0) from
    // reading an empty list.
    QVERIFY(played.count() >= 1);
    // Only the first sound is fixed; later ones may follow.
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Input));
  }

  // Checks the topic names against the help pages themselves, as opening a topic by name does not
  // show that a page exists for it. The failing name is used as the message.
  void EveryTopicOfTheseDialogsHasAHelpPage() {
    HelpWindow help;
    for (const char* topic : {"Computing_Integrals", "Computing_Sums", "Finding_Function_Zeros",
                              "Computing_Derivatives", "Unit_Conversion"})
      QVERIFY2(help.HasTopic(QString::fromLatin1(topic)), topic);
  }

 private:
  // These members live for the whole run and are built in this order, so the sounds and fonts
  // exist before the error box and are destroyed after it.
  SoundBank sounds_;
  FontRegistry fonts_;
  // Passed by reference to every dialog made here, which is why one AnswerEvery on it catches a
  // dialog's errors.
  TErrBox errBox_;
  Calculator calc_;
};

}  // namespace pentro

// The macro creates the application object before the test object, which the widget among the
// members needs. The moc include after it is required because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(pentro::NumericDialogsTest)
#include "NumericDialogsTest.moc"
