// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: the desktop program's windows, built on one session as the program builds them,
// receive random clicks, keys and pastes on their real widgets (PENTRO_MONKEY_EVENTS, 10000 by
// default; PENTRO_MONKEY_SEED repeats a run), whichever windows, dialogs and menus are open at
// the time. Nothing may crash, hang or let an exception other than the program's own messages
// through; at the end the status file it saves must load back.
#include "base/Exceptions.h"
#include "forms/CommonDialogs.h"
#include "forms/ProgramWindows.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Pv_Main.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "session/Session.h"
#include "session/StatusHost.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace {

// An exception that reaches the event loop: the program's own messages are shown by the real
// program's application object; anything else is a fault.
class MonkeyApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const pentro::BaseException&) {
      return true;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "monkey: exception through the event loop: %s\n", e.what());
      failed = true;
    } catch (...) {
      std::fprintf(stderr, "monkey: unknown exception through the event loop\n");
      failed = true;
    }
    return true;
  }
  bool failed = false;
};

constexpr Qt::Key kKeys[] = {
    Qt::Key_0,         Qt::Key_1,      Qt::Key_2,     Qt::Key_5,         Qt::Key_9,
    Qt::Key_A,         Qt::Key_E,      Qt::Key_S,     Qt::Key_T,         Qt::Key_X,
    Qt::Key_Plus,      Qt::Key_Minus,  Qt::Key_Slash, Qt::Key_Asterisk,  Qt::Key_AsciiCircum,
    Qt::Key_Period,    Qt::Key_Comma,  Qt::Key_Space, Qt::Key_ParenLeft, Qt::Key_ParenRight,
    Qt::Key_Equal,     Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,    Qt::Key_Tab,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Right,     Qt::Key_Up,
    Qt::Key_Down,      Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp,    Qt::Key_PageDown,
    Qt::Key_Insert,    Qt::Key_F1,     Qt::Key_F2,    Qt::Key_F5,        Qt::Key_F9,
};

const char* const kPastes[] = {
    "1+2*3", "sin(30)",      "t^2-2", "1E4000",   "(((((", "2,5",
    "-?",    "1/0",          "A = 7", "gam(171)", "\t\n",  "\xc3\xa4\xe2\x82\xac",
    "ffff",  "1.5 2.5\n3 4",
};

// The window of the event being sent, for the messages of Qt that it causes.
std::string lastEvent;
QtMessageHandler qtHandler = nullptr;

// Qt's own warnings go on as they were; one that tells of a dialog opened again while it is open
// names the window that the monkey's event went to.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("Recursive call")))
    std::fprintf(stderr, "monkey: a dialog was opened again while open, by %s\n",
                 lastEvent.c_str());
  if (qtHandler != nullptr) qtHandler(type, context, message);
}

class Monkey {
 public:
  Monkey(unsigned seed, int events, QWidget& home)
      : random_(seed), sessionEvents(events), home_(home) {}

  // Each event comes from a timer of its own, made before the event is sent: a dialog or menu
  // that the event opens runs an event loop of its own, in which the next one then fires.
  void Start() { Next(); }
  int Done() const { return done_; }
  int Ticks() const { return ticks_; }
  // The kinds of window that received events.
  std::string Driven() const {
    std::string names;
    for (const std::string& name : driven_)
      names += (names.empty() ? "" : " ") + name;
    return names;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // The window that takes the next event: an open menu, else a modal dialog, else any shown
  // window.
  QWidget* Target() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !w->isHidden()) shown.append(w);
    if (shown.isEmpty()) {
      home_.show();
      return &home_;
    }
    return shown[Pick(static_cast<int>(shown.size()))];
  }

  void Next() {
    QTimer::singleShot(0, &home_, [this] { Tick(); });
  }

  void Tick() {
    ++ticks_;
    QWidget* target = Target();
    // A file dialog could wander off into the file system: it is closed, never driven.
    if (auto* files = qobject_cast<QFileDialog*>(target)) {
      Next();
      files->reject();
      return;
    }
    if (done_ >= sessionEvents) {
      // Winding down: every menu and dialog is closed before the loop ends.
      Next();
      // A dialog that comes back each time it is closed would keep the program from ending.
      if (++windDown_ > 1000) {
        std::fprintf(stderr, "monkey: a window cannot be closed: %s %s\n",
                     QApplication::activePopupWidget()
                         ? QApplication::activePopupWidget()->metaObject()->className()
                         : "-",
                     QApplication::activeModalWidget()
                         ? QApplication::activeModalWidget()->metaObject()->className()
                         : "-");
        std::abort();
      }
      if (QApplication::activePopupWidget() != nullptr) {
        QApplication::activePopupWidget()->close();
      } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // Its own way first, which may ask a question that the next events answer; a dialog
        // that keeps asking is then closed as a dialog.
        if (windDown_ < 200) {
          dialog->reject();
        } else {
          dialog->QDialog::reject();
        }
      } else if (QApplication::activeModalWidget() != nullptr) {
        QApplication::activeModalWidget()->close();
      } else {
        QCoreApplication::exit(0);  // quit() would first ask each window to close
      }
      return;
    }
    ++done_;
    Next();
    driven_.insert(target->metaObject()->className());
    lastEvent = target->metaObject()->className();
    const int kind = Pick(20);
    if (kind < 9) {
      Click(*target);
    } else if (kind < 16) {
      Key(*target);
    } else if (kind < 18) {
      Paste(*target);
    } else {
      // Keys go where the window system would send them: the focus within the target window,
      // never a window behind a modal dialog.
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus->window() != target->window()) focus = target;
      // Typed as keys: printable ASCII only, which is what a keyboard's keys can give here.
      QString typed;
      for (const char* c = kPastes[Pick(std::size(kPastes))]; *c != '\0'; ++c)
        if (*c >= ' ' && *c < 127) typed.append(QLatin1Char(*c));
      QTest::keyClicks(focus, typed);
    }
  }

  void Click(QWidget& window) {
    QList<QWidget*> widgets;
    for (QWidget* w : window.findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0) widgets.append(w);
    QWidget* w = widgets.isEmpty() ? &window : widgets[Pick(static_cast<int>(widgets.size()))];
    const QPoint at(Pick(std::max(1, w->width())), Pick(std::max(1, w->height())));
    const Qt::MouseButton button = Pick(8) == 0 ? Qt::RightButton : Qt::LeftButton;
    lastEvent += std::string(" click on ") + w->metaObject()->className() + " " +
                 w->objectName().toStdString();
    if (Pick(10) == 0) {
      QTest::mouseDClick(w, button, Qt::NoModifier, at);
    } else {
      QTest::mouseClick(w, button, Qt::NoModifier, at);
    }
  }

  void Key(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window.window()) focus = &window;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const int m = Pick(10);
    if (m == 0) modifiers = Qt::ControlModifier;
    if (m == 1) modifiers = Qt::AltModifier;
    if (m == 2) modifiers = Qt::ShiftModifier;
    const Qt::Key key = kKeys[Pick(std::size(kKeys))];
    lastEvent += " key " +
                 QKeySequence(static_cast<int>(modifiers) | key).toString().toStdString() + " on " +
                 focus->metaObject()->className() + " " + focus->objectName().toStdString();
    QTest::keyClick(focus, key, modifiers);
  }

  void Paste(QWidget& window) {
    QString text = QString::fromUtf8(kPastes[Pick(std::size(kPastes))]);
    if (Pick(6) == 0) text = text.repeated(40);  // longer than any line
    QGuiApplication::clipboard()->setText(text);
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window.window()) focus = &window;
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
  }

  std::mt19937 random_;
  int sessionEvents;
  QWidget& home_;
  int done_ = 0;
  int ticks_ = 0;
  int windDown_ = 0;
  std::set<std::string> driven_;
};

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The run keeps its files in a home of its own.
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  const unsigned seed = static_cast<unsigned>(EnvInt(
      "PENTRO_MONKEY_SEED",
      static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff)));
  const int events = EnvInt("PENTRO_MONKEY_EVENTS", 10000);
  std::fprintf(stderr, "monkey: %d events, PENTRO_MONKEY_SEED=%u\n", events, seed);

  MonkeyApplication app(argc, argv);
  qtHandler = qInstallMessageHandler(OnQtMessage);
  QApplication::setQuitOnLastWindowClosed(false);
  QString statusPath;
  {
    pentro::HelpWindow help;
    pentro::SoundBank sounds;
    pentro::SetSoundsEnabled(false);
    pentro::FontRegistry fonts;
    pentro::TAboutBox about;
    pentro::CommonDialogs dialogs(about);
    pentro::Session session;
    pentro::SessionEvents sessionEvents;
    pentro::TCalPanel panel(session, sessionEvents, dialogs, fonts.FontsLoaded());
    // The windows and their hooks, as the program makes them.
    pentro::TProgramWindows windows(session, dialogs, sessionEvents, panel);

    statusPath = pentro::TCalPanel::DefaultStatusPath();
    panel.LoadStatus(statusPath);
    panel.show();

    // A hang: no event handled for 20 s, which says so before the test's time is up.
    Monkey monkey(seed, events, panel);
    std::atomic<bool> running{true};
    std::atomic<int> progress{0};
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { progress = monkey.Ticks() + 1; });
    beat.start(100);
    std::thread watchdog([&] {
      int last = -1;
      for (int quiet = 0; running; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        const int now = progress;
        quiet = now == last ? quiet + 1 : 0;
        last = now;
        if (quiet > 200) {
          std::fprintf(stderr, "monkey: no progress for 20 s after %d events\n", now - 1);
          std::abort();
        }
      }
    });
    monkey.Start();
    QApplication::exec();
    running = false;
    watchdog.join();
    std::fprintf(stderr, "monkey: %d events done on %s\n", monkey.Done(), monkey.Driven().c_str());

    if (!panel.SaveStatus(statusPath)) {
      std::fprintf(stderr, "monkey: the status file could not be saved\n");
      return 1;
    }
  }

  // The saved file loads back into a fresh session.
  pentro::Session again;
  pentro::StatusHost host;
  const pentro::StatusReport report = again.Load(statusPath.toStdString(), host);
  if (!report.Ok()) {
    std::fprintf(stderr, "monkey: the saved status file does not load back\n");
    return 1;
  }
  return app.failed ? 1 : 0;
}
