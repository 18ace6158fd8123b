// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linalg/LinearAlgebra.h"

#include <QDialog>
#include <QString>

class QMenu;
class QTableWidget;
class QToolButton;
class QPushButton;

namespace pentro {

class ExpressionEdit;
class PanelHooks;
class Session;
struct CommonDialogs;

// The object editor: a modal grid of the values of one matrix (a, b, c) or vector (u, v, w),
// each cell an expression. "&OK" keeps the changes; every other way out restores the objects as
// they were when the editor opened, asking first when a cell edit changed a value.
class TLinInput : public QDialog {
  Q_OBJECT

 public:
  TLinInput(Session& session, CommonDialogs& dialogs, PanelHooks& hooks, QWidget* parent = nullptr);
  ~TLinInput() override;

  // Edits the object modally; returns when the editor closes.
  void Execute(LinObject object);

  // The object being edited.
  LinObject Object() const { return object_; }
  // The grid of values.
  QTableWidget* Grid() const { return xGrid; }
  // The open cell edit, or null.
  ExpressionEdit* CellEdit() const;
  // The first value column shown.
  int FirstColumn() const { return firstColumn_; }
  // The number of value columns shown.
  int VisibleColumns() const;

  // Opens an edit of the current cell with its text (or with typed text in its place).
  void OpenCellEdit(const QString& typed = QString());
  // Ends an open cell edit: an unchanged text keeps the value, another is evaluated and stored;
  // false (the edit stays open, the error shown) when it does not evaluate.
  bool CommitCell();
  // Changes the common size of the six objects, keeping the values that fit; asks first when
  // rows or columns that hold values would be dropped. False when nothing changed.
  bool ChangeSize(int n);

  // The fonts follow the ThickFonts option.
  void ApplyFonts();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 public slots:
  void reject() override;
  void accept() override;

 private:
  void BuildControls();
  // Rebuilds the grid for the object's size and sizes the window to it.
  void ResetGrid();
  // Writes the cell texts of the values.
  void RefreshGrid();
  QString CellText(Real80 x) const;
  Real80 Value(int row, int column) const;
  void SetValue(int row, int column, Real80 x);
  void ShowColumns();
  void ScrollColumns(int step);
  void AbandonCellEdit();
  void OpenValuePopup(int row, int column, const QPoint& at);
  bool IsMatrix() const;
  int ValueColumns() const;
  bool MayLeaveCell();
  void xZeroClick();
  void xUndoClick();
  void pFormatClick(int format);

  Session& session_;
  CommonDialogs& dialogs_;
  PanelHooks& hooks_;
  LinObject object_ = LinObject::A;
  // The objects as the editor found them.
  LinearAlgebra saved_;
  bool changed_ = false;
  bool errorPending_ = false;
  QString errorText_;
  QString openingText_;
  int editRow_ = -1;
  int editColumn_ = -1;
  int firstColumn_ = 0;

  QTableWidget* xGrid = nullptr;
  ExpressionEdit* xCellEdit = nullptr;
  QToolButton* xLeft = nullptr;
  QToolButton* xRight = nullptr;
  QPushButton* xZero = nullptr;
  QPushButton* xUndo = nullptr;
  QPushButton* xFormat = nullptr;
  QPushButton* xSizeButton = nullptr;
  QPushButton* xOK = nullptr;
  QPushButton* xCancel = nullptr;
  QMenu* xpFormat = nullptr;
  QMenu* xpSize = nullptr;
  QMenu* xpValue = nullptr;
};

}  // namespace pentro
