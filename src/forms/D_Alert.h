// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class QLabel;
class QPushButton;

namespace pentro {

// The button that answered a question.
enum class AlertAnswer { Yes, No, Cancel };

// Separators of the lines of a question's message.
inline constexpr char kSecondLine = '\x01';
inline constexpr char kThirdLine = '\x02';

// A question of two or three lines, as Ask takes it.
QString AlertLines(const QString& first, const QString& second, const QString& third = {});

// Answers a question in place of the box: the message and the buttons as Ask takes them.
using QuestionAnswerer = std::function<AlertAnswer(const QString& message, int buttons)>;

// The question box: up to three lines of text, an icon and one to three buttons.
class TAlertBox : public QDialog {
  Q_OBJECT

 public:
  // The box, hidden until Ask.
  explicit TAlertBox(QWidget* parent = nullptr);

  // Asks the question modally. The message's lines are separated by the characters 1 and 2;
  // buttons 1 gives "&OK", 2 "&Yes" and "&No", 3 also "&Cancel". The last button also answers
  // Esc and the window's close button. "&OK" answers Yes.
  AlertAnswer Ask(const QString& message, int buttons);
  // Lets answerer answer the questions instead of the box (tests); an empty one restores the box.
  void AnswerWith(QuestionAnswerer answerer) { answerer_ = std::move(answerer); }

  // The text line i (0..2).
  QLabel* TextLine(int i) const { return xText[static_cast<std::size_t>(i)]; }
  // The "&Yes" (or "&OK") button.
  QPushButton* YesButton() const { return xYes; }
  // The "&No" button.
  QPushButton* NoButton() const { return xNo; }
  // The "&Cancel" button.
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;

 public slots:
  // Esc and the close button: the answer of the last visible button.
  void reject() override;

 private:
  void Arrange(int buttons);

  std::array<QLabel*, 3> xText{};
  QLabel* xIcon;
  QPushButton* xYes;
  QPushButton* xNo;
  QPushButton* xCancel;
  AlertAnswer escapeAnswer_ = AlertAnswer::Cancel;
  QuestionAnswerer answerer_;
};

}  // namespace pentro
