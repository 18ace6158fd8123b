// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Exceptions.h"
#include "forms/D_Erdisp.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace pentro {

using testing::ModalDriver;

// Checks what the error box shows, how it sizes itself and what closes it. The calls that show it
// return only after it has closed, so a ModalDriver is set up first; its step runs while the box
// is open, records what is to be compared and closes the box. The comparisons follow once the call
// has returned. SilentAbort is the exception: it shows nothing, so those tests need no driver.
class ErrBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void ShowsTheTokenErrorWithTheNameInRedAndPlaysTheErrorSoundOnce() {
    TErrBox box;
    // The spy watches the sound bank of this class, which the box is not handed; the box must
    // reach it by itself and play one sound.
    QSignalSpy played(&sounds_, &SoundBank::played);
    QString shown;
    QColor colour;
    ModalDriver driver({{"look, then press Space", [&](QWidget* modal) {
                           shown = box.Text();
                           // The colour is read while the box is open, from the text role of the
                           // label's palette.
                           colour = box.findChild<QLabel*>(QStringLiteral("Txt"))
                                        ->palette()
                                        .color(QPalette::WindowText);
                           QTest::keyClick(modal, Qt::Key_Space);
                         }}});
    box.Display(Token_Error(ErrorCode::UndefinedVariable, 144, "A"));
    QCOMPARE(shown, QStringLiteral("Undefined variable \"A\""));
    QCOMPARE(colour, QColor(Qt::red));
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Error));
  }

  void ShowsTheCatalogueMessageOfACode() {
    TErrBox box;
    QString shown;
    ModalDriver driver({{"press Esc", [&](QWidget* modal) {
                           shown = box.Text();
                           QTest::keyClick(modal, Qt::Key_Escape);
                         }}});
    box.Number(16);
    QCOMPARE(shown, QStringLiteral("Expression line too long"));
  }

  void WidensForALongerMessageAndKeepsItsHeight() {
    struct Shown {
      int width = 0;
      int height = 0;
      int textWidth = 0;
    };
    TErrBox box;
    // Both messages go through the same box, so the second has to resize a box already laid out
    // for the first. The sizes are taken while it is visible.
    const auto shownFor = [&box](int code) {
      Shown shown;
      ModalDriver driver({{"press Enter", [&](QWidget* modal) {
                             shown = {modal->width(), modal->height(),
                                      box.findChild<QLabel*>(QStringLiteral("Txt"))->width()};
                             QTest::keyClick(modal, Qt::Key_Return);
                           }}});
      box.Number(code);
      return shown;
    };
    const Shown illegalSymbol = shownFor(9);
    const Shown cannotKill = shownFor(30);
    for (const Shown& shown : {illegalSymbol, cannotKill}) {
      // With a label 100 pixels wide, for example, the box must be 61 + 100 + 18 = 179 wide. Only
      // the label's width may vary with the message.
      QCOMPARE(shown.height, 57);
      // Label left 61, the label, then 18 pixels.
      QCOMPARE(shown.width, 61 + shown.textWidth + 18);
    }
    QVERIFY(cannotKill.width > illegalSymbol.width);
  }

  void ClosesAtAnyKey() {
    // Shift is a modifier and types nothing, but its press must close the box as well, as must F1
    // and an arrow key.
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A,
                            Qt::Key_F1,     Qt::Key_Shift,  Qt::Key_Up};
    for (Qt::Key key : keys) {
      TErrBox box;
      bool closed = false;
      ModalDriver driver({{"press, closing the box if it did not close", [&](QWidget* modal) {
                             QTest::keyClick(modal, key);
                             closed = !modal->isVisible();
                             // Show_Text would not return from a box left open and the test would
                             // hang; closed has already recorded the failure.
                             if (!closed) modal->close();
                           }}});
      box.Show_Text(QStringLiteral("Illegal symbol"));
      QVERIFY2(closed, qPrintable(QString::number(key)));
    }
  }

  void ClosesAtAClickOnTheBoxTheLabelOrTheIcon() {
    // The frame's edge, the label and the icon.
    const QPoint places[] = {{1, 1}, {75, 26}, {30, 28}};
    // A new box is made for each of the nine pairs of place and button, since the press closes it.
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (const QPoint& place : places) {
      for (Qt::MouseButton button : buttons) {
        TErrBox box;
        bool closed = false;
        ModalDriver driver({{"press, closing the box if it did not close", [&](QWidget* modal) {
                               // Where a press lands is decided by the window, as for a real
                               // pointer.
                               QWindow* window = modal->windowHandle();
                               QTest::mousePress(window, button, {}, place);
                               closed = !modal->isVisible();
                               if (!closed) modal->close();
                             }}});
        box.Show_Text(QStringLiteral("Illegal symbol"));
        QVERIFY2(closed, qPrintable(QStringLiteral("%1,%2").arg(place.x()).arg(place.y())));
      }
    }
  }

  void SilentAbortShowsNothingAndRunsNoHook() {
    TErrBox box;
    int hookRuns = 0;
    box.SetBeforeShow([&] { ++hookRuns; });
    // Returns at once: no modal window to close.
    box.Display(SilentAbort());
    box.Display(std::make_exception_ptr(SilentAbort()));
    QCOMPARE(hookRuns, 0);
  }

  void TheHookRunsBeforeTheBoxShows() {
    TErrBox box;
    // Starts as true, the wrong answer, so the check below passes only if the hook has run and
    // found the box hidden.
    bool visibleInHook = true;
    int hookRuns = 0;
    box.SetBeforeShow([&] {
      ++hookRuns;
      visibleInHook = box.isVisible();
    });
    ModalDriver driver({{"look, then press Space",
                         [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Space); }}});
    box.Number(9);
    QCOMPARE(hookRuns, 1);
    QVERIFY(!visibleInHook);
  }

  void AnArithmeticFaultOutsideAnEvaluationShowsTheArithmeticMessage() {
    // Outside an evaluation there is no token to name, and "@" appears in its place.
    QCOMPARE(ErrorText(ArithmeticFault()).value(), QStringLiteral("Arithmetic error in \"@\""));
    QCOMPARE(ErrorText(std::make_exception_ptr(Arg_Exception())).value(),
             QStringLiteral("Illegal argument in \"@\""));
    QVERIFY(!ErrorText(std::make_exception_ptr(SilentAbort())).has_value());
    // An int is none of the known exceptions, so it has no text, just like a silent abort.
    QVERIFY(!ErrorText(std::make_exception_ptr(42)).has_value());
  }

  void LongMessagesAreCutTo255Characters() {
    TErrBox box;
    QString shown;
    ModalDriver driver({{"look, then press Space", [&](QWidget* modal) {
                           shown = box.Text();
                           QTest::keyClick(modal, Qt::Key_Space);
                         }}});
    // 45 characters too many; the box must cut them off and not refuse the text.
    box.Show_Text(QString(300, QLatin1Char('x')));
    QCOMPARE(shown.size(), 255);
  }

 private:
  // Both live as long as the test object, so the sounds and fonts are there for each box the tests
  // create.
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

QTEST_MAIN(pentro::ErrBoxTest)
#include "ErrBoxTest.moc"
