// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/kit/ToolPanel.h"

#include <QString>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QListWidget;
class QMenu;
class QToolButton;

namespace pentro {

class HexDisplay;
class PanelHooks;
class SessionEvents;
class TDragBar;
class THexState;
class TPanelState;
struct CommonDialogs;

// The computer-math panel: a programmer's stack calculator on the integer engine. The user
// types a number of the current base into the display, pushes it with Enter and applies
// arithmetic, logical, shift and bit operations to the top of the stack; the display shows the
// top entry in digit groups, the stack list drops down over the keypads, ten registers store and
// recall entries, and base, word length and sign mode can be switched. Everything is reachable
// from the keyboard.
class THexPan : public TToolPanel {
  Q_OBJECT

 public:
  // The panel on the engine's state, following the settings (menu bar, fonts, hints) of the
  // session's panel through the hooks and the events.
  THexPan(THexState& state, TPanelState& settings, CommonDialogs& dialogs, SessionEvents& events,
          PanelHooks& hooks, QWidget* parent = nullptr);

  // --- Commands, as the buttons, keys and popups give them.
  // Enters the display's entry: pushes it unless it is empty; false when nothing was pushed
  // (empty, or refused with the error shown).
  bool EnterEntry();
  // Operation 1..16 with its pending entry; the counted ones (10..13, 15, 16) open the bit-count
  // popup at their button.
  void xOpClick(int code);
  // The counted operation waiting in the bit-count popup, with the count chosen.
  void xbClick(int count);
  void xPopClick();
  void xSwapClick();
  void xClearClick();
  // Opens the memory popup for "&sto" (store) or "&rcl".
  void xMemoryClick(bool store);
  // A register chosen from the memory popup.
  void xmClick(int r);
  // A base, a word length, the sign mode toggled.
  void SetBaseClick(int base);
  void SetWordLengthClick(int index);
  void xUnsigClick();
  // Shows the stack list, or closes it when it is shown.
  void xDropClick();
  // Clears the entry into the entry buffer, or brings it back.
  void ClearEntry();
  void RestoreEntry();

  // Redraws the display from the top entry and enables Pop, Swap and the list button.
  void Refresh();

  // --- Controls and state, for the tests.
  HexDisplay* Display() const { return xLine; }
  QListWidget* StackList() const { return xList; }
  QMenu* BitMenu() const { return xbMenu; }
  QMenu* MemoryMenu() const { return xMem; }
  QMenu* BaseMenu() const { return xModeMenu; }
  QMenu* LengthMenu() const { return xLenMenu; }
  bool EntryPending() const { return entryPending_; }
  const QString& EntryBuffer() const { return entryBuffer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void PlaceFirst() override;
  void Shown() override;
  void SettingsApplied() override;

 private:
  void BuildPanel();
  void BuildPopups();
  // Runs a command, showing its error in the error box; false after an error.
  bool Run(const std::function<void()>& command);
  // Closes the stack list and enters a pending entry; false when the operation is abandoned.
  bool PrepareOperation();
  // The captions, check marks and enabling that follow base, word length and sign mode.
  void ShowModes();
  void ApplyDisplayFont();
  void ShowStackList();
  void CloseStackList();
  void StackListChosen();
  void StackListDelete();
  bool StackListKey(QKeyEvent* event);
  // Key-down handling of the form; true when consumed.
  bool FormKeyDown(QKeyEvent* event);
  // Key-press characters; true when consumed.
  bool FormKeyPress(QKeyEvent* event);
  char BaseFilter(char c) const;
  void TypeCharacter(char c);
  void CopyDisplay();
  void EditDisplay();
  void MarkPending() { entryPending_ = true; }

  THexState& state_;
  TPanelState& settings_;
  CommonDialogs& dialogs_;
  PanelHooks& hooks_;

  bool entryPending_ = false;
  int pendingOp_ = 0;
  bool memoryStore_ = false;
  QString entryBuffer_;

  TDragBar* xDrag = nullptr;
  QFrame* xMask = nullptr;
  HexDisplay* xLine = nullptr;
  QListWidget* xList = nullptr;
  QToolButton* xDrop = nullptr;
  std::array<QToolButton*, 16> xDigits{};
  std::array<QToolButton*, 17> xOps{};  // by operation code 1..16
  QToolButton* xEnter = nullptr;
  QToolButton* xPop = nullptr;
  QToolButton* xSwap = nullptr;
  QToolButton* xClear = nullptr;
  QToolButton* xSto = nullptr;
  QToolButton* xRcl = nullptr;
  QToolButton* xMode = nullptr;
  QToolButton* xLen = nullptr;
  QToolButton* xUnsig = nullptr;
  QToolButton* xOK = nullptr;
  QMenu* xbMenu = nullptr;
  QMenu* xMem = nullptr;
  QMenu* xModeMenu = nullptr;
  QMenu* xLenMenu = nullptr;
};

}  // namespace pentro
