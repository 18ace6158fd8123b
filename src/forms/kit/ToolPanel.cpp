// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/ToolPanel.h"

#include "forms/C_DrgBar.h"
#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/ToolPanelFrame.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "state/PanelState.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QToolButton>

#include <utility>

namespace pentro {

namespace {

constexpr int kButtonTextHeight = 13;

}  // namespace

TToolPanel::TToolPanel(SessionEvents& events, PanelHooks& hooks, TWindowPos& place,
                       QString helpTopic, QWidget* parent)
    : QWidget(parent, ToolPanelFlags(true)),
      hooks_(hooks),
      place_(place),
      helpTopic_(std::move(helpTopic)) {
  connect(&events, &SessionEvents::menuBarChanged, this, [this](bool shown) { NewSize(shown); });
  connect(&events, &SessionEvents::settingsApplied, this, [this] {
    SettingsApplied();
    // A position loaded with the settings is taken at the next showing.
    if (!isVisible()) placed_ = false;
  });
}

void TToolPanel::SetDragFrame(QFrame* frame) {
  dragFrame_ = frame;
  ApplyToolPanelFrame(*this, *dragFrame_, framed_);
}

void TToolPanel::NewSize(bool framed) {
  framed_ = framed;
  const bool wasVisible = isVisible();
  if (dragFrame_ != nullptr) ApplyToolPanelFrame(*this, *dragFrame_, framed);
  FrameChanged(wasVisible);
}

void TToolPanel::CatchUp(bool menuBar) {
  if (menuBar != framed_) NewSize(menuBar);
  SettingsApplied();
}

void TToolPanel::OpenHelp() const {
  OpenHelpTopic(helpTopic_);
}

TToolPanel::MaskedClient TToolPanel::BuildMaskedClient(QSize size, int inset) {
  auto* drag = new TDragBar(this);
  drag->setObjectName(QStringLiteral("xDrag"));
  drag->setGeometry(0, 0, size.width(), size.height());
  hooks_.SetHint(drag, tr("Click and drag here"));
  auto* mask = new QFrame(this);
  mask->setObjectName(QStringLiteral("xMask"));
  mask->setFrameStyle(QFrame::Panel | QFrame::Raised);
  mask->setGeometry(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset);
  return {drag, mask};
}

QToolButton* TToolPanel::MakeButton(QWidget* parent, const char* name, const QString& caption,
                                    const QRect& geometry, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setGeometry(geometry);
  button->setFont(FaceFont(Face::Prop, kButtonTextHeight));
  // A click leaves the focus where it was; Tab reaches the button for the keyboard.
  button->setFocusPolicy(Qt::TabFocus);
  if (!hint.isEmpty()) hooks_.SetHint(button, hint);
  // A caption that is a symbol or nothing (an arrow, a caption written later) is no name to
  // speak: the button is called by its hint.
  const QString words = QString(caption).remove(QLatin1Char('&'));
  if (!hint.isEmpty() &&
      (words.isEmpty() || (words.size() == 1 && !words.at(0).isLetterOrNumber())))
    button->setAccessibleName(hint);
  return button;
}

void TToolPanel::PlaceFirst() {
  CenterForm(this);
}

void TToolPanel::PlaceBesideMain(BesideMain rule) {
  const QWidget* main = QApplication::activeWindow();
  if (main == nullptr || main == this) return;
  const QRect outer = main->frameGeometry();
  QSize own = frameGeometry().size();
  // Before the window system has framed the panel its outer size is its client size; its title
  // bar and borders will be those of the main window when both have them.
  if (framed_ && own == size() && outer.size() != main->size()) own += outer.size() - main->size();
  move(outer.left() + rule.dx + (rule.right ? outer.width() - own.width() : 0),
       outer.top() + rule.dy + (rule.below ? outer.height() - own.height() : 0));
}

void TToolPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system showing the panel again (after a minimize) is no showing of the program.
  if (event->spontaneous()) return;
  if (!placed_) {
    placed_ = true;
    if (place_.IsSet())
      move(place_.Left, place_.Top);
    else
      PlaceFirst();
  }
  KeepOnScreen(this);
  place_ = {x(), y()};
  PlaySound(Sound::Show);
  Shown();
}

void TToolPanel::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) place_ = {x(), y()};
}

void TToolPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelp();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pentro
