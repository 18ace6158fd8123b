#include "forms/D_Erdisp.h"
#include "forms/Placement.h"
#include "forms/Pv_about.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/HintStyle.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

// Start-up of the desktop program: title and version, sounds, fonts, the splash, then the main
// window.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(pentro::kAppTitle));
  QApplication::setApplicationVersion(QString::fromLatin1(pentro::kVersionText));
  QApplication::setStyle(new pentro::HintStyle);

  pentro::SoundBank sounds;
  pentro::FontRegistry fonts;
  pentro::HelpWindow help;
  pentro::TAboutBox about;
  about.ShowSplash();

  pentro::TErrBox errBox;

  QMainWindow mainWindow;
  mainWindow.setWindowTitle(QString::fromLatin1(pentro::kAppTitle));
  mainWindow.resize(572, 312);
  pentro::CenterForm(&mainWindow, &about);
  mainWindow.show();
  if (!fonts.FontsLoaded())
    QTimer::singleShot(0, &errBox, [&errBox] {
      errBox.Show_Text(QString::fromLatin1(pentro::kFontsMissingMessage));
    });
  return QApplication::exec();
}
