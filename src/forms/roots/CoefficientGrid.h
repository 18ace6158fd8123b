// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

namespace pentro {

class ExpressionEdit;

// The in-place editor of the coefficient grid: an expression field that the grid's owner opens,
// reads and closes. Losing the focus neither takes its text over nor closes it, so that a wrong
// expression stays in its cell until it is corrected or restored.
class CoefficientDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // What Enter and Esc in the editor do.
  void SetKeys(std::function<void()> enter, std::function<void()> escape) {
    enter_ = std::move(enter);
    escape_ = std::move(escape);
  }

  // The open editor, or null.
  ExpressionEdit* Editor() const { return editor_; }
  // Closes the open editor without taking its text over.
  void CloseEditor();

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  mutable QPointer<ExpressionEdit> editor_;
  mutable QPointer<QWidget> fresh_;
  std::function<void()> enter_;
  std::function<void()> escape_;
};

// The coefficient grid: rows c0 .. c4, the names in column 0 and the values in column 1. The
// current cell moves only when its owner agrees, and its owner decides when editing starts.
class CoefficientGrid : public QTableWidget {
  Q_OBJECT

 public:
  CoefficientGrid(int rows, QWidget* parent = nullptr);

  // Asked before the current row changes to another row; false keeps it.
  void SetMayMove(std::function<bool(int row)> mayMove) { mayMove_ = std::move(mayMove); }
  // Sees the grid's keys first; true when it consumed the key.
  void SetKeyHandler(std::function<bool(QKeyEvent*)> keys) { keys_ = std::move(keys); }
  // A click on the current value cell.
  void SetCurrentClicked(std::function<void()> clicked) { clicked_ = std::move(clicked); }
  // The release of the right button over a row.
  void SetRightRelease(std::function<void(int row, const QPoint& global)> released) {
    rightRelease_ = std::move(released);
  }

  CoefficientDelegate* Delegate() const { return delegate_; }
  // Opens the in-place editor of a row's value cell.
  void OpenEditor(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  CoefficientDelegate* delegate_;
  std::function<bool(int)> mayMove_;
  std::function<bool(QKeyEvent*)> keys_;
  std::function<void()> clicked_;
  std::function<void(int, const QPoint&)> rightRelease_;
};

}  // namespace pentro
