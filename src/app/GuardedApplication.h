// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace pentro {

// The application object. An exception that a handler let through is caught where the event
// was delivered and reported, so that none ever unwinds through the event loop.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  // Installs the routine that shows an exception that reached the event loop.
  void SetReporter(std::function<void(std::exception_ptr)> reporter) {
    reporter_ = std::move(reporter);
  }

  // Delivers the event; an exception from its handler is reported instead of passed on.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void(std::exception_ptr)> reporter_;
  bool reporting_ = false;
};

}  // namespace pentro
