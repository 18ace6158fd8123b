// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/kit/FilteredLineEdit.h"

namespace pentro {

// A line edit for expressions. What the user types or composes passes FilterKey; Ctrl+E, P, D,
// 2 and 3 type the symbol characters (GlyphKey) instead of the line edit's own bindings. Pasted
// text (keys, context menu, middle button) has its Unicode symbols read as the language's
// characters and then passes FilterKey, and is refused whole when a character outside ASCII is
// left that the language does not have; copied text shows the symbols. Typing stops at the typing
// limit, while text set by the program is never cut.
class ExpressionEdit : public FilteredLineEdit {
  Q_OBJECT

 public:
  // An empty line without a typing limit to speak of.
  explicit ExpressionEdit(QWidget* parent = nullptr);

  // The most characters that typing and pasting may give the text.
  void SetTypingLimit(int limit) { typingLimit_ = limit; }
  // The typing limit.
  int TypingLimit() const { return typingLimit_; }
  // Whether the focus coming by Tab leaves the caret where it was instead of selecting the
  // text (a field is selected whole, an expression line is gone on with).
  void SetKeepCaretOnTab(bool keep) { keepCaretOnTab_ = keep; }

  // Inserts text at the caret as if typed: filtered, and cut to the room left under the limit.
  void InsertTyped(const QString& text);
  // Inserts text as pasted: its symbols read as the language's characters, cut to the room
  // left under the limit; nothing, and pasteRefused, when a character cannot be read.
  void InsertPasted(const QString& text);
  // Puts the selection on the clipboard as a person reads it.
  void CopyGlyphs();

 signals:
  // Pasted text held a character that the language does not have; nothing was inserted.
  void pasteRefused();

 protected:
  QString FilterComposed(const QString& text) const override { return Admissible(text); }
  void PasteText(const QString& text) override { InsertPasted(text); }
  bool EditKey(QKeyEvent* event) override;
  bool OwnsShortcut(const QKeyEvent* event) const override;
  void CopySelection() override { CopyGlyphs(); }
  void CutSelection() override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The filtered text, cut to the room that the limit leaves beside the selection.
  QString Admissible(const QString& typed) const;
  // The text cut to the room that the limit leaves beside the selection.
  QString WithinLimit(const QString& text) const;

  int typingLimit_ = 32767;
  bool keepCaretOnTab_ = false;
};

}  // namespace pentro
