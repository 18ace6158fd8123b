// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace pentro {

// The help window: shows the help pages, one HTML page per topic name ("Main_Panel" is
// Main_Panel.html). The one window of the run installs itself on construction.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Pages are looked for in pageDirectory: a resource folder (":/help") or a directory.
  explicit HelpWindow(QString pageDirectory = QStringLiteral(":/help"), QWidget* parent = nullptr);
  ~HelpWindow() override;

  // The installed window, or null.
  static HelpWindow* Installed();

  // True when a page exists for the topic.
  bool HasTopic(const QString& topic) const;
  // Shows the window with the topic's page (a short notice when there is none).
  void ShowTopic(const QString& topic);
  // The topic shown last.
  QString CurrentTopic() const { return topic_; }
  // The browser that shows the pages, made at its first use: a run that never opens the help
  // holds no text document.
  QTextBrowser* Browser();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString PagePath(const QString& topic) const;

  QString pageDirectory_;
  QString topic_;
  QTextBrowser* browser_ = nullptr;
};

// Opens a help topic by name in the installed help window; nothing without one.
void OpenHelpTopic(const QString& topic);

}  // namespace pentro
