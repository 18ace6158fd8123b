// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/PanelState.h"
#include "stats/DataBuffer.h"

#include <QAbstractTableModel>

namespace pentro {

// The data editor's grid as a view of the data buffer: one column in X-only mode and two in
// X-Y mode, a row per point and, while the buffer is not full, one empty row at the end for
// appending. Cell texts are made only when the view asks for them, which is for the rows it
// shows, so that a full buffer scrolls as fast as an empty one.
class TDataGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A model of the buffer, showing values in the format that format points to.
  TDataGridModel(const TDataBuffer& buffer, const FormatKind& format, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The grid follows a change of the points or the mode as a whole.
  void ResetGrid();
  // The grid follows a change of a point's values, and of the row count when it was appended.
  void RowChanged(int row);
  // Every cell is drawn again (another format).
  void Redraw();

  // True when row is the empty row for appending.
  bool IsAppendRow(int row) const;
  // The value of a cell of a point.
  Real80 CellValue(int row, int column) const;

 private:
  const TDataBuffer& buffer_;
  const FormatKind& format_;
  int rows_ = 0;
  int columns_ = 1;
};

}  // namespace pentro
