// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/D_Alert.h"
#include "forms/FileChoice.h"
#include "support/DialogSeams.h"
#include "support/ModalDriver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace pentro {

using testing::ModalDriver;
using testing::ScriptedQuestions;

namespace {

// Checks how a status file is chosen, both through a real modal dialog and through the overwrite
// question that a save asks. The dialog tests queue a ModalDriver step before they call PickFile,
// since the call does not return until the dialog has been closed; the step reads or fills the
// dialog and then ends it. The overwrite test hands ChooseFile a lambda in place of the dialog and
// scripted answers in place of a user, so it can count how often a file was picked. The tests
// share one temporary folder, in which they create their own files.
FileRequest StatusRequest(bool save) {
  return {save, save ? QStringLiteral("Save Status") : QStringLiteral("Load Status"),
          QStringLiteral("Status Files (*.pnv *.PNV)"), QStringLiteral("pnv"),
          save ? QStringLiteral("SaveDialog") : QStringLiteral("LoadDialog")};
}

}  // namespace

// The program's own file dialog, and the overwrite question of a save.
class FileChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt skips the test functions when initTestCase fails, so no test works with paths in a folder
  // that could not be created.
  void initTestCase() { QVERIFY(folder_.isValid()); }

  void TheDialogShowsTheRequestInTheFolderWithNoName_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("load") << false;
    QTest::newRow("save") << true;
  }
  void TheDialogShowsTheRequestInTheFolderWithNoName() {
    QFETCH(bool, save);
    const FileRequest request = StatusRequest(save);
    QFileDialog* shown = nullptr;
    // typed starts with a text that the final comparison refuses, so an empty name field must
    // really have been read from the dialog.
    QString title, name, suffix, directory, typed = QStringLiteral("(none)");
    QStringList filters;
    // Both flags start at the value that fails below: for a save, saves is false and confirms is
    // true until the step has read the dialog.
    bool saves = !save, confirms = true;
    ModalDriver driver({{"read the file dialog and cancel it", [&](QWidget* modal) {
                           shown = qobject_cast<QFileDialog*>(modal);
                           QVERIFY(shown != nullptr);
                           title = shown->windowTitle();
                           name = shown->objectName();
                           suffix = shown->defaultSuffix();
                           filters = shown->nameFilters();
                           directory = shown->directory().absolutePath();
                           // fileNameEdit is the object name inside Qt's own widget dialog. A
                           // native dialog has no such child, so this lookup depends on the widget
                           // dialog being used.
                           typed =
                               shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                           saves = shown->acceptMode() == QFileDialog::AcceptSave;
                           confirms = !shown->testOption(QFileDialog::DontConfirmOverwrite);
                           shown->reject();
                         }}});
    // Rejecting the dialog must come back as an empty string, which is how a caller tells a cancel
    // from a chosen file.
    QCOMPARE(PickFile(nullptr, request, folder_.path()), QString());
    QVERIFY(driver.Finished());
    QCOMPARE(title, request.title);
    QCOMPARE(name, request.objectName);
    QCOMPARE(suffix, request.suffix);
    QCOMPARE(filters, QStringList{request.filter});
    QCOMPARE(directory, QDir(folder_.path()).absolutePath());
    QCOMPARE(typed, QString());
    QCOMPARE(saves, save);
    // The overwrite question is the program's own.
    if (save) QVERIFY(!confirms);
  }

  void AcceptingTheDialogGivesTheChosenFile() {
    const QString path = folder_.filePath(QStringLiteral("there.pnv"));
    QFile file(path);
    // Opening for writing creates the file; it stays empty, as only its existence matters here.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ModalDriver driver(
        {{"choose there.pnv", [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // Typed, as selectFile leaves the name field alone once it has
            // the focus.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // accept is protected in QFileDialog, but as a slot it can be invoked by name.
            QMetaObject::invokeMethod(dialog, "accept");
          }}});
    QCOMPARE(PickFile(nullptr, StatusRequest(false), folder_.path()), path);
    QVERIFY(driver.Finished());
  }

  // A save over an existing file asks; No offers the dialog again, Cancel ends, Yes takes it.
  void ASaveOverAFileAsksFirst_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("picks");
    QTest::addColumn<bool>("chosen");
    // The answers travel through the data table as ints and are cast back to AlertAnswer in the
    // test.
    const int yes = static_cast<int>(AlertAnswer::Yes);
    const int no = static_cast<int>(AlertAnswer::No);
    const int cancel = static_cast<int>(AlertAnswer::Cancel);
    QTest::newRow("yes") << QList<int>{yes} << 1 << true;
    QTest::newRow("no, then yes") << QList<int>{no, yes} << 2 << true;
    QTest::newRow("cancel") << QList<int>{cancel} << 1 << false;
  }
  // In the row "no, then yes" the first answer sends ChooseFile back to the picker, so picked
  // reaches 2 with two questions asked. Cancel stops after one pick and returns an empty string.
  void ASaveOverAFileAsksFirst() {
    QFETCH(QList<int>, answers);
    QFETCH(int, picks);
    QFETCH(bool, chosen);
    const QString path = folder_.filePath(QStringLiteral("old.pnv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TAlertBox alert;
    std::vector<AlertAnswer> scripted;
    for (int answer : answers)
      scripted.push_back(static_cast<AlertAnswer>(answer));
    ScriptedQuestions questions(alert, scripted);
    int picked = 0;
    // The folder starts somewhere else, so the last check proves that ChooseFile wrote the folder
    // of the picked file back, in the cancel row too.
    QString folder = QDir::homePath();
    const QString result =
        ChooseFile(StatusRequest(true), folder, alert, [&](const FileRequest&, const QString&) {
          ++picked;
          return path;
        });
    QCOMPARE(result, chosen ? path : QString());
    QCOMPARE(picked, picks);
    QCOMPARE(questions.Asked().size(), answers.size());
    QCOMPARE(questions.Lines(0), (QStringList{QStringLiteral("This file already exists."),
                                              QStringLiteral("Do you wish to overwrite it?")}));
    QCOMPARE(questions.Asked()[0].buttons, 3);
    QCOMPARE(folder, QDir(folder_.path()).absolutePath());
  }

 private:
  // Removed with its contents when the test object is destroyed.
  QTemporaryDir folder_;
};

}  // namespace pentro

QTEST_MAIN(pentro::FileChoiceTest)
#include "FileChoiceTest.moc"
