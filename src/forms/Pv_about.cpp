// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pv_about.h"

#include "forms/Placement.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QHideEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace pentro {

namespace {

// Together these give the fixed size of the box: 300 + 2 * 8 = 316 pixels wide and 8 + 160 + 8 +
// 44 + 8 = 228 high.
constexpr int kMargin = 8;
constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 160;
constexpr int kLegendHeight = 44;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Counted from the end of ShowSplash, where the timer is started.
constexpr int kSplashMilliseconds = 500;

// The first picture: the name over a dark sky with a wind vane of symbols.
QPixmap NamePicture() {
  QPixmap picture(kPictureWidth, kPictureHeight);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kPictureHeight);
  sky.setColorAt(0, QColor(10, 20, 60));
  sky.setColorAt(1, QColor(40, 80, 140));
  p.fillRect(picture.rect(), sky);
  p.setPen(QColor(255, 220, 0));
  p.setFont(FaceFont(Face::Prop, 40));
  p.drawText(QRect(0, 20, kPictureWidth, 60), Qt::AlignCenter, QString::fromLatin1(kAppTitle));
  // The glyph characters of the fonts: pi, e, square, cube and degrees.
  p.setPen(QColor(120, 255, 120));
  p.setFont(FaceFont(Face::Mono, 26));
  p.drawText(QRect(0, 90, kPictureWidth, 50), Qt::AlignCenter, QStringLiteral("~ ` { } \\"));
  return picture;
}

// The second picture: a graph of a damped wave in the colours of the graph panel.
QPixmap GraphPicture() {
  QPixmap picture(kPictureWidth, kPictureHeight);
  picture.fill(Qt::black);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const int axisY = kPictureHeight / 2;
  p.setPen(QColor(128, 128, 128));
  p.drawLine(10, axisY, kPictureWidth - 10, axisY);
  p.drawLine(20, 10, 20, kPictureHeight - 10);
  QPainterPath wave;
  // x runs from 0 to 260 and is shifted by 20, so the curve starts on the vertical axis and ends
  // 20 pixels before the right edge.
  for (int x = 0; x <= kPictureWidth - 40; ++x) {
    const double t = x / 20.0;
    // Screen y grows downwards, hence the subtraction. At x = 0 the curve is at 80 - 60 = 20, near
    // the top; the swing then shrinks by the factor e for every 6 units of t, or 120 pixels.
    const double y = axisY - 60 * std::exp(-t / 6) * std::cos(t * 1.7);
    if (x == 0)
      wave.moveTo(20 + x, y);
    else
      wave.lineTo(20 + x, y);
  }
  p.setPen(QPen(QColor(0, 255, 0), 2));
  p.drawPath(wave);
  return picture;
}

// The third picture: the version on a seven-segment display.
QPixmap LedPicture() {
  QPixmap picture(kPictureWidth, kPictureHeight);
  picture.fill(QColor(20, 0, 0));
  QPainter p(&picture);
  p.setPen(QColor(255, 40, 40));
  p.setFont(FaceFont(Face::Led, 56));
  p.drawText(picture.rect(), Qt::AlignCenter, QString::fromLatin1(kVersionText));
  return picture;
}

// The pictures in their order; each is drawn when it is first shown, so that the splash waits
// for the first alone.
constexpr std::array<QPixmap (*)(), 3> kPictures = {NamePicture, GraphPicture, LedPicture};

}  // namespace

// The two labels take xLegend as their parent, so that member must be initialized before them.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent),
      xLegend(new QFrame(this)),
      xTitle(new QLabel(QString::fromLatin1(kAppTitle), xLegend)),
      xVersion(new QLabel(tr("Version ") + QString::fromLatin1(kVersionText), xLegend)),
      xBadge(new QFrame(this)),
      xOK(new QPushButton(tr("&OK"), this)),
      xTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About ") + QString::fromLatin1(kAppTitle));
  setFont(FaceFont(Face::Prop, 13));
  for (std::size_t i = 0; i < xPicture.size(); ++i) {
    xPicture[i] = new QLabel(this);
    xPicture[i]->setObjectName(QStringLiteral("xPicture%1").arg(i + 1));
    xPicture[i]->hide();
    // All pictures share one place, and ShowPicture keeps at most one of them visible.
    xPicture[i]->setGeometry(kMargin, kMargin, kPictureWidth, kPictureHeight);
    xPicture[i]->installEventFilter(this);
  }

  // 8 + 160 + 8 = 176, the top of the row that holds the legend and the OK button.
  const int legendTop = kMargin + kPictureHeight + kMargin;
  xLegend->setObjectName(QStringLiteral("xLegend"));
  xLegend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xLegend->setGeometry(kMargin, legendTop, kPictureWidth - kButtonWidth - kMargin, kLegendHeight);
  xTitle->setObjectName(QStringLiteral("xTitle"));
  QFont titleFont = FaceFont(Face::Prop, 16);
  titleFont.setBold(true);
  xTitle->setFont(titleFont);
  xTitle->move(8, 3);
  xTitle->adjustSize();
  xVersion->setObjectName(QStringLiteral("xVersion"));
  xVersion->move(8, 24);
  xVersion->adjustSize();
  // A filter sees only the events of the object it is installed on, so the labels need it as well
  // as their frame.
  for (QObject* target : {static_cast<QObject*>(xLegend), static_cast<QObject*>(xTitle),
                          static_cast<QObject*>(xVersion)})
    target->installEventFilter(this);

  xBadge->setObjectName(QStringLiteral("xBadge"));
  xBadge->setFrameStyle(QFrame::Panel | QFrame::Raised);
  xBadge->setAutoFillBackground(true);
  auto* badgeText = new QLabel(tr("80-bit precision"), xBadge);
  badgeText->setObjectName(QStringLiteral("xBadgeText"));
  badgeText->installEventFilter(this);
  auto* badgeLayout = new QHBoxLayout(xBadge);
  badgeLayout->setContentsMargins(6, 2, 6, 2);
  badgeLayout->addWidget(badgeText);
  // The badge takes its size from the translated text. That must happen before the move, which
  // uses the width to keep the right edge 6 pixels inside the picture.
  xBadge->adjustSize();
  xBadge->move(kMargin + kPictureWidth - xBadge->width() - 6, kMargin + 6);

  xOK->setObjectName(QStringLiteral("xOK"));
  // Centred on the legend's height: (44 - 25) / 2 = 9, so the button starts at 185. The legend
  // ends at 225 and the button begins at 233, one margin further.
  xOK->setGeometry(kMargin + kPictureWidth - kButtonWidth,
                   legendTop + (kLegendHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
  xOK->setDefault(true);
  connect(xOK, &QPushButton::clicked, this, &QDialog::close);

  xTimer->setObjectName(QStringLiteral("xTimer"));
  xTimer->setSingleShot(true);
  xTimer->setInterval(kSplashMilliseconds);
  connect(xTimer, &QTimer::timeout, this, &QDialog::close);

  setFixedSize(kPictureWidth + 2 * kMargin, legendTop + kLegendHeight + kMargin);
  ResetView();
}

// Shows picture n and hides the others. An index of 3 or more would hide them all.
void TAboutBox::ShowPicture(std::size_t n) {
  for (std::size_t i = 0; i < xPicture.size(); ++i) {
    if (i != n) {
      xPicture[i]->hide();
      continue;
    }
    // A label without a pixmap has not been shown yet; once drawn, the picture is kept for later
    // calls.
    if (xPicture[i]->pixmap().isNull()) xPicture[i]->setPixmap(kPictures[i]());
    xPicture[i]->show();
  }
}

// Undoes what clicks and the key chord have hidden, so each opening starts with the first picture.
void TAboutBox::ResetView() {
  ShowPicture(0);
  xLegend->show();
  xBadge->show();
  // The badge overlaps the picture and must lie above it.
  xBadge->raise();
}

void TAboutBox::ShowSplash() {
  // Changing the window flags hides a window that is already visible, so show() has to follow.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  ResetView();
  CenterForm(this);
  show();
  // Paints at once, without waiting for the event loop, so that the splash is visible even while
  // the caller stays busy.
  repaint();
  PlaySound(Sound::Done);
  xTimer->start();
}

void TAboutBox::ShowAbout() {
  // A splash still on screen is closed first, as the same object now becomes the modal dialog.
  if (isVisible()) close();
  // A timer left running would close the dialog under the user.
  xTimer->stop();
  modalUse_ = true;
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  ResetView();
  CenterForm(this);
  // Blocks until the box is closed.
  exec();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  const auto* press = static_cast<QMouseEvent*>(event);
  const bool onPicture = watched == xPicture[0] || watched == xPicture[1] || watched == xPicture[2];
  // A left click beside the pictures, on the legend or the badge's text, closes the box; on a
  // picture it turns to another one.
  if (press->button() == Qt::LeftButton) {
    if (!onPicture) {
      close();
      return true;
    }
    // The legend and the badge make way, and the other picture shows.
    xLegend->hide();
    xBadge->hide();
    // Clicks alternate between the first and second picture. From the third, where the first is
    // hidden, a click leads back to the first.
    ShowPicture(xPicture[0]->isHidden() ? 0 : 1);
    return true;
  }
  if (press->button() == Qt::RightButton) {
    // Only in modal use does a right click toggle the legend; the badge then takes on the legend's
    // state in either case.
    if (modalUse_) xLegend->setVisible(xLegend->isHidden());
    xBadge->setVisible(!xLegend->isHidden());
    xBadge->raise();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  constexpr Qt::KeyboardModifiers kHiddenChord =
      Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
  // The mask lets other modifiers, such as that of the keypad, be present without spoiling the
  // chord; all three keys of the chord must be held.
  if (event->key() == Qt::Key_A && (event->modifiers() & kHiddenChord) == kHiddenChord) {
    xBadge->hide();
    xLegend->hide();
    ShowPicture(2);
    event->accept();
    return;
  }
  // QDialog handles the rest, such as Escape and Enter.
  QDialog::keyPressEvent(event);
}

void TAboutBox::hideEvent(QHideEvent* event) {
  // Every way of closing the box ends the splash.
  xTimer->stop();
  // Once the box has been hidden, a right click may toggle the legend the next time it is shown.
  modalUse_ = true;
  QDialog::hideEvent(event);
}

}  // namespace pentro
