// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

#include <array>
#include <string>

class QFrame;
class QMenu;
class QToolButton;

namespace pentro {

class PanelHooks;
class SessionEvents;
class Session;
struct CommonDialogs;

// The commands that open the user-function popup, by their tags.
enum class UserMode : int {
  Define = 1,  // name the slot, then compile the line into it
  Show = 2,    // the slot's definition into the line
  Name = 3,    // rename the slot
  Kill = 4,    // empty the slot
};

// The function book beside the keypads: the Stand page (standard and trigonometric functions),
// the Stat page (random values, special functions and the distributions composed from their
// toggles), the User page (twelve user functions and their commands) and the Miscel page. It
// lives in the panel's function-book frame and follows the panel's signals.
class TFunBook : public QTabWidget {
  Q_OBJECT

 public:
  // The book of a session in the panel's function-book frame (194 x 150), reaching the panel
  // through its hooks.
  TFunBook(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& panel,
           QFrame* frame);

  // The name that a distribution button with this caption inserts under the present toggles.
  std::string DistributionName(const std::string& caption) const;
  // Enables or disables the distributions without a central integral.
  void EnableDistButtons(bool on);
  // Rebuilds the twelve user-function buttons and popup items from the state.
  void ListUserFunctions();
  // Opens the user-function popup in a mode at the control.
  void OpenUserPopup(UserMode mode, QWidget* at);
  // Performs the mode of the open user-function popup on slot n (1..12).
  void PerformUserMode(int n);

  // The user-function popup.
  QMenu* UserPopup() const { return xuSelect; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStandPage();
  void BuildStatPage();
  void BuildUserPage();
  void BuildMiscelPage();
  QToolButton* MakeButton(QWidget* page, const QString& name, const QString& caption,
                          const QRect& geometry);
  QToolButton* MakeInserting(QWidget* page, const QString& name, std::string_view caption,
                             const QRect& geometry);
  QToolButton* MakeToggle(QWidget* page, const char* name, const char* caption, const char* hint,
                          const QRect& geometry);
  void xTrigClick(const std::string& caption);
  void xDistClick(const std::string& caption);
  void xdFDistClick();
  void xdnotADistClick(QToolButton* clicked);
  void xdADistClick();
  void xdIDistClick();
  void xFunBookChange(int page);
  void EnableCommands();
  void BookKey(int key);
  bool DefineName(int code);

  Session& session_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& panel_;
  UserMode userMode_ = UserMode::Define;
  QToolButton* xfArc = nullptr;
  QToolButton* xfHyp = nullptr;
  QToolButton* xdIDist = nullptr;
  QToolButton* xdFDist = nullptr;
  QToolButton* xdPDist = nullptr;
  QToolButton* xdQDist = nullptr;
  QToolButton* xdADist = nullptr;
  // gau, chi, stu, sne, bin, poi, gam, bet.
  std::array<QToolButton*, 8> distributions_{};
  std::array<QToolButton*, 12> xuF{};
  std::array<QToolButton*, 4> userCommands_{};
  QMenu* xuSelect = nullptr;
};

}  // namespace pentro
