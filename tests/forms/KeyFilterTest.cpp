// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ExpressionEdit.h"
#include "forms/KeyFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <string_view>

namespace pentro {

// These tests pin down which characters can reach an expression line and by which route. The free
// functions FilterKey and GlyphKey are checked first as plain mappings. The later tests drive an
// ExpressionEdit through key events, clipboard pastes, the context menu and input method commits,
// and compare the text that remains. The tests that paste set the system clipboard themselves, so
// none relies on what an earlier one left there.
class KeyFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void FilterKeyKeepsExactlyTheCharactersOfTheExpressionLanguage() {
    // Backspace, space, ! " # ' ( ) * + , - . / digits = ? capitals \ ^ ` small letters { } ~
    constexpr std::string_view kept =
        "\b !\"#'()*+,-./0123456789=?ABCDEFGHIJKLMNOPQRSTUVWXYZ\\^`abcdefghijklmnopqrstuvwxyz{}~";
    // Every byte value is tried, so a character newly let through or newly dropped fails here. The
    // codes from 128 up are expected to be dropped too.
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      const bool keep = kept.find(c) != std::string_view::npos;
      // A dropped character comes back as '\0'. Code 0 is not in the kept list either, so it
      // expects the same value by both readings.
      QCOMPARE(FilterKey(c), keep ? c : '\0');
    }
  }

  void FilterKeyDropsTheNamedPunctuationAndControlCharacters() {
    // 0x7f is dropped when typed, although a line can hold it: the paste and limit tests below
    // expect it inside the text.
    for (char c : std::string_view("$%&:;<>@[]_|\t\r\n\x1b\x7f"))
      QCOMPARE(FilterKey(c), '\0');
  }

  void GlyphKeysTypeTheSymbolCharactersWithCtrl() {
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      char glyph;
    };
    // The keypad and Shift modifiers make no difference to a glyph key, but Alt added to Ctrl
    // cancels it. '\0' stands for a combination that types no glyph, such as Ctrl+4.
    const Case cases[] = {
        {Qt::Key_E, Qt::ControlModifier, '`'},
        {Qt::Key_P, Qt::ControlModifier, '~'},
        {Qt::Key_D, Qt::ControlModifier, '\\'},
        {Qt::Key_2, Qt::ControlModifier, '{'},
        {Qt::Key_3, Qt::ControlModifier, '}'},
        {Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier, '{'},
        {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, '`'},
        {Qt::Key_E, Qt::NoModifier, '\0'},
        {Qt::Key_P, Qt::ShiftModifier, '\0'},
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, '\0'},
        {Qt::Key_A, Qt::ControlModifier, '\0'},
        {Qt::Key_4, Qt::ControlModifier, '\0'},
    };
    for (const Case& c : cases)
      QCOMPARE(GlyphKey(c.key, c.modifiers), c.glyph);
  }

  void SendGlyphKeyTypesIntoTheFocusedWidget() {
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // The application has a focus widget only while one of its windows is active, so the keys must
    // wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QVERIFY(SendGlyphKey(Qt::Key_P, Qt::ControlModifier));
    QVERIFY(SendGlyphKey(Qt::Key_2, Qt::ControlModifier));
    // Ctrl+Q is no glyph key: the call reports false and adds nothing to the text compared below.
    // The plain QLineEdit has no filter of its own.
    QVERIFY(!SendGlyphKey(Qt::Key_Q, Qt::ControlModifier));
    QCOMPARE(edit.text(), QStringLiteral("~{"));
  }

  void CtrlEAndCtrlDAreGlyphKeysNotLineBindings() {
    ExpressionEdit edit;
    edit.setText(QStringLiteral("12"));
    // The cursor starts before the text so that a jump to the line's end or a forward delete would
    // show. Instead each key inserts one character, which leaves the cursor at 2.
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("`\\12"));
    QCOMPARE(edit.cursorPosition(), 2);
  }

  void CommandKeysWithALetterOrDigitTypeNothing() {
    ExpressionEdit edit;
    edit.setText(QStringLiteral("12"));
    edit.setCursorPosition(2);
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
    };
    const Case cases[] = {
        {Qt::Key_Q, Qt::AltModifier, "q"},
        {Qt::Key_K, Qt::AltModifier, "k"},
        {Qt::Key_9, Qt::AltModifier, "9"},
        {Qt::Key_Y, Qt::AltModifier, "y"},
        {Qt::Key_Q, Qt::MetaModifier, "q"},
        {Qt::Key_9, Qt::ControlModifier, "9"},
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X"},
    };
    for (const Case& c : cases) {
      // The event is built by hand so that it carries the letter as text together with the
      // modifier. An editor that looked at the text alone would insert it.
      QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
      QApplication::sendEvent(&edit, &key);
      QCOMPARE(edit.text(), QStringLiteral("12"));
    }
    // The line's own bindings still work.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit.selectedText(), QStringLiteral("12"));
  }

  void TypedTextPassesTheFilter() {
    ExpressionEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("2$+[3]_"));
    QTest::keyClick(&edit, 'e', Qt::NoModifier);
    // From "2$+[3]_" only "2+3" gets through, and the separate key click then adds the e.
    QCOMPARE(edit.text(), QStringLiteral("2+3e"));
    // A character outside ASCII, as a keyboard layout may give it.
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(&edit, &accented);
    QCOMPARE(edit.text(), QStringLiteral("2+3e"));
  }

  void PastedTextPassesTheFilterAndTheTypingLimit() {
    ExpressionEdit edit;
    edit.SetTypingLimit(6);
    QApplication::clipboard()->setText(QStringLiteral("1$+2;\n*\u03c0 sin(3)"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // The $, the semicolon and the line break are dropped and pi becomes ~, which gives "1+2*~
    // sin(3)". The cut to six characters comes after that, so dropped characters use up no room.
    QCOMPARE(edit.text(), QStringLiteral("1+2*~ "));
    // The limit counts the selection as room.
    edit.setSelection(0, 3);
    QApplication::clipboard()->setText(QStringLiteral("[7]"));
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    // The line was full with six characters. Replacing the selected "1+2" frees three places, and
    // the filtered "7" takes one of them.
    QCOMPARE(edit.text(), QStringLiteral("7*~ "));
  }

  void PastedSymbolsAreReadAsTheLanguagesCharactersAndCopiedBack() {
    struct Case {
      const char* pasted;  // UTF-8
      const char* line;
    };
    // The reading depends on the surroundings. A middle dot before a digit becomes *, but before a
    // function name it becomes 0x7F. A lone e becomes the ` character, while the e in "exp" and
    // the one in "2e5" stay letters.
    const Case cases[] = {
        {"3\u00b74 \u03c0\u00d72", "3*4 ~*2"},
        {"2\u00b7sin 30+\u03c0e\u00b2",
         "2\x7F"
         "sin 30+~`{"},
        {"8\u00f72\u22121", "8/2-1"},
        {"30\u00b015\u203220\u2033+x\u00b3", "30\\15'20\"+x}"},
        {"exp(e)-2e5", "exp(`)-2e5"},
    };
    for (const Case& c : cases) {
      ExpressionEdit edit;
      QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
      edit.PasteFiltered();
      QCOMPARE(edit.text(), QString::fromLatin1(c.line));
      edit.selectAll();
      QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
      const QString copied = QApplication::clipboard()->text();
      // The line is emptied and filled again from its own copy, so whatever symbols the copy uses
      // must be read back as the same characters.
      edit.clear();
      edit.PasteFiltered();
      QCOMPARE(edit.text(), QString::fromLatin1(c.line));
      // The round trip alone would also pass if ~ were copied as it stands, so the copy must hold
      // a real pi where the source had one.
      if (QString::fromUtf8(c.pasted).contains(QChar(0x03c0)))
        QVERIFY(copied.contains(QChar(0x03c0)));
    }
  }

  void PastedTextWithASymbolTheLanguageLacksIsRefusedWhole() {
    ExpressionEdit edit;
    edit.setText(QStringLiteral("1+"));
    edit.setCursorPosition(2);
    // Punctuation such as $ is dropped silently from a paste, but these symbols reject all of it,
    // even the valid digit beside them. The signal must come once for each refused paste.
    QSignalSpy refused(&edit, &ExpressionEdit::pasteRefused);
    for (const char* pasted : {"2\u00e9", "\u221a2", "3\u20ac"}) {
      QApplication::clipboard()->setText(QString::fromUtf8(pasted));
      edit.PasteFiltered();
      QCOMPARE(edit.text(), QStringLiteral("1+"));
    }
    QCOMPARE(refused.count(), 3);
  }

  void TheContextMenuPastesFilteredText() {
    ExpressionEdit edit;
    edit.show();
    QApplication::clipboard()->setText(QStringLiteral("a&b"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &event);
    // The menu is looked up after sendEvent has returned, so this works only while the editor
    // opens it without blocking.
    QMenu* menu = edit.findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    // The action is found by its object name, because its visible text may be translated or carry
    // a shortcut.
    for (QAction* action : menu->actions())
      if (action->objectName() == QStringLiteral("edit-paste")) paste = action;
    QVERIFY(paste != nullptr);
    paste->trigger();
    QCOMPARE(edit.text(), QStringLiteral("ab"));
    menu->close();
  }

  void TypingStopsAtTheLimitWhileProgramTextIsNeverCut() {
    ExpressionEdit edit;
    edit.SetTypingLimit(4);
    // The literal is split because a hex escape takes in all hex digits that follow it, and the 9
    // would become part of it. The line has ten characters against a limit of four.
    const QString line = QStringLiteral(
        "12345678\x7f"
        "9");
    edit.setText(line);
    QCOMPARE(edit.text(), line);
    QTest::keyClicks(&edit, QStringLiteral("0"));
    // The line is already over the limit, so the typed 0 is refused, but the existing text is not
    // shortened.
    QCOMPARE(edit.text(), line);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("abcdef"));
    QCOMPARE(edit.text(), QStringLiteral("abcd"));
    // Editing keys still work at the limit.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Backspace leaves "abc", so there is room for the x but not for the y.
    QTest::keyClicks(&edit, QStringLiteral("xy"));
    QCOMPARE(edit.text(), QStringLiteral("abcx"));
  }

  void ComposedTextPassesTheFilter() {
    ExpressionEdit edit;
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("5%;6"));
    // Committed text arrives in an input method event and not as key presses, so it needs the
    // filter on a path of its own.
    QApplication::sendEvent(&edit, &composed);
    QCOMPARE(edit.text(), QStringLiteral("56"));
  }
};

}  // namespace pentro

// This main function creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(pentro::KeyFilterTest)
#include "KeyFilterTest.moc"
