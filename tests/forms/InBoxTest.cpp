// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Exceptions.h"
#include "base/Real80.h"
#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/Pv_inbox.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace pentro {

using testing::ModalDriver;

// Tests the modal input box for text, floating-point numbers and integers, and the integer
// conversion behind it. StrInp, FloatInp and IntInp do not return until the box closes, so a
// ModalDriver holding the key presses must be set up before the call. Its steps run while the box
// is open and may save what they see in locals; the return value and the caller's variable are
// compared afterwards. The error box, the fonts and the sounds are shared by the slots.
class InBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void StrInpReturnsTheTypedTextOnEnter() {
    TInBox box(errBox_);
    ModalDriver driver({{"type, then press Enter", [&](QWidget*) {
                           QTest::keyClicks(box.Edit(), QStringLiteral("fx"));
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                         }}});
    // Without prefill the old text is not offered for editing, but a successful input still
    // overwrites it.
    std::string text = "old";
    QVERIFY(box.StrInp(text, 8, false, QStringLiteral("Name:")));
    QCOMPARE(text, std::string("fx"));
  }

  void StrInpWithPrefillReplacesTheSelectedText() {
    TInBox box(errBox_);
    QString shown;
    bool allSelected = false;
    ModalDriver driver({{"type, then press Enter", [&](QWidget*) {
                           shown = box.Edit()->text();
                           // Everything is selected on opening, so the first typed character
                           // replaces the whole prefill; "g" would otherwise be added to "fx".
                           allSelected = box.Edit()->selectedText() == shown;
                           QTest::keyClicks(box.Edit(), QStringLiteral("g"));
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                         }}});
    std::string text = "fx";
    QVERIFY(box.StrInp(text, 8, true, QStringLiteral("Name:")));
    QCOMPARE(shown, QStringLiteral("fx"));
    QVERIFY(allSelected);
    QCOMPARE(text, std::string("g"));
  }

  void StrInpCancelledOrEmptyGivesFalseAndKeepsTheText() {
    struct Case {
      Qt::Key key;
      bool prefill;
    };
    // The two ways to get false: Esc although the edit holds a text, and Enter on an empty edit.
    const Case cases[] = {{Qt::Key_Escape, true}, {Qt::Key_Return, false}};
    for (const Case& c : cases) {
      TInBox box(errBox_);
      ModalDriver driver(
          {{"press the key of the case", [&](QWidget*) { QTest::keyClick(box.Edit(), c.key); }}});
      std::string text = "fx";
      QVERIFY(!box.StrInp(text, 8, c.prefill, QStringLiteral("Name:")));
      QCOMPARE(text, std::string("fx"));
    }
  }

  void TypingStopsAtTheMaximumLengthButAPrefilledTextIsNotCut() {
    TInBox box(errBox_);
    QString shown;
    ModalDriver driver1({{"type, then press Enter", [&](QWidget*) {
                            shown = box.Edit()->text();
                            // Drops the selection and puts the caret at the end. Typing would
                            // otherwise replace the selected prefill and not show that the limit
                            // blocks further characters.
                            box.Edit()->end(false);
                            QTest::keyClicks(box.Edit(), QStringLiteral("zz"));
                            QTest::keyClick(box.Edit(), Qt::Key_Return);
                          }}});
    std::string text = "abcdefghij";
    // The prefill of ten characters exceeds the limit of 4 and is still shown and returned whole;
    // only the two typed letters are turned away.
    QVERIFY(box.StrInp(text, 4, true, QStringLiteral("Name:")));
    QCOMPARE(shown, QStringLiteral("abcdefghij"));
    QCOMPARE(text, std::string("abcdefghij"));

    ModalDriver driver2({{"type, then press Enter", [&](QWidget*) {
                            QTest::keyClicks(box.Edit(), QStringLiteral("abcdef"));
                            QTest::keyClick(box.Edit(), Qt::Key_Return);
                          }}});
    QVERIFY(box.StrInp(text, 4, false, QStringLiteral("Name:")));
    // Of the six letters typed, the first four fit the limit.
    QCOMPARE(text, std::string("abcd"));
  }

  void TypedCharactersPassTheKeyFilter() {
    TInBox box(errBox_);
    ModalDriver driver({{"type, then press Enter", [&](QWidget*) {
                           QTest::keyClicks(box.Edit(), QStringLiteral("a$b;c"));
                           // The filter drops "$" and ";", while Ctrl+P enters "~", so the result
                           // is "abc~".
                           QTest::keyClick(box.Edit(), Qt::Key_P, Qt::ControlModifier);
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                         }}});
    std::string text;
    QVERIFY(box.StrInp(text, 20, false, QStringLiteral("Name:")));
    QCOMPARE(text, std::string("abc~"));
  }

  void TheBoxIsAStripOfTheGivenGeometry() {
    TInBox box(errBox_);
    QRect prompt, edit, ok, cancel;
    int width = 0, height = 0, sampleWidth = 0;
    ModalDriver driver({{"look, then press Esc", [&](QWidget*) {
                           // Geometry is taken while the box is open, because the layout depends
                           // on the prompt and on the kind of input.
                           prompt = box.Prompt()->geometry();
                           edit = box.Edit()->geometry();
                           ok = box.OkButton()->geometry();
                           cancel = box.CancelButton()->geometry();
                           width = box.width();
                           height = box.height();
                           sampleWidth = box.findChild<QLabel*>(QStringLiteral("bSample"))
                                             ->fontMetrics()
                                             .horizontalAdvance(QStringLiteral("xxxxxxxxx"));
                           QTest::keyClick(box.Edit(), Qt::Key_Escape);
                         }}});
    int value = 5;
    // Only the layout matters here, so the result of the cancelled input is ignored.
    box.IntInp(value, true, QStringLiteral("Points:"));
    QCOMPARE(height, 46);
    QCOMPARE(prompt.left(), 10);
    QCOMPARE(edit.left(), prompt.left() + prompt.width() + 18);
    // The edit is as wide as nine letters x in the font of the label bSample, plus 10 pixels, and
    // therefore follows the font.
    QCOMPARE(edit.width(), sampleWidth + 10);
    QCOMPARE(width, edit.left() + edit.width() + 10);
    // Both buttons lie below the visible strip; Cancel ends under the edit's right edge.
    QVERIFY(ok.top() >= 46);
    QVERIFY(cancel.top() >= 46);
    QCOMPARE(cancel.right(), edit.right());
    // QRect::right() is the last column inside the rectangle, so 1 is added to reach the edge; the
    // gap between the buttons is 8 pixels.
    QCOMPARE(ok.right() + 1 + 8, cancel.left());
  }

  void FloatInpWithAnUnchangedPrefillKeepsTheValueToTheLastBit() {
    TInBox box(errBox_);
    int reads = 0;
    // Returns 0 and counts its calls, so a needless read of the text would show up both in the
    // count and in the value.
    const NumberFieldReader reader = [&reads](NumberField&) -> Real80 {
      ++reads;
      return 0;
    };
    ModalDriver driver({{"type, then press Enter",
                         [&](QWidget*) { QTest::keyClick(box.Edit(), Qt::Key_Return); }}});
    // One third has no finite decimal form, so reading the displayed text back could not be relied
    // on to restore each bit.
    const Real80 third = 1.0L / 3;
    Real80 value = third;
    // An unchanged prefill counts as accepted here, whereas IntInp gives false for it.
    QVERIFY(box.FloatInp(value, true, QStringLiteral("X:"), reader));
    QCOMPARE(Real80ToBytes(value), Real80ToBytes(third));
    QCOMPARE(reads, 0);
  }

  void FloatInpReadsAChangedTextThroughTheReader() {
    TInBox box(errBox_);
    std::string readText;
    const NumberFieldReader reader = [&readText](NumberField& field) -> Real80 {
      // The reader records the text it is given and answers 42 regardless, which separates the
      // box's part from the evaluation of expressions.
      readText = field.text;
      return 42;
    };
    ModalDriver driver({{"type, then press Enter", [&](QWidget*) {
                           QTest::keyClicks(box.Edit(), QStringLiteral("6*7"));
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                         }}});
    Real80 value = 1;
    QVERIFY(box.FloatInp(value, true, QStringLiteral("X:"), reader));
    QCOMPARE(readText, std::string("6*7"));
    QVERIFY(value == 42);
  }

  void FloatInpEmptyOrCancelledGivesFalseAndKeepsTheValue() {
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape};
    for (Qt::Key key : keys) {
      TInBox box(errBox_);
      ModalDriver driver(
          {{"press the key of the case", [&](QWidget*) { QTest::keyClick(box.Edit(), key); }}});
      Real80 value = 7;
      // No reader is passed, since neither an empty edit nor Esc should lead to a value.
      QVERIFY(!box.FloatInp(value, false, QStringLiteral("X:")));
      QVERIFY(value == 7);
    }
  }

  void AnExpressionThatDoesNotReadKeepsTheBoxOpenWithTheCaretAtTheError() {
    TInBox box(errBox_);
    int reads = 0;
    // Reads "2+" as far as the end and fails there, as the expression reader does.
    const NumberFieldReader reader = [&reads](NumberField& field) -> Real80 {
      ++reads;
      // The reader rewrites the field before it throws: the box has to take over the spaced text
      // "2 +" and put the caret at 3, behind the plus sign.
      field.text = "2 +";
      field.caret = 3;
      throw Error(ErrorCode::IncompleteExpression);
    };
    QStringList errorsShown;
    QString afterError;
    int caretAfterError = -1;
    bool openAfterError = false;
    ModalDriver driver({{"type 2+, press Enter twice, then Esc", [&](QWidget* inBox) {
                           QTest::keyClicks(box.Edit(), QStringLiteral("2+"));
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                           // The key press before this returns after the error box has been
                           // answered, so the state seen here is the one the user gets back to.
                           openAfterError = inBox->isVisible();
                           afterError = box.Edit()->text();
                           caretAfterError = box.Edit()->cursorPosition();
                           // A second OK without a change reads the text again instead of
                           // accepting it.
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                           QTest::keyClick(box.Edit(), Qt::Key_Escape);
                         }}});
    // Registered for each appearance of the error box, because the two presses of Enter raise it
    // twice.
    driver.AnswerEvery(errBox_, {"read and close the error box", [&](QWidget* errorBox) {
                                   errorsShown << errBox_.Text();
                                   QTest::keyClick(errorBox, Qt::Key_Space);
                                 }});
    Real80 value = 5;
    QVERIFY(!box.FloatInp(value, true, QStringLiteral("X:"), reader));
    QVERIFY(driver.Finished());
    // This list constructor makes two copies of the message, one for each failed read.
    QCOMPARE(errorsShown, QStringList(2, QStringLiteral("Incomplete expression")));
    QVERIFY(openAfterError);
    QCOMPARE(afterError, QStringLiteral("2 +"));
    QCOMPARE(caretAfterError, 3);
    // The rewritten text is not taken for an unchanged prefill: the second Enter calls the reader
    // again.
    QCOMPARE(reads, 2);
    QVERIFY(value == 5);
  }

  void IntInpReturnsAChangedInteger() {
    struct Case {
      const char* typed;
      int expected;
    };
    const Case cases[] = {{"123", 123}, {"-45", -45}, {"+7", 7}, {"0", 0}};
    for (const Case& c : cases) {
      TInBox box(errBox_);
      ModalDriver driver({{"type, then press Enter", [&](QWidget*) {
                             QTest::keyClicks(box.Edit(), QString::fromLatin1(c.typed));
                             QTest::keyClick(box.Edit(), Qt::Key_Return);
                           }}});
      // The start value 99 differs from all the expected ones, so each case is a real change,
      // including the one that enters 0.
      int value = 99;
      QVERIFY(box.IntInp(value, true, QStringLiteral("N:")));
      QCOMPARE(value, c.expected);
    }
  }

  void IntInpUnchangedOrEmptyGivesFalseAndKeepsTheValue() {
    struct Case {
      bool prefill;
    };
    // With prefill, Enter meets an unchanged 12; without it, an empty edit. Both give false, so a
    // caller cannot tell them from a cancelled input.
    for (const Case& c : {Case{true}, Case{false}}) {
      TInBox box(errBox_);
      ModalDriver driver({{"type, then press Enter",
                           [&](QWidget*) { QTest::keyClick(box.Edit(), Qt::Key_Return); }}});
      int value = 12;
      QVERIFY(!box.IntInp(value, c.prefill, QStringLiteral("N:")));
      QCOMPARE(value, 12);
    }
  }

  void IntInpShowsTheConversionErrorForATextThatIsNoInteger() {
    // A trailing letter, a fraction, a sign without digits and a space between digits are all
    // malformed, not out of range.
    const char* texts[] = {"12a", "1.5", "-", "1 2"};
    for (const char* typed : texts) {
      TInBox box(errBox_);
      QString errorShown;
      // The error ends the input.
      ModalDriver driver({{"type the text and press Enter",
                           [&](QWidget*) {
                             QTest::keyClicks(box.Edit(), QString::fromLatin1(typed));
                             QTest::keyClick(box.Edit(), Qt::Key_Return);
                           }},
                          {"read and close the error box", [&](QWidget* errorBox) {
                             errorShown = errBox_.Text();
                             QTest::keyClick(errorBox, Qt::Key_Space);
                           }}});
      int value = 12;
      // Unlike FloatInp with a failing expression, IntInp does not return to the edit: it gives
      // false once the error box is closed, so no Esc is needed.
      QVERIFY(!box.IntInp(value, false, QStringLiteral("N:")));
      QVERIFY(driver.Finished());
      QCOMPARE(value, 12);
      QCOMPARE(errorShown, QStringLiteral("Wrong number format"));
    }
  }

  void IntegersBeyondThirtyTwoBitsAreOutOfRange() {
    // Spaces around the number are accepted, and both limits of a 32-bit integer still convert.
    QCOMPARE(IntegerOfText(QStringLiteral(" 2147483647 ")), 2147483647);
    // The lower limit is written as a difference because 2147483648 does not fit an int literal.
    QCOMPARE(IntegerOfText(QStringLiteral("-2147483648")), -2147483647 - 1);
    // The first two lie one step beyond the limits; the last has 23 digits and would overflow 64
    // bits as well.
    const char* outside[] = {"2147483648", "-2147483649", "99999999999999999999999"};
    for (const char* text : outside) {
      try {
        IntegerOfText(QString::fromLatin1(text));
        // Reached only when the conversion did not throw; the message names the text concerned.
        QFAIL(text);
      } catch (const Error& e) {
        QCOMPARE(e.Code(), static_cast<int>(ErrorCode::ValueOutOfRange));
      }
    }
  }

  void ShowingTheBoxPlaysTheInputSound() {
    TInBox box(errBox_);
    // The box is not handed sounds_, so the spy also shows that the sound goes through this bank.
    QSignalSpy played(&sounds_, &SoundBank::played);
    ModalDriver driver(
        {{"look, then press Esc", [&](QWidget*) { QTest::keyClick(box.Edit(), Qt::Key_Escape); }}});
    std::string text;
    box.StrInp(text, 8, false, QStringLiteral("Name:"));
    // One opening of the box plays one sound; closing it with Esc adds none.
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Input));
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
  // Passed to the boxes of all the slots, and read by the driver steps to get the message shown.
  TErrBox errBox_;
};

}  // namespace pentro

QTEST_MAIN(pentro::InBoxTest)
#include "InBoxTest.moc"
