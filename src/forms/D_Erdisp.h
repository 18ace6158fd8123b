// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QFrame;
class QLabel;

namespace pentro {

// The error box: a small frameless black box with an icon and the message in red, on top of
// every window. It plays the error sound and closes at the first key or mouse press.
class TErrBox : public QDialog {
  Q_OBJECT

 public:
  // The box, hidden until a message comes.
  explicit TErrBox(QWidget* parent = nullptr);

  // Shows the box with the text (at most 255 characters), modally; returns when it closes.
  void Show_Text(const QString& text);
  // Shows the message of an exception; nothing for SilentAbort.
  void Display(const std::exception& error);
  // Shows the message of the exception in flight (from a catch block); nothing for SilentAbort.
  void Display(std::exception_ptr error);
  // Shows the catalogue message of a code.
  void Number(int code);

  // Installs the routine that runs every time before the box is shown (or none).
  void SetBeforeShow(std::function<void()> hook) { beforeShow_ = std::move(hook); }

  // The message shown last.
  QString Text() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QFrame* xBevel;
  QLabel* Txt;
  QLabel* xIcon;
  std::function<void()> beforeShow_;
};

// The text that the error box shows for an exception; none for SilentAbort.
std::optional<QString> ErrorText(const std::exception& error);
// The text that the error box shows for an exception in flight; none for SilentAbort and for
// exceptions that are not std::exception.
std::optional<QString> ErrorText(std::exception_ptr error);

}  // namespace pentro
