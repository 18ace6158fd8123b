// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's working state: clearing it, the status file and its File-menu commands.

#include "base/ErrorCatalogue.h"
#include "forms/CommonDialogs.h"
#include "forms/FileChoice.h"
#include "forms/kit/Translations.h"
#include "forms/panel/Pv_Main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace pentro {

namespace {

// True for a message of the error catalogue (its "@" filled in or not).
bool IsCatalogueMessage(const std::string& message) {
  for (int code = 1; code <= kLastErrorCode; ++code) {
    const std::string_view text = MessageOfCode(code);
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos
            ? message == text
            : message.size() >= text.size() && message.starts_with(text.substr(0, at)) &&
                  message.ends_with(text.substr(at + 1)))
      return true;
  }
  return false;
}

std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString DataDirectory() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace

QString TCalPanel::DefaultStatusPath() {
  return QDir(DataDirectory())
      .filePath(QString::fromLatin1(kDefaultStatusFileName.data(), kDefaultStatusFileName.size()));
}

void TCalPanel::ResetAll() {
  session_.Reset(*this);
}

bool TCalPanel::LockOtherStatusFile(const QString& path, std::optional<FileLock>& lock) {
  if (FileLock::TakeUnlessOwn(FileSystemPath(path), FileSystemPath(statusPath_), lock)) return true;
  // The error box shows one line: the file's name, as the load's other messages give it.
  dialogs_.errBox.Show_Text(
      tr("The status file %1 is in use by another program.").arg(QFileInfo(path).fileName()));
  return false;
}

void TCalPanel::LoadStatus(const QString& path) {
  std::optional<FileLock> lock;
  if (!LockOtherStatusFile(path, lock)) return;
  statusFile_ = QFileInfo(path).fileName();
  Guard([this, &path] { session_.Load(FileSystemPath(path), *this); });
  statusFile_.clear();
}

bool TCalPanel::SaveStatus(const QString& path) {
  std::optional<FileLock> lock;
  if (!LockOtherStatusFile(path, lock)) return false;
  bool saved = false;
  statusFile_ = QFileInfo(path).fileName();
  Guard([this, &path, &saved] {
    QDir().mkpath(QFileInfo(path).absolutePath());
    saved = session_.Save(FileSystemPath(path), *this).Ok();
  });
  statusFile_.clear();
  return saved;
}

bool TCalPanel::SaveDefaultStatus() {
  return SaveStatus(statusPath_);
}

void TCalPanel::ProcessPendingMessages() {
  QCoreApplication::processEvents();
}

void TCalPanel::CollectSettings(TPanelState& /*settings*/) {
  CollectSettings();
}

void TCalPanel::ApplySettings(const TPanelState& /*settings*/) {
  ApplySettings();
}

void TCalPanel::ClearPanels() {
  if (graphKeeper_ != nullptr) graphKeeper_->ClearPicture();
  SelectOperation(0);
  // The objects keep their order with zeros: the linear-algebra panel starts afresh on them.
  emit events_.objectsLoaded();
  // Clear all emptied the data buffer: the data editor follows.
  emit events_.bufferChanged();
}

std::optional<std::vector<std::uint8_t>> TCalPanel::PictureImage() {
  if (graphKeeper_ == nullptr) return std::nullopt;
  return graphKeeper_->PictureImage();
}

bool TCalPanel::ShowPicture(std::span<const std::uint8_t> picture) {
  return graphKeeper_ != nullptr && graphKeeper_->ShowPicture(picture);
}

void TCalPanel::Changed(SessionChange change) {
  switch (change) {
    case SessionChange::ObjectsLoaded:
      emit events_.objectsLoaded();
      break;
    case SessionChange::BufferChanged:
      emit events_.bufferChanged();
      break;
  }
}

void TCalPanel::ShowError(const std::string& message) {
  QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  // The system's messages ("Is a directory") do not say which file they are about; the
  // catalogue's name their file's kind.
  if (!statusFile_.isEmpty() && !IsCatalogueMessage(message))
    text += QStringLiteral(": ") + statusFile_;
  else
    text = TranslatedCatalogueMessage(text);
  dialogs_.errBox.Show_Text(text);
}

QString TCalPanel::ChooseStatusFile(bool save) {
  // The folder exists before the dialog opens in it: given a missing folder, the dialog would
  // open where the program started, with the folder's name as the file name.
  QDir().mkpath(DataDirectory());
  // Both spellings of the extension match, on every system.
  const FileRequest request{
      save, save ? tr("Save Pentrovane Status") : tr("Load Pentrovane Status"),
      tr("Pentrovane Status Files (*.pnv *.PNV)"), QStringLiteral("pnv"),
      save ? QStringLiteral("SaveStatusDialog") : QStringLiteral("LoadStatusDialog")};
  QString folder = DataDirectory();
  return ChooseFile(request, folder, dialogs_.alertBox,
                    [this](const FileRequest& r, const QString& start) {
                      return dialogs_.filePicker(this, r, start);
                    });
}

void TCalPanel::mLoadClick() {
  Guard([this] {
    const bool onTop = WantsStayOnTop();
    SetStayOnTop(false);
    const QString path = ChooseStatusFile(false);
    SetStayOnTop(onTop);
    if (!path.isEmpty()) LoadStatus(path);
  });
}

void TCalPanel::mSaveClick() {
  Guard([this] {
    const bool onTop = WantsStayOnTop();
    SetStayOnTop(false);
    const QString path = ChooseStatusFile(true);
    SetStayOnTop(onTop);
    if (!path.isEmpty()) SaveStatus(path);
  });
}

void TCalPanel::mReseedClick() {
  Guard([this] {
    RandomGenerator& generator = session_.Engines().Generator();
    int seed = generator.State();
    if (dialogs_.inBox.IntInp(seed, true, tr("Random seed:"))) generator.Reseed(seed);
  });
}

}  // namespace pentro
