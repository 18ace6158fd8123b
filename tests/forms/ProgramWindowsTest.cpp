// SPDX-License-Identifier: GPL-3.0-or-later
// The tool panels that the program makes at their first opening: a panel never opened keeps what
// the status file stored of it through a load and a save, and a panel opened after a load shows
// itself as the loaded settings say (its place, its frame, its fonts).
#include "forms/ProgramWindows.h"
#include "platform/Fonts.h"
#include "state/PanelState.h"
#include "support/PanelFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace pentro {

using testing::PanelFixture;

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The shown top-level window of the class, or null.
QWidget* ShownWindow(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(className) && w->isVisible()) return w;
  return nullptr;
}

// True when a window of the class exists, shown or not.
bool Exists(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(className)) return true;
  return false;
}

// A tool panel, how the main panel opens it and its stored place.
struct PanelCase {
  const char* className;
  int opens;  // 0: the Data button, else a menu item + 1
  TWindowPos TPanelState::*place;
  TWindowPos stored;
};

constexpr PanelCase kPanels[] = {
    {"pentro::TDataEdit", 0, &TPanelState::DataEditorPos, {41, 52}},
    {"pentro::TLinOps",
     1 + static_cast<int>(PanelMenuItem::LinearAlgebra),
     &TPanelState::LinearPos,
     {63, 74}},
    {"pentro::TRootPanel",
     1 + static_cast<int>(PanelMenuItem::PolynomialRoots),
     &TPanelState::RootsPos,
     {85, 96}},
    {"pentro::THexPan",
     1 + static_cast<int>(PanelMenuItem::ComputerMath),
     &TPanelState::HexerPos,
     {107, 118}},
};

void Open(PanelFixture& f, const PanelCase& c) {
  if (c.opens == 0)
    f.panel.OperationButton(static_cast<int>(PanelOperation::Data))->click();
  else
    f.panel.MenuItem(static_cast<PanelMenuItem>(c.opens - 1))->trigger();
}

}  // namespace

class ProgramWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(fonts_.FontsLoaded());
    QVERIFY(testing::UseDataFolder(home_));
  }

  void PanelsNeverOpenedKeepTheirStoredPlacesAndOpenedLaterFollowTheLoadedSettings() {
    const QString stored = folder_.filePath(QStringLiteral("stored.pnv"));
    {
      PanelFixture f;
      TProgramWindows windows(f.session, f.dialogs, f.events, f.panel);
      for (const PanelCase& c : kPanels)
        f.panel.Settings().*c.place = c.stored;
      f.panel.Settings().MenuBar = false;
      f.panel.Settings().ThickFonts = false;
      f.panel.ApplySettings();
      QVERIFY(f.panel.SaveStatus(stored));
    }

    PanelFixture f;
    TProgramWindows windows(f.session, f.dialogs, f.events, f.panel);
    f.panel.LoadStatus(stored);
    for (const PanelCase& c : kPanels)
      QVERIFY2(!Exists(c.className), c.className);
    // A load and a save with none of the panels opened write their places back as they were.
    const QString again = folder_.filePath(QStringLiteral("again.pnv"));
    QVERIFY(f.panel.SaveStatus(again));
    QCOMPARE(Contents(again), Contents(stored));

    for (const PanelCase& c : kPanels) {
      Open(f, c);
      auto* shown = qobject_cast<TToolPanel*>(ShownWindow(c.className));
      QVERIFY2(shown != nullptr, c.className);
      QCOMPARE(shown->pos(), QPoint(c.stored.Left, c.stored.Top));
      // Without the menu bar the tool panels have no title bar.
      QVERIFY2(!shown->Framed(), c.className);
      // The data editor's grid shows its numbers in the display font of the settings.
      if (c.opens == 0) {
        auto* grid = shown->findChild<QWidget*>(QStringLiteral("xGrid"));
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->font().family(), FaceName(Face::Mono));
      }
      shown->close();
    }
  }

 private:
  FontRegistry fonts_;
  QTemporaryDir home_;
  QTemporaryDir folder_;
};

}  // namespace pentro

QTEST_MAIN(pentro::ProgramWindowsTest)
#include "ProgramWindowsTest.moc"
