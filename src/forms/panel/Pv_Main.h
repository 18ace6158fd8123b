// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/FileLock.h"
#include "expr/Calculator.h"
#include "forms/PanelHooks.h"
#include "forms/SessionEvents.h"
#include "session/Session.h"
#include "session/StatusHost.h"
#include "state/PanelState.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;

namespace pentro {

class ExpressionEdit;
class TDragBar;
class TFunBook;
class TVarBook;
struct CommonDialogs;

// The main panel: one expression line showing the current one of 24, the keypads, the line
// buttons, the result display and the operation row. It drives the session's calculator and
// records; every handler shows its errors in the error box, so that no exception leaves an
// event. It is the status file's host: the windows' part of saving, loading and clearing, told
// to the windows through the session events. The other windows reach it only through its hooks.
class TCalPanel : public QWidget, public StatusHost, public PanelHooks {
  Q_OBJECT

 public:
  // The panel of a session on the shared dialogs, telling the windows of changes through
  // events; fontsLoaded says whether the program's fonts are there.
  TCalPanel(Session& session, SessionEvents& events, CommonDialogs& dialogs,
            bool fontsLoaded = true, QWidget* parent = nullptr);
  ~TCalPanel() override;

  // The calculator: lines, variables, user functions, angle mode.
  Calculator& Calc() { return calc_; }
  // The settings that the panel shows and follows.
  TPanelState& Settings() { return settings_; }
  // The session the panel drives.
  Session& Work() { return session_; }

  // --- The current line.
  // Edit text and caret into the current line (its canonical part empty, state "edited");
  // throws Error 16 for a text longer than a line holds.
  void StoreEdit() override;
  // The current line's text (canonical then raw) and caret into the edit box, no selection.
  void LoadEdit() override;
  // Gives the edit box the keyboard focus.
  void FocusLine() override;
  // Inserts text at the caret with the spacing rule; throws Error 16 when the line would reach
  // 120 characters, leaving it as it was.
  void InsertText(std::string_view text);
  // Makes line ((n + 23) mod 24) + 1 current.
  void GoToLine(int n) override;
  // The edit box, for the busy indicator of a graph.
  QWidget* ExpressionLine() const override;
  // Moves a non-empty edit text into the clear buffer and empties the line.
  void ClearLine();
  // Brings the clear buffer back into the line, keeping what the line held in the buffer.
  void RestoreLine();
  // Deletes the character before the caret.
  void Backspace();
  // The edit box shows the line lime until the flash timer fires.
  void FlashLine() override;

  // --- Computing. These report their errors in the error box.
  // Computes the line into variable c (t or a letter) and shows it as the last result.
  void ComputeIntoVariable(int c);
  // Checks the line without computing it.
  void VerifyLine();
  // Stores x into c and t as the last result and shows it, with the "done" sound when asked;
  // throws Error 14 when the remembered format cannot show the value (it is stored).
  void StoreValueAsResult(int c, bool sound, Real80 x) override;
  // Stores x into c alone; the result display keeps the last result.
  void SetVariableAndList(int c, Real80 x);

  // --- The result display.
  // Shows the last result in format kind 0..10 with digits; kinds 0..2 are remembered. Throws
  // Error 14 when the format cannot show the value.
  void ShowResult(int kind, int digits);
  // Stores the list format (kind 1 or 2) and tells the lists.
  void SetListFormat(int kind, int digits);
  // The text the result display shows.
  QString ResultText() const;
  // The result display's text as a person reads it, with its symbols.
  QString ReadableResult() const;
  // Puts the result display's text on the clipboard as a person reads it.
  void CopyResult() const;
  // Puts the shown graph's picture on the clipboard as an image; throws a BaseException with
  // the message to show when the picture cannot be had.
  void CopyGraph();

  // --- Operations and popups.
  // Moves the operation highlight to button k (0 none, 1..12), skipping disabled buttons.
  void SelectOperation(int k);
  // The highlighted operation, 0 for none.
  int Operation() const { return settings_.Operation; }
  // Opens the variable popup in a mode at the control's origin (nothing when the mode does not
  // apply now).
  void OpenVariablePopup(VariableMode mode, QWidget* at) override;
  // Performs the mode of the open variable popup on variable c.
  void PerformVariableMode(int c);
  // Opens the reformatting menu at the control, for the result display or (listMode) the lists.
  void OpenFormatMenu(bool listMode, QWidget* at) override;

  // --- Settings and displays.
  // Brings the settings up to date from the windows (books' pages, positions).
  void CollectSettings();
  // Pushes the settings into the panel: hints, fonts, sounds, operation highlight, layout.
  void ApplySettings();
  // Rebuilds every display from the calculator state and the settings; a value that the
  // remembered format cannot show is reported in the error box.
  void RefreshPanel() override;
  // Applies layout, menu bar and stay-on-top to the window.
  void ArrangePanel();
  // Empties the working state ("&Clear all" without its question).
  void ResetAll();

  // --- The status file's host.
  void ProcessPendingMessages() override;
  void CollectSettings(TPanelState& settings) override;
  void ApplySettings(const TPanelState& settings) override;
  void ClearPanels() override;
  void Changed(SessionChange change) override;
  void ShowError(const std::string& message) override;
  std::optional<std::vector<std::uint8_t>> PictureImage() override;
  bool ShowPicture(std::span<const std::uint8_t> picture) override;

  // --- The status file.
  // The status file of the run: pentro.pnv in the per-user data directory.
  static QString DefaultStatusPath();
  // The status file that exit saves: DefaultStatusPath() unless the program was given another.
  const QString& StatusPath() const { return statusPath_; }
  void SetStatusPath(const QString& path) { statusPath_ = path; }
  // Starts from an empty state, reads the status file when it exists, applies its settings and
  // refreshes every display; failures are shown, never raised.
  void LoadStatus(const QString& path);
  // Writes the status file (and its folder when missing); false, after showing why, when the
  // work could not be saved whole. A file at path that an earlier load refused is kept beside it
  // first.
  bool SaveStatus(const QString& path);
  // A status file other than the run's own (StatusPath()) is locked while LoadStatus or
  // SaveStatus reads or writes it; one that another program holds is refused, with a message
  // that names it, and left alone.

  // --- Commands of the menus.
  // "&Clear all": asks when Warnings is on, then empties the working state.
  void mClearClick();
  // "&Load status...": a status file chosen by the user.
  void mLoadClick();
  // "&Save status...": the working state into a file chosen by the user.
  void mSaveClick();
  // "&Reseed generators...": a new state for the random generator.
  void mReseedClick();
  // "&Panel options...".
  void mSettingsClick();
  // "&About Pentrovane...".
  void mAboutClick();

  // --- The hooks of the other windows.
  void Guard(const std::function<void()>& handler) override;
  void InsertFromButton(std::string_view text) override;
  QAction* MenuItem(PanelMenuItem item) const override;
  void SetOperationCommand(PanelOperation button, std::function<void()> command) override;
  void EnableOperation(PanelOperation button, bool enabled) override;
  void SetOperationCaption(PanelOperation button, const QString& caption,
                           const QString& hint) override;
  void SetConvertCommand(std::function<void()> command) override;
  void ShowInBookArea(QWidget* w, bool shown) override;
  void SetGraphKeeper(GraphKeeper* keeper) override { graphKeeper_ = keeper; }
  void SetHint(QWidget* control, const QString& hint) override;
  QFont DisplayFont() const override;

  // --- Controls, for the panel's own work and its tests.
  // The function book in its frame.
  TFunBook* FunctionBook() const { return funBook_; }
  // The variable book in its frame.
  TVarBook* VariableBook() const { return varBook_; }
  // Operation button k (1..12).
  QToolButton* OperationButton(int k) const override;
  // The menu item of an object name ("mClear", "mLinear", ...); null for another name.
  QAction* MenuItem(const QString& name) const;
  // The main popup menu.
  QMenu* MainPopUp() const { return mainPopUp_; }

  // The edit box of the current line.
  ExpressionEdit* Line() const { return xLine; }
  // The result display.
  QLabel* ResultDisplay() const { return xResult; }
  // The content panel in the drag-bar frame.
  QFrame* ContentPanel() const { return xMainPanel; }
  // The frame area below the menu bar.
  QWidget* FrameArea() const { return frameArea_; }
  // The main menu bar.
  QMenuBar* MainMenu() const { return menuBar_; }
  // The clear buffer.
  const QString& ClearBuffer() const { return clearBuffer_; }

 signals:
  // The user confirmed the exit and the panel closed.
  void exitAccepted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building (Pv_Main.cpp).
  void BuildPanel();
  void BuildLineRow();
  void BuildKeypads();
  void BuildOperationRow();
  void BuildMenus();
  void BuildPopups();
  void ArrangeTabOrder();
  void NameOperation(QToolButton* button);
  QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                          const QRect& geometry);

  // Keys (Pv_MainKeys.cpp): true when the key was consumed.
  bool FormKeyDown(QKeyEvent* event);
  bool FormKeyPress(QKeyEvent* event);

  // Lines and results (Pv_MainLines.cpp).
  EditText CurrentEdit() const;
  void ShowEdit(const EditText& edit);
  // Runs a computation of the line, showing the busy indicator once it runs past half a second;
  // an interruption ends it with SilentAbort.
  bool ComputeBusy(const std::function<bool()>& compute);
  void ShowStoredResult(bool sound);
  void UpdateResultButtons();
  void xTimTimer();
  void xRadiansClick();
  void ShowAngleMode();
  void ShowLineNumber();
  void SetLineColour(const QColor& colour);
  void SetResultColour(const QColor& colour);
  void RestoreOperation();
  void PaintOperation(int k, bool highlighted);

  // Menus and popups (Pv_MainMenus.cpp).
  void xpFormatClick(int kind);
  void xpDClick(int kind, int digits);
  void pConstClick(int index);
  void OpenMainPopUp(const QPoint& at);
  bool ExitQuestion();
  bool SaveDefaultStatus();
  QString ChooseStatusFile(bool save);
  // The lock of a status file other than the run's own, taken into lock; false, after showing
  // that it is in use, when another program holds it.
  bool LockOtherStatusFile(const QString& path, std::optional<FileLock>& lock);
  void SetStayOnTop(bool onTop);
  bool WantsStayOnTop() const;

  // Arrangement (Pv_MainArrange.cpp).
  void ApplyHints();
  void ApplyFonts();
  void EnableBookCommands();

  Session& session_;
  SessionEvents& events_;
  CommonDialogs& dialogs_;
  Calculator& calc_ = session_.Calc();
  TPanelState& settings_ = session_.Settings();
  bool fontsLoaded_;
  bool firstShow_ = true;
  // The name of the status file being loaded or saved, which the system's messages get.
  QString statusFile_;
  QString statusPath_ = DefaultStatusPath();
  QString clearBuffer_;
  VariableMode varMode_ = VariableMode::ComputeAndStore;
  bool formatListMode_ = false;
  std::function<void()> convertCommand_;
  // The graph panel over the books while it is shown, and the keeper of its picture.
  QPointer<QWidget> bookAreaWidget_;
  GraphKeeper* graphKeeper_ = nullptr;
  std::array<std::function<void()>, 12> operationCommands_{};
  std::vector<std::pair<QPointer<QWidget>, QString>> hints_;

  // Arrangement memory of the run.
  bool arranged_ = false;
  PanelLayout lastLayout_ = PanelLayout::Basic;
  bool lastMenuBar_ = true;

  QMenuBar* menuBar_ = nullptr;
  QWidget* frameArea_ = nullptr;
  TDragBar* xBevel = nullptr;
  QFrame* xIconizer = nullptr;
  QFrame* xMainPanel = nullptr;
  ExpressionEdit* xLine = nullptr;
  QToolButton* xConvert = nullptr;
  QToolButton* xFmtResult = nullptr;
  QLabel* xResult = nullptr;
  QWidget* xMidPanel2 = nullptr;
  QToolButton* xoSet = nullptr;
  QToolButton* xvTemp = nullptr;
  QToolButton* xBackspace = nullptr;
  QToolButton* xClear = nullptr;
  QToolButton* xRadians = nullptr;
  QToolButton* xLineNum = nullptr;
  QToolButton* xPrevLine = nullptr;
  QToolButton* xNextLine = nullptr;
  QFrame* xFunBook = nullptr;
  QFrame* xdPanel = nullptr;
  QFrame* xoPanel = nullptr;
  QFrame* xVarBook = nullptr;
  TFunBook* funBook_ = nullptr;
  TVarBook* varBook_ = nullptr;
  QToolButton* xConst = nullptr;
  QFrame* xOpPanel = nullptr;
  std::array<QToolButton*, 12> xOperation{};
  QTimer* xTim = nullptr;

  QMenu* mainPopUp_ = nullptr;
  QMenu* xpFormat = nullptr;
  QMenu* xpFixed = nullptr;
  QMenu* xpExponential = nullptr;
  QMenu* xvSelect = nullptr;
  QMenu* pConstMenu = nullptr;
  QAction* mLinear = nullptr;
  QAction* mRoots = nullptr;
  QAction* mpHexer = nullptr;
  QAction* mGraphOpt = nullptr;
  QAction* mReseed = nullptr;
  std::vector<QAction*> menuItems_;
};

}  // namespace pentro
