// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pv_Settp.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace pentro {

using testing::ModalDriver;

namespace {

// Finds a box by its object name. An unknown name gives null, and the callers use the result
// unchecked, so the names must match those of the dialog.
QCheckBox* Check(const TSetPanel& dialog, const char* name) {
  return dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
}

}  // namespace

// Execute blocks until the dialog is answered. A test therefore sets up a ModalDriver first, whose
// step runs while the dialog is open and has to close it.
class SetPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void NoControlOverlapsAnotherAndEveryCaptionFits() {
    TSetPanel dialog;
    // The dialog is never shown here, so it is polished by hand: the style and fonts must be
    // applied before size hints mean anything.
    dialog.ensurePolished();
    // Direct children only, since the inner parts of a control, such as those of a combo box, lie
    // within it and would count as overlaps.
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Keeps the loops below from passing on an empty or nearly empty dialog.
    QVERIFY(controls.size() >= 12);
    for (QWidget* a : controls) {
      // A child's geometry is in its parent's coordinates, the same as the dialog's rect, so the
      // two compare directly.
      QVERIFY2(dialog.rect().contains(a->geometry()), qPrintable(a->objectName()));
      for (QWidget* b : controls)
        if (a != b)
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
      // Check boxes and labels show their whole caption.
      if (qobject_cast<QCheckBox*>(a) != nullptr || qobject_cast<QLabel*>(a) != nullptr)
        QVERIFY2(a->sizeHint().width() <= a->width(), qPrintable(a->objectName()));
    }
  }

  void ItShowsTheOptionsOfTheRecordWithTheirCaptions() {
    TSetPanel dialog;
    TPanelState state;
    state.Layout = PanelLayout::Minimal;
    state.Hints = HintMode::None;
    state.Warnings = false;
    state.AutoScroll = true;
    // Filled while the dialog is open and checked after it closed, because a failing QCOMPARE
    // inside the step would leave just the lambda. The -1 is no valid index, so a step that never
    // ran shows up as a failure.
    struct Seen {
      QString caption;
      int layout = -1;
      int hints = -1;
      QStringList layouts;
      QStringList checked;
      QStringList captions;
      bool layoutFocused = false;
    } seen;
    QSignalSpy played(&sounds_, &SoundBank::played);
    ModalDriver watch({{"change the dialog, then click Cancel", [&](QWidget*) {
                          seen.caption = dialog.windowTitle();
                          seen.layout = dialog.LayoutBox()->currentIndex();
                          seen.hints = dialog.HintsBox()->currentIndex();
                          for (int i = 0; i < dialog.LayoutBox()->count(); ++i)
                            seen.layouts << dialog.LayoutBox()->itemText(i);
                          // The expected captions and checked names below follow this order.
                          for (const char* name : {"xScroll", "xMenuBar", "xMiniTop", "xThick",
                                                   "xSound", "xWarning"}) {
                            seen.captions << Check(dialog, name)->text();
                            if (Check(dialog, name)->isChecked())
                              seen.checked << QString::fromLatin1(name);
                          }
                          seen.layoutFocused = dialog.focusWidget() == dialog.LayoutBox();
                          dialog.CancelButton()->click();
                        }}});
    QVERIFY(!dialog.Execute(state));
    QCOMPARE(seen.caption, QStringLiteral(" Panel Options"));
    // Minimal is the third entry of the layout box, hence index 2; HintMode::None is index 0 of
    // the hints box.
    QCOMPARE(seen.layout, 2);
    QCOMPARE(seen.hints, 0);
    QCOMPARE(seen.layouts, (QStringList{QStringLiteral("Advanced"), QStringLiteral("Basic"),
                                        QStringLiteral("Minimal")}));
    // A single ampersand marks the shortcut letter and a double one stands for a real ampersand,
    // so the second box reads Menu & Title Bar.
    QCOMPARE(seen.captions,
             (QStringList{QStringLiteral("&Auto Scroll"), QStringLiteral("&Menu && Title Bar"),
                          QStringLiteral("Mini Stays on &Top"), QStringLiteral("Thick &Fonts"),
                          QStringLiteral("&Sound Effects"), QStringLiteral("&Warnings")}));
    // Just xWarning is missing, as the record turned it off. AutoScroll was turned on above; the
    // other four are on by default in TPanelState.
    QCOMPARE(seen.checked, (QStringList{QStringLiteral("xScroll"), QStringLiteral("xMenuBar"),
                                        QStringLiteral("xMiniTop"), QStringLiteral("xThick"),
                                        QStringLiteral("xSound")}));
    QVERIFY(seen.layoutFocused);
    // One sound in the whole run, so cancelling adds none to it.
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Input));
    // Cancel leaves the record alone.
    QCOMPARE(state.Layout, PanelLayout::Minimal);
    QVERIFY(!state.Warnings);
  }

  void OkWritesEveryFieldBack() {
    TSetPanel dialog;
    TPanelState state;
    ModalDriver watch({{"set the dialog, then click OK", [&](QWidget*) {
                          dialog.LayoutBox()->setCurrentIndex(0);
                          dialog.HintsBox()->setCurrentIndex(0);
                          // Toggling every box moves each field away from its default: AutoScroll
                          // goes from off to on, the other five from on to off. A field that was
                          // not written back would keep its default and fail.
                          for (const char* name :
                               {"xScroll", "xMenuBar", "xMiniTop", "xThick", "xSound", "xWarning"})
                            Check(dialog, name)->toggle();
                          dialog.OkButton()->click();
                        }}});
    QVERIFY(dialog.Execute(state));
    QCOMPARE(state.Layout, PanelLayout::Advanced);
    QCOMPARE(state.Hints, HintMode::None);
    QVERIFY(state.AutoScroll);
    QVERIFY(!state.MenuBar);
    QVERIFY(!state.MiniOnTop);
    QVERIFY(!state.ThickFonts);
    QVERIFY(!state.SoundEffects);
    QVERIFY(!state.Warnings);
  }

  void EnterAnswersOkAndEscCancel() {
    TSetPanel dialog;
    TPanelState state;
    {
      // The block ends this driver before the next one is set up for the second run of the same
      // dialog.
      ModalDriver watch({{"press Esc", [&](QWidget* modal) {
                            // Changes something first, so that Esc has a change to discard; the
                            // record must still say true afterwards.
                            Check(dialog, "xWarning")->setChecked(false);
                            QTest::keyClick(modal, Qt::Key_Escape);
                          }}});
      QVERIFY(!dialog.Execute(state));
    }
    QVERIFY(state.Warnings);
    ModalDriver watch({{"press Enter on OK", [&](QWidget*) {
                          Check(dialog, "xWarning")->setChecked(false);
                          // Sent to the OK button itself, whereas Esc above went to the dialog.
                          QTest::keyClick(dialog.OkButton(), Qt::Key_Return);
                        }}});
    QVERIFY(dialog.Execute(state));
    QVERIFY(!state.Warnings);
  }

  void F1OpensThePanelOptionsTopic() {
    // The help window has to exist before F1 is pressed, as it is the one asked for its topic
    // afterwards.
    HelpWindow help;
    TSetPanel dialog;
    TPanelState state;
    ModalDriver watch({{"change the dialog, then click Cancel", [&](QWidget* modal) {
                          QTest::keyClick(modal, Qt::Key_F1);
                          dialog.CancelButton()->click();
                        }}});
    // The answer is ignored: Cancel merely ends the run, and the topic is what counts.
    dialog.Execute(state);
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Panel_Options"));
  }

 private:
  // Lives as long as the test object, so the spy on its played signal sees the sound the dialog
  // makes.
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

QTEST_MAIN(pentro::SetPanelTest)
#include "SetPanelTest.moc"
