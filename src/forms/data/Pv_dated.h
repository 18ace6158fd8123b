// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/kit/ToolPanel.h"
#include "state/PanelState.h"
#include "stats/DataBuffer.h"
#include "stats/DataEditing.h"

#include <QString>

#include <array>
#include <functional>

class QLabel;
class QMenu;
class QPushButton;

namespace pentro {

class ExpressionEdit;
class PanelHooks;
class Session;
class SessionEvents;
class TDataGrid;
class TDataGridModel;
class TDragBar;
struct CommonDialogs;

// The data editor: the points of the data buffer in a grid, edited cell by cell, with the
// commands that change the number of points, their order and the buffer's mode, the display
// format, and the data files. A tool panel, made once and shown on request.
class TDataEdit : public TToolPanel {
  Q_OBJECT

 public:
  TDataEdit(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& hooks,
            QWidget* parent = nullptr);
  ~TDataEdit() override;

  // Shows the editor (the Data button), raised and with the grid focused.
  void ShowEditor();

  // Resizes the window for the mode and sets the buffer to it; Undo becomes unavailable.
  void ApplyBufferMode(BufferMode mode);
  // The grid follows the buffer as a whole: its rows and columns, the first cell current.
  void ResetGrid();
  // Ends an open cell edit, storing its value; false (with the error shown) when the text does
  // not evaluate, or when it did not before and has not been changed.
  bool CommitCell();
  // Abandons an open cell edit; the cell shows its stored value again.
  void CancelCell();

  // The grid, its model and the cell edit.
  TDataGrid* Grid() const { return xGrid; }
  TDataGridModel* Model() const { return model_; }
  ExpressionEdit* CellEdit() const { return xCellEdit; }
  // True while a cell edit is open, and while its text failed to evaluate.
  bool Editing() const { return editing_; }
  bool ErrorPending() const { return errorPending_; }
  // The index panel.
  QLabel* IndexPanel() const { return xIndex; }
  // A button by its name ("xbInsert", ...).
  QPushButton* Button(const char* name) const;
  // The popups of Sort, Format, File and Eval, and the value popup.
  QMenu* SortMenu() const { return xpSort; }
  QMenu* FormatMenu() const { return xpFormat; }
  QMenu* FileMenu() const { return xpFile; }
  QMenu* EvalMenu() const { return xpEval; }
  QMenu* ValueMenu() const { return xpValue; }
  // The folder where the file dialogs start.
  QString FileFolder() const { return folder_; }

  // The commands of the buttons and popups.
  void xbInsertClick();
  void xbSizeClick();
  void xbSwapClick();
  void xbSortClick();
  void SortBy(bool byY);
  void xbDeleteClick();
  void xbUndoClick();
  void xbPurgeClick();
  void xbClearClick();
  void xbModeClick();
  void xbFormatClick();
  void SetFormat(FormatKind format);
  void xbFileClick();
  void LoadClick();
  void SaveClick();
  void xbEvalClick();
  void EvalFill(FillKind kind);

  // The file dialogs; by default the platform's, replaceable for tests. Each returns the chosen
  // path, or an empty text.
  using FileChooser = std::function<QString(bool save)>;
  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Up and left of the main panel.
  void PlaceFirst() override;
  void Shown() override;
  void FrameChanged(bool wasVisible) override;
  void SettingsApplied() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildPopups();
  // Places the controls for a grid of the given columns.
  void ArrangeControls(int columns);
  // Runs a command after ending the open edit, showing any error it raises.
  void Command(const std::function<void()>& work);
  // The editor takes the keyboard back after a dialog or a message.
  void Refocus();
  // Opens an edit of the current cell.
  void OpenEdit(const QString& typed, bool replace);
  void PlaceCellEdit();
  void CloseEdit();
  // Moves the current cell by rows, after ending the edit.
  void MoveRows(int rows);
  // The current point changed or the points did: index panel and button states.
  void UpdateState();
  void ShowIndex();
  void UpdateButtons();
  // The grid after a change of the points: rows, then the current cell at row (kept in range).
  void PointsChanged(int row);
  void ShowValuePopup(const QModelIndex& index, const QPoint& at);
  void KeepCurrentVisible();
  QString ChooseDataFile(bool save);
  int CurrentRow() const;
  int CurrentColumn() const;
  void SetCurrent(int row, int column);
  FormatKind& Format();

  Session& session_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& hooks_;
  TDataBuffer& buffer_;
  TDataGridModel* model_;

  TDragBar* xBevel;
  TDataGrid* xGrid;
  ExpressionEdit* xCellEdit;
  QLabel* xIndex;
  QPushButton* xbInsert;
  QPushButton* xbSize;
  QPushButton* xbSwap;
  QPushButton* xbSort;
  QPushButton* xbDelete;
  QPushButton* xbUndo;
  QPushButton* xbPurge;
  QPushButton* xbClear;
  QPushButton* xbMode;
  QPushButton* xbFormat;
  QPushButton* xbFile;
  QPushButton* xbEval;
  QPushButton* xbExit;
  QMenu* xpSort;
  QMenu* xpFormat;
  QMenu* xpFile;
  QMenu* xpEval;
  QMenu* xpValue;
  std::array<QAction*, 4> evalItems_{};
  std::array<QAction*, 3> formatItems_{};

  PointUndo undo_;
  bool modeApplied_ = false;
  BufferMode appliedMode_ = BufferMode::XOnly;
  bool editing_ = false;
  bool errorPending_ = false;
  QString openingText_;
  QString failedText_;
  int editRow_ = 0;
  int editColumn_ = 0;
  int lastScroll_ = 0;
  bool scrollGuard_ = false;
  bool forwarding_ = false;
  QString folder_;
  FileChooser chooser_;
};

}  // namespace pentro
