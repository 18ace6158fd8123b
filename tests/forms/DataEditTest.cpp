// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Exceptions.h"
#include "forms/data/DataCellText.h"
#include "forms/data/DataGrid.h"
#include "forms/data/DataGridModel.h"
#include "forms/data/Pv_dated.h"
#include "platform/HelpWindow.h"
#include "stats/DataFiles.h"
#include "../support/SameBits.h"
#include "support/LongLine.h"
#include "support/PanelFixture.h"
#include "support/PressWhenBusy.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace pentro {

using testing::ModalDriver;

namespace {}  // namespace

// Drives the data editor as a user does, by keys, mouse, buttons and menus, and compares the cells
// shown with the buffer behind them. Each test makes a Fixture, which opens the editor on an empty
// buffer in the wanted mode, and usually fills it with Fill or directly, followed by ResetGrid.
// Questions and error boxes are modal, so their answers are set up before the action that raises
// them; Asked and Error wrap this. Rows and columns of the grid count from 0, but points of the
// buffer count from 1, so row 4 shows point 5.
class DataEditTest : public QObject {
  Q_OBJECT

  // A main panel and the data editor on its session, shown and active.
  struct Fixture {
    // The order of these members matters: the editor is built on the session, dialogs, events and
    // panel of fx, and buffer refers into its session. The editor is destroyed before fx for the
    // same reason.
    testing::PanelFixture fx;
    TDataEdit editor{fx.session, fx.dialogs, fx.events, fx.panel};
    TDataBuffer& buffer = fx.session.Engines().Data();

    explicit Fixture(BufferMode mode = BufferMode::XY) {
      buffer.EmptyBuffer();
      buffer.SetBufferMode(mode);
      // The editor already exists at this point, so it has to be told of the mode before it is
      // shown.
      emit fx.events.bufferChanged();
      editor.ShowEditor();
      // The result is dropped because many tests work without an active window; those that depend
      // on it wait again and verify it.
      static_cast<void>(QTest::qWaitForWindowActive(&editor));
      editor.Grid()->setFocus();
    }

    // The widget with the keyboard: the cell edit while it is open, else the grid.
    QWidget* Focus() const {
      // The focus may be nowhere or in another window, such as a dialog. The keys then go to the
      // grid instead of to a null or foreign widget.
      QWidget* focus = QApplication::focusWidget();
      return focus != nullptr && focus->window() == &editor ? focus : editor.Grid();
    }
    void Type(const QString& text) {
      // Focus() is asked again for each character: the first key goes to the grid and opens the
      // cell edit, and the following ones must go to that edit. toLatin1 gives 0 for a character
      // outside Latin-1, so the text has to stay within it.
      for (QChar c : text)
        QTest::keyClick(Focus(), c.toLatin1());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QTest::keyClick(Focus(), key, modifiers);
    }
    // The shown text of a cell, without its padding.
    QString Cell(int row, int column) const {
      return editor.Model()->index(row, column).data().toString().trimmed();
    }
    void Current(int row, int column = 0) {
      editor.Grid()->setCurrentIndex(editor.Model()->index(row, column));
    }
    // Appends one point per value, with a bad Y. The buffer is changed behind the grid, so
    // ResetGrid must follow before cells are read or made current.
    void Fill(const std::vector<Real80>& xs) {
      for (Real80 x : xs)
        buffer.InsertPoint(buffer.Count() + 1, x, BadValue());
      editor.ResetGrid();
    }
    QPushButton* Button(const char* name) const { return editor.Button(name); }
    // The error box's message while action runs (none: empty).
    template <typename Action>
    QString Error(Action action) {
      return testing::ErrorShownBy(fx.dialogs.errBox, action);
    }
  };

  // The lines of the question that action asks, answered with the button.
  template <typename Action>
  static QString Asked(Fixture& f, AlertAnswer answer, Action action) {
    // The script must be in place before the action runs, since the action does not return until
    // its question is answered. The lines of the first question are joined with a bar after each,
    // so two lines read "a|b|".
    testing::ScriptedQuestions questions(f.fx.dialogs.alertBox, {answer});
    action();
    QString question;
    for (const QString& line : questions.Lines(0))
      question += line + QLatin1Char('|');
    return question;
  }

 private slots:
  // A long expression in a cell is a line like any other: the busy indicator shows once the start
  // delay has passed, and a press on it and Yes interrupt the reading, adding no point.
  void ALongExpressionInACellShowsTheBusyIndicator() {
    Fixture f(BufferMode::XOnly);
    const QString longLine = testing::DefineLongLine(f.fx);
    // One point makes row 1 the append row, where an interrupted reading would show up as a second
    // point.
    f.Fill({1});
    f.editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.editor));
    f.Current(1);
    TBusyBee& bee = f.fx.dialogs.busyBee;
    // Long: the indicator shows at the first poll, however fast the machine.
    bee.SetStartDelay(0);
    testing::PressWhenBusy press(bee);
    testing::ScriptedQuestions questions(f.fx.dialogs.alertBox, {AlertAnswer::Yes});
    f.Type(longLine);
    f.Key(Qt::Key_Return);
    QVERIFY(press.Pressed());
    // A single question means that the Yes ended the reading; had it gone on, a later press could
    // have asked again.
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(!bee.Busy());
    QCOMPARE(f.buffer.Count(), 1);
  }

  // Qt Test calls a slot named with _data before the test of the same name and runs that test once
  // for each row added here.
  void TypingIntoTheAppendRowAppendsAPoint_data() {
    QTest::addColumn<bool>("xy");
    QTest::addColumn<QString>("other");
    QTest::newRow("X-only") << false << QString();
    QTest::newRow("X-Y") << true << QStringLiteral("?");
  }
  void TypingIntoTheAppendRowAppendsAPoint() {
    QFETCH(bool, xy);
    QFETCH(QString, other);
    Fixture f(xy ? BufferMode::XY : BufferMode::XOnly);
    f.Fill({1, 2, 3, 4});
    // Four points fill rows 0 to 3, so row 4 is the append row and what is typed there becomes
    // point 5.
    f.Current(4);
    QVERIFY(f.editor.Model()->IsAppendRow(4));
    // An expression rather than a number, so that the cell must store its value 6 and show that
    // instead of the text typed.
    f.Type(QStringLiteral("2*3"));
    QVERIFY(f.editor.Editing());
    f.Key(Qt::Key_Return);
    QVERIFY(!f.editor.Editing());
    QCOMPARE(f.buffer.Count(), 5);
    QCOMPARE(f.buffer.X(5), Real80{6});
    QCOMPARE(f.Cell(4, 0), QStringLiteral("6"));
    if (xy) QCOMPARE(f.Cell(4, 1), other);
    // A new empty row follows; Down while editing its last point moves into it.
    QCOMPARE(f.editor.Model()->rowCount(), 6);
    QCOMPARE(f.editor.IndexPanel()->text(), QStringLiteral("#5 of 5"));
    f.Current(5);
    f.Type(QStringLiteral("7"));
    // Down stores the 7 as point 6 and then moves on. Row 6 exists only because the append row has
    // shifted down by one, so the point must be added before the move.
    f.Key(Qt::Key_Down);
    QCOMPARE(f.buffer.Count(), 6);
    QCOMPARE(f.editor.Grid()->currentIndex().row(), 6);
    // An empty append row closes without a point.
    f.Key(Qt::Key_F2);
    QVERIFY(f.editor.Editing());
    f.Key(Qt::Key_Return);
    QCOMPARE(f.buffer.Count(), 6);
  }

  void AWrongInputKeepsItsTextAndTheCell() {
    Fixture f(BufferMode::XOnly);
    f.Fill({1, 2});
    f.Current(1);
    f.Type(QStringLiteral("2*"));
    // The error box closes before the edit is looked at: the edit must still be open, hold the
    // same text and remember that its input is wrong.
    QCOMPARE(f.Error([&] { f.Key(Qt::Key_Return); }), QStringLiteral("Incomplete expression"));
    QVERIFY(f.editor.Editing());
    QVERIFY(f.editor.ErrorPending());
    QCOMPARE(f.editor.CellEdit()->text(), QStringLiteral("2*"));
    // Leaving by a key, a press on another cell, a button, scrolling or closing is refused.
    const QString cantLeave = QStringLiteral("Can't leave: wrong input");
    QCOMPARE(f.Error([&] { f.Key(Qt::Key_Up); }), cantLeave);
    QCOMPARE(f.editor.Grid()->currentIndex().row(), 1);
    // visualRect gives the place of the cell in viewport coordinates, which is why the press below
    // is sent to the viewport and not to the grid.
    const QPoint other = f.editor.Grid()->visualRect(f.editor.Model()->index(0, 0)).center();
    QCOMPARE(
        f.Error([&] { QTest::mouseClick(f.editor.Grid()->viewport(), Qt::LeftButton, {}, other); }),
        cantLeave);
    QCOMPARE(f.editor.Grid()->currentIndex().row(), 1);
    QCOMPARE(f.Error([&] { f.Button("xbInsert")->click(); }), cantLeave);
    QCOMPARE(f.buffer.Count(), 2);
    QCOMPARE(f.Error([&] { f.editor.close(); }), cantLeave);
    QVERIFY(f.editor.isVisible());
    QCOMPARE(f.editor.CellEdit()->text(), QStringLiteral("2*"));
    // Corrected, the text is stored.
    f.Type(QStringLiteral("5"));
    f.Key(Qt::Key_Return);
    QVERIFY(!f.editor.Editing());
    QCOMPARE(f.buffer.X(2), Real80{10});

    // Esc abandons a wrong edit and shows the stored value again.
    f.Type(QStringLiteral("1/"));
    // The message is not compared here, but the call still has to go through Error, which deals
    // with the modal box.
    f.Error([&] { f.Key(Qt::Key_Return); });
    f.Key(Qt::Key_Escape);
    QVERIFY(!f.editor.Editing());
    QVERIFY(!f.editor.ErrorPending());
    QCOMPARE(f.Cell(1, 0), QStringLiteral("10"));
  }

  void AScrollIsRefusedWhileTheInputIsWrong() {
    Fixture f(BufferMode::XOnly);
    // Enough points to give the scroll bar a range; with a few rows setValue(50) would have
    // nothing to move.
    f.buffer.SetPointCount(100);
    f.editor.ResetGrid();
    f.Type(QStringLiteral("sin("));
    f.Error([&] { f.Key(Qt::Key_Return); });
    QScrollBar* bar = f.editor.Grid()->verticalScrollBar();
    QCOMPARE(f.Error([&] { bar->setValue(50); }), QStringLiteral("Can't leave: wrong input"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(f.editor.CellEdit()->text(), QStringLiteral("sin("));
    // Without an edit a scroll brings the current cell into the rows shown.
    f.Key(Qt::Key_Escape);
    // The same move that was refused above. Now it goes through, and the current row, which was 0,
    // must end up between the first and last rows shown.
    bar->setValue(50);
    const int row = f.editor.Grid()->currentIndex().row();
    QVERIFY(row >= f.editor.Grid()->TopVisibleRow() && row <= f.editor.Grid()->BottomVisibleRow());
  }

  void AnUnchangedCellKeepsEveryBitAndAQuestionMarkIsBad() {
    Fixture f(BufferMode::XOnly);
    // A third has no finite decimal form. The edit shows nine digits of it, and reading those back
    // would store a slightly different number, so an unchanged text must not be stored at all.
    // Comparing the bits reveals even the smallest loss.
    const Real80 third = 1.0L / 3;
    f.Fill({third, 2});
    f.Current(0);
    f.Key(Qt::Key_F2);
    QCOMPARE(f.editor.CellEdit()->text(), QStringLiteral("0.333333333"));
    f.Key(Qt::Key_Return);
    QVERIFY(test::SameBits(f.buffer.X(1), third));
    f.Current(1);
    f.Type(QStringLiteral("?"));
    f.Key(Qt::Key_Return);
    // A question mark stores a value that is not finite, and the same mark is how such a value is
    // shown.
    QVERIFY(IsNotFinite(f.buffer.X(2)));
    QCOMPARE(f.Cell(1, 0), QStringLiteral("?"));
  }

  void CellTextsFollowTheFormat_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The first number is the FormatKind: 0 default, 1 fixed, 2 exponential. In the default format
    // trailing zeros go, a million is still written out as 1000000, and 2.5 million already takes
    // an exponent.
    QTest::newRow("default whole") << 0 << 6.0 << QStringLiteral("6");
    QTest::newRow("default fraction") << 0 << 0.25 << QStringLiteral("0.25");
    QTest::newRow("default large") << 0 << 2.5e6 << QStringLiteral("2.5E+06");
    QTest::newRow("default tiny") << 0 << 2.5e-7 << QStringLiteral("2.5E-07");
    QTest::newRow("default million") << 0 << 1e6 << QStringLiteral("1000000");
    QTest::newRow("fixed") << 1 << 0.25 << QStringLiteral("0.250000000");
    QTest::newRow("exponential") << 2 << 0.25 << QStringLiteral("2.50000E-01");
  }
  void CellTextsFollowTheFormat() {
    QFETCH(int, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    Fixture f(BufferMode::XOnly);
    f.Fill({static_cast<Real80>(value)});
    f.editor.SetFormat(static_cast<FormatKind>(format));
    QCOMPARE(f.Cell(0, 0), text);
    QCOMPARE(f.fx.session.Settings().EditorFormat, static_cast<FormatKind>(format));
    // Whatever the format, the text without its padding must stay within 16 characters.
    QVERIFY(f.Cell(0, 0).size() <= 16);
  }

  void TheValuePopupShowsTheFullValue() {
    Fixture f;
    f.buffer.InsertPoint(1, 1, 1.0L / 3);
    f.buffer.InsertPoint(2, BadValue(), 2);
    f.editor.ResetGrid();
    // Column 1 is Y, hence the "y" in the popup's text; "#1" is the point's number, one more than
    // its row. The popup gives more digits than the cell edit does.
    f.Current(0, 1);
    f.Key(Qt::Key_Space);
    QMenu* menu = testing::OpenPopup();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("y#1 :  0.3333333333333333"));
    menu->close();
    // A bad value has no popup.
    f.Current(1, 0);
    f.Key(Qt::Key_Space);
    QVERIFY(testing::OpenPopup() == nullptr);
  }

  // The buffer holds three points at the start, so 3 is the count left by a refused size. 3201 is
  // one more than the 3200 points that fit in X-Y mode.
  void SizeSetsTheNumberOfPoints_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error");
    QTest::newRow("grow") << QStringLiteral("5") << 5 << QString();
    QTest::newRow("empty") << QStringLiteral("0") << 0 << QString();
    QTest::newRow("negative") << QStringLiteral("-1") << 3
                              << QStringLiteral("Illegal value on input");
    QTest::newRow("too many") << QStringLiteral("3201") << 3
                              << QStringLiteral("Data buffer too small");
  }
  void SizeSetsTheNumberOfPoints() {
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, error);
    Fixture f;
    f.Fill({1, 2, 3});
    TInBox& box = f.fx.dialogs.inBox;
    ModalDriver driver({{"type the size and confirm", [&](QWidget*) {
                           box.Edit()->setText(typed);
                           // setText clears the modified flag of a line edit, so it is set again
                           // to make the text look typed by the user.
                           box.Edit()->setModified(true);
                           QTest::keyClick(box.Edit(), Qt::Key_Return);
                         }}});
    QString shown;
    TErrBox& errBox = f.fx.dialogs.errBox;
    // The error box comes up for the refused sizes only. If it does not appear, shown stays empty
    // and matches the empty error of the good rows.
    driver.AnswerEvery(errBox, {"read and close the error box", [&](QWidget*) {
                                  shown = errBox.Text();
                                  QTest::keyClick(&errBox, Qt::Key_Space);
                                }});
    f.Button("xbSize")->click();
    QVERIFY(driver.Finished());
    QCOMPARE(shown, error);
    QCOMPARE(f.buffer.Count(), count);
    // One row more than points, for appending. After a refused size there are still 3 points and 4
    // rows.
    QCOMPARE(f.editor.Model()->rowCount(), count + 1);
    if (count == 5) QCOMPARE(f.Cell(4, 1), QStringLiteral("?"));
  }

  void DeleteThenUndoOnAnotherRow() {
    Fixture f(BufferMode::XOnly);
    f.Fill({1, 2, 3});
    f.Current(0);
    QVERIFY(!f.Button("xbUndo")->isEnabled());
    // Removes the 1 and leaves 2, 3. The deleted point is what Undo puts back further down.
    f.Key(Qt::Key_Delete);
    QCOMPARE(f.buffer.Count(), 2);
    QVERIFY(f.Button("xbUndo")->isEnabled());
    f.Current(2);
    // No point at the append row: Delete is disabled there.
    QVERIFY(!f.Button("xbDelete")->isEnabled());
    // Undo inserts at the current row, not where the point came from: with row 2 current the
    // buffer becomes 2, 3, 1, so point 3 is the 1.
    f.Button("xbUndo")->click();
    QCOMPARE(f.buffer.Count(), 3);
    QCOMPARE(f.buffer.X(3), Real80{1});
    QVERIFY(!f.Button("xbUndo")->isEnabled());
    // Insert opens a bad point at the current row.
    f.Current(1);
    // The new point goes in before the current one: 2, 3, 1 becomes 2, ?, 3, 1, which moves the 3
    // to place 3.
    f.Key(Qt::Key_Insert);
    QCOMPARE(f.buffer.Count(), 4);
    QCOMPARE(f.Cell(1, 0), QStringLiteral("?"));
    QCOMPARE(f.buffer.X(3), Real80{3});
  }

  // 5000 points fit in X-only mode but not in X-Y mode, where 3200 is the limit, so keeping them
  // drops 1800. Cancel leaves both mode and points alone, No switches and keeps the first 3200,
  // Yes switches and empties the buffer.
  void TheModeSwitchSaysHowManyPointsKeepingDrops_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::newRow("cancel") << static_cast<int>(AlertAnswer::Cancel) << 0 << 5000;
    QTest::newRow("keep") << static_cast<int>(AlertAnswer::No) << 1 << 3200;
    QTest::newRow("clear") << static_cast<int>(AlertAnswer::Yes) << 1 << 0;
  }
  void TheModeSwitchSaysHowManyPointsKeepingDrops() {
    QFETCH(int, answer);
    QFETCH(int, mode);
    QFETCH(int, count);
    Fixture f(BufferMode::XOnly);
    f.buffer.SetPointCount(5000);
    f.editor.ResetGrid();
    const int narrow = f.editor.width();
    const QString question =
        Asked(f, static_cast<AlertAnswer>(answer), [&] { f.Button("xbMode")->click(); });
    QCOMPARE(question, QStringLiteral("Do you wish to clear the data buffer|when switching to the "
                                      "XY mode?|No keeps the first 3200 points and drops 1800.|"));
    QCOMPARE(static_cast<int>(f.buffer.Mode()), mode);
    QCOMPARE(f.buffer.Count(), count);
    // The mode's number is 0 for X-only and 1 for X-Y, so one more gives the columns.
    QCOMPARE(f.editor.Model()->columnCount(), mode + 1);
    const int column = f.editor.Grid()->horizontalHeader()->sectionSize(0);
    // Switching to X-Y widens the editor by one column and one pixel; after Cancel the width must
    // be the same as before.
    QCOMPARE(f.editor.width(), narrow + (mode == 1 ? column + 1 : 0));
    if (mode == 1 && count > 0) QCOMPARE(f.Cell(0, 1), QStringLiteral("?"));
  }

  void BackToXOnlyAsksWithoutADropLine() {
    Fixture f;
    f.Fill({1, 2});
    // Two points fit in either mode, so the question has no line about dropped points. No keeps
    // both, without their Y.
    const QString question = Asked(f, AlertAnswer::No, [&] { f.Button("xbMode")->click(); });
    QCOMPARE(question, QStringLiteral("Do you wish to clear the data buffer|when switching to the "
                                      "X mode?|"));
    QCOMPARE(f.buffer.Count(), 2);
    QVERIFY(!f.buffer.IsXY());
  }

  void ClearAsksOnlyWithWarnings_data() {
    QTest::addColumn<bool>("warnings");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("count");
    QTest::newRow("asked, no") << true << static_cast<int>(AlertAnswer::No) << 2;
    QTest::newRow("asked, yes") << true << static_cast<int>(AlertAnswer::Yes) << 0;
    // The answer -1 marks the row without a question. It is not an AlertAnswer and must not be
    // cast to one.
    QTest::newRow("not asked") << false << -1 << 0;
  }
  void ClearAsksOnlyWithWarnings() {
    QFETCH(bool, warnings);
    QFETCH(int, answer);
    QFETCH(int, count);
    Fixture f;
    f.Fill({1, 2});
    f.fx.session.Settings().Warnings = warnings;
    // Without warnings the button is clicked with no scripted answer, and the comma expression
    // then yields an empty text. The cast in the other branch is reached only with a real answer.
    const QString question = answer < 0 ? (f.Button("xbClear")->click(), QString())
                                        : Asked(f, static_cast<AlertAnswer>(answer),
                                                [&] { f.Button("xbClear")->click(); });
    if (warnings)
      QCOMPARE(question, QStringLiteral("All data in the buffer will be lost.|Proceed?|"));
    QCOMPARE(f.buffer.Count(), count);
    QCOMPARE(f.Button("xbClear")->isEnabled(), count > 0);
  }

  void SortAndSwapWorkOnBothColumns() {
    Fixture f;
    f.buffer.InsertPoint(1, 3, 10);
    f.buffer.InsertPoint(2, BadValue(), 30);
    f.buffer.InsertPoint(3, 1, 20);
    f.editor.ResetGrid();
    // Sorted by X the points are (1, 20), (3, 10) and (?, 30): a bad X goes last and each Y moves
    // with its X. The cells of a column are joined without a separator, hence "13?" and "201030".
    f.Button("xbSort")->click();
    QVERIFY(testing::ChooseFromPopup(QStringLiteral("By X")));
    QCOMPARE(f.Cell(0, 0) + f.Cell(1, 0) + f.Cell(2, 0), QStringLiteral("13?"));
    QCOMPARE(f.Cell(0, 1) + f.Cell(1, 1) + f.Cell(2, 1), QStringLiteral("201030"));
    f.Button("xbSwap")->click();
    QCOMPARE(f.Cell(0, 0) + f.Cell(1, 0) + f.Cell(2, 0), QStringLiteral("201030"));
    // After the swap the last point is (30, ?). Purge drops it for its bad Y, although its X is
    // good.
    f.Button("xbPurge")->click();
    QCOMPARE(f.buffer.Count(), 2);
  }

  void FilesLoadAndSave() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("points.xy"));
    {
      // The inner block closes the file at its end, so its contents are on disk before the editor
      // reads it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(" 1.5 abc\n 2 3\n");
    }
    Fixture f;
    // The chooser takes the place of the file dialog and returns the same path for loading and
    // saving, so the save further down meets an existing file.
    f.editor.SetFileChooser([&](bool) { return path; });
    // Action 0 of the file menu loads and action 1 saves. The "abc" cannot be read as a number, so
    // the load reports bad points but keeps the line as (1.5, ?), and both lines count.
    QCOMPARE(f.Error([&] { f.editor.FileMenu()->actions().at(0)->trigger(); }),
             QStringLiteral("Bad points in buffer"));
    QCOMPARE(f.buffer.Count(), 2);
    QCOMPARE(f.Cell(0, 0) + QLatin1Char(' ') + f.Cell(0, 1), QStringLiteral("1.5 ?"));
    QCOMPARE(f.editor.FileFolder(), folder.path());

    // Loading again asks whether to clear first; No appends.
    const QString question = Asked(f, AlertAnswer::No, [&] {
      // This load raises two modal windows, first the question and then the same error as before.
      // Error is therefore nested inside Asked, so that both are answered.
      f.Error([&] { f.editor.FileMenu()->actions().at(0)->trigger(); });
    });
    QCOMPARE(question, QStringLiteral("Clear the buffer before loading new data?|"));
    QCOMPARE(f.buffer.Count(), 4);

    // Saving over the file asks; Yes writes every value exactly.
    f.buffer.PutPoint(1, 1.0L / 3, 1);
    const QString overwrite =
        Asked(f, AlertAnswer::Yes, [&] { f.editor.FileMenu()->actions().at(1)->trigger(); });
    QCOMPARE(overwrite, QStringLiteral("This file already exists.|Do you wish to overwrite it?|"));
    TDataBuffer back;
    back.AllocateBuffer(BufferMode::XY, TDataBuffer::kDefaultPerSeries);
    // The saved points still include bad ones, which the reading may report by throwing once they
    // are stored. The exception is swallowed and the count checked instead.
    try {
      ReadDataFile(back, QFile::encodeName(path).toStdString());
    } catch (const pentro::Error&) {
    }
    QCOMPARE(back.Count(), 4);
    QVERIFY(test::SameBits(back.X(1), 1.0L / 3));

    // A file that cannot be written is error 57.
    const QString blocked = folder.filePath(QStringLiteral("missing/points.xy"));
    f.editor.SetFileChooser([&](bool) { return blocked; });
    QCOMPARE(f.Error([&] { f.editor.FileMenu()->actions().at(1)->trigger(); }),
             QStringLiteral("Write error, file not saved"));
  }

  void LoadingMoreThanFitsKeepsWhatFits() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("many.xy"));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // 800 lines more than the 3200 points that fit, so the load must stop with an error and
      // still keep what it has read.
      for (int i = 1; i <= 4000; ++i)
        file.write(QByteArray::number(i) + " 1\n");
    }
    Fixture f;
    f.editor.SetFileChooser([&](bool) { return path; });
    QCOMPARE(f.Error([&] { f.editor.FileMenu()->actions().at(0)->trigger(); }),
             QStringLiteral("Data buffer full"));
    QCOMPARE(f.buffer.Count(), 3200);
    // A full buffer has no row for appending, and nothing to insert.
    QCOMPARE(f.editor.Model()->rowCount(), 3200);
    QVERIFY(!f.Button("xbInsert")->isEnabled());
    QCOMPARE(f.editor.IndexPanel()->text(), QStringLiteral("#1 of 3200"));
  }

  void EvalFillsThePointsFromTheLine() {
    Fixture f(BufferMode::XOnly);
    f.buffer.SetPointCount(5);
    f.editor.ResetGrid();
    f.fx.Line()->setText(QStringLiteral("t*t"));
    // t is the point's number, so five points get 1, 4, 9, 16 and 25. The first and last cells
    // joined read "125".
    f.editor.EvalFill(FillKind::BadX);
    QCOMPARE(f.Cell(0, 0) + f.Cell(4, 0), QStringLiteral("125"));
    // The Y items are there only in X-Y mode.
    QVERIFY(!f.editor.EvalMenu()->actions().at(2)->isVisible());
    // At t = 2 this divides by zero, so point 2 turns bad although it held 4; point 1 becomes
    // 1/(1-2) = -1. The fill carries on past the failure and reports it at the end.
    f.fx.Line()->setText(QStringLiteral("1/(t-2)"));
    // Both the click and the choice run inside Error, because the fill starts from the popup and
    // its error box appears before the choice returns.
    QCOMPARE(f.Error([&] {
      f.Button("xbEval")->click();
      testing::ChooseFromPopup(QStringLiteral("All X"));
    }),
             QStringLiteral("Some points not computed"));
    QCOMPARE(f.Cell(1, 0), QStringLiteral("?"));
    QCOMPARE(f.Cell(0, 0), QStringLiteral("-1"));
  }

  void AnInterruptedEvalKeepsThePointsItComputed() {
    Fixture f(BufferMode::XOnly);
    f.Fill({1, 2, 3});
    // The results would be 101, 102 and 103, far from the stored 1, 2 and 3, so the buffer shows
    // exactly how far the fill came.
    f.fx.Line()->setText(QStringLiteral("t+100"));
    TBusyBee& bee = f.fx.dialogs.busyBee;
    bee.SetPollInterval(0);
    testing::PressWhenBusy press(bee);
    testing::ScriptedQuestions questions(f.fx.dialogs.alertBox, {AlertAnswer::Yes});
    // Nothing but the question shows: an interruption ends the fill quietly.
    ModalDriver noWindow({});
    f.Button("xbEval")->click();
    QVERIFY(testing::ChooseFromPopup(QStringLiteral("All X")));
    QVERIFY(press.Pressed());
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(!bee.Busy());
    // The poll after the first point ended the fill: that point is new, the others as they were.
    QCOMPARE(f.buffer.X(1), Real80{101});
    QCOMPARE(f.buffer.X(2), Real80{2});
    QCOMPARE(f.buffer.X(3), Real80{3});
    QCOMPARE(f.Cell(0, 0) + QLatin1Char(' ') + f.Cell(1, 0), QStringLiteral("101 2"));
    // Point 1 has changed, so sums from the old values must not count as valid, even though the
    // fill did not finish.
    QVERIFY(!f.buffer.SumsValid());
    QVERIFY(f.editor.isEnabled());
  }

  void TheEditorFollowsTheSession() {
    Fixture f(BufferMode::XOnly);
    f.Fill({1, 2, 3});
    // The reset goes to the session and not to the editor, which has to notice it by itself. An
    // empty buffer leaves just the append row, shown as "#1 of 0".
    f.fx.session.Reset(f.fx.panel);
    QCOMPARE(f.editor.Model()->rowCount(), 1);
    QCOMPARE(f.editor.IndexPanel()->text(), QStringLiteral("#1 of 0"));
    // A load in the other mode reshapes the grid.
    f.buffer.SetBufferMode(BufferMode::XY);
    f.buffer.SetPointCount(2);
    emit f.fx.events.bufferChanged();
    QCOMPARE(f.editor.Model()->columnCount(), 2);
    QCOMPARE(f.editor.Model()->rowCount(), 3);
    // A long computation disables the editor until it ends.
    f.fx.dialogs.busyBee.BusyStart();
    QVERIFY(!f.editor.isEnabled());
    f.fx.dialogs.busyBee.BusyStop();
    QVERIFY(f.editor.isEnabled());
    // Without the menu bar the editor has no title bar.
    emit f.fx.events.menuBarChanged(false);
    QVERIFY(f.editor.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Changing the window flags of a visible widget hides it in Qt, so the editor has to show
    // itself again after the change.
    QVERIFY(f.editor.isVisible());
    emit f.fx.events.menuBarChanged(true);
    QVERIFY(!f.editor.windowFlags().testFlag(Qt::FramelessWindowHint));
  }

  void TheButtonsAnswerTheirAltKeysAndTheCellsTheGlyphKeys() {
    Fixture f(BufferMode::XOnly);
    QVERIFY(QTest::qWaitForWindowActive(&f.editor));
    f.Fill({1, 2});
    f.Current(0);
    // A button's key clicks it a moment later, as the button shows itself pressed.
    QTest::keyClick(f.Focus(), Qt::Key_D, Qt::AltModifier);
    // The click comes later, from the event loop, so the macro keeps processing events until the
    // count is right or the time is up. An immediate comparison would still see 2 points.
    QTRY_COMPARE(f.buffer.Count(), 1);
    QTest::keyClick(f.Focus(), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(f.buffer.Count(), 2);
    QTest::keyClick(f.Focus(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(testing::OpenPopup() != nullptr);
    QVERIFY(testing::ChooseFromPopup(QStringLiteral("Exponential")));
    QCOMPARE(f.Cell(0, 0), QStringLiteral("1.00000E+00"));
    // Ctrl+P types pi, a character the edit keeps; $ is dropped.
    f.Current(2);
    f.Type(QStringLiteral("2"));
    QTest::keyClick(f.Focus(), Qt::Key_P, Qt::ControlModifier);
    f.Type(QStringLiteral("$"));
    // The "~" is the character that stands for pi in the edit. A number in front of it multiplies,
    // so "2~" is stored as twice pi.
    QCOMPARE(f.editor.CellEdit()->text(), QStringLiteral("2~"));
    f.Key(Qt::Key_Return);
    // Compared as doubles, where QCOMPARE allows a small relative difference, since the expected
    // value is a double and the stored one is a Real80.
    QCOMPARE(static_cast<double>(f.buffer.X(3)), 2 * 3.14159265358979323846);
  }

  void F1OpensTheTopic() {
    // Created before the editor, so that it is there when F1 is pressed and is destroyed after the
    // editor.
    HelpWindow help;
    Fixture f;
    f.Key(Qt::Key_F1);
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Data_Editor"));
    QVERIFY(help.HasTopic(QStringLiteral("Data_Editor")));
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::DataEditTest)
#include "DataEditTest.moc"
