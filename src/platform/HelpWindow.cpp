// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pentro {

namespace {

// Turns a topic name into the path of an HTML page under one directory and shows that page in a
// browser made on demand. The constructor sets the pointer below and the destructor clears it, so
// OpenHelpTopic reaches the window without being handed one. ShowTopic has the name checked before
// the page is loaded, and a topic that fails gets a short notice instead.
HelpWindow* installedWindow = nullptr;

// Topic names are words of letters, digits and underscores; nothing else reaches a file name.
bool IsTopicName(const QString& topic) {
  static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
  return word.match(topic).hasMatch();
}

}  // namespace

HelpWindow::HelpWindow(QString pageDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window), pageDirectory_(std::move(pageDirectory)) {
  setWindowTitle(tr("Pentrovane Help"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  resize(640, 480);
  installedWindow = this;
}

HelpWindow::~HelpWindow() {
  // A window constructed later may have taken the place of this one, and its pointer must outlive
  // this destructor.
  if (installedWindow == this) installedWindow = nullptr;
}

HelpWindow* HelpWindow::Installed() {
  return installedWindow;
}

QTextBrowser* HelpWindow::Browser() {
  if (browser_ == nullptr) {
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    layout()->addWidget(browser_);
  }
  return browser_;
}

QString HelpWindow::PagePath(const QString& topic) const {
  return pageDirectory_ + QLatin1Char('/') + topic + QStringLiteral(".html");
}

bool HelpWindow::HasTopic(const QString& topic) const {
  return IsTopicName(topic) && QFile::exists(PagePath(topic));
}

void HelpWindow::ShowTopic(const QString& topic) {
  topic_ = topic;
  if (HasTopic(topic)) {
    const QString path = PagePath(topic);
    // QFile accepts ":/help/Main_Panel.html" as it is, but the browser takes a URL: the prefix
    // makes it "qrc:/help/Main_Panel.html".
    Browser()->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                           : QUrl::fromLocalFile(path));
  } else {
    // A rejected topic can hold any characters, so it is escaped before it joins the markup.
    Browser()->setHtml(tr("<p>No help page for \"%1\".</p>").arg(topic.toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void OpenHelpTopic(const QString& topic) {
  if (HelpWindow* window = HelpWindow::Installed()) window->ShowTopic(topic);
}

}  // namespace pentro
