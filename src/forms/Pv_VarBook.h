// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

#include <array>

class QLabel;
class QListWidget;
class QFrame;
class QMenu;
class QToolButton;

class QKeyEvent;

namespace pentro {

class PanelHooks;
class SessionEvents;
class Session;
struct CommonDialogs;

// The variable book beside the keypads: the Vars page (a button per variable and the commands
// Get, Put and Zap), the Browser page (the defined letters with their values, the same commands
// and the list format) and the Param page (the statistical parameters). It lives in the panel's
// variable-book frame and follows the panel's signals.
class TVarBook : public QTabWidget {
  Q_OBJECT

 public:
  // The book of a session in the panel's variable-book frame (177 x 150), reaching the panel
  // through its hooks.
  TVarBook(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& panel,
           QFrame* frame);

  // Rebuilds the variable list from the state, keeping its scroll position, with no line selected.
  void ListVariables();
  // Replaces, inserts or removes the list line of letter c, selects it and scrolls it into view.
  void ListVariable(int c);
  // Refills the parameter list (lime while the parameters are current, silver otherwise) with the
  // last eight lines in view; switchPage brings the Param page to the front.
  void ListParameters(bool switchPage);
  // The text of the value popup for variable c.
  QString ValueText(int c) const;
  // Opens the value popup of variable c at a screen position.
  void ShowValuePopup(int c, const QPoint& at);

  // The variable list and the parameter list.
  QListWidget* VariableList() const { return xVarBox; }
  QListWidget* ParameterList() const { return xParBox; }
  // The value popup.
  QMenu* ValuePopup() const { return xpValue; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildVarsPage();
  void BuildBrowserPage();
  void BuildParamPage();
  QToolButton* MakeButton(QWidget* page, const char* name, const QString& caption,
                          const QRect& geometry);
  QToolButton* MakeCommand(QWidget* page, const char* name, const char* caption, int tag,
                           const QRect& geometry);
  void xVarBookChange(int page);
  void EnableCommands();
  void ApplyFonts();
  void BookKey(int key);
  void ScrollList(QListWidget* list, int lines);
  QString VariableLine(int c) const;
  // The variable buttons' descriptions: each one's value, as the value popup shows it.
  void DescribeVariables();
  // The keyboard's way to the mouse's commands on a focused button or list: the Menu key or
  // Shift+F10 shows the value popup, Enter on a list line inserts its name; true when consumed.
  bool KeyboardCommand(QObject* watched, const QKeyEvent* key);
  int VariableAt(QObject* watched, const QPoint& position) const;

  Session& session_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& panel_;
  // Character widths of the two lists, after the scroll-bar allowance.
  int varWidth_;
  int parWidth_;
  QWidget* xVarsPage = nullptr;
  QWidget* xBrowserPage = nullptr;
  QWidget* xParamPage = nullptr;
  QListWidget* xVarBox = nullptr;
  QListWidget* xParBox = nullptr;
  QLabel* xParHint = nullptr;
  std::array<QToolButton*, 3> varsCommands_{};
  std::array<QToolButton*, 3> browserCommands_{};
  QToolButton* xvDigits = nullptr;
  QMenu* xpValue = nullptr;
};

}  // namespace pentro
