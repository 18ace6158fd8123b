// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Pv_Main.h"
#include "expr/TokenTable.h"
#include "support/DialogSeams.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <string_view>

namespace pentro::testing {

// A main panel on its own session and dialogs, shown and ready for keys.
struct PanelFixture {
  TAboutBox about;
  CommonDialogs dialogs{about};
  Session session;
  SessionEvents events;
  TCalPanel panel{session, events, dialogs};

  // Shows the panel in the layout, with the menu bar or without.
  explicit PanelFixture(PanelLayout layout = PanelLayout::Basic, bool menuBar = true) {
    panel.Settings().Layout = layout;
    panel.Settings().MenuBar = menuBar;
    panel.ApplySettings();
    panel.show();
    panel.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&panel));
    panel.Line()->setFocus();
  }

  // The edit box.
  ExpressionEdit* Line() const { return panel.Line(); }
  // Types text into the line as keys.
  void Type(const QString& text) { QTest::keyClicks(Line(), text); }
  // Presses a key on the line.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Line(), key, modifiers);
  }
  // A control of the panel by its name.
  template <typename T = QWidget>
  T* Control(const char* name) const {
    return panel.findChild<T*>(QString::fromLatin1(name));
  }
  // Clicks a button of the panel by its name.
  void Click(const char* name) { Control<QToolButton>(name)->click(); }
  // The text of the line and its caret.
  QString Text() const { return Line()->text(); }
  int Caret() const { return Line()->cursorPosition(); }
  // The line's text colour.
  QColor LineColour() const { return Line()->palette().color(QPalette::Text); }
  // The result display's text colour.
  QColor ResultColour() const {
    return panel.ResultDisplay()->palette().color(QPalette::WindowText);
  }
  // Defines twelve user functions ua ... ul through the line, each calling the one before four
  // times (ua(t) = t*t+1), and returns a line of them that would compute for minutes: millions
  // of calls of plain arithmetic, with no loop of a special function to poll.
  QString DefineNestedFunctions() {
    CalcState& state = panel.Calc().State();
    const QString names = QStringLiteral("abcdefghijkl");
    QString previous;
    for (int k = 0; k < 12; ++k) {
      const QString name = QStringLiteral("u") + names[k];
      state.SetUserFunctionName(tok::kFirstUser + k, name.toStdString());
      Line()->setText(previous.isEmpty()
                          ? QStringLiteral("t*t+1")
                          : QStringLiteral("%1(t)+%1(t+1)+%1(t+2)+%1(t+3)").arg(previous));
      panel.StoreEdit();
      state.DefineUserFunction(tok::kFirstUser + k);
      previous = name;
    }
    return QStringLiteral("ul(1)+ul(2)+ul(3)+ul(4)+ul(5)+ul(6)");
  }
};

// Runs action and returns the message of the error box that it shows (closing the box), or an
// empty text when none showed.
template <typename Action>
QString ErrorShownBy(TErrBox& errBox, Action action) {
  QString shown;
  ModalDriver driver({{"read and close the error box", [&](QWidget* modal) {
                         shown =
                             modal == &errBox ? errBox.Text() : QStringLiteral("(another window)");
                         QTest::keyClick(modal, Qt::Key_Space);
                       }}});
  action();
  return shown;
}

// Makes the per-user data directory, where the status file lives, a folder of the test's own.
inline bool UseDataFolder(const QTemporaryDir& folder) {
  if (!folder.isValid()) return false;
  qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
  return true;
}

// The popup menu that is open, or null.
inline QMenu* OpenPopup() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Triggers the item of the open popup whose text is caption (after removing "&"), and closes
// the popup; false when there is no such item.
inline bool ChooseFromPopup(const QString& caption) {
  QMenu* menu = OpenPopup();
  if (menu == nullptr) return false;
  for (QAction* action : menu->actions()) {
    if (action->text().remove(QLatin1Char('&')) != caption) continue;
    menu->close();
    action->trigger();
    return true;
  }
  menu->close();
  return false;
}

// The captions of the open popup's items, without "&": all of them or the enabled ones.
inline QStringList PopupItems(bool enabledOnly) {
  QStringList items;
  if (QMenu* menu = OpenPopup())
    for (QAction* action : menu->actions())
      if (!enabledOnly || action->isEnabled()) items << action->text().remove(QLatin1Char('&'));
  return items;
}

// Clicks the visible push button of a window with the caption; closes the window without one.
inline void ClickButton(QWidget* window, const QString& caption) {
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == caption && button->isVisible()) {
      button->click();
      return;
    }
  window->close();
}

// The token code of the variable named by a letter, 0 for none.
inline int CodeOf(char letter) {
  for (int code = tok::kFirstLetter; code <= tok::kLastLetter; ++code)
    if (FixedTokenName(code) == std::string_view(&letter, 1)) return code;
  return 0;
}

}  // namespace pentro::testing
