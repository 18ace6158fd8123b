// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ChooseFromPopup;
using testing::CodeOf;
using testing::ErrorShownBy;
using testing::OpenPopup;
using testing::PanelFixture;

namespace {

// The line and the result use these two colours in opposite ways: the line rests in yellow and
// flashes lime, while the result rests in lime and flashes yellow.
const QColor kYellow(Qt::yellow);
const QColor kLime(0, 255, 0);

}  // namespace

// Types and clicks on a main panel built afresh by init(), then compares the line, the caret, the
// result text and the calculator state behind them. Popups are answered by ChooseFromPopup(), and
// message boxes are read by ErrorShownBy(), which runs the action that raises them. The expression
// line stores special symbols as single characters, such as \x7F for the product dot, ~ for pi, `
// for e and { for squared, so expected texts use those and not the Unicode symbols. The sound bank
// is shared by the whole class, so a test that counts sounds starts its own spy.
class MainPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  void init() { p_ = std::make_unique<PanelFixture>(); }
  void cleanup() { p_.reset(); }

  void EnterComputesTheLineIntoTAndShowsTheResult() {
    QSignalSpy played(&sounds_, &SoundBank::played);
    p_->Type(QStringLiteral("2+3"));
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("5"));
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
    QCOMPARE(p_->Caret(), 3);
    const CalcState& state = p_->panel.Calc().State();
    // Enter stores the result in the variable t and records t as the last one stored; the later
    // store and format tests build on this.
    QCOMPARE(state.Value(tok::kT), 5.0L);
    QCOMPARE(state.lastStored, static_cast<std::uint8_t>(tok::kT));
    // The spy was set before the typing, so a count of 1 also shows that typing makes no sound.
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Done));
    // The line flashes lime and its result yellow, then both return to their colours.
    QCOMPARE(p_->LineColour(), kLime);
    QCOMPARE(p_->ResultColour(), kYellow);
    QTRY_COMPARE_WITH_TIMEOUT(p_->LineColour(), kYellow, 10000);
    // Read without waiting, so the result's flash must be over by the time the line's is.
    QCOMPARE(p_->ResultColour(), kLime);
  }

  void EnterOnAnEmptyLineDoesNothing() {
    QSignalSpy played(&sounds_, &SoundBank::played);
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QString());
    QCOMPARE(played.count(), 0);
    QVERIFY(!p_->panel.Calc().State().IsDefined(tok::kT));
  }

  // In degree mode 2 sin 30 is 2 * 0.5 = 1. The button shows the mode in force, so the first click
  // turns the starting radians into degrees and the second one goes back to angle mode 0.
  void TwoSineThirtyInDegreesShowsOne() {
    p_->Click("xRadians");
    QCOMPARE(p_->Control<QToolButton>("xRadians")->text(), QStringLiteral("&Deg"));
    p_->Type(QStringLiteral("2 sin 30"));
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("1"));
    // The line shows how it was read: the implicit multiplication's dot before the function.
    QCOMPARE(p_->Text(), QStringLiteral("2\x7Fsin 30"));
    p_->Click("xRadians");
    QCOMPARE(p_->Control<QToolButton>("xRadians")->text(), QStringLiteral("Ra&d"));
    QCOMPARE(p_->panel.Calc().State().angleMode, 0);
  }

  void AnErrorShowsItsMessageAndTheLineKeepsItsTextWithTheCaretAtTheError() {
    struct Case {
      const char* line;
      const char* message;
      const char* shown;
      int caret;
    };
    // The last column is the caret position after the error. When the value cannot be computed, as
    // in 1/0 or A+1, the caret is at the end. When the text cannot be read, it is at the spot that
    // failed: position 1 in "2ex", just after the 2, position 6 in "max(2,)", between the comma
    // and the parenthesis, and 0 in "1.2.3", before the malformed number.
    const Case cases[] = {
        {"1/0", "Arithmetic error in \"/\"", "1/0", 3},
        {"2+sin(", "Incomplete expression", "2+sin(", 6},
        {"A+1", "Undefined variable \"A\"", "A+1", 3},
        {"2ex", "Illegal symbol", "2ex", 1},
        {"(2+3", "Missing parenthesis", "(2+3", 4},
        {"max(2,)", "Illegal sequence", "max(2,)", 6},
        {"1.2.3", "Wrong number format", "1.2.3", 0},
    };
    // A result stored before; no error may change it.
    p_->Type(QStringLiteral("7"));
    p_->Key(Qt::Key_Return);
    for (const Case& c : cases) {
      // The line keeps its text after an error, so it is emptied before the next case is typed.
      p_->Line()->clear();
      p_->Type(QString::fromLatin1(c.line));
      const QString message = ErrorShownBy(p_->dialogs.errBox, [&] { p_->Key(Qt::Key_Return); });
      QCOMPARE(message, QString::fromLatin1(c.message));
      QCOMPARE(p_->Text(), QString::fromLatin1(c.shown));
      QCOMPARE(p_->Caret(), c.caret);
      QCOMPARE(p_->panel.ResultText(), QStringLiteral("7"));
      // t still holds the 7 computed before the loop, so a failed line stores nothing.
      QCOMPARE(p_->panel.Calc().State().Value(tok::kT), 7.0L);
    }
  }

  // A has no value here, yet "2A+ 1" passes, because checking reads the line without evaluating
  // it. The line is rewritten without its blank, the sound is Ok instead of Done, and the result
  // stays empty.
  void CtrlEnterChecksTheLineWithoutComputingIt() {
    QSignalSpy played(&sounds_, &SoundBank::played);
    p_->Type(QStringLiteral("2A+ 1"));
    p_->Key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(p_->Text(), QStringLiteral("2A+1"));
    QCOMPARE(p_->panel.ResultText(), QString());
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Ok));
    QCOMPARE(p_->LineColour(), kLime);
    p_->Line()->setText(QStringLiteral("2+3)"));
    const QString message =
        ErrorShownBy(p_->dialogs.errBox, [&] { p_->Key(Qt::Key_Return, Qt::ControlModifier); });
    QCOMPARE(message, QStringLiteral("Unexpected parenthesis"));
    // setText() leaves the caret at the end, position 4, so 3 comes from the error: it is just
    // before the extra parenthesis.
    QCOMPARE(p_->Caret(), 3);
  }

  // Esc works on one clear buffer shared by the lines. On a line with text it moves the text into
  // the buffer; on an empty line it copies the buffer back and leaves the caret at the end.
  void EscClearsTheLineAndASecondEscBringsItBack() {
    p_->Type(QStringLiteral("2+3"));
    p_->Key(Qt::Key_Escape);
    QCOMPARE(p_->Text(), QString());
    QCOMPARE(p_->panel.ClearBuffer(), QStringLiteral("2+3"));
    p_->Key(Qt::Key_Escape);
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
    QCOMPARE(p_->Caret(), 3);
    // Restoring into an empty line leaves the buffer filled for the next one.
    p_->Key(Qt::Key_Escape);
    p_->Key(Qt::Key_Down);
    p_->Key(Qt::Key_Escape);
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
    p_->Key(Qt::Key_Down);
    p_->Key(Qt::Key_Escape);
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
    // Restoring into a line that holds text swaps the two.
    p_->Line()->setText(QStringLiteral("9"));
    // The line holds 9 and the buffer 2+3, and they trade places. Alt+Delete then clears the line
    // again, so 2+3 replaces the 9 in the buffer.
    p_->Key(Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
    QCOMPARE(p_->panel.ClearBuffer(), QStringLiteral("9"));
    p_->Key(Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(p_->Text(), QString());
    QCOMPARE(p_->panel.ClearBuffer(), QStringLiteral("2+3"));
  }

  void UpAndDownMoveBetweenLinesAndWrapAroundAtOneAnd24() {
    QToolButton* number = p_->Control<QToolButton>("xLineNum");
    p_->Type(QStringLiteral("11"));
    p_->Key(Qt::Key_Up);
    QCOMPARE(number->text(), QStringLiteral("24"));
    QCOMPARE(p_->Text(), QString());
    p_->Type(QStringLiteral("24"));
    p_->Key(Qt::Key_Down);
    QCOMPARE(number->text(), QStringLiteral("1"));
    QCOMPARE(p_->Text(), QStringLiteral("11"));
    p_->Key(Qt::Key_Up);
    QCOMPARE(p_->Text(), QStringLiteral("24"));
    p_->Key(Qt::Key_Down);
    p_->Key(Qt::Key_Down);
    QCOMPARE(number->text(), QStringLiteral("2"));
    p_->Click("xPrevLine");
    p_->Click("xPrevLine");
    QCOMPARE(number->text(), QStringLiteral("24"));
    p_->Click("xNextLine");
    QCOMPARE(number->text(), QStringLiteral("1"));
    p_->Key(Qt::Key_Down);
    p_->Key(Qt::Key_Down);
    p_->Click("xLineNum");
    QCOMPARE(number->text(), QStringLiteral("1"));
    QCOMPARE(p_->Text(), QStringLiteral("11"));
  }

  // The caret goes from 4 to 2 with two Left keys, and it must be at 2 again after leaving the
  // line and returning.
  void LinesKeepTheirCaretsAcrossMoves() {
    p_->Type(QStringLiteral("1234"));
    p_->Key(Qt::Key_Left);
    p_->Key(Qt::Key_Left);
    p_->Key(Qt::Key_Down);
    p_->Key(Qt::Key_Up);
    QCOMPARE(p_->Caret(), 2);
  }

  void KeypadButtonsInsertAtTheCaretWithTheSpacingRule() {
    struct Case {
      const char* before;
      int caret;
      const char* button;
      const char* after;
      int caretAfter;
    };
    // A blank is added only where two neighbours would otherwise run together: a digit after a
    // digit joins it ("25"), while a digit after a name is set apart ("sin 2"). Parentheses, the
    // decimal point and the symbol characters need no blank. When the blank falls after the
    // inserted text the caret goes past it, so 3 put before x gives "3 x" with the caret at 2.
    const Case cases[] = {
        {"2", 1, "xd5", "25", 2},
        {"x", 0, "xd3", "3 x", 2},
        {"sin", 3, "xd2", "sin 2", 5},
        {"sin", 3, "xoOpen", "sin(", 4},
        {"sin", 3, "xvTemp", "sin t", 5},
        {"2", 1, "xdpi", "2~", 2},
        {"2", 1, "xdEe", "2`", 2},
        {"2", 1, "xoSquare", "2{", 2},
        {"30", 2, "xoDegrees", "30\\", 3},
        {"1+", 1, "xdDot", "1.+", 2},
        {"", 0, "xdE", "E", 1},
        {"t", 0, "xvTemp", "t t", 2},
    };
    for (const Case& c : cases) {
      p_->Line()->setText(QString::fromLatin1(c.before));
      p_->Line()->setCursorPosition(c.caret);
      p_->Click(c.button);
      QCOMPARE(p_->Text(), QString::fromLatin1(c.after));
      QCOMPARE(p_->Caret(), c.caretAfter);
      // A keypad click must leave the focus in the line, or the next typed character would miss
      // it.
      QCOMPARE(p_->panel.focusWidget(), p_->Line());
    }
  }

  void InsertedNamesAreSpacedFromNamesAndNumbers() {
    struct Case {
      const char* before;
      int caret;
      const char* text;
      const char* after;
      int caretAfter;
    };
    // Both neighbours of the insertion count. Putting ln between the digits of 12 gives "1 ln 2"
    // with the caret at 5, past the second blank, while sin before "(1)" needs no blank and leaves
    // the caret at 3.
    const Case cases[] = {
        {"2", 1, "sin", "2 sin", 5},  {"sin", 3, "A", "sin A", 5},    {"2", 1, "5", "25", 2},
        {"2+", 2, "sin", "2+sin", 5}, {"x", 0, "3", "3 x", 2},        {"30", 0, "sin", "sin 30", 4},
        {"A", 0, "cos", "cos A", 4},  {"(1)", 0, "sin", "sin(1)", 3}, {"12", 1, "ln", "1 ln 2", 5},
    };
    for (const Case& c : cases) {
      p_->Line()->setText(QString::fromLatin1(c.before));
      p_->Line()->setCursorPosition(c.caret);
      p_->panel.InsertText(c.text);
      QCOMPARE(p_->Text(), QString::fromLatin1(c.after));
      QCOMPARE(p_->Caret(), c.caretAfter);
      // The insertion reaches the calculator's current line as well as the edit field, and that
      // line must then be in the Text state.
      QCOMPARE(p_->panel.Calc().State().CurrentLine().state, LineState::Text);
    }
  }

  void AnInsertionThatWouldReach120CharactersFailsAndLeavesTheLine() {
    // With 118 digits, the three letters of sin alone would make 121 characters. A single digit
    // gives 119, which is still accepted, and between digits no blank is added to the count.
    const QString full(118, QLatin1Char('1'));
    p_->Line()->setText(full);
    p_->Line()->setCursorPosition(50);
    const QString message =
        ErrorShownBy(p_->dialogs.errBox, [&] { p_->panel.InsertFromButton("sin"); });
    QCOMPARE(message, QStringLiteral("Expression line too long"));
    QCOMPARE(p_->Text(), full);
    QCOMPARE(p_->Caret(), 50);
    p_->Click("xd1");
    QCOMPARE(p_->Text().size(), 119);
  }

  void PasteAndCopyOfTheLineAndTheResultShowTheSymbols() {
    // Pasting turns Unicode symbols into the line's own characters: the dot becomes \x7F, pi
    // becomes ~ and the superscript two becomes {. Copying the line does the reverse, so ` leaves
    // as the letter e.
    QApplication::clipboard()->setText(QString::fromUtf8("2\u00b7\u03c0\u00b2"));
    p_->Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p_->Text(), QString::fromLatin1("2\x7F~{"));
    p_->Key(Qt::Key_Return);
    p_->Key(Qt::Key_F12);
    QCOMPARE(QApplication::clipboard()->text(), p_->panel.ResultText());
    p_->Line()->setText(QString::fromLatin1("2\x7Fsin 30+~`{"));
    p_->Line()->selectAll();
    p_->Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("2\u00b7sin 30+\u03c0e\u00b2"));
    // A symbol the language lacks is refused with the message, and the line stays.
    p_->Line()->setText(QStringLiteral("1+"));
    // The square root sign has no counterpart in the line. The paste itself reports the error,
    // before anything is computed, and none of the pasted text gets in, not even the 2.
    QApplication::clipboard()->setText(QString::fromUtf8("\u221a2"));
    const QString message =
        ErrorShownBy(p_->dialogs.errBox, [&] { p_->Key(Qt::Key_V, Qt::ControlModifier); });
    QCOMPARE(message, QStringLiteral("Illegal symbol"));
    QCOMPARE(p_->Text(), QStringLiteral("1+"));
  }

  // Every symbol the help lists, pasted as a whole line and alone between operands that the line
  // holds already. Reference values: by hand; pi, pi/10800, pi/648000 and 2e from mpmath.
  void PastedSymbolsComputeAsTheHelpSays_data() {
    // A row gives the line as it stands, the caret at which the text is pasted, the pasted text
    // and the result that Enter must show.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // The line and the result are Latin-1 because they use the line's own symbol characters; the
    // pasted text is UTF-8 because it carries the Unicode symbols.
    const auto row = [](const char* name, const char* line, int caret, const char* pasted,
                        const char* shown) {
      QTest::newRow(name) << QString::fromLatin1(line) << caret << QString::fromUtf8(pasted)
                          << QString::fromLatin1(shown);
    };
    // The "alone" rows paste one symbol between operands already in the line: a dot at caret 1 of
    // "23" makes 2 times 3 = 6.
    row("dot in a line", "", 0, "2\u00b73", "6");
    row("dot alone", "23", 1, "\u00b7", "6");
    row("dot alone before a blank", "2 3", 1, "\u00b7", "6");
    row("dot alone before pi", "2~", 1, "\u00b7", "6.283185307179586");
    // The dot binds differently by what follows it. Before pi it holds tighter than the division,
    // so 1/2 dot pi is 1/(2 pi) = 0.159. Before a number it is an ordinary product read from the
    // left, so 1/2 dot 3 is 0.5 * 3 = 1.5.
    row("dot before pi binds as shown", "", 0, "1/2\u00b7\u03c0", "0.1591549430918953");
    row("dot before a number is a product", "", 0, "1/2\u00b73", "1.5");
    row("times in a line", "", 0, "2\u00d73", "6");
    row("times alone", "23", 1, "\u00d7", "6");
    row("divided in a line", "", 0, "6\u00f73", "2");
    row("divided alone", "63", 1, "\u00f7", "2");
    row("minus in a line", "", 0, "5\u22123", "2");
    row("minus alone", "53", 1, "\u2212", "2");
    row("pi in a line", "", 0, "2\u03c0", "6.283185307179586");
    row("pi alone", "2", 1, "\u03c0", "6.283185307179586");
    row("square in a line", "", 0, "3\u00b2", "9");
    row("square alone", "3", 1, "\u00b2", "9");
    row("cube in a line", "", 0, "2\u00b3", "8");
    row("cube alone", "2", 1, "\u00b3", "8");
    // The panel starts in radian mode, so 180 degrees comes out as pi. One minute is pi/180/60 and
    // one second is a sixtieth of that.
    row("degrees in a line", "", 0, "180\u00b0", "3.141592653589793");
    row("degrees alone", "180", 3, "\u00b0", "3.141592653589793");
    row("minutes alone", "1", 1, "\u2032", "0.0002908882086657");
    row("seconds alone", "1", 1, "\u2033", "0.0000048481368111");
    row("e alone", "2*", 2, "e", "5.43656365691809");
  }

  void PastedSymbolsComputeAsTheHelpSays() {
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    p_->Line()->setText(line);
    p_->Line()->setCursorPosition(caret);
    QApplication::clipboard()->setText(pasted);
    p_->Key(Qt::Key_V, Qt::ControlModifier);
    // No error is expected, but Enter still runs inside ErrorShownBy(): an unexpected message then
    // appears as a readable text mismatch, and an empty string means that none was shown.
    const QString message = ErrorShownBy(p_->dialogs.errBox, [&] { p_->Key(Qt::Key_Return); });
    QCOMPARE(message, QString());
    QCOMPARE(p_->panel.ResultText(), shown);
  }

  void TheBackspaceButtonDeletesBeforeTheCaret() {
    p_->Type(QStringLiteral("123"));
    // The caret moves from 3 to 2, so the button deletes the 2 of "123" and leaves the caret at 1.
    p_->Key(Qt::Key_Left);
    p_->Click("xBackspace");
    QCOMPARE(p_->Text(), QStringLiteral("13"));
    QCOMPARE(p_->Caret(), 1);
    p_->Line()->setSelection(0, 2);
    // Moving the caret drops the selection, so the button finds neither a selection nor a
    // character before position 0 and changes nothing.
    p_->Line()->setCursorPosition(0);
    p_->Click("xBackspace");
    QCOMPARE(p_->Text(), QStringLiteral("13"));
  }

  void GlyphKeysTypeTheSymbolCharacters() {
    struct Case {
      Qt::Key key;
      const char* typed;
    };
    // With Ctrl held, a letter or digit key types the symbol it is assigned to and not the
    // character on the key.
    const Case cases[] = {
        {Qt::Key_P, "~"}, {Qt::Key_E, "`"}, {Qt::Key_D, "\\"}, {Qt::Key_2, "{"}, {Qt::Key_3, "}"},
    };
    for (const Case& c : cases) {
      p_->Line()->setText(QStringLiteral("2"));
      p_->Key(c.key, Qt::ControlModifier);
      QCOMPARE(p_->Text(), QStringLiteral("2") + QString::fromLatin1(c.typed));
    }
    p_->Line()->setText(QStringLiteral("2"));
    p_->Key(Qt::Key_P, Qt::ControlModifier);
    p_->Key(Qt::Key_Return);
    // 2 pi: mpmath, 30 digits, 6.28318530717958647692528676656.
    QCOMPARE(p_->panel.Calc().State().Value(tok::kT), 6.28318530717958647692528676656L);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("6.283185307179586"));
  }

  void CharactersOutsideTheLanguageAreNotTyped() {
    p_->Type(QStringLiteral("1$%&:;<>@[]_|+2"));
    QCOMPARE(p_->Text(), QStringLiteral("1+2"));
  }

  void EqualsComputesIntoTheChosenVariable() {
    p_->Type(QStringLiteral("2+3"));
    // The equals sign is a command and never enters the line: it opens the variable popup, and the
    // choice starts the computation. The xoSet button does the same.
    QTest::keyClicks(p_->Line(), QStringLiteral("="));
    QVERIFY(OpenPopup() != nullptr);
    QCOMPARE(OpenPopup()->objectName(), QStringLiteral("xvSelect"));
    QVERIFY(ChooseFromPopup(QStringLiteral("A")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("A = 5"));
    const CalcState& state = p_->panel.Calc().State();
    QCOMPARE(state.Value(CodeOf('A')), 5.0L);
    // The result goes into t as well as into the chosen variable, so the last result stays
    // available.
    QCOMPARE(state.Value(tok::kT), 5.0L);
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
    p_->Line()->setText(QStringLiteral("-2"));
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("B")));
    // The minus sign takes the place of the blank before the number: "A = 5" but "B =-2".
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("B =-2"));
  }

  void EqualsOnAnEmptyLineOpensNothing() {
    QTest::keyClicks(p_->Line(), QStringLiteral("="));
    QVERIFY(OpenPopup() == nullptr);
    QCOMPARE(p_->Text(), QString());
  }

  void TheVariablePopupMarksTheDefinedVariables() {
    p_->Type(QStringLiteral("4"));
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("C")));
    p_->Click("xoSet");
    QMenu* popup = OpenPopup();
    QVERIFY(popup != nullptr);
    // One computation into C leaves two variables defined, C itself and t, so both carry a check
    // mark. The mnemonic ampersand is removed from a copy of the text, not from the action.
    QStringList checked;
    for (QAction* action : popup->actions())
      if (action->isChecked()) checked << action->text().remove(QLatin1Char('&'));
    QCOMPARE(checked, (QStringList{QStringLiteral("C"), QStringLiteral("t")}));
    QCOMPARE(popup->actions().size(), 24);
    // Nothing is chosen, so the popup is closed here and does not stay open into cleanup().
    popup->close();
  }

  void ShiftEnterAndAClickOnTheResultStoreTheLastResultIntoAVariable() {
    // Nothing stored yet: neither opens the popup.
    p_->Key(Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(OpenPopup() == nullptr);
    p_->Type(QStringLiteral("6"));
    p_->Key(Qt::Key_Return);
    // Storing copies the last result without reading the line again. The first copy leaves that
    // result in place, so the click on the display can store the same 6 in F.
    p_->Key(Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(ChooseFromPopup(QStringLiteral("D")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("D = 6"));
    QTest::mouseClick(p_->panel.ResultDisplay(), Qt::LeftButton);
    QVERIFY(ChooseFromPopup(QStringLiteral("F")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("F = 6"));
    QCOMPARE(p_->panel.Calc().State().Value(CodeOf('F')), 6.0L);
  }

  void TheFormatMenuShowsTheResultInAnotherFormat() {
    // There is nothing to format until a result exists, so the button starts disabled.
    QVERIFY(!p_->Control<QToolButton>("xFmtResult")->isEnabled());
    p_->Type(QStringLiteral("2.5"));
    p_->Key(Qt::Key_Return);
    QVERIFY(p_->Control<QToolButton>("xFmtResult")->isEnabled());
    p_->Click("xFmtResult");
    QVERIFY(ChooseFromPopup(QStringLiteral("Fraction")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("2 1/2"));
    // A fraction shows once; the next result comes in the remembered format.
    p_->Line()->setText(QStringLiteral("1.25"));
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("1.25"));
    p_->Click("xFmtResult");
    QMenu* menu = OpenPopup();
    QVERIFY(menu != nullptr);
    QMenu* fixed = nullptr;
    // The submenu is found by its text, including the mnemonic ampersand. Actions may be present
    // but hidden, so only the visible ones are counted.
    for (QAction* action : menu->actions())
      if (action->menu() != nullptr && action->text() == QStringLiteral("&Fixed Point"))
        fixed = action->menu();
    QVERIFY(fixed != nullptr);
    QAction* three = nullptr;
    int offered = 0;
    for (QAction* action : fixed->actions()) {
      if (action->isVisible()) ++offered;
      if (action->text() == QStringLiteral("3")) three = action;
    }
    QCOMPARE(offered, 16);
    menu->close();
    // The action is triggered directly after the menu has closed, so the menu's actions must
    // outlive the popup.
    three->trigger();
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("1.250"));
    QCOMPARE(p_->panel.Settings().ResultKind, FormatKind::Fixed);
    QCOMPARE(p_->panel.Settings().ResultDigits, 3);
    p_->Line()->setText(QStringLiteral("2"));
    p_->Key(Qt::Key_Return);
    // A fixed format is remembered, unlike the fraction, so 2 comes with three decimals without
    // the menu being used again.
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("2.000"));
  }

  void DegreesShowAnAngleInDegreesInDegreeMode() {
    p_->Click("xRadians");
    // 30 degrees 15 minutes is 30 + 15/60 = 30.25 degrees. Both formats show the same stored
    // value, first as a decimal and then split up again.
    p_->Type(QStringLiteral("30\\15'"));
    p_->Key(Qt::Key_Return);
    p_->Click("xFmtResult");
    QVERIFY(ChooseFromPopup(QStringLiteral("Degrees")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("30.25\\"));
    p_->Click("xFmtResult");
    QVERIFY(ChooseFromPopup(QStringLiteral("Deg-Min-Sec")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("30\\15'"));
  }

  void AFormatThatCannotShowTheValueReportsAndKeepsTheDisplay() {
    p_->Type(QStringLiteral("1E30"));
    p_->Key(Qt::Key_Return);
    // The text is saved and not spelled out, so the test depends only on the display being left
    // alone and not on how 1E30 is written.
    const QString before = p_->panel.ResultText();
    p_->Click("xFmtResult");
    const QString message = ErrorShownBy(
        p_->dialogs.errBox, [&] { QVERIFY(ChooseFromPopup(QStringLiteral("Fraction"))); });
    QCOMPARE(message, QStringLiteral("Value too large to convert"));
    QCOMPARE(p_->panel.ResultText(), before);
  }

  void TheConstantsPopupStoresAConstantAsTheLastResult() {
    p_->Click("xConst");
    QVERIFY(ChooseFromPopup(QStringLiteral("Speed of light [m/s]")));
    // A chosen constant is stored in t like a computed result, so it becomes the last result.
    QCOMPARE(p_->panel.Calc().State().Value(tok::kT), 299792458.0L);
    // Above a million the Default format writes the exponent.
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("2.99792458E+08"));
  }

  void AutoScrollMovesToTheNextLineAndClearsIt() {
    p_->panel.Settings().AutoScroll = true;
    p_->Key(Qt::Key_Down);
    p_->Type(QStringLiteral("old"));
    p_->Key(Qt::Key_Up);
    p_->Type(QStringLiteral("2+3"));
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->Control<QToolButton>("xLineNum")->text(), QStringLiteral("2"));
    QCOMPARE(p_->Text(), QString());
    p_->Key(Qt::Key_Escape);
    QCOMPARE(p_->Text(), QStringLiteral("old"));
    p_->Key(Qt::Key_Up);
    QCOMPARE(p_->Text(), QStringLiteral("2+3"));
  }

  void F12CopiesTheResultText() {
    p_->Type(QStringLiteral("2+3"));
    p_->Key(Qt::Key_Return);
    p_->Key(Qt::Key_F12);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5"));
  }

  void F1OpensTheMainPanelTopic() {
    HelpWindow help;
    QVERIFY(help.HasTopic(QStringLiteral("Main_Panel")));
    QVERIFY(help.HasTopic(QStringLiteral("Welcome")));
    QVERIFY(help.HasTopic(QStringLiteral("Panel_Options")));
    p_->Key(Qt::Key_F1);
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Main_Panel"));
    // The help menu item opens the Welcome topic even though F1 has just shown the main panel's
    // own.
    p_->panel.MenuItem(QStringLiteral("mHelp"))->trigger();
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Welcome"));
  }

  void ClearAllAsksAndEmptiesLinesAndVariables() {
    p_->Type(QStringLiteral("2+3"));
    p_->Key(Qt::Key_Return);
    p_->Key(Qt::Key_Down);
    p_->Type(QStringLiteral("7"));
    {
      // The scripted answers last for this block only, so the second round can bring its own.
      // After No the result must still be there.
      testing::ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::No});
      p_->panel.MenuItem(QStringLiteral("mClear"))->trigger();
      QCOMPARE(questions.Asked().size(), std::size_t{1});
    }
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("5"));
    QStringList lines;
    {
      testing::ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::Yes});
      p_->panel.MenuItem(QStringLiteral("mClear"))->trigger();
      // The lines are copied out because the question script ends with the block.
      lines = questions.Lines(0);
      QCOMPARE(questions.Asked()[0].buttons, 2);
    }
    QCOMPARE(lines, (QStringList{QStringLiteral("This will clear all variables, expressions"),
                                 QStringLiteral("and user functions, as well as the graph canvas"),
                                 QStringLiteral("and the data buffer. Proceed?")}));
    QCOMPARE(p_->panel.ResultText(), QString());
    QCOMPARE(p_->Text(), QString());
    QCOMPARE(p_->Control<QToolButton>("xLineNum")->text(), QStringLiteral("1"));
    QVERIFY(!p_->panel.Calc().State().IsDefined(tok::kT));
    QVERIFY(!p_->Control<QToolButton>("xFmtResult")->isEnabled());
  }

  void EveryControlCarriesItsHint() {
    struct Case {
      const char* name;
      const char* hint;
    };
    // Controls are looked up by object name, so renaming one means changing it here too.
    const Case cases[] = {
        {"xLine", "Enter Your Expression Here"},
        {"xResult", "Last Result"},
        {"xPrevLine", "Previous Line"},
        {"xNextLine", "Next Line"},
        {"xLineNum", "Line No. / Go to Line 1"},
        {"xClear", "Clear Current Line"},
        {"xBackspace", "Backspace"},
        {"xRadians", "Radian / Degree Mode"},
        {"xoSet", "Compute & Store"},
        {"xvTemp", "Temporary Variable"},
        {"xConst", "Physical Constants"},
        {"xConvert", "Unit Conversion"},
        {"xFmtResult", "Result Reformatting"},
        {"xIconizer", "Click Here to Minimize"},
        {"xBevel", "Click and Drag Here"},
        {"xd7", "Digit"},
        {"xdDot", "Decimal Point"},
        {"xdE", "Decimal Exponent"},
        {"xdpi", "Pi Constant"},
        {"xdEe", "Euler's e constant"},
        {"xoPlus", "Plus"},
        {"xoMinus", "Minus"},
        {"xoTimes", "Multiplication"},
        {"xoDivide", "Division"},
        {"xoPower", "Power"},
        {"xoFactorial", "Factorial"},
        {"xoOpen", "Parenthesis"},
        {"xoClose", "Parenthesis"},
        {"xoComma", "Comma"},
        {"xoSquare", "Square"},
        {"xoCube", "Cube"},
        {"xoDegrees", "Degrees of Angle"},
        {"xoMinutes", "Minutes of Angle"},
        {"xoSeconds", "Seconds of Angle"},
    };
    for (const Case& c : cases) {
      QWidget* control = p_->Control(c.name);
      // The macro returns on a null pointer, so a missing control is reported by name and
      // toolTip() is not called on it.
      QVERIFY2(control != nullptr, c.name);
      QCOMPARE(control->toolTip(), QString::fromLatin1(c.hint));
    }
  }

 private:
  // The sound bank and the fonts are created once for the class and, being declared before the
  // fixture, are destroyed after it.
  SoundBank sounds_;
  FontRegistry fonts_;
  std::unique_ptr<PanelFixture> p_;
};

}  // namespace pentro

// The macro also supplies the QApplication that the clipboard and key events need. The .moc file
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(pentro::MainPanelTest)
#include "MainPanelTest.moc"
