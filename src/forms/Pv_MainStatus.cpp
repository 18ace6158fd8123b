// The main panel's working state: clearing it, and the status file.

#include "forms/CommonDialogs.h"
#include "forms/Pv_Main.h"

#include <QDir>
#include <QStandardPaths>

namespace pentro {

// Only composes the path of pentro.pnv in the user's application data folder; neither the folder
// nor the file is created here.
QString TCalPanel::DefaultStatusPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("pentro.pnv"));
}

// Clears the calculator state first and refreshes the panel last, so that the display is drawn
// from the cleared state and operation 0.
void TCalPanel::ResetAll() {
  calc_.State().ResetState();
  SelectOperation(0);
  RefreshPanel();
}

void TCalPanel::LoadStatus(const QString& path) {
  static_cast<void>(path);
  Guard([this] { ResetAll(); });
  Guard([this] {
    ApplySettings();
    RefreshPanel();
  });
}

bool TCalPanel::SaveStatus(const QString& path) {
  static_cast<void>(path);
  bool saved = false;
  Guard([this, &saved] {
    StoreEdit();
    saved = true;
  });
  return saved;
}

bool TCalPanel::SaveDefaultStatus() {
  return SaveStatus(DefaultStatusPath());
}

}  // namespace pentro
