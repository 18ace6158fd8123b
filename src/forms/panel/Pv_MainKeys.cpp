// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's keyboard: the panel sees every key before the expression line does.

#include "expr/Glyphs.h"
#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/panel/Pv_Main.h"
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QToolButton>

namespace pentro {

namespace {

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Returning true consumes the event. A key pressed in the line goes first to FormKeyDown, then to
// FormKeyPress; if both decline it, false lets the line handle it as ordinary typing.
bool TCalPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == xLine) {
    if (type == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      return FormKeyDown(key) || FormKeyPress(key);
    }
    // Leaving the line keeps its record up to date; a line that only shows its record stays
    // as the last computation left it.
    if (type == QEvent::FocusOut) {
      // The record is written only if the text or the caret differs and the text fits. A longer
      // text stays in the widget alone, and leaving the line raises no error about it.
      const EditText edit = CurrentEdit();
      const EditText stored = calc_.LoadEdit();
      if ((edit.text != stored.text || edit.caret != stored.caret) &&
          edit.text.size() <= static_cast<std::size_t>(kLineTextCapacity))
        calc_.StoreEdit(edit);
    }
    return false;
  }
  // The focused result display shows it by a plain frame in its text colour.
  if (watched == xResult && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
    xResult->setFrameStyle(type == QEvent::FocusIn ? QFrame::Box | QFrame::Plain
                                                   : QFrame::Panel | QFrame::Sunken);
    return false;
  }
  // The keyboard's way to the clickable displays: Space (or Enter on the square) does what the
  // click does; other keys go on to the panel.
  if (type == QEvent::KeyPress && (watched == xResult || watched == xIconizer)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Space is consumed even when no result has been stored and no popup opens.
    if (key == Qt::Key_Space || (watched == xIconizer && IsEnter(key))) {
      if (watched == xIconizer)
        showMinimized();
      else if (calc_.State().lastStored != 0)
        OpenVariablePopup(VariableMode::StoreResult, xResult);
      return true;
    }
  }
  if (type == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == xResult && mouse->button() == Qt::LeftButton) {
      if (calc_.State().lastStored != 0) OpenVariablePopup(VariableMode::StoreResult, xResult);
      return true;
    }
    if (watched == xIconizer && mouse->button() == Qt::LeftButton) {
      showMinimized();
      return true;
    }
    // Without a menu bar, a right click on the frame is a way to the main menu; with one, the
    // click gets the default handling.
    if (watched == xBevel && mouse->button() == Qt::RightButton && !settings_.MenuBar) {
      mainPopUp_->popup(mouse->globalPosition().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Handles keys that reach the panel itself, for example those that a focused child passed on, in
// the same order as the filter does for the line.
void TCalPanel::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event) || FormKeyPress(event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Returns true for a key that belongs to the panel even if it has nothing to do at the moment,
// such as Alt+Enter outside the Advanced layout. The line then does not see it.
bool TCalPanel::FormKeyDown(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const int line = calc_.State().currentLine;
  if (modifiers.testFlag(Qt::AltModifier)) {
    const bool advanced = settings_.Layout == PanelLayout::Advanced;
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Operation 0 means that nothing is highlighted. The button's state is checked again
        // because it may have been disabled after it was selected.
        if (advanced && settings_.Operation != 0) {
          QToolButton* button = OperationButton(settings_.Operation);
          if (button->isEnabled()) button->click();
        }
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right:
        // The neighbour may lie outside the range, and SelectOperation wraps it: from 0, Alt+Left
        // asks for -1 and the search starts at the last operation.
        if (advanced) SelectOperation(settings_.Operation + (key == Qt::Key_Left ? -1 : 1));
        return true;
      case Qt::Key_Insert:
        RestoreLine();
        return true;
      case Qt::Key_Delete:
        ClearLine();
        return true;
      case Qt::Key_B:
      case Qt::Key_R:
      case Qt::Key_V:
      case Qt::Key_S:
      case Qt::Key_T:
      case Qt::Key_U:
      case Qt::Key_L:
        // The books' pages cannot be switched from the keyboard in the Minimal layout.
        if (settings_.Layout != PanelLayout::Minimal) emit events_.bookKeyPressed(key);
        return true;
      default:
        // Other Alt combinations stop here, so they cannot reach the plain keys below: Alt+F12
        // does not copy.
        return false;
    }
  }
  // The order sets the priority. Control wins over Shift, and plain Enter first closes a visible
  // graph; it computes into tok::kT only when no graph is in view.
  if (IsEnter(key)) {
    if (modifiers.testFlag(Qt::ControlModifier))
      VerifyLine();
    else if (modifiers.testFlag(Qt::ShiftModifier))
      OpenVariablePopup(VariableMode::StoreResult, xResult);
    else if (graphKeeper_ != nullptr && bookAreaWidget_ && bookAreaWidget_->isVisible())
      graphKeeper_->HideCanvas();
    else
      ComputeIntoVariable(tok::kT);
    return true;
  }
  switch (key) {
    case Qt::Key_Escape:
      // Escape works as a toggle: with "2+3" on the line the first press clears it into the
      // buffer, and the next one brings it back.
      if (xLine->text().isEmpty())
        RestoreLine();
      else
        ClearLine();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      emit events_.bookKeyPressed(key);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // The neighbouring number is passed on without a range check here, and the move runs under
      // Guard because storing or loading the line may fail.
      Guard([this, key, line] { GoToLine(key == Qt::Key_Up ? line - 1 : line + 1); });
      return true;
    case Qt::Key_F1:
      OpenHelpTopic(QStringLiteral("Main_Panel"));
      return true;
    case Qt::Key_F10:
      if (!settings_.MenuBar) mainPopUp_->popup(ScreenOrigin(xMainPanel));
      return true;
    case Qt::Key_F12:
      // This is the same test as for plain Enter: F12 copies the graph while it is in view and the
      // result text otherwise. CopyGraph relies on it, as it uses graphKeeper_ without checking
      // for null.
      if (graphKeeper_ != nullptr && bookAreaWidget_ && bookAreaWidget_->isVisible())
        Guard([this] { CopyGraph(); });
      else
        CopyResult();
      return true;
    default:
      // The glyph keys type their symbols in the line itself.
      return false;
  }
}

QString TCalPanel::ReadableResult() const {
  // ShowResult fills the display from Latin-1 text, so this conversion back loses nothing. The
  // byte array must outlive the view passed to LanguageToGlyphs, whose output is read as UTF-8.
  const QByteArray latin1 = xResult->text().toLatin1();
  const std::string shown = LanguageToGlyphs(std::string_view(latin1.data(), latin1.size()));
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

void TCalPanel::CopyResult() const {
  QApplication::clipboard()->setText(ReadableResult());
}

void TCalPanel::CopyGraph() {
  const std::vector<std::uint8_t> bmp = graphKeeper_->PictureImage();
  QImage picture;
  // The picture arrives as the bytes of a BMP file in memory and is decoded into an image, which
  // other programs can paste.
  picture.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
  QApplication::clipboard()->setImage(picture);
}

// The typed character is compared, not the key code, so "=" is recognized wherever the keyboard
// layout puts it, with Shift or without. It is consumed even on an empty line, where
// OpenVariablePopup opens nothing.
bool TCalPanel::FormKeyPress(QKeyEvent* event) {
  constexpr Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier;
  if (event->text() != QStringLiteral("=") || (event->modifiers() & commandKeys) != 0) return false;
  OpenVariablePopup(VariableMode::ComputeAndStore, xoSet);
  return true;
}

}  // namespace pentro
