// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/units/Pv_uconv.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace pentro {

using testing::PanelFixture;

namespace {

// The panel with "Co&nvert" installed as the program installs it.
struct ConvertPanel {
  // Must stay declared before the dialog, which is constructed from the fixture's session and
  // panel. Members are destroyed in reverse order, so the dialog also goes first.
  PanelFixture fixture;
  TConvPanel conv{fixture.session, fixture.panel};

  ConvertPanel() {
    // The command keeps a pointer to this object, so a ConvertPanel must stay where it was built
    // and not be copied or moved.
    fixture.panel.SetConvertCommand([this] { conv.xConvertClick(); });
  }

  // Computes text into variable c as the last result.
  void Result(const QString& text, int c = tok::kT) {
    // Goes through the input line as typed text, so the value is computed by the program's own
    // path instead of being written into the variable.
    fixture.Line()->setText(text);
    fixture.panel.ComputeIntoVariable(c);
  }

  // A step that chooses a category and two units by name and answers with key.
  testing::ModalStep Choose(const QString& category, const QString& from, const QString& to,
                            Qt::Key key = Qt::Key_Return) {
    // The arguments are captured by value because the action runs later, once the dialog is open.
    // The category must be set first, since changing it refills both unit lists. A name that is
    // not found gives index -1, which leaves that box without a selection.
    return {("convert " + from + " to " + to).toStdString(),
            [this, category, from, to, key](QWidget* dialog) {
              conv.CategoryBox()->setCurrentIndex(conv.CategoryBox()->findText(category));
              conv.FromBox()->setCurrentIndex(conv.FromBox()->findText(from));
              conv.ToBox()->setCurrentIndex(conv.ToBox()->findText(to));
              QTest::keyClick(dialog, key);
            }};
  }

  // Clicks "Co&nvert" and runs the step on the dialog.
  void Convert(testing::ModalStep step) {
    // The driver must exist before the click, because the click returns only after the modal
    // dialog has closed. A failed QVERIFY leaves only this helper, so the calling test still goes
    // on to its own checks.
    testing::ModalDriver driver({std::move(step)});
    fixture.Click("xConvert");
    QVERIFY(driver.Finished());
  }
  void Convert(std::function<void(QWidget*)> act) {
    Convert({"work in the dialog", std::move(act)});
  }

  // What the three lists show.
  QStringList Shown() const {
    return {conv.CategoryBox()->currentText(), conv.FromBox()->currentText(),
            conv.ToBox()->currentText()};
  }
};

}  // namespace

// Drives the unit conversion dialog through the panel's button, the Alt+N mnemonic and the
// keyboard, then checks the result text and the stored variables. Most tests build a ConvertPanel,
// compute a value as the last result and hand the dialog an action that must end by closing it.
class ConvPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  // Qt Test calls this for the rows and then runs the test of the same name once per row. Column
  // names and types must match the QFETCH lines there.
  void TheLastResultIsConverted_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shown");
    // 100 * 9 / 5 + 32 = 212.
    QTest::newRow("boiling water") << "100"
                                   << "Temperature"
                                   << "\\Celsius"
                                   << "\\Fahrenheit"
                                   << "212";
    // (32 - 32) * 5 / 9 = 0 degrees Celsius, which is 273.15 kelvins; this row catches a
    // conversion that scales but forgets the offset.
    QTest::newRow("freezing water") << "32"
                                    << "Temperature"
                                    << "\\Fahrenheit"
                                    << "kelvins"
                                    << "273.15";
    QTest::newRow("a mile") << "1"
                            << "Length"
                            << "miles"
                            << "kilometers"
                            << "1.609344";
    QTest::newRow("a foot") << "1"
                            << "Length"
                            << "feet"
                            << "inches"
                            << "12";
    QTest::newRow("an hour") << "1"
                             << "Time"
                             << "hours"
                             << "seconds"
                             << "3600";
  }

  void TheLastResultIsConverted() {
    QFETCH(QString, value);
    QFETCH(QString, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shown);
    ConvertPanel p;
    p.Result(value);
    // Created after the value is computed, so sounds from that step are not counted.
    QSignalSpy played(&sounds_, &SoundBank::played);
    p.Convert(p.Choose(category, from, to));
    QCOMPARE(p.fixture.panel.ResultText(), shown);
    // At least two sounds are required but only the last is fixed, which leaves the earlier ones
    // free to change.
    QVERIFY(played.count() >= 2);
    QCOMPARE(played.last().at(0).toInt(), static_cast<int>(Sound::Done));
  }

  void TheValueGoesIntoTheVariableStoredLast() {
    ConvertPanel p;
    const int a = tok::kFirstLetter;
    p.Result(QStringLiteral("2"), a);
    p.Convert(p.Choose(QStringLiteral("Length"), QStringLiteral("feet"), QStringLiteral("inches")));
    // Two feet are 24 inches. The result is written back to A, the variable stored last, and T
    // receives the same value, as the next two checks show.
    QCOMPARE(p.fixture.panel.ResultText(), QStringLiteral("A = 24"));
    QVERIFY(p.fixture.session.Calc().State().Value(a) == 24);
    QVERIFY(p.fixture.session.Calc().State().Value(tok::kT) == 24);
  }

  void CancelChangesNothingAndTheListsKeepWhatTheyShowed() {
    ConvertPanel p;
    p.Result(QStringLiteral("5"));
    p.Convert(p.Choose(QStringLiteral("Mass"), QStringLiteral("grams"), QStringLiteral("carats"),
                       Qt::Key_Escape));
    QCOMPARE(p.fixture.panel.ResultText(), QStringLiteral("5"));
    // Nothing was remembered: Mass keeps its first choice, the category stays the first one.
    QCOMPARE(p.conv.Choices().Category(), 1);
    QStringList reopened;
    QStringList massAgain;
    p.Convert([&](QWidget* dialog) {
      // Reopening does not reset the boxes, so the cancelled selection is still on display.
      reopened = p.Shown();
      // Going to another category and back refills the unit lists from the remembered choice.
      // Since Esc stored nothing, Mass falls back to pounds and kilograms instead of grams and
      // carats.
      p.conv.CategoryBox()->setCurrentIndex(p.conv.CategoryBox()->findText("Area"));
      p.conv.CategoryBox()->setCurrentIndex(p.conv.CategoryBox()->findText("Mass"));
      massAgain = p.Shown();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(reopened, (QStringList{"Mass", "grams", "carats"}));
    QCOMPARE(massAgain, (QStringList{"Mass", "pounds", "kilograms"}));
  }

  void AConfirmedConversionIsOfferedAgain() {
    ConvertPanel p;
    p.Result(QStringLiteral("1"));
    QStringList first;
    p.Convert([&](QWidget* dialog) {
      // Must be read before the step below, which changes the selection and closes the dialog with
      // Return.
      first = p.Shown();
      // Runs only the action of a step, inside the step already in progress, so no second driver
      // is needed.
      p.Choose(QStringLiteral("Length"), QStringLiteral("feet"), QStringLiteral("inches"))
          .act(dialog);
    });
    QCOMPARE(first, (QStringList{"Area", "sq.feet", "sq.meters"}));
    QStringList again;
    QStringList lengthAgain;
    p.Convert([&](QWidget* dialog) {
      again = p.Shown();
      // Leaving Length and returning forces a refill. Feet and inches come back because Return
      // stored them, where the cancelled choice in the test above was lost.
      p.conv.CategoryBox()->setCurrentIndex(p.conv.CategoryBox()->findText("Volume"));
      p.conv.CategoryBox()->setCurrentIndex(p.conv.CategoryBox()->findText("Length"));
      lengthAgain = p.Shown();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(again, (QStringList{"Length", "feet", "inches"}));
    QCOMPARE(lengthAgain, (QStringList{"Length", "feet", "inches"}));
  }

  void TheKeyboardAloneConverts() {
    ConvertPanel p;
    p.Result(QStringLiteral("1"));
    bool categoryFocused = false;
    QString caption;
    int items = 0;
    p.Convert([&](QWidget* dialog) {
      // The focus must start on the category box, or a user without a mouse could not begin with
      // the arrow keys.
      categoryFocused = dialog->focusWidget() == p.conv.CategoryBox();
      caption = dialog->windowTitle();
      items = p.conv.CategoryBox()->count();
      // Area to Energy; Energy offers kilowatt-hours to joules.
      QTest::keyClick(p.conv.CategoryBox(), Qt::Key_Down);
      QTest::keyClick(p.conv.CategoryBox(), Qt::Key_Return);
    });
    QVERIFY(categoryFocused);
    QCOMPARE(caption, QStringLiteral(" Convert Last Result"));
    QCOMPARE(items, 11);
    // One kilowatt-hour is 1000 watts * 3600 seconds = 3600000 joules, shown with an exponent.
    QCOMPARE(p.fixture.panel.ResultText(), QStringLiteral("3.6E+06"));
  }

  void AltNOnTheLineOpensTheDialog() {
    ConvertPanel p;
    p.Result(QStringLiteral("1"));
    bool opened = false;
    // Set up before the key press, since the dialog opens later from the event loop and needs a
    // driver waiting to close it.
    testing::ModalDriver driver({{"note the dialog and press Esc", [&](QWidget* dialog) {
                                    opened = dialog == &p.conv;
                                    QTest::keyClick(dialog, Qt::Key_Escape);
                                  }}});
    QTest::keyClick(p.fixture.Line(), Qt::Key_N, Qt::AltModifier);
    // The mnemonic clicks the button once its press has been shown, from a timer.
    QTRY_COMPARE_WITH_TIMEOUT(driver.Taken(), std::size_t{1}, 10000);
    QVERIFY(opened);
  }

  void F1OpensTheHelpTopic() {
    HelpWindow help;
    ConvertPanel p;
    p.Result(QStringLiteral("1"));
    p.Convert([&](QWidget* dialog) {
      // Sent to the box and not to the dialog, so the help key must also work from a focused
      // child. Esc then closes the dialog, which would otherwise keep the test waiting.
      QTest::keyClick(p.conv.CategoryBox(), Qt::Key_F1);
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Unit_Conversion"));
  }

  void AConversionBeyondTheResultRangeIsRefused() {
    ConvertPanel p;
    // A parsec is about 3.09E26 Angstroms, so the conversion would give roughly 3E1024. The value
    // is refused after the dialog is confirmed, which is why the driver has a second step for the
    // error box.
    p.Result(QStringLiteral("1E998"));
    QString shown;
    testing::ModalDriver driver(
        {p.Choose(QStringLiteral("Length"), QStringLiteral("parsecs"), QStringLiteral("Angstroms")),
         {"read and close the error box", [&](QWidget* box) {
            shown = p.fixture.dialogs.errBox.Text();
            QTest::keyClick(box, Qt::Key_Space);
          }}});
    p.fixture.Click("xConvert");
    QVERIFY(driver.Finished());
    QCOMPARE(shown, QStringLiteral("Result out of range"));
    // The refused conversion must leave the old value in place. The L suffix is needed because
    // 1E998 does not fit in a double.
    QVERIFY(p.fixture.session.Calc().State().Value(tok::kT) == 1E998L);
  }

  // The program's face draws the backslash of "\\Celsius" as the degree sign: the dropped lists
  // use it as the boxes do.
  void TheListsDrawTheBackslashAsTheDegreeSign() {
    ConvertPanel p;
    p.Result(QStringLiteral("1"));
    // Only the family name is compared below, so the size given here has no effect on the outcome.
    const QString face = FaceFont(Face::Prop, 13).family();
    QStringList faces;
    p.Convert([&](QWidget* dialog) {
      p.conv.CategoryBox()->setCurrentIndex(p.conv.CategoryBox()->findText("Temperature"));
      for (QComboBox* box : {p.conv.CategoryBox(), p.conv.FromBox(), p.conv.ToBox()}) {
        // The dropped list is a widget with a font of its own, which can differ from the font of
        // its box; both are recorded.
        box->showPopup();
        QAbstractItemView* list = box->view();
        faces << box->font().family() << list->font().family();
        box->hidePopup();
      }
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Three boxes with two fonts each give six entries, all of which must be the same family.
    QCOMPARE(faces, QStringList(6, face));
  }

  void ConvertIsEnabledOnceThereIsAResult() {
    ConvertPanel p;
    auto* button = p.fixture.Control<QToolButton>("xConvert");
    // A fresh panel has no last result to convert, so the button must start out disabled.
    QVERIFY(!button->isEnabled());
    p.Result(QStringLiteral("1"));
    QVERIFY(button->isEnabled());
  }

 private:
  // One sound bank serves every test in the class, so a test that counts sounds has to start its
  // own spy.
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

QTEST_MAIN(pentro::ConvPanelTest)
#include "ConvPanelTest.moc"
