// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ModalDriver.h"

#include <QDialog>
#include <QTest>

namespace pentro {

using testing::ModalDriver;

// The driver of the form tests' modal windows: it must neither hang nor close a window silently.
class ModalDriverTest : public QObject {
  Q_OBJECT

 private slots:
  // Each exec() blocks in an event loop of its own, so the steps run inside it and have to end it.
  // The second window is shown only after the first has closed, which is why the steps can be
  // matched by order alone.
  void TheStepsActInOrderOnTheWindowsAsTheyShow() {
    QDialog first, second;
    std::vector<QWidget*> seen;
    ModalDriver driver({{"accept the first",
                         [&](QWidget* w) {
                           seen.push_back(w);
                           first.accept();
                         }},
                        {"reject the second", [&](QWidget* w) {
                           seen.push_back(w);
                           second.reject();
                         }}});
    QCOMPARE(first.exec(), int(QDialog::Accepted));
    QCOMPARE(second.exec(), int(QDialog::Rejected));
    QVERIFY(driver.Finished());
    QCOMPARE(seen, (std::vector<QWidget*>{&first, &second}));
  }

  // The second step runs while the first is still on the stack, inside over.exec(). Once it
  // rejects over, the first step goes on and accepts box. The second box.exec() then needs a step
  // of its own, although the window is the same.
  void AWindowShownAgainIsTheNextStepsAndACoveringOneTakesTheStep() {
    QDialog box, over;
    std::vector<QString> acts;
    ModalDriver driver({{"open a window over it",
                         [&](QWidget*) {
                           acts.push_back(QStringLiteral("open"));
                           over.exec();
                           box.accept();
                         }},
                        {"close the window over it",
                         [&](QWidget* w) {
                           // A wrong window adds a text that matches no expected entry, so the
                           // comparison at the end fails.
                           acts.push_back(w == &over ? QStringLiteral("over") : QString());
                           over.reject();
                         }},
                        {"accept it again", [&](QWidget* w) {
                           acts.push_back(w == &box ? QStringLiteral("again") : QString());
                           box.accept();
                         }}});
    box.exec();
    box.exec();
    QVERIFY(driver.Finished());
    QCOMPARE(acts, (std::vector<QString>{QStringLiteral("open"), QStringLiteral("over"),
                                         QStringLiteral("again")}));
  }

  void AStepThatLeavesItsWindowUpActsAgain() {
    QDialog box;
    int acts = 0;
    // The first call only counts and leaves the box open; the driver has to call again, and the
    // count of 2 accepts it.
    ModalDriver driver({{"accept on the second try", [&](QWidget*) {
                           if (++acts == 2) box.accept();
                         }}});
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QCOMPARE(acts, 2);
  }

  void AWindowAfterTheLastStepFailsTheTestAndIsClosed() {
    QDialog box;
    ModalDriver driver({});
    // The expected failure must be announced before exec(), because it is raised while the window
    // is up. It uses up the announcement, so the comparison below has to hold.
    QEXPECT_FAIL("", "no step is left for the window", Continue);
    QCOMPARE(box.exec(), int(QDialog::Rejected));
  }

  void AWindowThatAStepCannotCloseFailsTheTestInTime() {
    QDialog box;
    int acts = 0;
    ModalDriver driver({{"leave it up", [&](QWidget*) { ++acts; }}}, 1);
    QEXPECT_FAIL("", "the step never closes the window", Continue);
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    // Only a lower bound: the step was repeated at least once before the window was closed.
    QVERIFY(acts >= 2);
  }

  void AFallbackActsOnlyWhileNoOtherDriverLives() {
    QDialog box;
    bool acted = false;
    {
      // Lives only to the end of this block, so the fallback below it has another driver beside
      // it, and the one after the block has none.
      ModalDriver older({{"accept the box", [&](QWidget*) {
                            acted = true;
                            box.accept();
                          }}});
      ModalDriver fallback = ModalDriver::Fallback();
      QCOMPARE(box.exec(), int(QDialog::Accepted));
      QVERIFY(acted);
    }
    ModalDriver fallback = ModalDriver::Fallback();
    QEXPECT_FAIL("", "no driver expects the window", Continue);
    QCOMPARE(box.exec(), int(QDialog::Rejected));
  }

  void AWindowThatNoDriverExpectsFailsTheTestAndIsClosed() {
    QDialog box;
    QEXPECT_FAIL("", "the program's fallback driver closes the window", Continue);
    QCOMPARE(box.exec(), int(QDialog::Rejected));
  }

  void AStepThatNeverActedIsNamed() {
    ModalDriver driver({{"a window that never shows", [](QWidget*) {}}});
    // Registered before the warning can come. Qt Test also fails the function if this exact text
    // never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         "ModalDriver: step \"a window that never shows\" never acted: no "
                         "window showed for it");
    QVERIFY(!driver.Finished());
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::ModalDriverTest)
#include "ModalDriverTest.moc"
