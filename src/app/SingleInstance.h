// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "app/LocalSocket.h"
#include "base/FileLock.h"

class QSocketNotifier;
class QWidget;

namespace pentro {

// One window for one status file. The first program on a status file holds its lock for the
// whole run and listens on a local socket in the runtime folder, named from the file's real
// path; a second start on the same file asks that window through the socket to come to the
// front and ends. Starts on other files go their own way.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Start {
    Owner,   // the lock is ours: the program starts
    Raised,  // the window of the file's owner came to the front: the program ends with 0
    InUse,   // another program (without a window) held the file all the time waited
  };

  explicit SingleInstance(const QString& statusPath, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the status file's lock or hands the start over to its owner's window, trying for up
  // to 10 seconds.
  Start Claim();
  // Answers the second starts from now on: window comes to the front, and raiseRequested()
  // is emitted.
  void Listen(QWidget& window);

  // The socket's full name for the status file at path.
  static QString ServerName(const QString& statusPath);
  // Tells the user that the status file is in use by a program without a window.
  static void TellInUse(const QString& statusPath);

 signals:
  // A second start on this status file asked for the window.
  void raiseRequested();

 private:
  // True when the owner's window answered a request to come to the front.
  bool AskOwnerToRaise() const;
  // Takes the connections waiting on the socket.
  void Accept();
  // Brings the window to the front for a second start.
  void Raise();

  QWidget* window_ = nullptr;

  QString statusPath_;
  std::optional<FileLock> lock_;
  std::optional<LocalSocket> server_;
  QSocketNotifier* serverNotifier_ = nullptr;
};

}  // namespace pentro
