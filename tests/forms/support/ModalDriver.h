// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace pentro::testing {

// One step of a ModalDriver: what it does, as a failure names it, and the action on the window.
struct ModalStep {
  std::string name;
  std::function<void(QWidget*)> act;
};

// Answers the modal windows that show while it lives, one step each, in order, acting on the
// window that shows each time. A step is taken once its window hides or another modal window
// covers it; a window that is still up a while after its step acted gets the step again, and a
// window whose step is still running (a step may open a window over it) waits for it. A window
// that the steps do not close in time, or one that shows after the last step, fails the test
// with a message naming the step and is closed, so that the test ends instead of waiting. Only
// the newest of several drivers acts, and a fallback driver only while no other lives.
class ModalDriver {
 public:
  // How long a step may leave its window up before the test fails, unless told otherwise.
  static constexpr int kStepSeconds = 10;
  // How long a step's window may stay up after the step acted before the step acts again.
  static constexpr int kRetryMilliseconds = 500;

  explicit ModalDriver(std::vector<ModalStep> steps, int stepSeconds = kStepSeconds)
      : steps_(std::move(steps)), stepSeconds_(stepSeconds) {
    Drivers().push_back(this);
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { Tick(); });
    timer_.start();
  }
  // A fallback driver: no steps, acting only while no other driver lives, so that a window that
  // no driver expects fails the test instead of waiting (every test program has one).
  static ModalDriver Fallback() { return ModalDriver(FallbackTag{}, true); }
  ~ModalDriver() {
    timer_.stop();
    Release();
    std::erase(Drivers(), this);
  }
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // Lets step act on window whenever it shows, as often as it shows, besides the ordered steps
  // (an error box that a step may bring up any number of times).
  void AnswerEvery(QWidget& window, ModalStep step) {
    standing_.push_back({QPointer<QWidget>(&window), std::move(step)});
  }

  // The number of ordered steps taken (a step that has acted counts).
  std::size_t Taken() const { return next_; }
  // True when every ordered step has acted; otherwise names the first one still waiting in a
  // warning.
  bool Finished() const {
    if (next_ >= steps_.size()) return true;
    qWarning("ModalDriver: step \"%s\" never acted: no window showed for it",
             steps_[next_].name.c_str());
    return false;
  }

 private:
  struct FallbackTag {};
  ModalDriver(FallbackTag, bool fallback) : ModalDriver(std::vector<ModalStep>{}) {
    fallback_ = fallback;
  }

  // Notes that the window a step acted on has hidden.
  class HideWatch : public QObject {
   public:
    explicit HideWatch(bool& hidden) : hidden_(hidden) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Hide) hidden_ = true;
      return false;
    }

   private:
    bool& hidden_;
  };

  struct Standing {
    QPointer<QWidget> window;
    ModalStep step;
  };

  static std::vector<ModalDriver*>& Drivers() {
    static std::vector<ModalDriver*> drivers;
    return drivers;
  }

  // The driver that acts: the newest that is no fallback, else the newest fallback.
  static ModalDriver* Acting() {
    const std::vector<ModalDriver*>& drivers = Drivers();
    const auto stepped = std::find_if(drivers.rbegin(), drivers.rend(),
                                      [](const ModalDriver* d) { return !d->fallback_; });
    return stepped != drivers.rend() ? *stepped : drivers.back();
  }

  static QWidget* ShownModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
  }

  void Tick() {
    if (Acting() != this) return;
    QWidget* modal = ShownModal();
    if (pending_ != nullptr) {
      if (!window_ || hidden_ || modal != window_.data()) {
        Release();
      } else {
        if (failed_) {
          if (returned_) Fail({});
        } else if (stepClock_.hasExpired(stepSeconds_ * 1000LL)) {
          Fail(QStringLiteral("step \"%1\" left the window %2 up for %3 s")
                   .arg(QString::fromStdString(pending_->name), Describe(modal))
                   .arg(stepSeconds_));
        } else if (returned_ && retryClock_.hasExpired(kRetryMilliseconds)) {
          Act(*pending_, modal);
        }
        return;
      }
    }
    if (modal == nullptr || Running(modal)) return;
    if (failed_) {
      Close(modal);
      return;
    }
    stepClock_.start();
    for (const Standing& standing : standing_)
      if (standing.window.data() == modal) {
        Act(standing.step, modal);
        return;
      }
    if (next_ < steps_.size())
      Act(steps_[next_++], modal);
    else if (steps_.empty())
      Fail(QStringLiteral("the window %1 showed where none was expected").arg(Describe(modal)));
    else
      Fail(QStringLiteral("the window %1 showed after the last step").arg(Describe(modal)));
  }

  // True while a step that acted on the window has not returned.
  bool Running(const QWidget* window) const {
    return std::any_of(running_.begin(), running_.end(),
                       [window](const QPointer<QWidget>& w) { return w.data() == window; });
  }

  // Runs the step on the window from the event loop, so that the timer is free to see a window
  // that the step opens in turn.
  void Act(const ModalStep& step, QWidget* window) {
    Release();
    pending_ = &step;
    window_ = window;
    returned_ = false;
    window->installEventFilter(&hideWatch_);
    retryClock_.start();
    const int action = ++actions_;
    QMetaObject::invokeMethod(
        &context_,
        [this, &step, action, target = QPointer<QWidget>(window)] {
          if (target) {
            auto mark = running_.insert(running_.end(), target);
            step.act(target);
            running_.erase(mark);
          }
          if (action == actions_) {
            returned_ = true;
            retryClock_.start();
          }
          // A failed check inside the step leaves the window to the driver, which closes it.
          if (QTest::currentTestFailed()) failed_ = true;
        },
        Qt::QueuedConnection);
  }

  // Stops watching the window that the last step acted on.
  void Release() {
    if (window_) window_->removeEventFilter(&hideWatch_);
    pending_ = nullptr;
    window_ = nullptr;
    hidden_ = false;
  }

  // Fails the test with the message (none when a check inside a step failed already) and
  // closes the window that is up.
  void Fail(const QString& message) {
    failed_ = true;
    if (!message.isEmpty()) {
      const QByteArray text = QStringLiteral("ModalDriver: %1").arg(message).toLocal8Bit();
      QTest::qFail(text.constData(), __FILE__, __LINE__);
    }
    if (QWidget* modal = ShownModal()) Close(modal);
    Release();
  }

  static void Close(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  static QString Describe(const QWidget* window) {
    if (window == nullptr) return QStringLiteral("(none)");
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName());
  }

  std::vector<ModalStep> steps_;
  std::list<Standing> standing_;
  int stepSeconds_;
  std::size_t next_ = 0;
  QObject context_;
  QTimer timer_;
  // The step that acted last and the window it acted on, until the window goes.
  const ModalStep* pending_ = nullptr;
  QPointer<QWidget> window_;
  bool hidden_ = false;
  bool returned_ = false;
  bool failed_ = false;
  bool fallback_ = false;
  int actions_ = 0;
  std::list<QPointer<QWidget>> running_;
  HideWatch hideWatch_{hidden_};
  QElapsedTimer stepClock_;
  QElapsedTimer retryClock_;
};

// Runs the events queued so far, and the zero-time timers they start, so that a test can check
// what they did or did not do; false when they do not end in time.
inline bool RunQueuedEvents() {
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  return QTest::qWaitFor([&ran] { return ran; }, ModalDriver::kStepSeconds * 1000);
}

}  // namespace pentro::testing

// Every program of form tests that includes the driver has a fallback driver for the life of
// its application: a modal window that no driver or seam of a test expects fails the test
// instead of waiting.
inline void StartFallbackModalDriver() {
  static pentro::testing::ModalDriver* fallback = nullptr;
  fallback = new pentro::testing::ModalDriver(pentro::testing::ModalDriver::Fallback());
  qAddPostRoutine([] {
    delete fallback;
    fallback = nullptr;
  });
}
Q_COREAPP_STARTUP_FUNCTION(StartFallbackModalDriver)
