// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QToolButton;
class QWidget;

namespace pentro {

// The menu items of the main panel that belong to other windows; each stays disabled until its
// window installs itself.
enum class PanelMenuItem {
  LinearAlgebra,    // Extras, "&Linear algebra"
  PolynomialRoots,  // Extras, "&Polynomial roots"
  ComputerMath,     // Extras, "&Computer math"
  GraphOptions,     // Options, "&Graph options..."
};

// The operation buttons of the main panel, by their numbers 1..12 in the operation row.
enum class PanelOperation : int {
  Integ = 1,
  Deriv = 2,
  Sum = 3,
  Zero = 4,
  Data = 5,
  Param = 6,
  Histog = 7,
  Eval = 8,
  Graph = 9,
  Multi = 10,
  Show = 11,
  Undo = 12,
};

// The commands that open the variable popup, by their tags.
enum class VariableMode : int {
  ComputeAndStore = 1,  // "=": compute the line into the chosen variable
  Get = 2,              // the chosen variable's value becomes the last result
  Put = 3,              // ask for a value and store it into the chosen variable
  Zap = 4,              // forget the chosen variable
  StoreResult = 5,      // the last result goes into the chosen variable too
};

// The graph panel's part in the main panel: the canvas's picture, which goes with the status
// file, Clear all, and Enter, which hides a shown canvas.
class GraphKeeper {
 public:
  virtual ~GraphKeeper() = default;
  // The picture as the bytes of a BMP file; throws a BaseException with the message to show.
  virtual std::vector<std::uint8_t> PictureImage() = 0;
  // Shows the bytes of a BMP file as the picture; false when they are no picture it takes.
  virtual bool ShowPicture(std::span<const std::uint8_t> picture) = 0;
  // Clear all: the picture filled with its background, no graph and nothing to undo.
  virtual void ClearPicture() = 0;
  // Enter on the expression line while the canvas is shown: the canvas is hidden.
  virtual void HideCanvas() = 0;
};

// What a window may ask of the main panel: its expression line, its popups, its hints and
// fonts, and the menu items and buttons that the window fills in. The windows get this, never
// the panel itself.
class PanelHooks {
 public:
  virtual ~PanelHooks() = default;

  // --- The expression line.
  // Inserts text at the caret as a button does, showing a failure in the error box.
  virtual void InsertFromButton(std::string_view text) = 0;
  // Edit text and caret into the current line; throws Error 16 for a text too long.
  virtual void StoreEdit() = 0;
  // The current line's text and caret into the edit box.
  virtual void LoadEdit() = 0;
  // Gives the expression line the keyboard focus.
  virtual void FocusLine() = 0;
  // The expression line shows lime until the flash timer ends, as after a computation.
  virtual void FlashLine() = 0;
  // Stores x into variable c and t as the last result and shows it, with the "done" sound when
  // asked; throws Error 14 when the remembered format cannot show the value (it is stored).
  virtual void StoreValueAsResult(int c, bool sound, Real80 x) = 0;

  // --- Commands and popups.
  // Runs a handler; any exception it raises is shown in the error box.
  virtual void Guard(const std::function<void()>& handler) = 0;
  // Opens the variable popup in a mode at the control's origin.
  virtual void OpenVariablePopup(VariableMode mode, QWidget* at) = 0;
  // Opens the reformatting menu at the control, for the result display or (listMode) the lists.
  virtual void OpenFormatMenu(bool listMode, QWidget* at) = 0;

  // --- What the windows install.
  // The menu item of a window; it is disabled until the window enables it.
  virtual QAction* MenuItem(PanelMenuItem item) const = 0;
  // Installs the command of an operation button and enables the button (none: disabled).
  virtual void SetOperationCommand(PanelOperation button, std::function<void()> command) = 0;
  // Enables or disables an operation button that has a command (one without stays disabled).
  virtual void EnableOperation(PanelOperation button, bool enabled) = 0;
  // Gives an operation button another caption and hint.
  virtual void SetOperationCaption(PanelOperation button, const QString& caption,
                                   const QString& hint) = 0;
  // Installs the command of "Co&nvert"; the button is enabled while a last result exists.
  virtual void SetConvertCommand(std::function<void()> command) = 0;

  // --- The graph.
  // Operation button k (1..12), for the captions and states that its command keeps.
  virtual QToolButton* OperationButton(int k) const = 0;
  // Makes line ((n + 23) mod 24) + 1 current, as the line arrows do.
  virtual void GoToLine(int n) = 0;
  // The edit box of the current line, over which the busy indicator of a graph stands.
  virtual QWidget* ExpressionLine() const = 0;
  // Shows w (the graph panel) over the result row, the function book, the keypads and the first
  // eight operation buttons, or hides it; while it is shown those controls are disabled.
  virtual void ShowInBookArea(QWidget* w, bool shown) = 0;
  // The graph panel's part: the picture that the status file writes, reads and clears, and
  // Enter hiding the canvas (none: no picture).
  virtual void SetGraphKeeper(GraphKeeper* keeper) = 0;

  // --- Look.
  // Gives a control a hint that follows the Hints option.
  virtual void SetHint(QWidget* control, const QString& hint) = 0;
  // The font of the fixed-pitch displays (P Mono, or P Thick with ThickFonts).
  virtual QFont DisplayFont() const = 0;
};

}  // namespace pentro
