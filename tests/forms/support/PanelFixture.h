#pragma once

#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Pv_Main.h"
#include "support/ModalHelper.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

#include <memory>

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
};

// Answers the first modal window that shows while it lives, from inside that window's event
// loop; a window that shows after it is gone is left alone.
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(QWidget*)> action) : action_(std::move(action)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      timer_.stop();
      seen_ = true;
      action_(modal);
    });
    timer_.start();
  }

  // True once a modal window was answered.
  bool Seen() const { return seen_; }

 private:
  std::function<void(QWidget*)> action_;
  QTimer timer_;
  bool seen_ = false;
};

// Answers the modal windows that show one after another while it lives, one step each, in
// order; a window counts again once another one has shown after it.
class ModalScript {
 public:
  explicit ModalScript(std::vector<std::function<void(QWidget*)>> steps)
      : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible() || modal == last_) return;
      last_ = modal;
      const std::size_t step = next_++;
      if (next_ == steps_.size()) timer_.stop();
      steps_[step](modal);
    });
    if (!steps_.empty()) timer_.start();
  }

  // The number of steps taken.
  std::size_t Taken() const { return next_; }

 private:
  std::vector<std::function<void(QWidget*)>> steps_;
  QTimer timer_;
  QPointer<QWidget> last_;
  std::size_t next_ = 0;
};

// Runs action and returns the message of the error box that it shows (closing the box), or an
// empty text when none showed.
template <typename Action>
QString ErrorShownBy(TErrBox& errBox, Action action) {
  QString shown;
  ModalWatch watch([&](QWidget* modal) {
    shown = modal == &errBox ? errBox.Text() : QStringLiteral("(another window)");
    QTest::keyClick(modal, Qt::Key_Space);
    if (modal->isVisible()) modal->close();
  });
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

}  // namespace pentro::testing
