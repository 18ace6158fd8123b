// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QPushButton;

namespace pentro {

// The expression selector of Multi: 24 toggle buttons for the lines, in two rows of twelve. The
// highlighted button (red caption) is the line the main panel shows; the arrow keys move the
// highlight over the enabled buttons and Space toggles it.
class TExpSel : public QDialog {
  Q_OBJECT

 public:
  // The selector, hidden; goToLine makes a line current on the main panel.
  explicit TExpSel(std::function<void(int)> goToLine, QWidget* parent = nullptr);

  // Shows the lines of available (bits 1..24), current highlighted, selection pressed (as far
  // as available); true and selection the pressed buttons on OK with at least one pressed.
  bool Select(std::uint32_t available, int current, std::uint32_t& selection);

  // Button i (1..24).
  QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i - 1)]; }
  // The highlighted line, 0 for none.
  int Highlighted() const { return highlighted_; }
  QPushButton* OkButton() const { return xOK; }
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Highlight(int i);
  void ButtonClick(int i);
  // The next enabled button from i in steps of +1 or -1, wrapping; i itself after one round.
  int NextEnabled(int i, int step) const;

  std::function<void(int)> goToLine_;
  std::array<QPushButton*, 24> buttons_{};
  QPushButton* xOK;
  QPushButton* xCancel;
  int highlighted_ = 0;
};

}  // namespace pentro
