// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace pentro {

namespace {

// How long a start tries for the status file, and how long one talk with the owner may take.
constexpr int kPatienceMs = 10000;
constexpr int kTalkMs = 2000;
constexpr int kRetryMs = 50;
// The request of a second start, and the owner's answer once its window came to the front.
const std::string kRaiseRequest = "raise\n";
const std::string kRaisedAnswer = "raised\n";

// One connection to the socket: it reads the request of a second start and, when it is one,
// brings the window up and answers. It ends itself when the peer goes, sent something else, or
// was answered.
class RaiseRequest : public QObject {
 public:
  RaiseRequest(LocalSocket socket, std::function<void()> raise, QObject* parent)
      : QObject(parent), socket_(std::move(socket)), raise_(std::move(raise)) {
    auto* notifier = new QSocketNotifier(socket_.Descriptor(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
      if (!Read()) {
        notifier->setEnabled(false);
        deleteLater();
      }
    });
  }

 private:
  // False once the connection is done with.
  bool Read() {
    const bool open = socket_.ReadAvailable(received_);
    if (received_.size() < kRaiseRequest.size())
      return open && kRaiseRequest.starts_with(received_);
    if (received_ == kRaiseRequest) {
      raise_();
      socket_.WriteAll(kRaisedAnswer, kTalkMs);
    }
    return false;
  }

  LocalSocket socket_;
  std::function<void()> raise_;
  std::string received_;
};

}  // namespace

SingleInstance::SingleInstance(const QString& statusPath, QObject* parent)
    : QObject(parent), statusPath_(statusPath) {}

SingleInstance::~SingleInstance() {
  // The socket goes before the lock, so that the next owner finds no socket of ours.
  delete serverNotifier_;
  server_.reset();
}

QString SingleInstance::ServerName(const QString& statusPath) {
  const std::filesystem::path owned = FileLock::OwnedFile(statusPath.toStdString());
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(owned.string()),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(24);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(QStringLiteral("pentrovane-") + QString::fromLatin1(hash));
}

SingleInstance::Start SingleInstance::Claim() {
  // The lock file goes beside the status file, whose folder the first run makes.
  QDir().mkpath(QFileInfo(statusPath_).absolutePath());
  QElapsedTimer waited;
  waited.start();
  while (true) {
    lock_ = FileLock::TryTake(statusPath_.toStdString());
    if (lock_) return Start::Owner;
    if (AskOwnerToRaise()) return Start::Raised;
    if (waited.elapsed() >= kPatienceMs) return Start::InUse;
    QThread::msleep(kRetryMs);
  }
}

bool SingleInstance::AskOwnerToRaise() const {
  const auto socket = LocalSocket::Connect(ServerName(statusPath_).toStdString(), kTalkMs);
  return socket && socket->WriteAll(kRaiseRequest, kTalkMs) &&
         socket->ReadLine(kTalkMs) == kRaisedAnswer;
}

void SingleInstance::TellInUse(const QString& statusPath) {
  // Standard error keeps English, as the command-line program's messages do; the box speaks the
  // language of the windows, in the main panel's words for a load or save of a file in use.
  const QString message =
      QStringLiteral("The status file %1 is in use by another program.").arg(statusPath);
  std::fprintf(stderr, "pentrovane: %s\n", message.toLocal8Bit().constData());
  QMessageBox::critical(nullptr, QApplication::applicationName(),
                        QCoreApplication::translate(
                            "pentro::TCalPanel", "The status file %1 is in use by another program.")
                            .arg(statusPath));
}

void SingleInstance::Listen(QWidget& window) {
  window_ = &window;
  // The lock is ours, so a socket of that name is one that a killed run left behind.
  server_ = LocalSocket::Listen(ServerName(statusPath_).toStdString());
  if (!server_) return;
  serverNotifier_ = new QSocketNotifier(server_->Descriptor(), QSocketNotifier::Read, this);
  connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::Accept);
}

void SingleInstance::Accept() {
  while (std::optional<LocalSocket> socket = server_->Accept())
    new RaiseRequest(
        std::move(*socket), [this] { Raise(); }, this);
}

void SingleInstance::Raise() {
  if (window_->isMinimized()) window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
  emit raiseRequested();
}

}  // namespace pentro
