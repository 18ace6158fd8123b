// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace pentro {

namespace {

// How long a start tries for the status file, and how long one talk with the owner may take.
constexpr int kPatienceMs = 10000;
constexpr int kTalkMs = 2000;
constexpr int kRetryMs = 50;
// The request of a second start, and the owner's answer once its window came to the front.
const QByteArray kRaiseRequest = "raise\n";
const QByteArray kRaisedAnswer = "raised\n";

}  // namespace

SingleInstance::SingleInstance(const QString& statusPath, QObject* parent)
    : QObject(parent), statusPath_(statusPath) {}

SingleInstance::~SingleInstance() {
  // The socket goes before the lock, so that the next owner finds no socket of ours.
  delete server_;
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
  QLocalSocket socket;
  socket.connectToServer(ServerName(statusPath_));
  if (!socket.waitForConnected(kTalkMs)) return false;
  socket.write(kRaiseRequest);
  if (!socket.waitForBytesWritten(kTalkMs)) return false;
  QByteArray answer;
  QElapsedTimer talk;
  talk.start();
  while (!answer.endsWith('\n') && talk.elapsed() < kTalkMs &&
         socket.waitForReadyRead(static_cast<int>(kTalkMs - talk.elapsed())))
    answer += socket.readAll();
  return answer == kRaisedAnswer;
}

void SingleInstance::TellInUse(const QString& statusPath) {
  const QString message =
      QStringLiteral("The status file %1 is in use by another program.").arg(statusPath);
  std::fprintf(stderr, "pentrovane: %s\n", message.toLocal8Bit().constData());
  QMessageBox::critical(nullptr, QApplication::applicationName(), message);
}

void SingleInstance::Listen(QWidget& window) {
  window_ = &window;
  const QString name = ServerName(statusPath_);
  // The lock is ours, so a socket of that name is one that a killed run left behind.
  QLocalServer::removeServer(name);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Answer);
  server_->listen(name);
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (!socket->canReadLine()) return;
      if (socket->readLine() != kRaiseRequest) {
        socket->disconnectFromServer();
        return;
      }
      if (window_->isMinimized()) window_->showNormal();
      window_->show();
      window_->raise();
      window_->activateWindow();
      emit raiseRequested();
      socket->write(kRaisedAnswer);
      socket->flush();
    });
  }
}

}  // namespace pentro
