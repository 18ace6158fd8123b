/*
 * Checks that the calculator's work survives in its status file: the save at exit, the load at
 * start, the File menu commands, and the answers to failed, damaged or refused files. The usual
 * pattern is to build a calculator, type into it, close it, and then read the file's bytes or load
 * them into a second calculator. The tests share one temporary data folder, and init() deletes the
 * default status file before each of them. Modal boxes are answered by callbacks prepared before
 * the action: ModalWatch notices boxes, while ModalScript has one step for each box in the
 * expected order.
 */
#include "expr/TokenTable.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ErrorShownBy;
using testing::ModalScript;
using testing::ModalWatch;
using testing::PanelFixture;

namespace {

// The status file of a fresh calculator: blocks 1 to 7, six objects of order 3, an empty buffer.
constexpr qint64 kFreshStatusBytes = 59623;

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// compare with a known size or text, so a missing file still fails their checks.
QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Creates the parent folders first. A failure there is not tested by itself, because open() then
// fails and returns false; a short write counts as a failure as well.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Finds a letter's token code by searching the fixed names from kFirstLetter to kLastLetter. The
// one-character view matches only a name of exactly that character; 0 means that no name matched.
int CodeOf(char letter) {
  for (int code = tok::kFirstLetter; code <= tok::kLastLetter; ++code)
    if (FixedTokenName(code) == std::string_view(&letter, 1)) return code;
  return 0;
}

// Chooses a file in the program's file dialog.
void ChooseFile(QWidget* modal, const QString& path) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  // On failure this returns from the helper only: the test is marked as failed, but the calling
  // slot goes on.
  QVERIFY(dialog != nullptr);
  dialog->selectFile(path);
  // accept() is protected in QFileDialog, but as a slot it can be called by name through the
  // meta-object.
  QMetaObject::invokeMethod(dialog, "accept");
}

}  // namespace

class PanelStatusTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(fonts_.FontsLoaded());
    QVERIFY(testing::UseDataFolder(home_));
  }

  // Qt Test runs init() before each test function, so a file saved by one test is not found by the
  // next. Removing a file that does not exist does no harm.
  void init() { QFile::remove(TCalPanel::DefaultStatusPath()); }

  void AnExitWithWarningsOffWritesTheStatusFileWithoutAQuestion() {
    PanelFixture p;
    p.panel.Settings().Warnings = false;
    QSignalSpy exits(&p.panel, &TCalPanel::exitAccepted);
    ModalWatch noQuestion([](QWidget* modal) { modal->close(); });
    // close() returns true only if the panel accepted the closing, so this also proves that the
    // exit was not refused.
    QVERIFY(p.panel.close());
    QVERIFY(!noQuestion.Seen());
    QCOMPARE(exits.count(), 1);
    const QByteArray saved = Contents(TCalPanel::DefaultStatusPath());
    QCOMPARE(saved.size(), kFreshStatusBytes);
    QCOMPARE(saved.left(4), QByteArray("1.41"));
  }

  void YesSavesNoLeavesTheOldFileAndCancelStays() {
    const QString path = TCalPanel::DefaultStatusPath();
    const QByteArray old("an older status file");
    struct Case {
      const char* answer;
      bool closes;
      bool saves;
    };
    // Cancel differs from No only in the closing: neither writes the file, but after Cancel the
    // panel stays open.
    const Case cases[] = {{"yes", true, true}, {"no", true, false}, {"cancel", false, false}};
    for (const Case& c : cases) {
      // Written again for each case, because the Yes case replaces it.
      QVERIFY(WriteFile(path, old));
      PanelFixture p;
      ModalWatch watch([&](QWidget*) {
        const QString answer = QString::fromLatin1(c.answer);
        TAlertBox& box = p.dialogs.alertBox;
        (answer == QStringLiteral("yes")  ? box.YesButton()
         : answer == QStringLiteral("no") ? box.NoButton()
                                          : box.CancelButton())
            ->click();
      });
      QCOMPARE(p.panel.close(), c.closes);
      QVERIFY(watch.Seen());
      const QByteArray now = Contents(path);
      // For "yes", saves is true, so the file must differ from the old 20 bytes and have the fresh
      // size. For "no" and "cancel" the old bytes must still be there.
      QCOMPARE(now == old, !c.saves);
      if (c.saves) QCOMPARE(now.size(), kFreshStatusBytes);
    }
  }

  void AStatusFileGivenToTheProgramIsTheOneItLoadsAndSavesAtExit() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.pnv"));
    {
      // This calculator is gone at the end of the block, so the value 5 checked below can come
      // back only through the file.
      PanelFixture p;
      p.panel.Settings().Warnings = false;
      // Setting the path is enough to redirect the save at exit; nothing is loaded from it here,
      // and the file does not exist yet.
      p.panel.SetStatusPath(path);
      p.Type(QStringLiteral("2+3"));
      p.Click("xoSet");
      QVERIFY(testing::ChooseFromPopup(QStringLiteral("A")));
      QVERIFY(p.panel.close());
    }
    QCOMPARE(Contents(path).left(4), QByteArray("1.41"));
    // init() removed the default file, so its absence shows that the exit wrote to the given path
    // alone.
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
      // Changes the angle mode, which is checked after the reload by the button's caption, "&Deg".
      p.Click("xRadians");
      p.Type(QStringLiteral("2+3"));
      p.Click("xoSet");
      QVERIFY(testing::ChooseFromPopup(QStringLiteral("A")));
      p.Key(Qt::Key_Down);
      p.Type(QStringLiteral("sin 30"));
      // Typing "sin 30" leaves the cursor at 6, and this moves it to 5. A cursor simply placed at
      // the end after loading would therefore fail the check.
      p.Key(Qt::Key_Left);
      p.panel.Settings().Layout = PanelLayout::Advanced;
      // With the menu bar off the window has no frame, which is what the FramelessWindowHint check
      // looks for after the reload.
      p.panel.Settings().MenuBar = false;
      p.panel.ApplySettings();
      QVERIFY(p.panel.close());
    }
    TAboutBox about;
    CommonDialogs dialogs(about);
    Session session;
    SessionEvents events;
    TCalPanel panel(session, events, dialogs);
    ModalWatch noError([](QWidget* modal) { modal->close(); });
    // Loaded before the first show(), so the layout and the frame are already the saved ones when
    // the window appears.
    panel.LoadStatus(TCalPanel::DefaultStatusPath());
    panel.show();
    QVERIFY(!noError.Seen());
    const CalcState& state = panel.Calc().State();
    QCOMPARE(state.Value(CodeOf('A')), 5.0L);
    QCOMPARE(state.currentLine, 2);
    QCOMPARE(panel.Line()->text(), QStringLiteral("sin 30"));
    QCOMPARE(panel.Line()->cursorPosition(), 5);
    QCOMPARE(panel.ResultText(), QStringLiteral("A = 5"));
    QCOMPARE(panel.findChild<QToolButton*>(QStringLiteral("xRadians"))->text(),
             QStringLiteral("&Deg"));
    QCOMPARE(panel.findChild<QToolButton*>(QStringLiteral("xLineNum"))->text(),
             QStringLiteral("2"));
    QCOMPARE(panel.Settings().Layout, PanelLayout::Advanced);
    QCOMPARE(panel.height(), 262);
    QVERIFY(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
    panel.GoToLine(1);
    QCOMPARE(panel.Line()->text(), QStringLiteral("2+3"));
  }

  void AFailedSaveAtExitSaysSoAndLetsTheUserStay() {
    // A file where the data folder should be: nothing can be written there.
    const QString folder = QFileInfo(TCalPanel::DefaultStatusPath()).absolutePath();
    // The folder has to go first, since a file cannot be created under the name of an existing
    // folder.
    QDir(folder).removeRecursively();
    QVERIFY(WriteFile(folder, "not a folder"));
    for (const bool stay : {true, false}) {
      PanelFixture p;
      p.panel.Settings().Warnings = false;
      QString error;
      QStringList question;
      // The steps are taken in order, one for each box: first the error, then the question whether
      // to exit. Taken() equal to 2 below proves that both came up.
      ModalScript script({
          [&](QWidget* modal) {
            error = p.dialogs.errBox.Text();
            modal->close();
          },
          [&](QWidget*) {
            for (int i = 0; i < 2; ++i)
              question << p.dialogs.alertBox.TextLine(i)->text();
            (stay ? p.dialogs.alertBox.NoButton() : p.dialogs.alertBox.YesButton())->click();
          },
      });
      // No to "Exit anyway?" keeps the panel open, so close() returns false when stay is true; Yes
      // closes it without a saved file.
      QCOMPARE(p.panel.close(), !stay);
      QCOMPARE(script.Taken(), std::size_t{2});
      QVERIFY(!error.isEmpty());
      QCOMPARE(question, (QStringList{QStringLiteral("Your work could not be saved."),
                                      QStringLiteral("Exit anyway?")}));
      QCOMPARE(p.panel.isVisible(), stay);
    }
    // Frees the name again, so that later tests can have a folder there.
    QFile::remove(folder);
  }

  void TheSystemsLoadMessagesNameTheFile() {
    const QString folder = QDir(home_.path()).filePath(QStringLiteral("folder.pnv"));
    QVERIFY(QDir().mkpath(folder));
    const QString cut = QDir(home_.path()).filePath(QStringLiteral("cut.pnv"));
    // Holds the same four bytes a saved file begins with and nothing more, so the load gets past
    // them and runs out of data.
    QVERIFY(WriteFile(cut, QByteArray("1.41")));
    PanelFixture p;
    // Both messages end with the bare file name, without its folder.
    const struct {
      QString path;
      QString message;
    } cases[] = {
        {folder, QStringLiteral("Is a directory: folder.pnv")},
        {cut, QStringLiteral("Read beyond end of file: cut.pnv")},
    };
    for (const auto& c : cases)
      QCOMPARE(ErrorShownBy(p.dialogs.errBox, [&] { p.panel.LoadStatus(c.path); }), c.message);
    QDir(folder).removeRecursively();
    QFile::remove(cut);
  }

  void ADamagedFileIsRefusedKeptAsideAndTheCalculatorStartsEmpty() {
    const QString path = TCalPanel::DefaultStatusPath();
    // The array has 4 + 59700 = 59704 bytes, more than the 59623 of a fresh file, so it is refused
    // for its contents and not for being short.
    const QByteArray damaged = QByteArray("9.99") + QByteArray(59700, '\0');
    QVERIFY(WriteFile(path, damaged));
    // Removes a copy left from before, so the one compared at the end must come from this test.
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
    // Lets the exit below save without a question.
    panel.Settings().Warnings = false;
    panel.show();
    QVERIFY(panel.close());
    // Checked only after the exit, so the test does not settle whether the copy is made at the
    // load or at the save. What matters is that the damaged bytes outlive the new status file.
    QCOMPARE(Contents(path + QStringLiteral(".damaged")), damaged);
    QCOMPARE(Contents(path).size(), kFreshStatusBytes);
  }

  void TheFileMenuSavesAsksBeforeOverwritingAndLoads() {
    const QString path = QDir(home_.path()).filePath(QStringLiteral("mine.pnv"));
    // init() removes just the default status file. This one must be absent too, or the first save
    // would ask about overwriting.
    QFile::remove(path);
    PanelFixture p;
    p.Type(QStringLiteral("7*6"));
    p.Key(Qt::Key_Return);
    {
      // A single step: with no file at the path, the save must finish after the file dialog alone.
      ModalScript script({[&](QWidget* modal) { ChooseFile(modal, path); }});
      p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
      QCOMPARE(script.Taken(), std::size_t{1});
    }
    QCOMPARE(Contents(path).left(4), QByteArray("1.41"));
    // Saving over it asks; No offers the dialog again, Cancel there ends the command.
    QVERIFY(WriteFile(path, "keep me"));
    {
      QStringList question;
      // Three boxes in turn: the file dialog, the overwrite question answered with No, and the
      // file dialog again, which is cancelled.
      ModalScript script({
          [&](QWidget* modal) { ChooseFile(modal, path); },
          [&](QWidget*) {
            question << p.dialogs.alertBox.TextLine(0)->text()
                     << p.dialogs.alertBox.TextLine(1)->text();
            p.dialogs.alertBox.NoButton()->click();
          },
          [&](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); },
      });
      p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
      QCOMPARE(script.Taken(), std::size_t{3});
      QCOMPARE(question, (QStringList{QStringLiteral("This file already exists."),
                                      QStringLiteral("Do you wish to overwrite it?")}));
    }
    QCOMPARE(Contents(path), QByteArray("keep me"));
    {
      // With Yes the command ends after the question, so two steps are enough and the file is
      // replaced.
      ModalScript script({
          [&](QWidget* modal) { ChooseFile(modal, path); },
          [&](QWidget*) { p.dialogs.alertBox.YesButton()->click(); },
      });
      p.panel.MenuItem(QStringLiteral("mSave"))->trigger();
      QCOMPARE(script.Taken(), std::size_t{2});
    }
    QCOMPARE(Contents(path).left(4), QByteArray("1.41"));
    // Another result, then the saved file back.
    p.Line()->setText(QStringLiteral("1"));
    // Replaces the result 42 with 1, so that 42 below can only come from the loaded file.
    p.Key(Qt::Key_Return);
    {
      ModalScript script({[&](QWidget* modal) { ChooseFile(modal, path); }});
      p.panel.MenuItem(QStringLiteral("mLoad"))->trigger();
      QCOMPARE(script.Taken(), std::size_t{1});
    }
    QCOMPARE(p.panel.ResultText(), QStringLiteral("42"));
    QCOMPARE(p.Text(), QStringLiteral("7*6"));
  }

  void TheFirstFileDialogsOpenInTheStatusFolderWithNoName() {
    QTemporaryDir fresh;
    // Switches to a folder without any calculator data; the check below makes sure that the status
    // folder does not exist yet.
    QVERIFY(testing::UseDataFolder(fresh));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!QFileInfo::exists(folder));
    for (const char* item : {"mLoad", "mSave"}) {
      // A new calculator for each command, so that both dialogs are the first of their session and
      // no earlier choice can affect them.
      PanelFixture p;
      QString directory;
      // A marker that is not empty: the comparison with an empty name below fails if the callback
      // never ran.
      QString name = QStringLiteral("(none)");
      ModalScript script({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        directory = dialog->directory().absolutePath();
        name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
      }});
      p.panel.MenuItem(QString::fromLatin1(item))->trigger();
      QCOMPARE(directory, QDir(folder).absolutePath());
      QCOMPARE(name, QString());
    }
    // Goes back to the shared folder before the fresh one is deleted at the end of this function.
    QVERIFY(testing::UseDataFolder(home_));
  }

  void TheFileDialogsOfferBothSpellingsOfTheExtension() {
    PanelFixture p;
    QStringList filters;
    QString title;
    ModalScript script({[&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      filters = dialog->nameFilters();
      title = dialog->windowTitle();
      dialog->reject();
    }});
    p.panel.MenuItem(QStringLiteral("mLoad"))->trigger();
    QCOMPARE(title, QStringLiteral("Load Pentrovane Status"));
    // One filter entry carries both patterns, so the user need not switch filters to see either
    // spelling.
    QCOMPARE(filters, QStringList{QStringLiteral("Pentrovane Status Files (*.pnv *.PNV)")});
  }

  void ClearAllKeepsValuesOutOfReachButTheSeedAndAngleMode() {
    PanelFixture p;
    // Nothing in this test answers a question box, so warnings are off before the clearing.
    p.panel.Settings().Warnings = false;
    p.Click("xRadians");
    p.Type(QStringLiteral("5"));
    p.Click("xoSet");
    QVERIFY(testing::ChooseFromPopup(QStringLiteral("B")));
    p.panel.mClearClick();
    const CalcState& state = p.panel.Calc().State();
    // Clearing removes the user's B, while pi stays defined and the angle mode set by the click
    // above is kept.
    QVERIFY(!state.IsDefined(CodeOf('B')));
    QVERIFY(!state.IsDefined(tok::kT));
    QVERIFY(state.IsDefined(tok::kPi));
    QCOMPARE(state.angleMode, 1);
    QCOMPARE(p.panel.ResultText(), QString());
  }

  void ReseedingSetsTheGeneratorFromTheInputBox() {
    PanelFixture p(PanelLayout::Advanced);
    QAction* reseed = p.panel.MenuItem(QStringLiteral("mReseed"));
    QVERIFY(reseed->isVisible());
    QVERIFY(reseed->isEnabled());
    QString prompt;
    QString prefill;
    ModalScript script({[&](QWidget*) {
      prompt = p.dialogs.inBox.Prompt()->text();
      prefill = p.dialogs.inBox.Edit()->text();
      // Selects the prefilled "0" so that the typed digits replace it.
      p.dialogs.inBox.Edit()->selectAll();
      QTest::keyClicks(p.dialogs.inBox.Edit(), QStringLiteral("714026"));
      QTest::keyClick(p.dialogs.inBox.Edit(), Qt::Key_Return);
    }});
    reseed->trigger();
    QCOMPARE(prompt, QStringLiteral("Random seed:"));
    QCOMPARE(prefill, QStringLiteral("0"));
    // The number typed is not stored as it stands: 714026 leaves the generator in state 1.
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
