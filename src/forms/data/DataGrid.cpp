// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/data/DataGrid.h"

#include "forms/KeyFilter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pentro {

// Turns keys and mouse presses on a table view into requests to the editor around it, made through
// the callbacks in hooks_; a callback that is not set is skipped. The view opens no edits of its
// own. A press first asks the leave callback and does nothing more when refused, so an open edit
// with a wrong input keeps its cell. Keys without a meaning here go on to QTableView, which moves
// the current cell.
TDataGrid::TDataGrid(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("xGrid"));
  setAccessibleName(tr("Data buffer"));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Edits are the editor's own, so that a wrong input keeps its cell.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar stays even for a few rows, so the grid's width does not depend on the number of
  // points.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
}

int TDataGrid::TopVisibleRow() const {
  return rowAt(0);
}

// rowAt gives -1 below the last row: with 3 rows in a view that has room for 10, the answer falls
// back to row 2. An empty model gives -1.
int TDataGrid::BottomVisibleRow() const {
  const int bottom = rowAt(viewport()->height() - 1);
  return bottom >= 0 ? bottom : (model() != nullptr ? model()->rowCount() - 1 : -1);
}

void TDataGrid::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Shift is left out of the test, so Shift+Enter acts as Enter does.
  const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (plain && key == Qt::Key_Space) {
    if (hooks_.valuePopup && currentIndex().isValid())
      hooks_.valuePopup(currentIndex(),
                        viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft()));
    return;
  }
  if (plain && key == Qt::Key_Insert) {
    if (hooks_.insertKey) hooks_.insertKey();
    return;
  }
  if (plain && key == Qt::Key_Delete) {
    if (hooks_.deleteKey) hooks_.deleteKey();
    return;
  }
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)) {
    if (hooks_.edit) hooks_.edit(QString(), false);
    return;
  }
  // The glyph keys are asked first, with their modifiers; the plain text of the key counts only
  // when they give nothing.
  const char glyph = GlyphKey(key, event->modifiers());
  const QString text = event->text();
  QString typed;
  if (glyph != '\0') {
    typed = QString(QLatin1Char(glyph));
  } else if (plain && text.size() == 1 && text[0].unicode() < 127) {
    const char c = FilterKey(static_cast<char>(text[0].unicode()));
    if (c != '\0' && c != '\b' && c != ' ') typed = QString(QLatin1Char(c));
  }
  if (!typed.isEmpty()) {
    if (hooks_.edit) hooks_.edit(typed, true);
    return;
  }
  QTableView::keyPressEvent(event);
}

void TDataGrid::mousePressEvent(QMouseEvent* event) {
  // Asked before the cell is looked up, because ending the edit can append a point and change the
  // rows.
  if (hooks_.leave && !hooks_.leave()) {
    event->accept();
    return;
  }
  const QModelIndex index = indexAt(event->position().toPoint());
  // A right press makes its cell current before the popup opens, and the base class does not see
  // it.
  if (event->button() == Qt::RightButton) {
    if (index.isValid()) {
      setCurrentIndex(index);
      if (hooks_.valuePopup) hooks_.valuePopup(index, event->globalPosition().toPoint());
    }
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void TDataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
    if (hooks_.edit) hooks_.edit(QString(), false);
    event->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

}  // namespace pentro
