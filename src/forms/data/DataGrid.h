// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

#include <functional>

namespace pentro {

// What the grid asks of the data editor around it.
struct DataGridHooks {
  // Ends an open cell edit; false when it may not end, and then the press does not move.
  std::function<bool()> leave;
  // Opens an edit of the current cell, starting with a typed text (none: the cell's text).
  std::function<void(const QString& typed, bool replace)> edit;
  // The value popup of a cell at a screen position.
  std::function<void(const QModelIndex& index, const QPoint& at)> valuePopup;
  // Insert and Delete without an open edit.
  std::function<void()> insertKey;
  std::function<void()> deleteKey;
};

// The grid of the data editor: a table view whose presses first end the open cell edit, and
// whose keys open edits, the value popup and the Insert and Delete commands.
class TDataGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TDataGrid(QWidget* parent = nullptr);

  // Installs the editor's hooks.
  void SetHooks(DataGridHooks hooks) { hooks_ = std::move(hooks); }

  // The first and last rows that show (-1 when none does).
  int TopVisibleRow() const;
  int BottomVisibleRow() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  DataGridHooks hooks_;
};

}  // namespace pentro
