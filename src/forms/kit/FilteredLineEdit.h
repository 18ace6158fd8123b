// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace pentro {

// A line edit whose every way in passes one filter: typed and composed text, and pasted text
// from the keys, the edit menu and the middle button (the window system's selection). Dropped
// text, which would bypass the filter, is not accepted. A derived edit says what composed text
// becomes and how pasted text is inserted.
class FilteredLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  // The items of the edit menu: the line edit's own set, or the short one without Undo, Redo
  // and Delete.
  enum class EditMenu { Full, Short };

  explicit FilteredLineEdit(EditMenu menu, QWidget* parent = nullptr);

  // Inserts the clipboard's text as pasted text.
  void PasteFiltered();

 protected:
  // The text that composed (input-method) text becomes.
  virtual QString FilterComposed(const QString& text) const = 0;
  // Inserts text as pasted at the caret, or refuses it.
  virtual void PasteText(const QString& text) = 0;
  // A key of the derived edit before the line edit's own handling; true when it was consumed.
  virtual bool EditKey(QKeyEvent* event) {
    (void)event;
    return false;
  }
  // A key that the edit takes before the window's shortcuts (beside Paste, always taken).
  virtual bool OwnsShortcut(const QKeyEvent* event) const {
    (void)event;
    return false;
  }
  // The edit menu's Copy and Cut; by default the line edit's own.
  virtual void CopySelection() { copy(); }
  virtual void CutSelection() { cut(); }

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  EditMenu menu_;
};

}  // namespace pentro
