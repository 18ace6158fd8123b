// The main panel's working state: clearing it, the status file and its File-menu commands.

#include "forms/CommonDialogs.h"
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

std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString Lines(const char* first, const char* second) {
  return QString::fromLatin1(first) + QLatin1Char(kSecondLine) + QString::fromLatin1(second);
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

void TCalPanel::LoadStatus(const QString& path) {
  Guard([this, &path] { session_.Load(FileSystemPath(path), *this); });
}

bool TCalPanel::SaveStatus(const QString& path) {
  bool saved = false;
  Guard([this, &path, &saved] {
    QDir().mkpath(QFileInfo(path).absolutePath());
    saved = session_.Save(FileSystemPath(path), *this).Ok();
  });
  return saved;
}

bool TCalPanel::SaveDefaultStatus() {
  return SaveStatus(DefaultStatusPath());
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
  SelectOperation(0);
  // Clear all emptied the data buffer: the data editor follows.
  emit events_.bufferChanged();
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
  dialogs_.errBox.Show_Text(
      QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

QString TCalPanel::ChooseStatusFile(bool save) {
  QFileDialog dialog(
      this,
      save ? QStringLiteral("Save Pentrovane Status") : QStringLiteral("Load Pentrovane Status"),
      DataDirectory(), QStringLiteral("Pentrovane Status Files (*.pnv *.PNV)"));
  dialog.setObjectName(save ? QStringLiteral("SaveStatusDialog")
                            : QStringLiteral("LoadStatusDialog"));
  // The same dialog everywhere, so that both spellings of the extension match on every system.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix(QStringLiteral("pnv"));
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The overwrite question is the program's own, below.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  QDir().mkpath(DataDirectory());
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    const QString chosen = dialog.selectedFiles().constFirst();
    if (!save || !QFileInfo::exists(chosen)) return chosen;
    const AlertAnswer answer = dialogs_.alertBox.Ask(
        Lines("This file already exists.", "Do you wish to overwrite it?"), 3);
    if (answer == AlertAnswer::Yes) return chosen;
    if (answer == AlertAnswer::Cancel) break;
  }
  return {};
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
    if (dialogs_.inBox.IntInp(seed, true, QStringLiteral("Random seed:"))) generator.Reseed(seed);
  });
}

}  // namespace pentro
