// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/PanelHooks.h"
#include "forms/graph/Pv_inbx4.h"
#include "graph/GraphDocument.h"
#include "graph/GraphEngine.h"
#include "graph/RecordingCanvas.h"
#include "platform/QtCanvas.h"
#include "state/PanelState.h"

#include <QFrame>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace pentro {

class BusyScope;
class GraphView;
class Session;
class SessionEvents;
class TExpSel;
class TInBox3;
class TOptPanel;
struct CommonDialogs;

// The graph panel of the main window: the canvas shown in place of the books, and the graph
// commands of the operation row (Graph/Add, Multi, Show/Hide, Undo, Histog/Regres), the range,
// options and selector dialogs, the coordinate read-out and the pictures to files. It keeps the
// canvas picture that the status file writes and reads.
class TGraphPanel : public QFrame, public GraphKeeper {
  Q_OBJECT

 public:
  // The histogram-limits dialog on the settings' record: true when the user confirmed.
  using LimitsInput = std::function<bool(TDialogInput<3>& record)>;

  TGraphPanel(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& hooks,
              QWidget* parent = nullptr);
  ~TGraphPanel() override;

  // Installs the commands of the graph buttons and the options item on the main panel.
  void Install();
  // The histogram-limits dialog; without one Histog does nothing in X-only mode.
  void SetLimitsInput(LimitsInput input);
  // The limits dialog of the numeric operations in its histogram mode, with Find and Round.
  void SetLimitsBox(TInBox3& box);

  // --- The commands.
  void GraphClick();
  void MultiClick();
  void ShowClick();
  void UndoClick();
  void HistogClick();
  void OptionsClick();
  // Regres with degree 0 (points only) to 9.
  void RegresDegree(int degree);
  // The coordinate popup for a press at pixel (x, y) of the canvas (widget coordinates).
  void ReadCoordinates(QPoint pos);
  // Writes the picture: PNG (the canvas image) or, for a name ending in .svg, SVG (the drawing
  // replayed). A picture read from a status file is a bitmap without a drawing: an .svg name
  // becomes the same name with .png.
  void SavePictureFile(const QString& path);
  // "Save picture...": a name from the file dialog, then SavePictureFile. For a bitmap chosen as
  // .svg it first asks whether to save it as PNG under the .png name.
  void mSavePictureClick();

  // Shows or hides the canvas; UpdateGraphButtons.
  void ShowCanvas(bool show);
  void UpdateGraphButtons();

  // --- The picture of the status file.
  std::vector<std::uint8_t> PictureImage() override;
  bool ShowPicture(std::span<const std::uint8_t> picture) override;
  void ClearPicture() override;
  void HideCanvas() override { ShowCanvas(false); }

  // --- For tests.
  QtCanvas& Canvas() { return canvas_; }
  RecordingCanvas& Recorder() { return recorder_; }
  GraphDocument& Document() { return document_; }
  GraphEngine& Engine() { return engine_; }
  GraphView* View() const { return view_; }
  TInBox4& RangeBox() { return *rangeBox_; }
  TExpSel& Selector() { return *selector_; }
  TOptPanel& OptionsBox() { return *options_; }
  QMenu* CoordinatePopup() const { return xCoordPopup; }
  QMenu* GraphPopup() const { return xGraphPopup; }
  QMenu* RegresMenu() const { return xRegresMenu; }
  // The point of the last left press on the graph.
  std::optional<GraphPoint> ClickedPoint() const { return clicked_; }

 private:
  // Where a picture chosen as chosen goes: chosen itself, or for a bitmap chosen as SVG the .png
  // name when the user agrees (and to overwrite it when it exists); empty when not.
  QString PictureTarget(const QString& chosen);
  // Prepares the current line as the function of t; on an error the line shows where.
  void PrepareCurrentLine();
  // Begins a graph command: a new graph over a range asked for while the canvas is hidden, then
  // the busy indicator and the undo copy; false when the range dialog was cancelled.
  bool PrepareGraph(RangeMode mode, BusyScope& busy);
  // Find of the range dialog in a mode.
  void FindRange(RangeMode mode, TGraphRange& working);
  // Runs a drawing step: the view repaints whatever ends it.
  void Draw(const std::function<void()>& step);
  void ApplySettings();
  void StoreClicked(bool x, bool y);
  void Repaint();

  Session& session_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& hooks_;
  TPanelState& settings_;
  QtCanvas canvas_;
  RecordingCanvas recorder_;
  GraphEngine engine_;
  GraphDocument document_;
  GraphView* view_;
  TInBox4* rangeBox_;
  TExpSel* selector_;
  TOptPanel* options_;
  LimitsInput limitsInput_;
  std::optional<GraphPoint> clicked_;
  // Where "Save picture..." starts: the folder of the last picture saved.
  QString pictureFolder_;

  QMenu* xCoordPopup = nullptr;
  QAction* xStoreXY = nullptr;
  QAction* xStoreX = nullptr;
  QAction* xStoreY = nullptr;
  QMenu* xGraphPopup = nullptr;
  QMenu* xRegresMenu = nullptr;
};

}  // namespace pentro
