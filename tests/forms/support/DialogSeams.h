// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/CommonDialogs.h"
#include "forms/D_Alert.h"
#include "forms/FileChoice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstddef>
#include <utility>
#include <vector>

namespace pentro::testing {

// A question as the alert box would have shown it.
struct AskedQuestion {
  QStringList lines;
  int buttons = 0;
};

// The lines of a question's message.
inline QStringList QuestionLines(const QString& message) {
  QStringList lines(1);
  for (QChar c : message) {
    if (c == QLatin1Char(kSecondLine) || c == QLatin1Char(kThirdLine))
      lines.append(QString());
    else
      lines.last() += c;
  }
  return lines;
}

// Answers the alert box's questions in place of the user while it lives, with the answers in
// order, and keeps what was asked. A question beyond the answers fails the test and gets the
// answer of Esc.
class ScriptedQuestions {
 public:
  ScriptedQuestions(TAlertBox& box, std::vector<AlertAnswer> answers)
      : box_(box), answers_(std::move(answers)) {
    box_.AnswerWith([this](const QString& message, int buttons) {
      asked_.push_back({QuestionLines(message), buttons});
      if (asked_.size() <= answers_.size()) return answers_[asked_.size() - 1];
      const QByteArray text =
          ("ScriptedQuestions: a question beyond the answers: " + message).toLocal8Bit();
      QTest::qFail(text.constData(), __FILE__, __LINE__);
      return buttons == 1 ? AlertAnswer::Yes : buttons == 2 ? AlertAnswer::No : AlertAnswer::Cancel;
    });
  }
  ~ScriptedQuestions() { box_.AnswerWith({}); }
  ScriptedQuestions(const ScriptedQuestions&) = delete;
  ScriptedQuestions& operator=(const ScriptedQuestions&) = delete;

  // The questions asked, in order.
  const std::vector<AskedQuestion>& Asked() const { return asked_; }
  // The lines of question i.
  QStringList Lines(std::size_t i) const {
    return i < asked_.size() ? asked_[i].lines : QStringList();
  }

 private:
  TAlertBox& box_;
  std::vector<AlertAnswer> answers_;
  std::vector<AskedQuestion> asked_;
};

// A file request as a file dialog would have got it.
struct AskedFile {
  FileRequest request;
  QString folder;
  QWidget* parent = nullptr;
};

// Picks the files of the file commands in place of the user while it lives, with the names in
// order (an empty name cancels), and keeps what was asked. A request beyond the names fails the
// test and is cancelled.
class ScriptedFiles {
 public:
  ScriptedFiles(CommonDialogs& dialogs, QStringList names)
      : dialogs_(dialogs), names_(std::move(names)) {
    dialogs_.filePicker = [this](QWidget* parent, const FileRequest& request,
                                 const QString& folder) {
      asked_.push_back({request, folder, parent});
      if (asked_.size() <= static_cast<std::size_t>(names_.size()))
        return names_[static_cast<qsizetype>(asked_.size() - 1)];
      const QByteArray text =
          ("ScriptedFiles: a file request beyond the names: " + request.title).toLocal8Bit();
      QTest::qFail(text.constData(), __FILE__, __LINE__);
      return QString();
    };
  }
  ~ScriptedFiles() { dialogs_.filePicker = PickFile; }
  ScriptedFiles(const ScriptedFiles&) = delete;
  ScriptedFiles& operator=(const ScriptedFiles&) = delete;

  // The requests made, in order.
  const std::vector<AskedFile>& Asked() const { return asked_; }

 private:
  CommonDialogs& dialogs_;
  QStringList names_;
  std::vector<AskedFile> asked_;
};

}  // namespace pentro::testing
