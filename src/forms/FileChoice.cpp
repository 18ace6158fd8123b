// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileChoice.h"

#include "forms/D_Alert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace pentro {

// Asks for a file name and, when saving, for leave to overwrite an existing file. ChooseFile calls
// a picker in a loop, puts the overwrite question itself and keeps the caller's folder up to date.
// An empty string means that the user gave up in either dialog.
QString PickFile(QWidget* parent, const FileRequest& request, const QString& folder) {
  QFileDialog dialog(parent, request.title, folder, request.filter);
  dialog.setObjectName(request.objectName);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Added to a name typed without a suffix, so ChooseFile tests the completed name for existence.
  dialog.setDefaultSuffix(request.suffix);
  if (request.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The overwrite question is the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString ChooseFile(const FileRequest& request, QString& folder, TAlertBox& alert,
                   const FilePicker& pick) {
  for (;;) {
    const QString chosen = pick(request, folder);
    if (chosen.isEmpty()) return {};
    // Stored before the overwrite question, so the next picker opens in this folder even after No
    // or Cancel.
    folder = QFileInfo(chosen).absolutePath();
    if (!request.save || !QFileInfo::exists(chosen)) return chosen;
    const AlertAnswer answer =
        alert.Ask(QCoreApplication::translate("FileChoice", "This file already exists.") +
                      QLatin1Char(kSecondLine) +
                      QCoreApplication::translate("FileChoice", "Do you wish to overwrite it?"),
                  3);
    // No matches neither test and goes round the loop to pick another name.
    if (answer == AlertAnswer::Yes) return chosen;
    if (answer == AlertAnswer::Cancel) return {};
  }
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt may name a folder that does not exist, hence the test before the home folder is used
  // instead.
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace pentro
