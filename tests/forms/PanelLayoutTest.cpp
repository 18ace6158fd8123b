// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/panel/PanelGeometry.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ModalDriver;
using testing::OpenPopup;
using testing::PanelFixture;

// Checks how the calculator panel arranges itself for its three layouts and how its menus, options
// dialog and Alt keys behave in them. Most tests build a PanelFixture with a layout and a menu bar
// choice, or change Settings() and call ApplySettings(), and then read sizes, window flags and
// visibility from the live widgets. Changed settings take effect only through ApplySettings() or
// the options dialog. Dialog steps are scripted with a ModalDriver before the dialog is opened,
// and the sound bank and fonts are shared by all tests.
class PanelLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // If the fonts are missing, Qt Test skips the test functions, as sizes and font families could
  // not be judged.
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  // Covers every layout with and without the menu bar. The frame height depends on the layout
  // alone, and the window adds the menu bar's height to it: a Basic panel is 229 high without the
  // bar and 229 plus the bar with it.
  void TheWindowHeightFollowsTheLayoutAndTheMenuBar() {
    struct Case {
      PanelLayout layout;
      bool menuBar;
      int frameHeight;
      int contentHeight;
    };
    // The content is 15 less than the frame in each row: 262 - 247, 229 - 214 and 75 - 60.
    const Case cases[] = {
        {PanelLayout::Advanced, false, 262, 247}, {PanelLayout::Basic, false, 229, 214},
        {PanelLayout::Minimal, false, 75, 60},    {PanelLayout::Advanced, true, 262, 247},
        {PanelLayout::Basic, true, 229, 214},     {PanelLayout::Minimal, true, 75, 60},
    };
    for (const Case& c : cases) {
      PanelFixture p(c.layout, c.menuBar);
      const TCalPanel& panel = p.panel;
      // Names the failing combination, since the loop shares its checks among six cases.
      const QString which =
          QStringLiteral("layout %1, menu bar %2").arg(static_cast<int>(c.layout)).arg(c.menuBar);
      QVERIFY2(panel.FrameArea()->height() == c.frameHeight, qPrintable(which));
      QVERIFY2(panel.ContentPanel()->height() == c.contentHeight, qPrintable(which));
      QVERIFY2(panel.ContentPanel()->y() == 8, qPrintable(which));
      // Measured rather than fixed, because a menu bar's height depends on the font and style in
      // use.
      const int menuHeight = c.menuBar ? panel.MainMenu()->height() : 0;
      // Without this a bar of height 0 would satisfy the sum in the next check.
      QVERIFY2(!c.menuBar || menuHeight > 0, qPrintable(which));
      QVERIFY2(panel.height() == c.frameHeight + menuHeight, qPrintable(which));
      QVERIFY2(panel.width() == 572, qPrintable(which));
      QVERIFY2(panel.MainMenu()->isVisible() == c.menuBar, qPrintable(which));
      // The window has either a title bar or no frame at all, and the menu bar setting decides
      // which.
      QVERIFY2(panel.windowFlags().testFlag(Qt::FramelessWindowHint) == !c.menuBar,
               qPrintable(which));
      QVERIFY2(!panel.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), qPrintable(which));
      // The drag-bar frame moves the window only while there is no title bar.
      QVERIFY2(p.Control("xBevel")->isEnabled() == !c.menuBar, qPrintable(which));
    }
  }

  void OnlyTheAdvancedLayoutShowsTheOperationRowAndItsMenuItems() {
    for (PanelLayout layout : {PanelLayout::Advanced, PanelLayout::Basic, PanelLayout::Minimal}) {
      PanelFixture p(layout);
      const bool advanced = layout == PanelLayout::Advanced;
      QCOMPARE(p.Control("xOpPanel")->isVisible(), advanced);
      QCOMPARE(p.panel.MenuItem(QStringLiteral("mGraphOpt"))->isVisible(), advanced);
      QCOMPARE(p.panel.MenuItem(QStringLiteral("mReseed"))->isVisible(), advanced);
      // Differs from the other checks: this control is usable in Basic as well and is off only in
      // Minimal.
      QCOMPARE(p.Control("xConst")->isEnabled(), layout != PanelLayout::Minimal);
    }
  }

  // MiniOnTop counts only together with the Minimal layout, so the two last rows set it and still
  // expect an ordinary window.
  void TheMinimalLayoutStaysOnTopWhenAsked() {
    struct Case {
      PanelLayout layout;
      bool miniOnTop;
      bool onTop;
    };
    const Case cases[] = {
        {PanelLayout::Minimal, true, true},
        {PanelLayout::Minimal, false, false},
        {PanelLayout::Basic, true, false},
        {PanelLayout::Advanced, true, false},
    };
    for (const Case& c : cases) {
      // Each case starts from Basic, so the flag has to come from ApplySettings and not from how
      // the panel was built.
      PanelFixture p(PanelLayout::Basic);
      p.panel.Settings().Layout = c.layout;
      p.panel.Settings().MiniOnTop = c.miniOnTop;
      p.panel.ApplySettings();
      QCOMPARE(p.panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
      // Qt hides a window when its flags are changed, so the panel has to show itself again after
      // the change.
      QVERIFY(p.panel.isVisible());
    }
  }

  // Changes layout and menu bar together, the case in which size, window flags and frame all
  // change at once.
  void ARearrangedPanelKeepsItsPlaceAndStaysShown() {
    PanelFixture p(PanelLayout::Minimal, true);
    p.panel.move(100, 120);
    // Read back after the move rather than taken as 100, 120, in case the window system placed the
    // panel elsewhere.
    const QPoint place = p.panel.pos();
    p.panel.Settings().Layout = PanelLayout::Advanced;
    p.panel.Settings().MenuBar = false;
    p.panel.ApplySettings();
    QVERIFY(p.panel.isVisible());
    QCOMPARE(p.panel.pos(), place);
    QCOMPARE(p.panel.height(), 262);
    QVERIFY(p.panel.windowFlags().testFlag(Qt::FramelessWindowHint));
  }

  void TheFirstArrangementGoesToTheStoredPlace() {
    // The parts are put together by hand so that MainPos can be set before the first
    // ApplySettings(). The panel comes last because it uses the others, and so it is also
    // destroyed first.
    TAboutBox about;
    CommonDialogs dialogs(about);
    Session session;
    SessionEvents events;
    TCalPanel panel(session, events, dialogs);
    panel.Settings().MainPos = {140, 90};
    panel.ApplySettings();
    QCOMPARE(panel.pos(), QPoint(140, 90));
  }

  void WithoutTheMenuBarF10AndARightClickOnTheFrameOpenTheMainPopUp() {
    {
      // The counter-check with a menu bar, in its own scope so that this panel is gone before the
      // next one opens.
      PanelFixture p(PanelLayout::Basic, true);
      p.Key(Qt::Key_F10);
      QVERIFY(OpenPopup() == nullptr);
    }
    PanelFixture p(PanelLayout::Basic, false);
    p.Key(Qt::Key_F10);
    QCOMPARE(OpenPopup(), p.panel.MainPopUp());
    // Closed first, so that the pop-up found after the right click was opened by that click.
    OpenPopup()->close();
    QTest::mouseClick(p.Control("xBevel"), Qt::RightButton, {}, QPoint(3, 100));
    QCOMPARE(OpenPopup(), p.panel.MainPopUp());
    // The pop-up has to offer the same four menus as the menu bar, in the same order.
    QStringList menus;
    for (QAction* action : OpenPopup()->actions())
      menus << action->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("E&xtras"),
                                 QStringLiteral("&Options"), QStringLiteral("&Help")}));
    OpenPopup()->close();
  }

  // Finds each command by its object name and compares caption and state. The ampersands belong to
  // the captions, as Qt uses them to mark the shortcut letter.
  void TheMenusCarryEveryCommandAndTheLaterOnesAreDisabled() {
    PanelFixture p(PanelLayout::Advanced);
    struct Case {
      const char* name;
      const char* caption;
      bool enabled;
    };
    const Case cases[] = {
        {"mClear", "&Clear all", true},
        {"mExit", "E&xit", true},
        {"mLinear", "&Linear algebra", false},
        {"mRoots", "&Polynomial roots", false},
        {"mpHexer", "&Computer math", false},
        {"mSettings", "&Panel options...", true},
        {"mGraphOpt", "&Graph options...", false},
        {"mReseed", "&Reseed generators...", true},
        {"mHelp", "&Help", true},
        {"mAbout", "&About Pentrovane...", true},
    };
    for (const Case& c : cases) {
      QAction* item = p.panel.MenuItem(QString::fromLatin1(c.name));
      // Stops with the missing name before the pointer is used on the next line.
      QVERIFY2(item != nullptr, c.name);
      QCOMPARE(item->text(), QString::fromLatin1(c.caption));
      QCOMPARE(item->isEnabled(), c.enabled);
    }
    // Only the existence of these two is checked, not their caption or state.
    for (const char* name : {"mLoad", "mSave"})
      QVERIFY(p.panel.MenuItem(QString::fromLatin1(name)) != nullptr);
    QStringList menus;
    for (QAction* action : p.panel.MainMenu()->actions())
      menus << action->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("E&xtras"),
                                 QStringLiteral("&Options"), QStringLiteral("&Help")}));
  }

  // Goes through the dialog twice with the same panel. The first round moves the settings away
  // from their start, and the second turns hints, thick font and sound on again, so each of these
  // three is seen to work in both directions.
  void TheOptionsDialogReshapesThePanelOnOk() {
    PanelFixture p(PanelLayout::Basic, true);
    TSetPanel& dialog = p.dialogs.setPanel;
    {
      // The driver must exist before mSettingsClick(), which opens the dialog that the step fills
      // in. The block ends its life before the second script starts.
      ModalDriver watch(
          {{"set the dialog, then click OK", [&](QWidget*) {
              dialog.LayoutBox()->setCurrentIndex(0);
              dialog.HintsBox()->setCurrentIndex(0);
              // These boxes are looked up by object name and used without a null check, so
              // renaming one in the dialog breaks this step.
              dialog.findChild<QCheckBox*>(QStringLiteral("xMenuBar"))->setChecked(false);
              dialog.findChild<QCheckBox*>(QStringLiteral("xThick"))->setChecked(false);
              dialog.findChild<QCheckBox*>(QStringLiteral("xSound"))->setChecked(false);
              dialog.findChild<QCheckBox*>(QStringLiteral("xScroll"))->setChecked(true);
              dialog.OkButton()->click();
            }}});
      p.panel.mSettingsClick();
      QVERIFY(watch.Finished());
    }
    const TPanelState& settings = p.panel.Settings();
    QCOMPARE(settings.Layout, PanelLayout::Advanced);
    QCOMPARE(settings.Hints, HintMode::None);
    QVERIFY(!settings.MenuBar);
    QVERIFY(settings.AutoScroll);
    // The height of the Advanced layout, which shows that the panel was really rearranged and not
    // just its settings changed.
    QCOMPARE(p.panel.height(), 262);
    QVERIFY(p.panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    // With hints set to None the input line must have no tool tip left.
    QCOMPARE(p.Line()->toolTip(), QString());
    QCOMPARE(p.Line()->font().family(), QStringLiteral("P Mono"));
    // The dialog's sound choice has to reach the sound bank that the test itself holds.
    QVERIFY(!sounds_.Enabled());
    {
      ModalDriver watch(
          {{"set the dialog, then click OK", [&](QWidget*) {
              dialog.HintsBox()->setCurrentIndex(1);
              dialog.findChild<QCheckBox*>(QStringLiteral("xThick"))->setChecked(true);
              dialog.findChild<QCheckBox*>(QStringLiteral("xSound"))->setChecked(true);
              dialog.OkButton()->click();
            }}});
      p.panel.mSettingsClick();
    }
    QCOMPARE(p.Line()->toolTip(), QStringLiteral("Enter Your Expression Here"));
    QCOMPARE(p.Line()->font().family(), QStringLiteral("P Thick"));
    QVERIFY(sounds_.Enabled());
  }

  // Layout and menu bar are both changed in the dialog before Cancel, and neither may reach the
  // settings. The frame still being 229 high shows that nothing was applied either.
  void CancellingTheOptionsDialogChangesNothing() {
    PanelFixture p(PanelLayout::Basic, true);
    TSetPanel& dialog = p.dialogs.setPanel;
    ModalDriver watch(
        {{"change the dialog, then click Cancel", [&](QWidget*) {
            dialog.LayoutBox()->setCurrentIndex(2);
            dialog.findChild<QCheckBox*>(QStringLiteral("xMenuBar"))->setChecked(false);
            dialog.CancelButton()->click();
          }}});
    p.panel.mSettingsClick();
    QVERIFY(watch.Finished());
    QCOMPARE(p.panel.Settings().Layout, PanelLayout::Basic);
    QVERIFY(p.panel.Settings().MenuBar);
    QCOMPARE(p.panel.FrameArea()->height(), 229);
  }

  // Sends seven Alt keys and counts the signals: all seven in Basic, none in Minimal.
  void TheBookKeysReachTheBooksExceptInTheMinimalLayout() {
    for (PanelLayout layout : {PanelLayout::Basic, PanelLayout::Minimal}) {
      PanelFixture p(layout);
      QSignalSpy keys(&p.events, &SessionEvents::bookKeyPressed);
      for (Qt::Key key :
           {Qt::Key_B, Qt::Key_R, Qt::Key_V, Qt::Key_S, Qt::Key_T, Qt::Key_U, Qt::Key_L})
        p.Key(key, Qt::AltModifier);
      QCOMPARE(keys.count(), layout == PanelLayout::Minimal ? 0 : 7);
      // In both layouts the letters must not end up in the input line.
      QCOMPARE(p.Line()->text(), QString());
    }
  }

  // The highlight moves only over buttons that have a command and passes through 0, which stands
  // for no highlight, between the last and the first. With commands on 2, 5 and 12, Right gives 2,
  // 5, 12, 0 and Left from there gives 12, 5, 2, 0.
  void AltLeftAndRightMoveTheOperationHighlightOverTheEnabledButtons() {
    PanelFixture p(PanelLayout::Advanced);
    int runs = 0;
    // Giving an operation a command is what enables its button; the others are skipped by the
    // keys.
    for (int k : {2, 5, 12})
      p.panel.SetOperationCommand(static_cast<PanelOperation>(k), [&runs] { ++runs; });
    struct Step {
      Qt::Key key;
      int highlight;
    };
    const Step steps[] = {
        {Qt::Key_Right, 2}, {Qt::Key_Right, 5}, {Qt::Key_Right, 12}, {Qt::Key_Right, 0},
        {Qt::Key_Left, 12}, {Qt::Key_Left, 5},  {Qt::Key_Left, 2},   {Qt::Key_Left, 0},
    };
    for (const Step& step : steps) {
      p.Key(step.key, Qt::AltModifier);
      QCOMPARE(p.panel.Operation(), step.highlight);
    }
    // The steps ended at 0, so this goes to button 2, which the next line expects to be red.
    p.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(p.panel.OperationButton(2)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QVERIFY(p.panel.OperationButton(5)->palette().color(QPalette::ButtonText) != QColor(Qt::red));
    p.Key(Qt::Key_Return, Qt::AltModifier);
    // Moving the highlight has run nothing so far; only Alt+Return did.
    QCOMPARE(runs, 1);
    // A click makes its button the highlighted one.
    p.panel.OperationButton(12)->click();
    QCOMPARE(p.panel.Operation(), 12);
    // The click both highlights button 12 and runs its command, the second run in total.
    QCOMPARE(runs, 2);
    QVERIFY(p.panel.OperationButton(2)->palette().color(QPalette::ButtonText) != QColor(Qt::red));
  }

  void OutsideTheAdvancedLayoutTheOperationKeysDoNothing() {
    PanelFixture p(PanelLayout::Basic);
    int runs = 0;
    // With a command in place, the missing reaction must come from the layout and not from a lack
    // of enabled buttons.
    p.panel.SetOperationCommand(PanelOperation::Sum, [&runs] { ++runs; });
    p.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(p.panel.Operation(), 0);
    // Sets a highlight directly, since the keys cannot do so here. Alt+Return must still run
    // nothing.
    p.panel.SelectOperation(3);
    p.Key(Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(runs, 0);
  }

 private:
  // Built before any panel and kept for the whole run, so that sounds and fonts outlive the panels
  // that use them.
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

// Creates the application object before the test object, so the fonts and widgets have one to work
// with.
QTEST_MAIN(pentro::PanelLayoutTest)
#include "PanelLayoutTest.moc"
