// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/D_BusBee.h"

#include "base/Exceptions.h"
#include "forms/D_Alert.h"
#include "forms/Placement.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace pentro {

namespace {

// Shows a clock during a long computation and lets the user break it off. BusyStart disables the
// other windows and starts the timer; BusyPoll, called from inside the computation, runs pending
// events so that ticks and presses get through. A confirmed press only sets interrupted_, and the
// next poll calls BusyStop and throws SilentAbort to unwind the computation. One that runs to its
// end needs a call of BusyStop to give the windows back.
constexpr int kWidth = 112;
constexpr int kHeight = 60;
constexpr int kClockHeight = 22;
constexpr int kTextHeight = 12;
constexpr int kTickMilliseconds = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesShown = 60;

QString WorkingText() {
  return QCoreApplication::translate("pentro::TBusyBee", "Working...");
}

QString InterruptQuestion() {
  return QCoreApplication::translate("pentro::TBusyBee", "Work in progress.") +
         QLatin1Char(kSecondLine) +
         QCoreApplication::translate("pentro::TBusyBee", "Do you wish to interrupt?");
}

QString TwoDigits(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Windows that a computation leaves alone: the indicator itself and the help window.
bool StaysEnabled(const QWidget* window, const QWidget* indicator) {
  return window == indicator || qobject_cast<const HelpWindow*>(window) != nullptr ||
         window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
}

}  // namespace

TBusyBee::TBusyBee(TAlertBox& alertBox, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      alertBox_(alertBox),
      xBevel(new QLabel(QStringLiteral("00:00"), this)),
      xText(new QLabel(WorkingText(), this)),
      xTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("BusyBee"));
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::StrongFocus);
  xBevel->setObjectName(QStringLiteral("xBevel"));
  xBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xBevel->setFont(FaceFont(Face::Led, kClockHeight));
  xBevel->setAlignment(Qt::AlignCenter);
  xBevel->setAutoFillBackground(true);
  QPalette led = xBevel->palette();
  led.setColor(QPalette::Window, Qt::black);
  led.setColor(QPalette::WindowText, QColor(0, 255, 0));
  xBevel->setPalette(led);
  xBevel->setGeometry(8, 6, kWidth - 16, kClockHeight + 10);
  // Presses on the clock and on the text go to the indicator, whose mousePressEvent handles them.
  xBevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  xText->setObjectName(QStringLiteral("xText"));
  xText->setFont(FaceFont(Face::Prop, kTextHeight));
  xText->setAlignment(Qt::AlignCenter);
  xText->setGeometry(8, kClockHeight + 18, kWidth - 16, kTextHeight + 4);
  xText->setAttribute(Qt::WA_TransparentForMouseEvents);
  xTimer->setObjectName(QStringLiteral("xTimer"));
  xTimer->setInterval(kTickMilliseconds);
  connect(xTimer, &QTimer::timeout, this, &TBusyBee::xTimerTimer);
}

QString TBusyBee::ClockText() const {
  return xBevel->text();
}

bool TBusyBee::WorkingShown() const {
  return !xText->isHidden();
}

void TBusyBee::BusyStart(QWidget* over) {
  // A nested start must not get further: the windows are disabled already and would be skipped,
  // while clearing disabled_ would lose the list that BusyStop needs to enable them.
  if (busy_) return;
  // Read before the indicator is shown and activated, as BusyStop returns the activation to this
  // window.
  QWidget* active = QApplication::activeWindow();
  if (over != nullptr)
    CenterOver(this, over);
  else
    CenterForm(this, active);
  activeForm_ = active;
  disabled_.clear();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A window that was already disabled is not recorded, so BusyStop does not enable it by
    // mistake.
    if (!window->isVisible() || !window->isEnabled() || StaysEnabled(window, this)) continue;
    window->setEnabled(false);
    disabled_.append(window);
  }
  busy_ = true;
  interrupted_ = false;
  seconds_ = 0;
  xBevel->setText(QStringLiteral("00:00"));
  xText->show();
  show();
  raise();
  activateWindow();
  xTimer->start();
  sinceEvents_.invalidate();
  // Lets the indicator appear before the computation goes on; the poll interval is counted from
  // the end of this.
  QCoreApplication::processEvents();
  sinceEvents_.start();
}

void TBusyBee::BusyStop() {
  busy_ = false;
  seconds_ = 0;
  xTimer->stop();
  // Every window disabled at the start comes back, also when the indicator was closed meanwhile.
  for (const QPointer<QWidget>& window : disabled_)
    if (window) window->setEnabled(true);
  disabled_.clear();
  hide();
  if (activeForm_ && activeForm_->isVisible()) activeForm_->activateWindow();
  activeForm_ = nullptr;
}

void TBusyBee::BusyPoll() {
  if (!busy_) return;
  // With an interval of 20 and a poll every millisecond, about one poll in twenty runs events; the
  // others cost only this test.
  if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= pollInterval_) {
    QCoreApplication::processEvents();
    // Restarted after the events, so time spent in them, such as an open question, does not count
    // towards the interval.
    sinceEvents_.start();
  }
  if (!interrupted_) return;
  // The flag is cleared and the windows are back before the throw, so whoever catches SilentAbort
  // finds the indicator idle.
  interrupted_ = false;
  BusyStop();
  throw SilentAbort();
}

PollCallback TBusyBee::Poll() {
  // The callback holds a bare this and must not be called after the indicator is destroyed.
  return [this] { BusyPoll(); };
}

void TBusyBee::xTimerTimer() {
  ++seconds_;
  // The first tick leaves 00:00 and "Working..." in place; the second shows 00:02 and hides the
  // text.
  if (seconds_ < 2) return;
  // Minutes wrap after an hour: 3661 seconds give 61 % 60 = 1 and show as 01:01.
  const int minutes = (seconds_ / kSecondsPerMinute) % kMinutesShown;
  xBevel->setText(TwoDigits(minutes) + QLatin1Char(':') + TwoDigits(seconds_ % kSecondsPerMinute));
  if (seconds_ == 2) xText->hide();
}

void TBusyBee::Pressed() {
  if (!busy_) {
    hide();
    return;
  }
  // The clock stands still while the question is open, so that time is not counted. The question
  // runs its own event loop, in which BusyStop can be called, hence the second look at busy_
  // before the timer restarts.
  xTimer->stop();
  if (alertBox_.Ask(InterruptQuestion(), 2) == AlertAnswer::Yes)
    interrupted_ = true;
  else if (busy_)
    xTimer->start();
}

void TBusyBee::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Pressed();
}

void TBusyBee::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Pressed();
}

void TBusyBee::closeEvent(QCloseEvent* event) {
  // A computation ends through its own polls; the window system cannot close the indicator.
  if (busy_)
    event->ignore();
  else
    event->accept();
}

}  // namespace pentro
