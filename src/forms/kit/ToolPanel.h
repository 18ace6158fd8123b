// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QToolButton;

namespace pentro {

class PanelHooks;
class SessionEvents;
class TDragBar;
struct TWindowPos;

// A tool panel of the main panel (data editor, linear algebra, polynomial roots, computer math):
// a window of fixed client size that follows the MenuBar option by the tool panels' rule, comes
// back where it was last, plays the show sound when it is shown and opens its help topic on F1.
// A panel derives from it and adds only its own controls and commands.
class TToolPanel : public QWidget {
  Q_OBJECT

 public:
  // The panel, framed as with the menu bar, following events; its hints go through hooks; place
  // is where it was last (its field of the settings), helpTopic its page of the help.
  TToolPanel(SessionEvents& events, PanelHooks& hooks, TWindowPos& place, QString helpTopic,
             QWidget* parent = nullptr);

  // Switches between a window with a title bar (menu bar on) and a frameless one moved by its
  // drag-bar frame.
  void NewSize(bool framed);
  // True while the panel has its title bar.
  bool Framed() const { return framed_; }
  // For a panel made after the settings were loaded and applied: takes the frame of the
  // MenuBar option and the settings' fonts and formats, as the events of the load gave them to
  // the panels made before.
  void CatchUp(bool menuBar);

 protected:
  // The raised frame that moves the panel while it has no title bar.
  void SetDragFrame(QFrame* frame);
  // Opens the panel's help topic.
  void OpenHelp() const;
  // The client area of a panel whose controls sit on a raised panel: the drag bar (xDrag) over
  // the whole client area, and the raised panel (xMask) inset pixels inside it.
  struct MaskedClient {
    TDragBar* drag;
    QFrame* mask;
  };
  MaskedClient BuildMaskedClient(QSize size, int inset);
  // A button of the panel's keypads and commands: named, at its place, in the panel's button
  // font, with a hint when one is given. It never takes the focus, so that the keys stay with the
  // panel's display.
  QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                          const QRect& geometry, const QString& hint);

  // Where a panel with no stored place goes at its first showing; over the active window unless
  // a panel says otherwise.
  virtual void PlaceFirst();
  // A first place beside the main window, from its outer Left L, Top T, Width W and Height H and
  // the panel's own outer width w and height h: Left = L + dx, plus W - w when right; Top = T + dy,
  // plus H - h when below.
  struct BesideMain {
    bool right;
    int dx;
    bool below;
    int dy;
  };
  void PlaceBesideMain(BesideMain rule);
  // The panel's own work of a showing, after it was placed and the show sound played.
  virtual void Shown() {}
  // The panel's own work of NewSize, after the frame changed.
  virtual void FrameChanged(bool wasVisible) { (void)wasVisible; }
  // The panel's own work when the settings were pushed into the windows (fonts, formats).
  virtual void SettingsApplied() {}

  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // F1 opens the help topic; other keys go on to QWidget.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PanelHooks& hooks_;
  TWindowPos& place_;
  QString helpTopic_;
  QFrame* dragFrame_ = nullptr;
  bool framed_ = true;
  // False until the panel took its place, and again after a load of the settings while hidden.
  bool placed_ = false;
};

}  // namespace pentro
