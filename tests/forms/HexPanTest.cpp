// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/hexer/HexDisplay.h"
#include "forms/hexer/Pv_Hexer.h"
#include "intmath/HexState.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "support/PanelFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace pentro {

using testing::ErrorShownBy;
using testing::OpenPopup;
using testing::PanelFixture;

namespace {

// Drives the computer-math panel by keys, buttons, popups and the clipboard, then compares the
// display, the stack in THexState and the text of the error box. A slot builds a fresh HexFixture,
// feeds it with Type, Key or RunKeys, and handles a popup that this opened through VisibleItems
// and Choose. ErrorShownBy wraps steps that may raise the error box. The constants are codes for
// SetWordLength and SetBase, not bit counts or radices.
constexpr int kBits8 = 0;
constexpr int kBits32 = 2;
// Base codes; the literal 3 in the tables below selects hexadecimal.
constexpr int kDecimal = 2;
constexpr int kBinary = 0;

// A computer-math panel on a main panel's session, shown with the keyboard on its display.
struct HexFixture {
  // The order of these members matters: pan is built from parts of main, so main must be
  // constructed before it and destroyed after it. state refers to the session's own record, so
  // checks on it see the very stack the panel works on.
  PanelFixture main;
  THexState& state = main.session.Records().hex;
  THexPan pan{state, main.session.Settings(), main.dialogs, main.events, main.panel};

  // The modes are written after pan is constructed but before it is shown, so the panel cannot
  // rely on what it read in its constructor.
  explicit HexFixture(int wordLength = kBits32, int base = 3, bool signedMode = false) {
    state.SetWordLength(wordLength);
    state.SetBase(base);
    state.SetSigned(signedMode);
    pan.show();
    pan.activateWindow();
    // The result is discarded, so a window that does not become active in time does not end the
    // test here; key events are sent to a widget directly.
    static_cast<void>(QTest::qWaitForWindowActive(&pan));
    pan.Display()->setFocus();
  }

  // Keys on the focused control of the panel: the display, or the stack list when it is shown.
  QWidget* Focus() const {
    // Decided anew for each call of Type or Key: once Down has opened the list, the next key goes
    // there, and after the list closes keys reach the display again.
    return pan.StackList()->isVisible() ? static_cast<QWidget*>(pan.StackList())
                                        : static_cast<QWidget*>(pan.Display());
  }
  void Type(const QString& keys) { QTest::keyClicks(Focus(), keys); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  // The display's text without the alignment.
  QString Shown() const { return pan.Display()->text().trimmed(); }
  QToolButton* Button(const char* name) const {
    // Gives null for an unknown object name, and the callers use the result unchecked.
    return pan.findChild<QToolButton*>(QString::fromLatin1(name));
  }
};

// Runs a script of keys: text is typed, "<Enter>", "<Esc>", "<Up>", "<Down>" are keys.
void RunKeys(HexFixture& f, const QStringList& steps) {
  // A step must equal a key name exactly to count as a key; any other step is typed character by
  // character. "<AltMinus>" is Alt with minus, which changes the sign, while a plain "-" is typed
  // and subtracts.
  for (const QString& step : steps) {
    if (step == QStringLiteral("<Enter>"))
      f.Key(Qt::Key_Return);
    else if (step == QStringLiteral("<Esc>"))
      f.Key(Qt::Key_Escape);
    else if (step == QStringLiteral("<Up>"))
      f.Key(Qt::Key_Up);
    else if (step == QStringLiteral("<Down>"))
      f.Key(Qt::Key_Down);
    else if (step == QStringLiteral("<AltMinus>"))
      f.Key(Qt::Key_Minus, Qt::AltModifier);
    else
      f.Type(step);
  }
}

// The visible items of the open popup, without "&".
QStringList VisibleItems() {
  // Stays empty when no popup is open, so that case looks the same as a popup without visible
  // items.
  QStringList items;
  if (QMenu* menu = OpenPopup())
    for (QAction* action : menu->actions())
      if (action->isVisible()) items << action->text().remove(QLatin1Char('&'));
  return items;
}

// Triggers the visible item of the open popup with the caption, closing the popup.
bool Choose(const QString& caption) {
  QMenu* menu = OpenPopup();
  if (menu == nullptr) return false;
  for (QAction* action : menu->actions()) {
    if (action->text().remove(QLatin1Char('&')) != caption) continue;
    // The popup is closed before the action runs, so whatever the action does happens without the
    // menu on screen. A disabled item also closes it, but gives false.
    menu->close();
    if (!action->isEnabled()) return false;
    action->trigger();
    return true;
  }
  menu->close();
  return false;
}

}  // namespace

// Slots share only the fonts and the help window; panel, session and stack are new in each
// HexFixture.
class HexPanTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  // "keys" is a script for RunKeys, "shown" the display without its alignment, and "depth" the
  // number of stack entries left at the end.
  void TheKeyboardWorksTheStack_data() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("signedMode");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("depth");
    // FF + 1 is 100 hexadecimal, of which 8 bits keep 00. The result replaces both operands, so
    // one entry remains.
    QTest::newRow("255 + 1 wraps in 8 bits")
        << kBits8 << 3 << false << QStringList{"FF", "<Enter>", "1", "+"} << "00" << 1;
    QTest::newRow("small letters are hexadecimal digits")
        << kBits8 << 3 << false << QStringList{"ab", "<Enter>"} << "AB" << 1;
    // The entry pushed first is the left operand: 5 - 7 = -2, which is 256 - 2 = 254, or FE.
    QTest::newRow("5 - 7 is the two's complement")
        << kBits8 << 3 << false << QStringList{"5", "<Enter>", "7", "-"} << "FE" << 1;
    QTest::newRow("signed decimal shows sign and groups")
        << kBits32 << kDecimal << true << QStringList{"1234567", "<Enter>"} << "+1 234 567" << 1;
    // There is no Enter in this script, so the depth of 1 shows that the sign key itself pushes
    // the pending 1234.
    QTest::newRow("a negative value keeps its sign without a space")
        << kBits32 << kDecimal << true << QStringList{"1234", "<AltMinus>"} << "-1 234" << 1;
    QTest::newRow("Enter with nothing pending duplicates the top")
        << kBits32 << 3 << false << QStringList{"7", "<Enter>", "<Enter>"} << "0000 0007" << 2;
    // Esc blanks the display after 7 was pushed. The "+" then has nothing to enter, raises no
    // error and leaves the 7 on the stack.
    QTest::newRow("an operation on an empty pending entry does nothing")
        << kBits32 << 3 << false << QStringList{"7", "<Enter>", "<Esc>", "+"} << "" << 1;
    // Of "1G2x 01" only 1, 0 and 1 pass in binary; 101 is then padded to the eight digits of the
    // word.
    QTest::newRow("letters outside the base and other characters are dropped")
        << kBits8 << kBinary << false << QStringList{"1G2x 01", "<Enter>"} << "00000101" << 1;
    QTest::newRow("Up pops") << kBits8 << 3 << false
                             << QStringList{"1", "<Enter>", "2", "<Enter>", "<Up>"} << "01" << 1;
    // An operator first enters the pending number, so no Enter is needed after the first. In
    // hexadecimal the steps give 6*7 = 2A, /5 = 8, %3 = 2, &F = 2, |10 = 12, ^3 = 11, and ~ turns
    // 11 into EE.
    QTest::newRow("multiply, divide, remainder, and, or, xor, not")
        << kBits8 << 3 << false << QStringList{"6", "<Enter>", "7",  "*", "5", "/", "3", "%",
                                               "F", "&",       "10", "|", "3", "^", "~"}
        << "EE" << 1;
  }

  void TheKeyboardWorksTheStack() {
    QFETCH(int, wordLength);
    QFETCH(int, base);
    QFETCH(bool, signedMode);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(int, depth);
    HexFixture f(wordLength, base, signedMode);
    // The script runs inside ErrorShownBy, so an unexpected error box fails the row with its text.
    QString error = ErrorShownBy(f.main.dialogs.errBox, [&] { RunKeys(f, keys); });
    QCOMPARE(error, QString());
    QCOMPARE(f.Shown(), shown);
    QCOMPARE(f.state.Depth(), depth);
  }

  void ANumberBeyondTheWordIsRefusedAndKept_data() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("signedMode");
    QTest::addColumn<QString>("typed");
    // 1FF is 511; cutting it to the word would quietly give FF.
    QTest::newRow("three hexadecimal digits in 8 bits") << kBits8 << 3 << false << "1FF";
    QTest::newRow("256 in 8 bits") << kBits8 << kDecimal << false << "256";
    // Signed 8 bits end at 127, so this is the smallest positive number refused.
    QTest::newRow("128 in signed 8 bits") << kBits8 << kDecimal << true << "128";
    // This is 2^32, one more than the largest 32-bit word FFFFFFFF.
    QTest::newRow("nine hexadecimal digits in 32 bits") << kBits32 << 3 << false << "100000000";
    // The largest 32-bit value, 4294967295, has ten digits too, so counting digits cannot settle
    // this case; the value must be compared.
    QTest::newRow("a ten-digit decimal in 32 bits") << kBits32 << kDecimal << false << "9999999999";
  }

  void ANumberBeyondTheWordIsRefusedAndKept() {
    QFETCH(int, wordLength);
    QFETCH(int, base);
    QFETCH(bool, signedMode);
    QFETCH(QString, typed);
    HexFixture f(wordLength, base, signedMode);
    // The 1 on the stack gives "+" its other operand, so a missing argument cannot be the reason
    // for the error.
    f.Type(QStringLiteral("1"));
    f.Key(Qt::Key_Return);
    f.Type(typed);
    const QString error = ErrorShownBy(f.main.dialogs.errBox, [&] { f.Type(QStringLiteral("+")); });
    QCOMPARE(error, QStringLiteral("Value out of range"));
    // Neither pushed nor cut: the operation did not run and the text stays to be corrected.
    QCOMPARE(f.state.Depth(), 1);
    QCOMPARE(f.state.Entry(1), 1u);
    QCOMPARE(f.Shown(), typed);
    QVERIFY(f.pan.EntryPending());
  }

  void PastedTextIsFilteredAsTypedText_data() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("signedMode");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    // The characters that pass are 00ff1, which Enter shows as a full word in two groups.
    QTest::newRow("small letters, spaces and other characters")
        << kBits32 << 3 << false << " 00ff:zz 1g"
        << "0000 0FF1"
        << "";
    QTest::newRow("a number beyond the word is refused, not cut") << kBits8 << 3 << false << "1FF"
                                                                  << "1FF"
                                                                  << "Value out of range";
    // A typed "-" would subtract, but in pasted text it belongs to the number.
    QTest::newRow("a pasted sign is kept and read") << kBits32 << kDecimal << true << "-3"
                                                    << "-3"
                                                    << "";
    // The filter lets the sign through in unsigned mode as well; the refusal comes on Enter, and
    // the text stays as pasted.
    QTest::newRow("a negative number has no place in unsigned mode")
        << kBits8 << kDecimal << false << "-3"
        << "-3"
        << "Value out of range";
    // The 2 is dropped rather than refused, leaving 1010.
    QTest::newRow("binary digits only") << kBits8 << kBinary << false << "10102"
                                        << "00001010"
                                        << "";
  }

  void PastedTextIsFilteredAsTypedText() {
    QFETCH(int, wordLength);
    QFETCH(int, base);
    QFETCH(bool, signedMode);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    HexFixture f(wordLength, base, signedMode);
    QApplication::clipboard()->setText(clipboard);
    f.Key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.pan.EntryPending());
    // The paste only fills the pending entry. The range check runs when Enter pushes it, so a
    // refused number leaves the stack at depth 0.
    const QString shownError = ErrorShownBy(f.main.dialogs.errBox, [&] { f.Key(Qt::Key_Return); });
    QCOMPARE(shownError, error);
    QCOMPARE(f.Shown(), shown);
    QCOMPARE(f.state.Depth(), error.isEmpty() ? 1 : 0);
  }

  void APasteOfWhichNothingPassesLeavesTheEntryShown() {
    HexFixture f(kBits8);
    RunKeys(f, {"3", "<Enter>"});
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    f.Key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!f.pan.EntryPending());
    // The operation works on the stack as it was, without a copy of the entry shown.
    f.Type(QStringLiteral("~"));
    // A pending copy of the entry would have been pushed before the operation and made the depth
    // 2. Inverting 03 in 8 bits gives FC.
    QCOMPARE(f.state.Depth(), 1);
    QCOMPARE(f.Shown(), QStringLiteral("FC"));
  }

  void APasteLongerThanTheDisplayIsRefusedWhole() {
    HexFixture f(kBits32, kBinary);
    f.Type(QStringLiteral("1"));
    // Forty zeros are worth 0, which fits the word, so the length alone can cause the refusal. It
    // comes at the paste itself, without Enter, and the 1 typed before survives.
    QApplication::clipboard()->setText(QString(40, QLatin1Char('0')));
    const QString error =
        ErrorShownBy(f.main.dialogs.errBox, [&] { f.Key(Qt::Key_V, Qt::ControlModifier); });
    QCOMPARE(error, QStringLiteral("Value out of range"));
    QCOMPARE(f.Shown(), QStringLiteral("1"));
  }

  void EngineErrorsLeaveTheStack_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("depth");
    // The 0 is pushed before the division fails, and both operands then stay, hence depth 2.
    QTest::newRow("division by zero")
        << QStringList{"5", "<Enter>", "0", "/"} << "Division by zero" << 2;
    // The operator pushes the pending 5 and then finds no second operand; the 5 remains on the
    // stack.
    QTest::newRow("one operand") << QStringList{"5", "*"} << "Not enough arguments on stack" << 1;
  }

  void EngineErrorsLeaveTheStack() {
    QFETCH(QStringList, keys);
    QFETCH(QString, error);
    QFETCH(int, depth);
    HexFixture f;
    const QString shown = ErrorShownBy(f.main.dialogs.errBox, [&] { RunKeys(f, keys); });
    QCOMPARE(shown, error);
    QCOMPARE(f.state.Depth(), depth);
  }

  void TheBitCountPopupOffersTheCountsOfTheWord() {
    HexFixture f(kBits8);
    f.Type(QStringLiteral("81"));
    f.Type(QStringLiteral("<"));
    QStringList expected;
    // A word of 8 bits offers the counts 0 to 7, in this order.
    for (int n = 0; n < 8; ++n)
      expected << QString::number(n);
    QCOMPARE(VisibleItems(), expected);
    QVERIFY(Choose(QStringLiteral("1")));
    // 81 shifted left by one is 102, and the bit beyond the word is lost.
    QCOMPARE(f.Shown(), QStringLiteral("02"));
    // Rotations stay within the word; in 32 bits all 32 counts are offered.
    f.Type(QStringLiteral("]"));
    QVERIFY(Choose(QStringLiteral("2")));
    QCOMPARE(f.Shown(), QStringLiteral("80"));
    f.pan.SetWordLengthClick(kBits32);
    f.Type(QStringLiteral(">"));
    QCOMPARE(VisibleItems().size(), 32);
    QVERIFY(Choose(QStringLiteral("7")));
    // Widened to 32 bits the entry is still 80, that is 2^7, so a right shift by 7 leaves 1.
    QCOMPARE(f.Shown(), QStringLiteral("0000 0001"));
  }

  void RecallOffersOnlyStoredRegisters() {
    HexFixture f;
    f.Type(QStringLiteral("2A"));
    f.Button("xSto")->click();
    QVERIFY(Choose(QStringLiteral("3")));
    // Storing pushed the entry and leaves the display alone.
    QCOMPARE(f.state.Depth(), 1);
    f.Button("xRcl")->click();
    QMenu* menu = OpenPopup();
    QVERIFY(menu != nullptr);
    QStringList enabled;
    for (QAction* action : menu->actions())
      if (action->isEnabled()) enabled << action->text().remove(QLatin1Char('&'));
    // Only the register just stored can be recalled; the others are listed but disabled.
    QCOMPARE(enabled, QStringList{QStringLiteral("3")});
    QVERIFY(Choose(QStringLiteral("3")));
    // Recall pushes the register's value on top of the entry that Store had pushed.
    QCOMPARE(f.state.Depth(), 2);
    QCOMPARE(f.state.Entry(1), 0x2Au);
    f.Button("xSto")->click();
    enabled.clear();
    // Unlike recall, storing offers all ten registers, whether filled or not. The captions keep
    // their "&" here because only their number is compared.
    for (QAction* action : OpenPopup()->actions())
      if (action->isEnabled()) enabled << action->text();
    QCOMPARE(enabled.size(), 10);
    OpenPopup()->close();
  }

  void TheStackListShowsChoosesAndDeletes() {
    HexFixture f(kBits8);
    RunKeys(f, {"1", "<Enter>", "2", "<Enter>", "3", "<Enter>"});
    // The first Down only opens the list, with row 0 current; the keys after it go to the list.
    f.Key(Qt::Key_Down);
    QListWidget* list = f.pan.StackList();
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 0);
    // Row 0 is the top of the stack, so the last row holds the 1 that was pushed first.
    QCOMPARE(list->item(2)->text().trimmed(), QStringLiteral("01"));
    // Enter on the third entry pushes a copy of it.
    f.Key(Qt::Key_Down);
    f.Key(Qt::Key_Down);
    // The second Down already reached the last row; this one must stay there instead of wrapping
    // round or leaving the list.
    f.Key(Qt::Key_Down);
    QCOMPARE(list->currentRow(), 2);
    f.Key(Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(f.state.Depth(), 4);
    QCOMPARE(f.Shown(), QStringLiteral("01"));
    // Delete empties the stack entry by entry; the last one closes the list.
    f.Key(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(list->isVisible());
    for (int k = 0; k < 4; ++k)
      f.Key(Qt::Key_Delete);
    QCOMPARE(f.state.Depth(), 0);
    QVERIFY(!list->isVisible());
    QVERIFY(!f.Button("xPop")->isEnabled());
    QVERIFY(!f.Button("xSwap")->isEnabled());
    QVERIFY(!f.Button("xDrop")->isEnabled());
    QCOMPARE(f.Shown(), QString());
  }

  void ModesChangeCaptionsDigitsAndTheStack() {
    HexFixture f;
    RunKeys(f, {"1234", "<Enter>"});
    // The "&" belongs to the button's text and marks its shortcut letter, so a change of shortcut
    // fails these comparisons too.
    QCOMPARE(f.Button("xMode")->text(), QStringLiteral("Hex&adecimal"));
    QCOMPARE(f.Button("xLen")->text(), QStringLiteral("32 &Bits"));
    QCOMPARE(f.Button("xUnsig")->text(), QStringLiteral("Unsig&ned"));
    QVERIFY(!f.Button("xSign")->isEnabled());
    // A pending entry is entered before the word length changes, and every entry is cut.
    f.Type(QStringLiteral("ABCDE"));
    f.Button("xLen")->click();
    // The leading space is part of the item's caption, and Choose compares captions exactly.
    QVERIFY(Choose(QStringLiteral(" 8 bits")));
    QCOMPARE(f.state.Depth(), 2);
    // Cutting keeps the low 8 bits: ABCDE becomes DE and 1234 becomes 34.
    QCOMPARE(f.state.Entry(1), 0xDEu);
    QCOMPARE(f.state.Entry(2), 0x34u);
    QCOMPARE(f.Button("xLen")->text(), QStringLiteral("8 &Bits"));
    f.Button("xMode")->click();
    QVERIFY(Choose(QStringLiteral("Octal")));
    // DE is 222, which is 3*64 + 3*8 + 6.
    QCOMPARE(f.Shown(), QStringLiteral("336"));
    QVERIFY(f.Button("xd07")->isEnabled());
    QVERIFY(!f.Button("xd08")->isEnabled());
    f.Button("xUnsig")->click();
    QCOMPARE(f.Button("xUnsig")->text(), QStringLiteral("Sig&ned"));
    QVERIFY(f.Button("xSign")->isEnabled());
    f.Button("xMode")->click();
    QVERIFY(Choose(QStringLiteral("Decimal")));
    // The bits are still DE; read as signed they are 222 - 256 = -34.
    QCOMPARE(f.Shown(), QStringLiteral("-34"));
    // The digit buttons type as keys do.
    f.Button("xd09")->click();
    // The shown -34 is a stack entry, not pending text, so the digit starts a new entry instead of
    // extending it.
    QCOMPARE(f.Shown(), QStringLiteral("9"));
    QVERIFY(f.pan.EntryPending());
  }

  void EscapeClearsAndRestoresTheEntry() {
    HexFixture f;
    f.Type(QStringLiteral("12"));
    f.Key(Qt::Key_Escape);
    QCOMPARE(f.Shown(), QString());
    // Esc only hides the pending text. The buffer keeps it, which is how a second Esc can bring it
    // back.
    QCOMPARE(f.pan.EntryBuffer(), QStringLiteral("12"));
    f.Key(Qt::Key_Escape);
    QCOMPARE(f.Shown(), QStringLiteral("12"));
    // The restored text is a live entry again with the caret at its end, so 12 becomes 123.
    f.Type(QStringLiteral("3"));
    QCOMPARE(f.Shown(), QStringLiteral("123"));
    // Alt+Delete clears and Alt+Insert restores, so each half of what Esc toggles has a key of its
    // own.
    f.Key(Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(f.Shown(), QString());
    f.Key(Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(f.Shown(), QStringLiteral("123"));
  }

  void LeftMakesTheShownEntryEditable() {
    HexFixture f(kBits8);
    RunKeys(f, {"AB", "<Enter>"});
    QVERIFY(!f.pan.EntryPending());
    f.Key(Qt::Key_Left);
    QVERIFY(f.pan.EntryPending());
    // Compared without trimming: the editable text has lost the alignment, which lets the caret
    // position 1 mean "between A and B".
    QCOMPARE(f.pan.Display()->text(), QStringLiteral("AB"));
    QCOMPARE(f.pan.Display()->cursorPosition(), 1);
    f.Type(QStringLiteral("C"));
    QCOMPARE(f.Shown(), QStringLiteral("ACB"));
  }

  void F12CopiesTheDisplayAndF1OpensTheTopic() {
    HexFixture f;
    RunKeys(f, {"FF", "<Enter>"});
    f.Key(Qt::Key_F12);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0000 00FF"));
    // The fixture is not given help_, so the panel has to reach it as the installed help window.
    f.Key(Qt::Key_F1);
    QCOMPARE(help_.CurrentTopic(), QStringLiteral("Computer_Math"));
    // A help window also opens for a topic without a page, so the page's existence is checked
    // separately.
    QVERIFY(help_.HasTopic(QStringLiteral("Computer_Math")));
    // The window is shared by the slots and would otherwise stay open over the next one.
    help_.hide();
  }

  void TheFrameFollowsTheMenuBar() {
    HexFixture f;
    emit f.main.events.menuBarChanged(false);
    QVERIFY(f.pan.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(f.pan.findChild<QWidget*>(QStringLiteral("xDrag"))->isEnabled());
    // Qt hides a widget when its window flags change, so the panel must show itself again after
    // the switch.
    QVERIFY(f.pan.isVisible());
    emit f.main.events.menuBarChanged(true);
    QVERIFY(!f.pan.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!f.pan.findChild<QWidget*>(QStringLiteral("xDrag"))->isEnabled());
  }

 private:
  // Both members are built once with the test object and outlive the fixtures, which need the
  // fonts loaded.
  FontRegistry fonts_;
  HelpWindow help_;
};

}  // namespace pentro

QTEST_MAIN(pentro::HexPanTest)
#include "HexPanTest.moc"
