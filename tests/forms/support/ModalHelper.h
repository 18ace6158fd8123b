#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace pentro::testing {

// Runs action on the next modal window other than except that shows, from inside its event
// loop. When none shows after many checks, the top modal window is closed, so that a failing
// test ends instead of waiting for ever. The watching timer is returned: a caller whose modal
// window may not show at all stops it, so that it cannot act on a later test's window.
inline QPointer<QTimer> WhenModalShows(std::function<void(QWidget*)> action,
                                       QWidget* except = nullptr) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QPointer<QWidget> skipped(except);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, action, skipped, except] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool other = modal != nullptr && (except == nullptr || modal != skipped.data());
    if (other && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      action(modal);
      return;
    }
    if (++*tries > 2000) {
      timer->stop();
      timer->deleteLater();
      if (modal != nullptr) modal->close();
    }
  });
  timer->start();
  return timer;
}

// Stops a watch of WhenModalShows that is still waiting.
inline void StopWatching(const QPointer<QTimer>& timer) {
  if (timer) {
    timer->stop();
    timer->deleteLater();
  }
}

}  // namespace pentro::testing
