// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace pentro {

// The About box: pictures, a legend with the version and an OK button. At start-up it is the
// splash window, shown without waiting and closed by its timer; afterwards it is a modal dialog.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // The box, hidden, with the first picture, the legend and the badge.
  explicit TAboutBox(QWidget* parent = nullptr);

  // Shows the box as splash window, centred, without waiting; its timer closes it 500 ms after
  // the event loop runs. Plays the "done" sound.
  void ShowSplash();
  // Shows the box as modal dialog; returns when it closes.
  void ShowAbout();

  // True once the box has been closed the first time or shown as modal dialog.
  bool ModalUse() const { return modalUse_; }
  // The legend panel.
  QFrame* Legend() const { return xLegend; }
  // The badge panel.
  QFrame* Badge() const { return xBadge; }
  // Picture i (0..2; the third is hidden until Ctrl+Shift+Alt+A).
  QLabel* Picture(int i) const { return xPicture[static_cast<std::size_t>(i)]; }
  // The version label ("Version 1.42").
  QLabel* VersionLabel() const { return xVersion; }
  // The OK button.
  QPushButton* OkButton() const { return xOK; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Back to the first picture with legend and badge.
  void ResetView();
  // Shows picture n (0..2) alone, drawing it at its first showing.
  void ShowPicture(std::size_t n);

  std::array<QLabel*, 3> xPicture{};
  QFrame* xLegend;
  QLabel* xTitle;
  QLabel* xVersion;
  QFrame* xBadge;
  QPushButton* xOK;
  QTimer* xTimer;
  bool modalUse_ = false;
};

}  // namespace pentro
