// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/D_Alert.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace pentro {

using testing::ModalDriver;

namespace {

// What the box showed while it was open.
struct Seen {
  int lines = 0;
  QStringList texts;
  // Texts of the visible buttons only, in the order Yes, No, Cancel, with the ampersand of their
  // shortcut.
  QStringList buttons;
  QString caption;
  bool yesFocused = false;
  int width = 0;
};

// Must run while the box is open: after it closes, its lines and buttons no longer count as
// visible and the result would be empty.
Seen Look(const TAlertBox& box) {
  Seen seen;
  for (int i = 0; i < 3; ++i) {
    // Hidden lines are left out, so an index into texts counts visible lines only.
    if (!box.TextLine(i)->isVisible()) continue;
    ++seen.lines;
    seen.texts << box.TextLine(i)->text();
  }
  for (QPushButton* button : {box.YesButton(), box.NoButton(), box.CancelButton()})
    if (button->isVisible()) seen.buttons << button->text();
  seen.caption = box.windowTitle();
  // The focus within the box, also before the window system has activated it.
  seen.yesFocused = box.focusWidget() == box.YesButton();
  seen.width = box.width();
  return seen;
}

}  // namespace

// Ask returns only when the box has been answered. Each test therefore makes a ModalDriver first,
// whose step looks at the open box and answers it, and checks the gathered values after Ask has
// returned.
class AlertBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void AMessageWithoutSeparatorsShowsOneLine() {
    TAlertBox box;
    Seen seen;
    ModalDriver driver({{"look, then click Yes", [&](QWidget*) {
                           seen = Look(box);
                           box.YesButton()->click();
                         }}});
    // The second argument is the number of buttons: 2 shows Yes and No, 3 adds Cancel, and 1
    // leaves a single button.
    QCOMPARE(box.Ask(QStringLiteral("Clear all?"), 2), AlertAnswer::Yes);
    QCOMPARE(seen.lines, 1);
    QCOMPARE(seen.texts, QStringList{QStringLiteral("Clear all?")});
    QCOMPARE(seen.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    QCOMPARE(seen.caption, QStringLiteral(" Pentrovane"));
    QVERIFY(seen.yesFocused);
  }

  void CodesOneAndTwoSplitTheMessageIntoThreeLines() {
    TAlertBox box;
    Seen seen;
    ModalDriver driver({{"look, then click No", [&](QWidget*) {
                           seen = Look(box);
                           box.NoButton()->click();
                         }}});
    // An octal escape takes at most three digits, so the letters after the codes stay text. Code 1
    // ends the first line and code 2 the second.
    const QString message = QStringLiteral("one\001two\002three");
    QCOMPARE(box.Ask(message, 3), AlertAnswer::No);
    QCOMPARE(seen.texts,
             (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    QCOMPARE(seen.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"),
                                        QStringLiteral("&Cancel")}));
  }

  void TheExitQuestionShowsTwoLines() {
    TAlertBox box;
    Seen seen;
    ModalDriver driver({{"look, then click Cancel", [&](QWidget*) {
                           seen = Look(box);
                           box.CancelButton()->click();
                         }}});
    // Only code 1 occurs here, so the third line stays hidden and two are counted.
    const QString message = QStringLiteral(
        "You are about to exit Pentrovane.\001Would you like "
        "to save your work?");
    QCOMPARE(box.Ask(message, 3), AlertAnswer::Cancel);
    QCOMPARE(seen.lines, 2);
    QCOMPARE(seen.texts.at(1), QStringLiteral("Would you like to save your work?"));
  }

  void OneButtonIsOkAndAnswersYes() {
    TAlertBox box;
    Seen seen;
    ModalDriver driver({{"look, then click Yes", [&](QWidget*) {
                           seen = Look(box);
                           box.YesButton()->click();
                         }}});
    QCOMPARE(box.Ask(QStringLiteral("Done."), 1), AlertAnswer::Yes);
    // The single button is the Yes button under another text, which is why clicking YesButton
    // answers and the result is still Yes.
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("&OK")});
  }

  void EscAndTheCloseButtonAnswerWithTheLastButton() {
    struct Case {
      int buttons;
      AlertAnswer expected;
    };
    // The last button shown is Yes for one, No for two and Cancel for three; both ways of
    // dismissing the box must give it.
    const Case cases[] = {{1, AlertAnswer::Yes}, {2, AlertAnswer::No}, {3, AlertAnswer::Cancel}};
    for (const Case& c : cases) {
      TAlertBox box;
      ModalDriver driver1(
          {{"press Esc", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }}});
      QCOMPARE(box.Ask(QStringLiteral("Sure?"), c.buttons), c.expected);
      // The same box is asked a second time, so an answer left from the first question would not
      // be enough if Esc and closing went different ways.
      ModalDriver driver2(
          {{"look, then close the window", [](QWidget* modal) { modal->close(); }}});
      QCOMPARE(box.Ask(QStringLiteral("Sure?"), c.buttons), c.expected);
    }
  }

  void EnterAnswersWithTheFocusedYes() {
    TAlertBox box;
    // The key goes to the box's window rather than to the button, so the answer depends on how the
    // box passes Enter on.
    ModalDriver driver(
        {{"press Enter", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }}});
    QCOMPARE(box.Ask(QStringLiteral("Sure?"), 3), AlertAnswer::Yes);
  }

  void TheBoxIsWideEnoughForItsLongestLine() {
    TAlertBox box;
    int shortWidth = 0;
    int longWidth = 0;
    int lineRight = 0;
    ModalDriver driver1({{"look, then click Yes", [&](QWidget*) {
                            // Measured inside the step, while the box has the size for this
                            // question.
                            shortWidth = box.width();
                            box.YesButton()->click();
                          }}});
    box.Ask(QStringLiteral("Go?"), 2);
    ModalDriver driver2({{"look, then click Yes", [&](QWidget*) {
                            longWidth = box.width();
                            // The right edge of a QRect is its last pixel inside, so a value below
                            // the box's width means that the line ends within it.
                            lineRight = box.TextLine(1)->geometry().right();
                            box.YesButton()->click();
                          }}});
    // The A after the octal code is text; a hexadecimal escape would have taken it as a further
    // digit. The same box now has to grow from its short question.
    box.Ask(QStringLiteral("Go?\001A much longer second line of the question text"), 2);
    QVERIFY(longWidth > shortWidth);
    QVERIFY(lineRight < longWidth);
  }

  void AskingPlaysTheQuestionSound() {
    TAlertBox box;
    // Made before Ask, since the sound is played while Ask runs and a later spy would miss it.
    QSignalSpy played(&sounds_, &SoundBank::played);
    ModalDriver driver({{"look, then click Yes", [&](QWidget*) { box.YesButton()->click(); }}});
    box.Ask(QStringLiteral("Sure?"), 2);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toInt(), static_cast<int>(Sound::Question));
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

// Runs the private slots as tests, with initTestCase first; if that fails, the others are not run.
QTEST_MAIN(pentro::AlertBoxTest)
#include "AlertBoxTest.moc"
