// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's popups and menu commands, and the way out of the program.

#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/Pv_about.h"
#include "forms/panel/Pv_Main.h"
#include "forms/kit/LineBusy.h"
#include "units/PhysicalConstants.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QWindow>

namespace pentro {

namespace {

// The digits offered under Fixed Point and Exponential, for the result and for the lists.
constexpr int kResultDigitsOffered = 16;
constexpr int kListFixedDigitsOffered = 12;
constexpr int kListExponentialDigitsOffered = 9;

}  // namespace

// Opens the list of variables for one of five uses. The choice made there is carried out by
// PerformVariableMode, which learns the use from varMode_. Nothing opens when there is no
// expression to compute or no value in tok::kT to store.
void TCalPanel::OpenVariablePopup(VariableMode mode, QWidget* at) {
  const CalcState& state = calc_.State();
  if (mode == VariableMode::ComputeAndStore && xLine->text().isEmpty()) return;
  if (mode == VariableMode::StoreResult && !state.IsDefined(tok::kT)) return;
  // Reading or removing needs an existing variable, so undefined ones are greyed out in these two
  // modes. The other modes may create a variable.
  const bool definedOnly = mode == VariableMode::Get || mode == VariableMode::Zap;
  for (QAction* action : xvSelect->actions()) {
    const bool defined = state.IsDefined(action->data().toInt());
    action->setChecked(defined);
    action->setEnabled(defined || !definedOnly);
  }
  // Set before the popup opens, so that a choice from it finds the right mode.
  varMode_ = mode;
  PopupAt(xvSelect, at);
}

void TCalPanel::PerformVariableMode(int c) {
  Guard([this, c] {
    CalcState& state = calc_.State();
    switch (varMode_) {
      case VariableMode::ComputeAndStore:
        // This call has a Guard of its own, within the one around the switch.
        ComputeIntoVariable(c);
        break;
      case VariableMode::Get:
        StoreValueAsResult(c, false, state.Value(c));
        break;
      case VariableMode::Put: {
        const bool defined = state.IsDefined(c);
        // An existing value is offered for editing, otherwise 0. If the input is declined, the
        // break below leaves the variable unchanged.
        Real80 x = defined ? state.Value(c) : 0;
        const std::string_view name = state.TokenName(c);
        const QString prompt =
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
            QStringLiteral(" =");
        if (!dialogs_.inBox.FloatInp(x, defined, prompt, BusyFieldReader(calc_, dialogs_.busyBee)))
          break;
        // tok::kT is the value behind the result display, so it takes the path that also shows it;
        // other variables are just set and announced.
        if (c == tok::kT)
          StoreValueAsResult(c, false, x);
        else
          SetVariableAndList(c, x);
        break;
      }
      case VariableMode::Zap:
        state.Undefine(c);
        if (c != tok::kT) emit events_.variableChanged(c);
        // The display and its buttons are brought in line with the state after the removal.
        ShowResult(static_cast<int>(settings_.ResultKind), settings_.ResultDigits);
        break;
      case VariableMode::StoreResult:
        StoreValueAsResult(c, false, state.Value(tok::kT));
        break;
    }
  });
}

// The same menu serves the result and the lists. formatListMode_ records which one it was opened
// for, and xpDClick reads it when digits are chosen.
void TCalPanel::OpenFormatMenu(bool listMode, QWidget* at) {
  formatListMode_ = listMode;
  const int current =
      listMode ? static_cast<int>(settings_.ListKind) : static_cast<int>(settings_.ResultKind);
  for (QAction* action : xpFormat->actions()) {
    // These two entries open the submenus with digits and stay visible for both uses.
    if (action->menu() == xpFixed || action->menu() == xpExponential) {
      action->setChecked(action->data().toInt() == current);
      continue;
    }
    // The kinds other than the two with digits apply to the result display only.
    action->setVisible(!listMode);
    if (action->isCheckable()) action->setChecked(action->data().toInt() == current);
  }
  const auto offer = [](QMenu* menu, int count) {
    for (QAction* action : menu->actions())
      action->setVisible(action->data().toInt() <= count);
  };
  // Entries above the limit are hidden: for the lists, Fixed Point goes up to 12 digits and
  // Exponential up to 9, while the result gets 16 in both.
  offer(xpFixed, listMode ? kListFixedDigitsOffered : kResultDigitsOffered);
  offer(xpExponential, listMode ? kListExponentialDigitsOffered : kResultDigitsOffered);
  PopupAt(xpFormat, at);
}

// These kinds have no choice of digits, so 0 is passed. They are hidden in list mode, which is why
// formatListMode_ need not be checked.
void TCalPanel::xpFormatClick(int kind) {
  Guard([this, kind] { ShowResult(kind, 0); });
}

void TCalPanel::xpDClick(int kind, int digits) {
  Guard([this, kind, digits] {
    if (formatListMode_)
      SetListFormat(kind, digits);
    else
      ShowResult(kind, digits);
  });
}

// The index must be a valid position in kPhysicalConstants. The constant becomes the current
// result, as if it had been computed.
void TCalPanel::pConstClick(int index) {
  Guard([this, index] {
    StoreValueAsResult(tok::kT, false, kPhysicalConstants[static_cast<std::size_t>(index)].value);
  });
}

bool TCalPanel::WantsStayOnTop() const {
  return settings_.Layout == PanelLayout::Minimal && settings_.MiniOnTop;
}

void TCalPanel::SetStayOnTop(bool onTop) {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  // Qt's usual way of setting flags would hide the panel. If there is no native window yet, the
  // flags kept in the widget are used when it is created.
  if (flags == windowFlags()) return;
  // Told to the window system directly, the flag changes without hiding the window.
  overrideWindowFlags(flags);
  if (QWindow* window = windowHandle()) window->setFlags(flags);
}

void TCalPanel::mClearClick() {
  Guard([this] {
    if (settings_.Warnings) {
      const bool onTop = WantsStayOnTop();
      // The panel gives up its place on top while the question is open, so that it cannot cover
      // the box.
      SetStayOnTop(false);
      const AlertAnswer answer =
          dialogs_.alertBox.Ask(AlertLines(tr("This will clear all variables, expressions"),
                                           tr("and user functions, as well as the graph canvas"),
                                           tr("and the data buffer. Proceed?")),
                                2);
      SetStayOnTop(onTop);
      if (answer != AlertAnswer::Yes) return;
    }
    ResetAll();
  });
}

void TCalPanel::mSettingsClick() {
  Guard([this] {
    // Position and line are stored first. Accepted settings may hide and show the panel again, and
    // that show reloads the line from its record.
    CollectSettings();
    StoreEdit();
    const bool onTop = WantsStayOnTop();
    SetStayOnTop(false);
    // After acceptance ArrangePanel sets the stay-on-top flag from the new settings; only a
    // cancelled dialog has to put the old state back.
    if (dialogs_.setPanel.Execute(settings_))
      ApplySettings();
    else
      SetStayOnTop(onTop);
  });
}

void TCalPanel::mAboutClick() {
  Guard([this] { dialogs_.aboutBox.ShowAbout(); });
}

// True means that the program may close. Without warnings the work is saved unasked; with them,
// Cancel keeps the program open and No leaves without saving.
bool TCalPanel::ExitQuestion() {
  bool save = true;
  if (settings_.Warnings) {
    const bool onTop = WantsStayOnTop();
    SetStayOnTop(false);
    const AlertAnswer answer =
        dialogs_.alertBox.Ask(AlertLines(tr("You are about to exit Pentrovane."),
                                         tr("Would you like to save your work?")),
                              3);
    SetStayOnTop(onTop);
    if (answer == AlertAnswer::Cancel) return false;
    save = answer == AlertAnswer::Yes;
  }
  if (!save || SaveDefaultStatus()) return true;
  // The save failed and said why; the work is still here, and the user decides.
  return dialogs_.alertBox.Ask(AlertLines(tr("Your work could not be saved."), tr("Exit anyway?")),
                               2) == AlertAnswer::Yes;
}

void TCalPanel::closeEvent(QCloseEvent* event) {
  // A computation in progress ends first: the window system's close waits like every command.
  if (dialogs_.busyBee.Busy()) {
    event->ignore();
    return;
  }
  // Starts as false, so an error during the question or the save keeps the window open.
  bool leave = false;
  Guard([this, &leave] { leave = ExitQuestion(); });
  if (!leave) {
    event->ignore();
    return;
  }
  event->accept();
  // Sent only once the close is accepted, so listeners can take it as final consent to leave.
  emit exitAccepted();
}

}  // namespace pentro
