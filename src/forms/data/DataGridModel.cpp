// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/data/DataGridModel.h"

#include "forms/data/DataCellText.h"

namespace pentro {

namespace {

// Presents the data buffer as a table and keeps its own copy of the row and column counts in rows_
// and columns_. The buffer can change without the model noticing, so whoever changes it must then
// call ResetGrid, RowChanged or Redraw, which tell the view. With 4 points and room for 10 there
// are 5 rows, the last one empty; with all 10 places filled there are 10.
int RowsOf(const TDataBuffer& buffer) {
  return buffer.Count() < buffer.Capacity() ? buffer.Count() + 1 : buffer.Count();
}

}  // namespace

TDataGridModel::TDataGridModel(const TDataBuffer& buffer, const FormatKind& format, QObject* parent)
    : QAbstractTableModel(parent),
      buffer_(buffer),
      format_(format),
      rows_(RowsOf(buffer)),
      columns_(buffer.IsXY() ? 2 : 1) {}

// A table has no children below its cells, so a valid parent has no rows.
int TDataGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TDataGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return {};
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  if (role != Qt::DisplayRole) return {};
  // Covers the append row, and also rows that rows_ still counts after the buffer has shrunk.
  if (index.row() >= buffer_.Count()) return QString();
  const std::string text = DataCellText(format_, CellValue(index.row(), index.column()));
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant TDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal)
    return section == 0 ? QStringLiteral("X") : QStringLiteral("Y");
  return section + 1;
}

void TDataGridModel::ResetGrid() {
  // A reset also clears the view's current cell; the caller has to set it again.
  beginResetModel();
  rows_ = RowsOf(buffer_);
  columns_ = buffer_.IsXY() ? 2 : 1;
  endResetModel();
}

void TDataGridModel::RowChanged(int row) {
  const int rows = RowsOf(buffer_);
  // Appending the 5th point of 10 takes the rows from 5 to 6. Filling the 10th place leaves them
  // at 10, since the point takes over the append row.
  if (rows > rows_) {
    beginInsertRows(QModelIndex(), rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows(QModelIndex(), rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  // The whole row: a new point shows "?" in its other column.
  emit dataChanged(index(row, 0), index(row, columns_ - 1));
}

void TDataGridModel::Redraw() {
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

bool TDataGridModel::IsAppendRow(int row) const {
  return row == buffer_.Count() && buffer_.Count() < buffer_.Capacity();
}

Real80 TDataGridModel::CellValue(int row, int column) const {
  // Rows count from 0, points from 1.
  return column == 1 ? buffer_.Y(row + 1) : buffer_.X(row + 1);
}

}  // namespace pentro
