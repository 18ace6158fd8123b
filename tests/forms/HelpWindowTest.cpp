// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace pentro {

// Exercises the help window on a temporary folder that holds one page, Main_Panel.html, written by
// initTestCase before the other slots run. The later slots each build a HelpWindow on that folder,
// ask for topics by bare name and read the answer from the window's browser.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(pages_.isValid());
    QFile page(pages_.filePath(QStringLiteral("Main_Panel.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>The main panel</h1></body></html>");
  }

  void ATopicOpensItsPageByName() {
    HelpWindow help(pages_.path());
    QVERIFY(help.HasTopic(QStringLiteral("Main_Panel")));
    help.ShowTopic(QStringLiteral("Main_Panel"));
    QVERIFY(help.isVisible());
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Main_Panel"));
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("The main panel")));
  }

  void AMissingTopicShowsANotice() {
    HelpWindow help(pages_.path());
    QVERIFY(!help.HasTopic(QStringLiteral("Graph_Options")));
    help.ShowTopic(QStringLiteral("Graph_Options"));
    QVERIFY(help.isVisible());
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("Graph_Options")));
  }

  void OnlyWordsAreTopicNames() {
    HelpWindow help(pages_.path());
    // A path step, a space, an empty name and a file extension each disqualify a name, although
    // the page Main_Panel itself exists.
    for (const char* name : {"../Main_Panel", "Main Panel", "", "Main_Panel.html"})
      QVERIFY2(!help.HasTopic(QString::fromLatin1(name)), name);
  }

  void OpenHelpTopicUsesTheInstalledWindow() {
    // The windows of the earlier slots are destroyed by now, so this call finds none and must
    // simply return.
    OpenHelpTopic(QStringLiteral("Main_Panel"));
    HelpWindow help(pages_.path());
    QCOMPARE(HelpWindow::Installed(), &help);
    OpenHelpTopic(QStringLiteral("Main_Panel"));
    QVERIFY(help.isVisible());
    QTest::keyClick(&help, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
  }

 private:
  QTemporaryDir pages_;
};

}  // namespace pentro

QTEST_MAIN(pentro::HelpWindowTest)
#include "HelpWindowTest.moc"
