// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pentro {

class TAlertBox;

// A file dialog of the program: what it is for and what it offers.
struct FileRequest {
  bool save = false;
  QString title;
  QString filter;      // the name filter, "Linear Algebra Files (*.pli)"
  QString suffix;      // added to a name typed without one, "pli"
  QString objectName;  // the dialog's object name
};

// Picks a file name for a request in a dialog starting in a folder; empty when cancelled.
using FilePicker = std::function<QString(const FileRequest& request, const QString& folder)>;

// Picks a file name for a request in a dialog over a window (parent), starting in a folder;
// empty when cancelled.
using DialogFilePicker =
    std::function<QString(QWidget* parent, const FileRequest& request, const QString& folder)>;

// The program's own file dialog (the same on every system, so that both spellings of an
// extension match): a name for the request, starting in folder; empty when cancelled.
QString PickFile(QWidget* parent, const FileRequest& request, const QString& folder);

// A file chosen for the request with pick: a save asks before it overwrites a file that exists
// ("This file already exists." / "Do you wish to overwrite it?": No picks again, Cancel ends).
// folder becomes the chosen file's folder. Empty when nothing was chosen.
QString ChooseFile(const FileRequest& request, QString& folder, TAlertBox& alert,
                   const FilePicker& pick);

// The folder where the file dialogs of the text files start at first: the user's documents,
// or the home folder without them.
QString DocumentsFolder();

}  // namespace pentro
