// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linalg/LinEntry.h"

#include "forms/kit/ToolPanel.h"

#include <QString>

#include <array>

class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace pentro {

class PanelHooks;
class Session;
class SessionEvents;
class TDragBar;
class TLinInput;
struct CommonDialogs;

// The linear algebra panel: one operation at a time is built from the operand and operator
// buttons, shown as a line such as "a + b = c", and carried out as soon as its result is chosen.
// It also sets the common size of the six objects, opens the object editor and loads and saves
// the objects as .pli files.
class TLinOps : public TToolPanel {
  Q_OBJECT

 public:
  // The panel on the session's objects and variables, hidden until shown.
  TLinOps(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& hooks,
          QWidget* parent = nullptr);
  ~TLinOps() override;

  // Shows the panel (or brings it to the front).
  void ShowPanel();

  // The operation being built.
  const TLinOperation& CurrentOperation() const { return entry_.Operation(); }
  // The operation line.
  QLabel* OperationLine() const { return xOpLine; }
  // The object editor.
  TLinInput* Editor() const { return editor_; }

  // Empties the operation and shows the objects' present size.
  void ResetOperation();
  // Reads a .pli file into the six objects (all of them, or none on an error, which is shown).
  void LoadObjects(const QString& path);
  // Writes the six objects to a .pli file (an earlier file stays as it was when this fails).
  void SaveObjects(const QString& path);
  // The folder where the file dialogs start: the last one used, at first the documents folder.
  QString FileFolder() const { return fileFolder_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Beside the top right corner of the main panel.
  void PlaceFirst() override;
  void Shown() override;
  void SettingsApplied() override { ApplyFonts(); }

 private:
  void BuildButtons();
  void BuildPopups();
  QToolButton* MakeButton(const char* name, const QString& caption, const QRect& geometry,
                          const char* hint);

  // Entering.
  void xObjectClick(LinObject object);
  void xVariablesClick();
  void xOperatorClick(LinOp operation);
  void xResultClick();
  void pVariableClick(int code);
  void pResultObjectClick(LinObject object);
  void xClearClick();
  void xBackClick();
  // Carries out a complete operation.
  void CarryOut();
  // Shows the line and the button states.
  void RefreshButtons();
  void SetLineColour(const QColor& colour);
  void xTimerTimer();

  // The size, the editor and the files.
  void pSizeClick(int n);
  void pEditClick(LinObject object);
  void pLoadClick();
  void pSaveClick();
  QString ChooseFile(bool save);
  void ShowSize();

  void ApplyFonts();

  Session& session_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& hooks_;
  LinOperationEntry entry_;
  bool variablesForResult_ = false;
  QString fileFolder_;

  TDragBar* xBevel = nullptr;
  QLabel* xOpLine = nullptr;
  std::array<QToolButton*, 6> xObject{};
  QToolButton* xVariables = nullptr;
  QToolButton* xAdd = nullptr;
  QToolButton* xSub = nullptr;
  QToolButton* xProduct = nullptr;
  QToolButton* xDot = nullptr;
  QToolButton* xCross = nullptr;
  QToolButton* xSolve = nullptr;
  QToolButton* xDet = nullptr;
  QToolButton* xTrn = nullptr;
  QToolButton* xInv = nullptr;
  QToolButton* xResult = nullptr;
  QToolButton* xClear = nullptr;
  QToolButton* xBack = nullptr;
  QToolButton* xSize = nullptr;
  QToolButton* xEdit = nullptr;
  QToolButton* xFile = nullptr;
  QToolButton* xExit = nullptr;
  QMenu* xpVariables = nullptr;
  QMenu* xpMatrices = nullptr;
  QMenu* xpVectors = nullptr;
  QMenu* xpSize = nullptr;
  QMenu* xpEdit = nullptr;
  QMenu* xpFile = nullptr;
  QTimer* xTimer = nullptr;
  TLinInput* editor_ = nullptr;
};

// The operation text as the panel shows it: the product, dot product and solve characters of
// the record (codes 80, 7F and 82 hex) drawn as their symbols.
QString LinGlyphText(const std::string& text);

}  // namespace pentro
