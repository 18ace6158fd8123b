// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Real80.h"
#include "numlib/NumberText.h"

#include <QDialog>
#include <QString>

#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace pentro {

class ExpressionEdit;
class TErrBox;

// The one-line input box: a frameless strip with a prompt and an edit box, answered with Enter
// (OK) or Esc (Cancel). Errors are shown in the error box.
class TInBox : public QDialog {
 public:
  // The box, hidden; errors go to errBox.
  explicit TInBox(TErrBox& errBox, QWidget* parent = nullptr);

  // Modal input of a text of at most maxLength characters; true and the text on OK with a
  // text that is not empty. With prefill the edit starts with the text, else empty.
  bool StrInp(std::string& text, int maxLength, bool prefill, const QString& prompt);
  // Modal input of a number or expression, read through reader; true on OK with a text that is
  // not empty. The value becomes the field's value when the text was changed, and stays as it
  // was, to the last bit, when it was not. A text that does not read shows the error and keeps
  // the box open, with the caret at the error.
  bool FloatInp(Real80& value, bool prefill, const QString& prompt,
                const NumberFieldReader& reader = ReadNumberFieldAsNumber);
  // Modal input of an integer; true and the value only on OK with a changed text that is not
  // empty. A text that is not an integer shows the error after the box closes and gives false.
  bool IntInp(int& value, bool prefill, const QString& prompt);

  // The prompt.
  QLabel* Prompt() const { return bPrompt; }
  // The edit box.
  ExpressionEdit* Edit() const { return bEdit; }
  // The "&OK" button, below the visible strip.
  QPushButton* OkButton() const { return xOK; }
  // The "&Cancel" button, below the visible strip.
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Lays out the box for a prompt and an edit of widthLetters letters, typing at most maxLength.
  void Prepare(const QString& prompt, int widthLetters, int maxLength);
  // The OK button: closes the box, unless an expression does not read.
  void xOKClick();

  TErrBox& errBox_;
  QFrame* bFrame;
  QLabel* bPrompt;
  ExpressionEdit* bEdit;
  QLabel* bSample;
  QPushButton* xOK;
  QPushButton* xCancel;
  bool result_ = false;
  bool floatMode_ = false;
  Real80 value_ = 0;
  const NumberFieldReader* reader_ = nullptr;
};

// The integer that a text gives (spaces around it allowed); throws Error 8 for a text that is
// not an integer and Error 19 for one beyond the 32-bit range.
int IntegerOfText(const QString& text);

}  // namespace pentro
