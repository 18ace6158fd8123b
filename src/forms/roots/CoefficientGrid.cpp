// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/roots/CoefficientGrid.h"

#include "forms/ExpressionEdit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pentro {

namespace {

// The longest expression a cell takes.
constexpr int kCellTextLimit = 127;
constexpr int kValueColumn = 1;

}  // namespace

// The pointers are set from a const method, hence mutable, and being QPointers they turn null by
// themselves when the view destroys the editor.
QWidget* CoefficientDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const {
  auto* editor = new ExpressionEdit(parent);
  editor->setObjectName(QStringLiteral("xGridEditor"));
  editor->SetTypingLimit(kCellTextLimit);
  editor->setFrame(false);
  editor_ = editor;
  fresh_ = editor;
  return editor;
}

void CoefficientDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Once, when the editor opens: later changes of the cell leave what is typed alone. The cell's
  // text is padded; the editor gets the value alone.
  if (editor != fresh_) return;
  fresh_ = nullptr;
  static_cast<ExpressionEdit*>(editor)->setText(index.data().toString().trimmed());
}

// Overridden empty so that the base class does not write the typed expression into the cell as
// plain text.
void CoefficientDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
  // The panel writes the cells from the coefficients it took over.
}

// The view removes the editor on closeEditor, but may delete it later; clearing editor_ here makes
// Editor() return null at once. With no editor open this does nothing.
void CoefficientDelegate::CloseEditor() {
  if (editor_) emit closeEditor(editor_, QAbstractItemDelegate::NoHint);
  editor_ = nullptr;
}

// True swallows the event. Other keys return false without passing through the base class, so they
// go straight to the expression field.
bool CoefficientDelegate::eventFilter(QObject* object, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (enter_) enter_();
        return true;
      }
      if (key == Qt::Key_Escape) {
        if (escape_) escape_();
        return true;
      }
      // Tab would leave the cell behind the grid's back.
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
      return false;
    }
    // The base class would commit and close the editor here; returning false leaves it open and
    // lets it handle the event itself.
    case QEvent::FocusOut:
      return false;
    default:
      return QStyledItemDelegate::eventFilter(object, event);
  }
}

CoefficientGrid::CoefficientGrid(int rows, QWidget* parent)
    : QTableWidget(rows, 2, parent), delegate_(new CoefficientDelegate(this)) {
  setItemDelegateForColumn(kValueColumn, delegate_);
  // The view starts no editing of its own; the explicit edit() call in OpenEditor still works.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabKeyNavigation(false);
}

void CoefficientGrid::OpenEditor(int row) {
  setCurrentCell(row, kValueColumn);
  edit(model()->index(row, kValueColumn));
}

// Returning the current index means staying put, both when the move has no target and when
// mayMove_ refuses the row. Any other move lands in the value column.
QModelIndex CoefficientGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (!next.isValid()) return currentIndex();
  next = model()->index(next.row(), kValueColumn);
  if (next.row() != currentRow() && mayMove_ && !mayMove_(next.row())) return currentIndex();
  return next;
}

void CoefficientGrid::keyPressEvent(QKeyEvent* event) {
  if (keys_ && keys_(event)) {
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// The base class is left out, so selection follows these rules alone. Only rows are compared: a
// click on a name counts as one on that row's value. setCurrentCell asks nobody, so mayMove_ has
// to be asked before it.
void CoefficientGrid::mousePressEvent(QMouseEvent* event) {
  setFocus();
  const QModelIndex at = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !at.isValid()) {
    event->accept();
    return;
  }
  const int row = at.row();
  if (row == currentRow()) {
    if (clicked_) clicked_();
    event->accept();
    return;
  }
  if (mayMove_ && !mayMove_(row)) {
    event->accept();
    return;
  }
  setCurrentCell(row, kValueColumn);
  event->accept();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent; it is
// swallowed, so it neither selects nor edits.
void CoefficientGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void CoefficientGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (event->button() == Qt::RightButton && at.isValid() && rightRelease_)
    rightRelease_(at.row(), event->globalPosition().toPoint());
  event->accept();
}

}  // namespace pentro
