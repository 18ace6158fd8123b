// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FileLock.h"
#include "expr/TokenTable.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace pentro {

using testing::CodeOf;
using testing::ErrorShownBy;
using testing::ModalDriver;
using testing::PanelFixture;
using testing::ScriptedFiles;
using testing::ScriptedQuestions;

namespace {

// The status file of a fresh calculator: blocks 1 to 7, six objects of order 3, an empty buffer.
constexpr qint64 kFreshStatusBytes = 59623;

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike; callers compare the size or the text and fail on either.
QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Creates the parent folder first, since a new data folder does not yet contain the one for the
// status file. Old content is replaced, because WriteOnly truncates. False means the file could
// not be opened or took fewer bytes than given.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Follows the status file through its life: written at exit or from the menu, read back by another
// panel, and refused when it is damaged, cut short or locked. Most tests let one panel write a
// file, then compare its bytes or load it again. The windows that would wait for a user are
// answered by script: ScriptedQuestions for the alert box, ScriptedFiles for the file dialogs,
// ModalDriver for other modal windows. Each script has to be set up before the action that opens
// its window, and the number of windows asked for is checked afterwards in many tests.
class PanelStatusTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(fonts_.FontsLoaded());
    QVERIFY(testing::UseDataFolder(home_));
  }

  // Runs before each test, so that no status saved by an earlier one is found at the default path.
  // The result is ignored because the file is often not there.
  void init() { QFile::remove(TCalPanel::DefaultStatusPath()); }

  void AnExitWithWarningsOffWritesTheStatusFileWithoutAQuestion() {
    PanelFixture p;
    p.panel.Settings().Warnings = false;
    // Connected before close(), as a spy counts only the signals sent after it was made.
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    // Any question or error box fails the test.
    ModalDriver noWindow({});
    QVERIFY(p.panel.close());
    QCOMPARE(exits.count(), 1);
    const QByteArray saved = Contents(TCalPanel::DefaultStatusPath());
    QCOMPARE(saved.size(), kFreshStatusBytes);
    // A saved status begins with these four characters; later tests use them to tell it from the
    // placeholder text they wrote before.
    QCOMPARE(saved.left(4), QByteArray("1.41"));
  }

  void YesSavesNoLeavesTheOldFileAndCancelStays() {
    const QString path = TCalPanel::DefaultStatusPath();
    const QByteArray old("an older status file");
    struct Case {
      AlertAnswer answer;
      bool closes;
      bool saves;
    };
    const Case cases[] = {{AlertAnswer::Yes, true, true},
                          {AlertAnswer::No, true, false},
                          {AlertAnswer::Cancel, false, false}};
    for (const Case& c : cases) {
      // Written anew in each round, because the Yes round replaces it with a real status.
      QVERIFY(WriteFile(path, old));
      PanelFixture p;
      ScriptedQuestions questions(p.dialogs.alertBox, {c.answer});
      // close() returns whether the window accepted the closing, so Cancel has to give false.
      QCOMPARE(p.panel.close(), c.closes);
      QCOMPARE(questions.Asked().size(), std::size_t{1});
      QCOMPARE(questions.Asked()[0].buttons, 3);
      const QByteArray now = Contents(path);
      // One comparison serves both outcomes: after Yes the contents differ and both sides are
      // false, after No or Cancel they are equal and both sides are true.
      QCOMPARE(now == old, !c.saves);
      if (c.saves) QCOMPARE(now.size(), kFreshStatusBytes);
    }
  }

  void AStatusFileGivenToTheProgramIsTheOneItLoadsAndSavesAtExit() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.pnv"));
    {
      // The block destroys this panel before the next one is made, so the value of A can reach the
      // second panel only through the file.
      PanelFixture p;
      p.panel.Settings().Warnings = false;
      p.panel.SetStatusPath(path);
      p.Type(QStringLiteral("2+3"));
      p.Click("xoSet");
      // The click on xoSet returns with the popup still open; choosing A stores the 5 from 2+3
      // there.
      QVERIFY(testing::ChooseFromPopup(QStringLiteral("A")));
      QVERIFY(p.panel.close());
    }
    QCOMPARE(Contents(path).left(4), QByteArray("1.41"));
    // init() removed the default file, so finding one here would mean that the exit wrote to the
    // wrong place.
    QVERIFY(!QFile::exists(TCalPanel::DefaultStatusPath()));
    PanelFixture p;
    p.panel.SetStatusPath(path);
    p.panel.LoadStatus(p.panel.StatusPath());
    QCOMPARE(p.panel.Calc().State().Value(CodeOf('A')), 5.0L);
  }

  void TheWorkComesBackAtTheNextStart() {
    {
      PanelFixture p(PanelLayout::Basic);
      p.panel.Settings().Warnings = false;
      p.Click("xRadians");
      p.Type(QStringLiteral("2+3"));
      p.Click("xoSet");
      QVERIFY(testing::ChooseFromPopup(QStringLiteral("A")));
      p.Key(Qt::Key_Down);
      p.Type(QStringLiteral("sin 30"));
      // Typing the six characters of "sin 30" leaves the cursor at 6, and this moves it to 5, a
      // place that neither the start nor the end of the text would give by chance.
      p.Key(Qt::Key_Left);
      p.panel.Settings().Layout = PanelLayout::Advanced;
      p.panel.Settings().MenuBar = false;
      p.panel.ApplySettings();
      QVERIFY(p.panel.close());
    }
    TAboutBox about;
    CommonDialogs dialogs(about);
    Session session;
    SessionEvents events;
    // Built without the fixture, so that the status is loaded before the first showing, as at a
    // program start.
    TCalPanel panel(session, events, dialogs);
    // An error box fails the test.
    ModalDriver noError({});
    panel.LoadStatus(TCalPanel::DefaultStatusPath());
    panel.show();
    const CalcState& state = panel.Calc().State();
    QCOMPARE(state.Value(CodeOf('A')), 5.0L);
    QCOMPARE(state.currentLine, 2);
    QCOMPARE(panel.Line()->text(), QStringLiteral("sin 30"));
    QCOMPARE(panel.Line()->cursorPosition(), 5);
    // "sin 30" was typed but never computed, so the result that comes back is still the one from
    // storing A.
    QCOMPARE(panel.ResultText(), QStringLiteral("A = 5"));
    QCOMPARE(panel.findChild<QToolButton*>(QStringLiteral("xRadians"))->text(),
             QStringLiteral("&Deg"));
    QCOMPARE(panel.findChild<QToolButton*>(QStringLiteral("xLineNum"))->text(),
             QStringLiteral("2"));
    QCOMPARE(panel.Settings().Layout, PanelLayout::Advanced);
    // The test does not call ApplySettings() after loading: the height and the missing frame show
    // that LoadStatus() or the showing has applied the saved settings to the window.
    QCOMPARE(panel.height(), 262);
    QVERIFY(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    panel.GoToLine(1);
    QCOMPARE(panel.Line()->text(), QStringLiteral("2+3"));
  }

  void AFailedSaveAtExitSaysSoAndLetsTheUserStay() {
    // A file where the data folder should be: nothing can be written there.
    const QString folder = QFileInfo(TCalPanel::DefaultStatusPath()).absolutePath();
    // The folder has to go before a plain file can take its name.
    QDir(folder).removeRecursively();
    QVERIFY(WriteFile(folder, "not a folder"));
    for (const bool stay : {true, false}) {
      PanelFixture p;
      p.panel.Settings().Warnings = false;
      QString error;
      // The alert asks "Exit anyway?", so No is the answer that stays and Yes the one that leaves
      // the work unsaved.
      ScriptedQuestions questions(p.dialogs.alertBox, {stay ? AlertAnswer::No : AlertAnswer::Yes});
      ModalDriver driver({{"read and close the error box", [&](QWidget* modal) {
                             // The text is taken only from the error box itself; for another modal
                             // window it stays empty and the check below fails.
                             error =
                                 modal == &p.dialogs.errBox ? p.dialogs.errBox.Text() : QString();
                             modal->close();
                           }}});
      // Two windows come up within this one call: the error box, handled by driver, and the
      // question, answered by script.
      QCOMPARE(p.panel.close(), !stay);
      QVERIFY(driver.Finished());
      QVERIFY(!error.isEmpty());
      QCOMPARE(questions.Asked().size(), std::size_t{1});
      QCOMPARE(questions.Lines(0), (QStringList{QStringLiteral("Your work could not be saved."),
                                                QStringLiteral("Exit anyway?")}));
      QCOMPARE(p.panel.isVisible(), stay);
    }
    // Frees the name again, as later tests need a real folder here for the default status file.
    QFile::remove(folder);
  }

  void TheSystemsLoadMessagesNameTheFile() {
    const QString folder = QDir(home_.path()).filePath(QStringLiteral("folder.pnv"));
    QVERIFY(QDir().mkpath(folder));
    const QString cut = QDir(home_.path()).filePath(QStringLiteral("cut.pnv"));
    // Only the opening characters of a status, so that reading runs out of data right after them.
    QVERIFY(WriteFile(cut, QByteArray("1.41")));
    PanelFixture p;
    const struct {
      QString path;
      QString message;
    } cases[] = {
        {folder, QStringLiteral("Is a directory: folder.pnv")},
        {cut, QStringLiteral("Read beyond end of file: cut.pnv")},
    };
    // Both files go through the same panel, so the second message also shows that a failed load
    // leaves it able to try another. The messages carry the bare file name, not the path.
    for (const auto& c : cases)
      QCOMPARE(ErrorShownBy(p.dialogs.errBox, [&] { p.panel.LoadStatus(c.path); }), c.message);
    QDir(folder).removeRecursively();
    QFile::remove(cut);
  }

  void ADamagedFileIsRefusedKeptAsideAndTheCalculatorStartsEmpty() {
    const QString path = TCalPanel::DefaultStatusPath();
    // 4 + 59700 = 59704 bytes, more than the 59623 of a fresh status, so the file is not refused
    // for being too short.
    const QByteArray damaged = QByteArray("9.99") + QByteArray(59700, '\0');
    QVERIFY(WriteFile(path, damaged));
    // Without this, a copy left from before could be mistaken for the one this test expects.
    QFile::remove(path + QStringLiteral(".damaged"));
    TAboutBox about;
    CommonDialogs dialogs(about);
    Session session;
    SessionEvents events;
    TCalPanel panel(session, events, dialogs);
    const QString message =
        ErrorShownBy(dialogs.errBox, [&] { panel.LoadStatus(TCalPanel::DefaultStatusPath()); });
    QCOMPARE(message, QStringLiteral("Incompatible .PNV file"));
    QCOMPARE(panel.Settings().Layout, PanelLayout::Basic);
    QCOMPARE(panel.Line()->text(), QString());
    // With warnings off the exit saves without a question; none is scripted here.
    panel.Settings().Warnings = false;
    panel.show();
    QVERIFY(panel.close());
    // The refused file survives byte for byte under the added ending, although the exit has
    // written a fresh status under the original name.
    QCOMPARE(Contents(path + QStringLiteral(".damaged")), damaged);
    QCOMPARE(Contents(path).size(), kFreshStatusBytes);
  }

  void TheFileMenuSavesAsksBeforeOverwritingAndLoads() {
    const QString path = QDir(home_.path()).filePath(QStringLiteral("mine.pnv"));
    QFile::remove(path);
    PanelFixture p;
    p.Type(QStringLiteral("7*6"));
    p.Key(Qt::Key_Return);
    {
      // Stands in for the file dialog and returns the listed paths in turn; an empty string counts
      // as Cancel. The block limits it to one command, so Asked() starts from nothing in the next.
      ScriptedFiles files(p.dialogs, {path});
      p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
      QCOMPARE(files.Asked().size(), std::size_t{1});
      QVERIFY(files.Asked()[0].request.save);
    }
    QCOMPARE(Contents(path).left(4), QByteArray("1.41"));
    // Saving over it asks; No offers the dialog again, Cancel there ends the command.
    QVERIFY(WriteFile(path, "keep me"));
    {
      ScriptedFiles files(p.dialogs, {path, QString()});
      ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::No});
      p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
      QCOMPARE(files.Asked().size(), std::size_t{2});
      QCOMPARE(questions.Asked().size(), std::size_t{1});
      QCOMPARE(questions.Lines(0), (QStringList{QStringLiteral("This file already exists."),
                                                QStringLiteral("Do you wish to overwrite it?")}));
    }
    QCOMPARE(Contents(path), QByteArray("keep me"));
    {
      ScriptedFiles files(p.dialogs, {path});
      ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Yes});
      p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
      QCOMPARE(files.Asked().size(), std::size_t{1});
      QCOMPARE(questions.Asked().size(), std::size_t{1});
    }
    QCOMPARE(Contents(path).left(4), QByteArray("1.41"));
    // Another result, then the saved file back.
    p.Line()->setText(QStringLiteral("1"));
    p.Key(Qt::Key_Return);
    {
      ScriptedFiles files(p.dialogs, {path});
      p.panel.MenuItem(QStringLiteral("mLoad"))->trigger();
      QCOMPARE(files.Asked().size(), std::size_t{1});
      QVERIFY(!files.Asked()[0].request.save);
    }
    QCOMPARE(p.panel.ResultText(), QStringLiteral("42"));
    QCOMPARE(p.Text(), QStringLiteral("7*6"));
  }

  void AFileAnotherProgramHoldsIsNeitherLoadedNorSaved() {
    const QString path = QDir(home_.path()).filePath(QStringLiteral("held.pnv"));
    PanelFixture p;
    p.Type(QStringLiteral("7*6"));
    p.Key(Qt::Key_Return);
    // Saved while the result is 42; the panel then moves on to 1. As file and panel now differ, a
    // save or a load that slipped past the lock would show.
    QVERIFY(p.panel.SaveStatus(path));
    const QByteArray saved = Contents(path);
    p.Line()->setText(QStringLiteral("1"));
    p.Key(Qt::Key_Return);
    // Another program works on the file: it holds its lock (a lock of its own open file, which
    // this process's next attempt cannot share).
    std::optional<FileLock> other = FileLock::TryTake(QFile::encodeName(path).toStdString());
    QVERIFY(other.has_value());
    const QString refused =
        QStringLiteral("The status file held.pnv is in use by another program.");
    {
      ScriptedFiles files(p.dialogs, {path});
      // The file exists, so saving may ask about overwriting it; the scripted Yes leaves the lock
      // as the reason for the refusal.
      ScriptedQuestions questions(p.dialogs.alertBox, {AlertAnswer::Yes});
      QCOMPARE(ErrorShownBy(p.dialogs.errBox,
                            [&] { p.panel.MenuItem(QStringLiteral("mSave"))->trigger(); }),
               refused);
    }
    QCOMPARE(Contents(path), saved);
    {
      ScriptedFiles files(p.dialogs, {path});
      QCOMPARE(ErrorShownBy(p.dialogs.errBox,
                            [&] { p.panel.MenuItem(QStringLiteral("mLoad"))->trigger(); }),
               refused);
    }
    // Still the panel's own result: the refused load has changed nothing.
    QCOMPARE(p.panel.ResultText(), QStringLiteral("1"));
    // Once the other program has let go, the file loads, and its lock file is gone again.
    other.reset();
    {
      ScriptedFiles files(p.dialogs, {path});
      p.panel.MenuItem(QStringLiteral("mLoad"))->trigger();
    }
    QCOMPARE(p.panel.ResultText(), QStringLiteral("42"));
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
  }

  void TheFirstFileDialogsOpenInTheStatusFolderWithNoName() {
    QTemporaryDir fresh;
    QVERIFY(testing::UseDataFolder(fresh));
    // Asked for only after UseDataFolder(), because the answer depends on the data folder in
    // force.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!QFileInfo::exists(folder));
    for (const char* item : {"mLoad", "mSave"}) {
      // A new panel for each item, so that both dialogs are the first ones their panel opens.
      PanelFixture p;
      ScriptedFiles files(p.dialogs, {QString()});
      p.panel.MenuItem(QString::fromLatin1(item))->trigger();
      QCOMPARE(files.Asked().size(), std::size_t{1});
      // A folder, not a file in it: the dialog starts with no name.
      QCOMPARE(QDir(files.Asked()[0].folder).absolutePath(), QDir(folder).absolutePath());
      QCOMPARE(files.Asked()[0].parent, &p.panel);
    }
    // fresh is deleted when this test returns, so the later tests have to be pointed back to home_
    // first.
    QVERIFY(testing::UseDataFolder(home_));
  }

  void TheFileDialogsOfferBothSpellingsOfTheExtension() {
    PanelFixture p;
    // Both dialogs are cancelled, as only what the panel asked them for matters here.
    ScriptedFiles files(p.dialogs, {QString(), QString()});
    p.panel.MenuItem(QStringLiteral("mLoad"))->trigger();
    p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
    QCOMPARE(files.Asked().size(), std::size_t{2});
    const FileRequest& load = files.Asked()[0].request;
    QCOMPARE(load.title, QStringLiteral("Load Pentrovane Status"));
    QCOMPARE(load.filter, QStringLiteral("Pentrovane Status Files (*.pnv *.PNV)"));
    QCOMPARE(load.objectName, QStringLiteral("LoadStatusDialog"));
    const FileRequest& save = files.Asked()[1].request;
    QCOMPARE(save.title, QStringLiteral("Save Pentrovane Status"));
    QCOMPARE(save.filter, load.filter);
    QCOMPARE(save.suffix, QStringLiteral("pnv"));
  }

  void ClearAllKeepsValuesOutOfReachButTheSeedAndAngleMode() {
    PanelFixture p;
    // Keeps the clearing from stopping at a question that nothing here would answer.
    p.panel.Settings().Warnings = false;
    p.Click("xRadians");
    p.Type(QStringLiteral("5"));
    p.Click("xoSet");
    QVERIFY(testing::ChooseFromPopup(QStringLiteral("B")));
    p.panel.mClearClick();
    const CalcState& state = p.panel.Calc().State();
    QVERIFY(!state.IsDefined(CodeOf('B')));
    QVERIFY(!state.IsDefined(tok::kT));
    // Pi is still defined after clearing, unlike B and T, so clearing does not simply empty the
    // whole table of values.
    QVERIFY(state.IsDefined(tok::kPi));
    // The mode chosen by the click on xRadians before the clearing.
    QCOMPARE(state.angleMode, 1);
    QCOMPARE(p.panel.ResultText(), QString());
  }

  void ReseedingSetsTheGeneratorFromTheInputBox() {
    // The item is checked in the Advanced layout, where it has to be both visible and enabled.
    PanelFixture p(PanelLayout::Advanced);
    QAction* reseed = p.panel.MenuItem(QStringLiteral("mReseed"));
    QVERIFY(reseed->isVisible());
    QVERIFY(reseed->isEnabled());
    QString prompt;
    QString prefill;
    ModalDriver driver({{"type a seed into the input box", [&](QWidget*) {
                           prompt = p.dialogs.inBox.Prompt()->text();
                           prefill = p.dialogs.inBox.Edit()->text();
                           // Without the selection the digits would be added to the 0 already in
                           // the box instead of replacing it.
                           p.dialogs.inBox.Edit()->selectAll();
                           QTest::keyClicks(p.dialogs.inBox.Edit(), QStringLiteral("714026"));
                           QTest::keyClick(p.dialogs.inBox.Edit(), Qt::Key_Return);
                         }}});
    reseed->trigger();
    QVERIFY(driver.Finished());
    QCOMPARE(prompt, QStringLiteral("Random seed:"));
    QCOMPARE(prefill, QStringLiteral("0"));
    // The seed is not kept as typed: entering 714026 leaves the generator at state 1.
    QCOMPARE(p.session.Engines().Generator().State(), 1);
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
  QTemporaryDir home_;
};

}  // namespace pentro

QTEST_MAIN(pentro::PanelStatusTest)
#include "PanelStatusTest.moc"
