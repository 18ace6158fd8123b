// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "forms/kit/ToolPanel.h"

#include <QString>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;
class QToolButton;

namespace pentro {

class CoefficientGrid;
class PanelHooks;
class Session;
class SessionEvents;
class TDragBar;
struct CommonDialogs;
struct TRootsRecord;

// The polynomial-roots panel: the coefficients c0 .. c4 of an equation of degree up to 4 as
// expressions in a grid, the equation they make, Solve, and the real and complex roots of the
// last Solve; a root can be copied into a variable, and every value shown at full precision.
// Coefficients and roots live in the session's roots record and go with the status file.
class TRootPanel : public TToolPanel {
  Q_OBJECT

 public:
  TRootPanel(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& hooks,
             QWidget* parent = nullptr);

  // Recomputes the degree; refreshes the coefficient cells and the equation; Solve is enabled
  // from degree 1 on.
  void ShowEquation();
  // Writes coefficient i into its cell; the input is right again.
  void ShowCoefficient(int i);
  // Fills the list of roots from the record; no line selected.
  void ShowRoots();
  // Takes over the text of the cell being edited; false, with the error shown, when it is not
  // a valid expression (the cell stays in editing), or when a wrong input is still pending.
  bool CommitCoefficient();
  // Ends an in-place edit by committing it.
  bool CommitEdit();

  // The commands of the buttons.
  void xSolveClick();
  void xClearClick();
  void xExitClick();
  // A variable chosen from the variable popup receives the chosen root.
  void xvClick(int code);

  // --- Controls and state, for the tests.
  CoefficientGrid* Grid() const { return xGrid; }
  QListWidget* RootList() const { return xRoots; }
  QLabel* EquationLine() const { return xLine; }
  QToolButton* SolveButton() const { return xSolve; }
  QMenu* ValueMenu() const { return pvMenu; }
  QMenu* VariableMenu() const { return pVarSel; }
  bool Editing() const { return editing_; }
  bool WrongInput() const { return wrongInput_; }
  // Starts editing the value cell of a row, as a key or a click does.
  void StartEdit(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void PlaceFirst() override;
  void Shown() override;
  void SettingsApplied() override { ApplyFonts(); }

 private:
  void BuildPanel();
  void BuildPopups();
  // Handlers of the grid.
  bool xGridSelectCell(int row);
  bool xGridKey(QKeyEvent* event);
  void xGridEnter();
  void xGridEscape();
  void ShowValuePopup(int row, const QPoint& global);
  // Handlers of the root list.
  void xRootsChoose(int line, bool valueOnly, const QPoint& global);
  void TypeIntoCell(const QString& text);
  void xTimTimer();
  void SetLineColour(const QColor& colour);
  void SetRootsColour(const QColor& colour);
  void ApplyFonts();

  Session& session_;
  TRootsRecord& record_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& hooks_;

  bool editing_ = false;
  bool wrongInput_ = false;
  QString startText_;
  Real80 chosen_ = 0;

  TDragBar* xDrag = nullptr;
  QFrame* xMask = nullptr;
  QLabel* xLine = nullptr;
  QFrame* xBevel = nullptr;
  CoefficientGrid* xGrid = nullptr;
  QFrame* xUnder = nullptr;
  QListWidget* xRoots = nullptr;
  QToolButton* xSolve = nullptr;
  QToolButton* xClear = nullptr;
  QToolButton* xOK = nullptr;
  QMenu* pvMenu = nullptr;
  QAction* pValue = nullptr;
  QMenu* pVarSel = nullptr;
  QTimer* xTim = nullptr;
};

}  // namespace pentro
