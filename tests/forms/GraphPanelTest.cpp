// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Real80.h"
#include "forms/D_Alert.h"
#include "forms/Pv_VarBook.h"
#include "forms/data/DataButtons.h"
#include "forms/graph/GraphView.h"
#include "forms/graph/Pv_Graph.h"
#include "forms/graph/Pv_gropt.h"
#include "forms/graph/Pv_inbx4.h"
#include "forms/graph/pv_exsel.h"
#include "forms/numeric/Pv_InBx3.h"
#include "graph/GraphColours.h"
#include "numlib/NumberText.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "support/FieldView.h"
#include "support/LongLine.h"
#include "support/PanelFixture.h"
#include "support/PressWhenBusy.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ChooseFromPopup;
using testing::ErrorShownBy;
using testing::ModalDriver;
using testing::ModalStep;
using testing::PanelFixture;
using testing::PressWhenBusy;
using testing::ScriptedFiles;
using testing::ScriptedQuestions;

namespace {

// Drives the graph panel as a user would, through the main panel's buttons, popups and modal
// dialogs, and checks the recorded canvas operations, the rendered image and the session's
// settings. A click that opens a dialog returns only when the dialog has closed, so the
// ModalDriver with its steps must be created before the click, and Finished tells afterwards
// whether all steps ran. Tests with data fill the buffer directly and must then emit bufferChanged
// or dataEdited, which lets the buttons follow. The fixture is rebuilt for each test, while the
// fonts stay loaded for the whole run.
constexpr int kX = 164;
// kX and kY are the indices under which CalcState::Value holds the coordinates stored from the
// popup of the graph.
constexpr int kY = 165;

// Fills the range dialog and confirms it.
ModalStep Range(const QStringList& values, bool logX = false, bool logY = false) {
  // The step runs after this function has returned, so the lambda holds its own copies of the
  // values and flags.
  return {"fill the range box with " + values.join(QLatin1Char(' ')).toStdString(),
          [values, logX, logY](QWidget* modal) {
            auto* box = qobject_cast<TInBox4*>(modal);
            QVERIFY(box != nullptr);
            // A list shorter than four leaves the remaining fields as the dialog filled them.
            for (int i = 0; i < 4 && i < values.size(); ++i) {
              // Selecting first makes the typed text replace the old one. An empty value types
              // nothing, so that field keeps what it had.
              box->Field(i)->selectAll();
              QTest::keyClicks(box->Field(i), values[i]);
            }
            box->LogXBox()->setChecked(logX);
            box->LogYBox()->setChecked(logY);
            box->OkButton()->click();
          }};
}

// The recorded calls without the lifting of the clip at their end.
std::vector<CanvasOp> Drawing(const RecordingCanvas& canvas) {
  std::vector<CanvasOp> ops = canvas.Ops();
  // The number of clip resets at the end says nothing about the picture, so they are dropped and
  // two equal drawings compare equal.
  while (!ops.empty() && ops.back().kind == CanvasOp::Kind::ClearClip)
    ops.pop_back();
  return ops;
}

// The number of lines drawn in a colour.
int LinesIn(const RecordingCanvas& canvas, int colour) {
  // Only Line operations count, not frames or texts in the same colour. A curve is made of many
  // lines, so the tests ask for more than a few or for exactly none.
  int n = 0;
  for (const CanvasOp& op : canvas.Ops())
    if (op.kind == CanvasOp::Kind::Line && op.colour == GraphColourRgb(colour, false)) ++n;
  return n;
}

// Where the busy indicator's centre stands each time it shows, in screen coordinates.
class WhereBusyShows : public QObject {
 public:
  // The filter is installed on the indicator itself, which must therefore outlive this object; the
  // destructor takes the filter off again.
  explicit WhereBusyShows(TBusyBee& bee) : bee_(bee) { bee_.installEventFilter(this); }
  ~WhereBusyShows() override { bee_.removeEventFilter(this); }
  WhereBusyShows(const WhereBusyShows&) = delete;
  WhereBusyShows& operator=(const WhereBusyShows&) = delete;

  const QList<QPoint>& Centres() const { return centres_; }

  bool eventFilter(QObject*, QEvent* event) override {
    // The position is read while the Show event is on its way, so the indicator has to be in place
    // before it is shown. One that is moved later is recorded at its old place.
    if (event->type() == QEvent::Show) centres_ << bee_.frameGeometry().center();
    // Returning false lets the event go on to the indicator, which would otherwise not see it.
    return false;
  }

 private:
  TBusyBee& bee_;
  QList<QPoint> centres_;
};

}  // namespace

// Many checks rest on the order of the curve colours: the first function of a picture is drawn in
// 4, the next in 5 and a third would be in 6. Data points use 5, so a regression line over them is
// drawn in 6.
class GraphPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  // Every test starts with a new session and new panels, so neither settings nor pictures carry
  // over from the test before.
  void init() {
    p_ = std::make_unique<PanelFixture>(PanelLayout::Advanced);
    graph_ = std::make_unique<TGraphPanel>(p_->session, p_->dialogs, p_->events, p_->panel);
    graph_->Install();
    buttons_ = std::make_unique<TDataButtons>(p_->session, p_->dialogs, p_->events, p_->panel);
    p_->dialogs.busyBee.SetPollInterval(0);
  }
  // The reverse of the order in init: the buttons and the graph panel were built on the session,
  // dialogs and panel of the fixture, so the fixture must go last.
  void cleanup() {
    buttons_.reset();
    graph_.reset();
    p_.reset();
  }

  // The first press asks for the range and draws the sine. The button then reads Add, and the
  // second press draws the cosine into the same range. Undo has to bring back the first picture
  // exactly, both as recorded operations and as pixels.
  void GraphAsksForTheRangeAddDoesNotAndUndoRestoresTheOneCurvePicture() {
    QCOMPARE(Button(9)->text(), QStringLiteral("Graph"));
    QVERIFY(!Button(11)->isEnabled());
    QVERIFY(!Button(12)->isEnabled());
    DrawSine();
    QVERIFY(graph_->isVisible());
    QVERIFY(Settings().GraphShown);
    QVERIFY(Settings().GraphPresent);
    QCOMPARE(Button(9)->text(), QStringLiteral("Add"));
    QCOMPARE(Button(11)->text(), QStringLiteral("Hide"));
    QVERIFY(!Button(12)->isEnabled());
    // The canvas covers the first two groups of the operation row.
    QVERIFY(!Button(1)->isEnabled());
    QVERIFY(!Button(7)->isEnabled());
    QVERIFY(LinesIn(graph_->Recorder(), 4) > 10);
    // Copies, because the recorder and the canvas change with the next curve.
    const std::vector<CanvasOp> oneCurve = Drawing(graph_->Recorder());
    const QImage oneImage = graph_->Canvas().Image();

    p_->Line()->setText(QStringLiteral("cos t"));
    {
      // Add asks nothing: any window fails the test.
      ModalDriver none({});
      p_->Click("xPlot");
    }
    QVERIFY(LinesIn(graph_->Recorder(), 5) > 10);
    QVERIFY(Button(12)->isEnabled());

    p_->Click("xUndo");
    QCOMPARE(Drawing(graph_->Recorder()), oneCurve);
    QCOMPARE(graph_->Canvas().Image(), oneImage);
    QVERIFY(!Button(12)->isEnabled());
    // The next curve takes the colour of the one undone.
    p_->Click("xPlot");
    QVERIFY(LinesIn(graph_->Recorder(), 5) > 10);
    QCOMPARE(LinesIn(graph_->Recorder(), 6), 0);
  }

  // Hiding must lose nothing: the same picture and the same Undo come back with Show. Only
  // pressing Graph while the canvas is hidden throws the old picture away and asks for a range
  // again.
  void HideAndShowKeepThePictureAndGraphWhileHiddenStartsANewOne() {
    DrawSine();
    p_->Line()->setText(QStringLiteral("cos t"));
    p_->Click("xPlot");
    const QImage picture = graph_->Canvas().Image();
    p_->Click("xShow");
    QVERIFY(!graph_->isVisible());
    QCOMPARE(Button(11)->text(), QStringLiteral("Show"));
    QVERIFY(Button(11)->isEnabled());
    QVERIFY(!Button(12)->isEnabled());
    p_->Click("xShow");
    QVERIFY(graph_->isVisible());
    QCOMPARE(graph_->Canvas().Image(), picture);
    QVERIFY(Button(12)->isEnabled());
    // Enter on the line hides a shown canvas instead of computing.
    p_->Line()->setText(QStringLiteral("2+3"));
    // The first Return only hides the canvas, so no result appears; the second one finds it hidden
    // and computes 2+3.
    p_->Key(Qt::Key_Return);
    QVERIFY(!graph_->isVisible());
    QVERIFY(!Settings().GraphShown);
    QCOMPARE(p_->panel.ResultText(), QString());
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("5"));
    p_->Click("xShow");

    // Shown again by the click before, the canvas is hidden once more here, so that the next press
    // means a new graph and not Add.
    p_->Click("xShow");
    ModalDriver range({Range({"-1", "1", "-1", "1"})});
    p_->Click("xPlot");
    QVERIFY(range.Finished());
    QVERIFY(graph_->isVisible());
    QVERIFY(!Button(12)->isEnabled());
    // The cosine was in colour 5, so no line in that colour may be left in the new picture.
    QCOMPARE(LinesIn(graph_->Recorder(), 5), 0);
  }

  void ACompileErrorEndsGraphBeforeTheRangeDialog() {
    p_->Line()->setText(QStringLiteral("sin("));
    // The range box would be another window than the error box.
    const QString shown = ErrorShownBy(p_->dialogs.errBox, [&] { p_->Click("xPlot"); });
    QVERIFY(!shown.isEmpty());
    // This text stands for a window other than the error box, which here would mean that the range
    // was asked before the expression was compiled.
    QVERIFY(shown != QStringLiteral("(another window)"));
    QVERIFY(!Settings().GraphPresent);
    QVERIFY(!graph_->isVisible());
  }

  // Each row breaks one rule: a logarithmic axis cannot start at 0, the limits of an axis may not
  // be equal, a field may not be blank, and the lower limit must lie below the upper one, unlike 3
  // and 1.
  void TheRangeDialogRefusesBadLimitsAndStaysOpen_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("logX");
    QTest::addColumn<QString>("message");
    QTest::newRow("log x from 0") << QStringList{"0", "1", "-1", "1"} << true
                                  << "Non-positive limits in log scale";
    QTest::newRow("equal x") << QStringList{"1", "1", "-1", "1"} << false << "Illegal plot limits";
    QTest::newRow("empty") << QStringList{"1", "2", "", "1"} << false << "Missing value on input";
    QTest::newRow("y down") << QStringList{"1", "2", "3", "1"} << false << "Illegal plot limits";
  }
  void TheRangeDialogRefusesBadLimitsAndStaysOpen() {
    QFETCH(QStringList, values);
    QFETCH(bool, logX);
    QFETCH(QString, message);
    QString shown;
    bool openAfter = false;
    // The three steps follow the windows in the order they open: the range box, the error box on
    // top of it, and the range box again once the error is closed.
    ModalDriver driver({Range(values, logX),
                        {"read and close the error box",
                         [&](QWidget* modal) {
                           shown = p_->dialogs.errBox.Text();
                           modal->close();
                         }},
                        {"close the range box", [&](QWidget* modal) {
                           // If the range box had closed with the error, this step would not meet
                           // a TInBox4.
                           openAfter = qobject_cast<TInBox4*>(modal) != nullptr;
                           modal->close();
                         }}});
    TGraphRange range;
    // Closing the box makes RangeInp return false, and the caller's range must stay marked as not
    // entered.
    QVERIFY(!graph_->RangeBox().RangeInp(RangeMode::Function, range, nullptr));
    QVERIFY(driver.Finished());
    QCOMPARE(shown, message);
    QVERIFY(openAfter);
    QVERIFY(!range.Entered);
  }

  void AnExpressionIsReadAndAnUnchangedFieldKeepsFullPrecision() {
    TGraphRange range;
    // A third has no finite decimal form, so reading it back from the text of the field would
    // change its last bits. The exact comparison below passes only if the untouched field returns
    // the stored value.
    range.XMin = 1.0L / 3;
    range.XMax = 2;
    range.YMin = -1;
    range.YMax = 1;
    // Marks the limits as already given, so that the box can be confirmed with only one field
    // typed.
    range.Entered = true;
    QString shownAfterFind;
    ModalDriver watch({{"type 1/3+1 as the upper x and confirm", [&](QWidget* modal) {
                          auto* box = qobject_cast<TInBox4*>(modal);
                          QVERIFY(box != nullptr);
                          box->Field(1)->selectAll();
                          QTest::keyClicks(box->Field(1), QStringLiteral("1/3+1"));
                          box->OkButton()->click();
                        }}});
    QVERIFY(graph_->RangeBox().RangeInp(RangeMode::Function, range, nullptr));
    QCOMPARE(range.XMin, 1.0L / 3);
    QCOMPARE(range.XMax, 1.0L / 3 + 1);
    // After confirming, the field shows the value as a number and no longer the typed expression.
    QCOMPARE(graph_->RangeBox().Field(1)->text(),
             QString::fromStdString(NumberFieldText(1.0L / 3 + 1)));
    QVERIFY(range.Entered);
  }

  void FindProposesTheYRangeAndRoundRoundsIt() {
    p_->Line()->setText(QStringLiteral("sin t*0.9"));
    QStringList y;
    ModalDriver watch({{"find and round the y range and confirm", [&](QWidget* modal) {
                          auto* box = qobject_cast<TInBox4*>(modal);
                          QVERIFY(box != nullptr);
                          y.clear();
                          // The x limits are typed first, as Find searches the y range of the
                          // function between them.
                          QTest::keyClicks(box->Field(0), QStringLiteral("0"));
                          QTest::keyClicks(box->Field(1), QStringLiteral("10"));
                          box->FindButton()->click();
                          // The four texts are in order: lower and upper y after Find, then the
                          // same two after Round.
                          y << box->Field(2)->text() << box->Field(3)->text();
                          box->RoundButton()->click();
                          y << box->Field(2)->text() << box->Field(3)->text();
                          box->OkButton()->click();
                        }}});
    p_->Click("xPlot");
    QVERIFY(watch.Finished());
    // Checked before the texts are indexed, since the step may have ended early on a failed check.
    QCOMPARE(y.size(), 4);
    // The function swings between -0.9 and 0.9, but samples may miss the very peak, so Find may
    // fall a little short of it. It may not go beyond it.
    QVERIFY(y[0].toDouble() < -0.85 && y[0].toDouble() >= -0.9);
    QVERIFY(y[1].toDouble() > 0.85 && y[1].toDouble() <= 0.9);
    // Round moves the limits outwards to plain numbers, here from about 0.9 to 1, so the curve
    // still fits.
    QCOMPARE(y[2], QStringLiteral("-1"));
    QCOMPARE(y[3], QStringLiteral("1"));
    QVERIFY(Settings().GraphPresent);
  }

  void TheOptionsDialogStoresTheFourOptionsOnOkOnly() {
    QAction* item = p_->panel.MenuItem(PanelMenuItem::GraphOptions);
    QVERIFY(item->isEnabled());
    TGraphContext& context = p_->session.Records().graph;
    // context is a reference and follows the dialog; this copy keeps the values from before to
    // compare with.
    const TGraphContext before = context;
    {
      // The inner block ends this driver before the next one is created, so only one of them
      // handles the second dialog.
      ModalDriver cancel({{"check Fine and cancel the options", [](QWidget* modal) {
                             auto* box = qobject_cast<TOptPanel*>(modal);
                             box->FineBox()->setChecked(true);
                             box->CancelButton()->click();
                           }}});
      item->trigger();
      QVERIFY(cancel.Finished());
    }
    QCOMPARE(context, before);
    ModalDriver ok({{"set the four options and confirm them", [](QWidget* modal) {
                       auto* box = qobject_cast<TOptPanel*>(modal);
                       box->GridBox()->setChecked(false);
                       box->AxesBox()->setChecked(true);
                       box->FineBox()->setChecked(true);
                       box->WhiteBox()->setChecked(true);
                       box->OkButton()->click();
                     }}});
    item->trigger();
    QVERIFY(ok.Finished());
    QVERIFY(!context.Grid && context.Axes && context.Fine && context.White);
    // White Background applies from the next frame.
    DrawSine();
    // Pixel 1,1 lies outside the plot rectangle, so it shows the background and neither a curve
    // nor the grid.
    QCOMPARE(graph_->Canvas().Image().pixelColor(1, 1), QColor(Qt::white));
  }

  void MultiPlotsTheSelectedLinesInOrderAndComesBackHome() {
    SetLine(2, "sin t");
    SetLine(5, "cos t");
    SetLine(7, "t");
    p_->panel.GoToLine(7);
    Settings().MultiSelection = 1u << 2 | 1u << 5;
    std::vector<int> linesShown;
    ModalDriver driver({{"check the selection and confirm it",
                         [&](QWidget* modal) {
                           auto* selector = qobject_cast<TExpSel*>(modal);
                           QVERIFY(selector != nullptr);
                           QVERIFY(selector->Button(2)->isChecked());
                           QVERIFY(selector->Button(5)->isChecked());
                           QVERIFY(!selector->Button(3)->isEnabled());
                           QCOMPARE(selector->Highlighted(), 7);
                           selector->OkButton()->click();
                         }},
                        Range({"-5", "5", "-1", "1"})});
    p_->Click("xMulti");
    QVERIFY(driver.Finished());
    QVERIFY(LinesIn(graph_->Recorder(), 4) > 5);
    QVERIFY(LinesIn(graph_->Recorder(), 5) > 5);
    // A third curve would mean that the current line had been plotted as well.
    QCOMPARE(LinesIn(graph_->Recorder(), 6), 0);
    // Plotting goes through the selected lines, so the panel has to return to the line where the
    // user was, with its text.
    QCOMPARE(int(p_->session.Calc().State().currentLine), 7);
    QCOMPARE(p_->Text(), QStringLiteral("t"));
    QVERIFY(Settings().GraphPresent);
  }

  // Confirming an empty selection must end quietly; a range box would be a second window, for
  // which there is no step.
  void MultiWithNoButtonPressedDoesNothing() {
    SetLine(2, "sin t");
    Settings().MultiSelection = 0;
    ModalDriver watch({{"confirm the empty selection", [](QWidget* modal) {
                          auto* selector = qobject_cast<TExpSel*>(modal);
                          selector->OkButton()->click();
                        }}});
    p_->Click("xMulti");
    QVERIFY(watch.Finished());
    QVERIFY(!graph_->isVisible());
    QCOMPARE(Settings().MultiSelection, 0u);
  }

  // The bits of available name the enabled buttons. The buttons stand in rows of 12, so Down from
  // 3 reaches 15. Up from 15 would reach 3, which is disabled in that row, so the highlight stays.
  // With no button enabled the search for the next one must still come to an end.
  void TheSelectorsArrowsMoveOverEnabledButtonsAndStopOnAnEmptySet_data() {
    QTest::addColumn<quint32>("available");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("highlighted");
    QTest::newRow("right wraps") << quint32(1u << 2 | 1u << 24) << 24 << int(Qt::Key_Right) << 2;
    QTest::newRow("left wraps") << quint32(1u << 2 | 1u << 24) << 2 << int(Qt::Key_Left) << 24;
    QTest::newRow("skips disabled") << quint32(1u << 3 | 1u << 9) << 3 << int(Qt::Key_Right) << 9;
    QTest::newRow("down") << quint32(1u << 3 | 1u << 15) << 3 << int(Qt::Key_Down) << 15;
    QTest::newRow("up onto disabled") << quint32(1u << 15) << 15 << int(Qt::Key_Up) << 15;
    QTest::newRow("all empty") << quint32(0) << 1 << int(Qt::Key_Right) << 1;
  }
  void TheSelectorsArrowsMoveOverEnabledButtonsAndStopOnAnEmptySet() {
    QFETCH(quint32, available);
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, highlighted);
    int after = 0;
    ModalDriver watch({{"press the arrow, then Esc", [&](QWidget* modal) {
                          QTest::keyClick(modal, static_cast<Qt::Key>(key));
                          // Read while the selector is still open; the Esc that follows makes
                          // Select return false.
                          after = graph_->Selector().Highlighted();
                          QTest::keyClick(modal, Qt::Key_Escape);
                        }}});
    std::uint32_t selection = 0;
    QVERIFY(!graph_->Selector().Select(available, current, selection));
    QCOMPARE(after, highlighted);
  }

  void AClickOffersTheCoordinatesRoundedToAPixelAndStoresThem() {
    DrawSine();
    const TGraphContext& context = p_->session.Records().graph;
    // A point a little off the centre of the plot rectangle, so that swapped or mirrored
    // coordinates would give other values.
    const QPoint at((context.Left + context.Right) / 2 + 7, (context.Top + context.Bottom) / 2 - 9);
    // The view counts pixels one further right and down than the engine, so a click at x is the
    // engine's x - 1.
    const std::optional<GraphPoint> expected =
        graph_->Engine().ReadPointAtPixel(at.x() - 1, at.y() - 1);
    QVERIFY(expected.has_value());
    QTest::mouseClick(graph_->View(), Qt::LeftButton, Qt::NoModifier, at);
    QMenu* popup = graph_->CoordinatePopup();
    // The popup opens from the event loop and not within the click, so the test has to wait for
    // it.
    QTRY_VERIFY(popup->isVisible());
    const QList<QAction*> items = popup->actions();
    QCOMPARE(items[1]->text(),
             QStringLiteral("Store &X = ") + QString::fromStdString(NumberFieldText(expected->x)));
    QCOMPARE(items[2]->text(),
             QStringLiteral("Store &Y = ") + QString::fromStdString(NumberFieldText(expected->y)));
    popup->close();
    // The first entry stores both coordinates at once, which is why X and Y are both checked after
    // one trigger.
    items[0]->trigger();
    const CalcState& state = p_->session.Calc().State();
    QCOMPARE(state.Value(kX), expected->x);
    QCOMPARE(state.Value(kY), expected->y);
    // Outside the plot rectangle nothing opens, neither at the press nor from the events it
    // queued.
    QTest::mouseClick(graph_->View(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(testing::RunQueuedEvents());
    QVERIFY(!popup->isVisible());
  }

  // A new graph that is broken off leaves its partial curve on the visible canvas, yet it does not
  // count as present. So there is nothing to undo, and once hidden it cannot be shown again.
  void AnInterruptedPlotKeepsItsCurvesButNeverAGraphToUndoOrShow() {
    p_->session.Records().graph.Fine = true;
    p_->Line()->setText(QStringLiteral("sin(777*t)"));
    // The user presses the busy indicator and confirms as soon as it shows.
    PressWhenBusy press(p_->dialogs.busyBee);
    ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::Yes});
    ModalDriver range({Range({"0", "20", "-1", "1"})});
    p_->Click("xPlot");
    QVERIFY(range.Finished());
    QVERIFY(press.Pressed());
    QCOMPARE(questions.Lines(0), (QStringList{QStringLiteral("Work in progress."),
                                              QStringLiteral("Do you wish to interrupt?")}));
    QVERIFY(!p_->dialogs.busyBee.Busy());
    QVERIFY(graph_->isVisible());
    QVERIFY(!Settings().GraphPresent);
    QVERIFY(!Button(12)->isEnabled());
    // Hidden, a canvas without a graph cannot be shown again.
    p_->Click("xShow");
    QVERIFY(!Button(11)->isEnabled());
  }

  // Unlike a broken first graph, a broken addition has a complete picture behind it. That graph
  // stays present, and Undo removes the partial curve.
  void AnInterruptedAdditionKeepsTheGraphAndUndoBringsBackThePictureBeforeIt() {
    DrawSine();
    const std::vector<CanvasOp> oneCurve = Drawing(graph_->Recorder());
    p_->session.Records().graph.Fine = true;
    p_->Line()->setText(QStringLiteral("sin(777*t)"));
    PressWhenBusy press(p_->dialogs.busyBee);
    ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::Yes});
    // No range step is needed: with a graph shown the button adds to it within the known range.
    p_->Click("xPlot");
    QVERIFY(press.Pressed());
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(!p_->dialogs.busyBee.Busy());
    QVERIFY(Settings().GraphPresent);
    QVERIFY(Button(12)->isEnabled());
    p_->Click("xUndo");
    QCOMPARE(Drawing(graph_->Recorder()), oneCurve);
  }

  void PicturesGoToPngAndSvgAndWithTheStatusFile() {
    DrawSine();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    const QString svg = dir.filePath(QStringLiteral("a.svg"));
    graph_->SavePictureFile(png);
    graph_->SavePictureFile(svg);
    QImage saved(png);
    QCOMPARE(saved.size(), graph_->Canvas().Image().size());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    // A polyline shows that the curve was written as a drawing and not as an embedded bitmap.
    QVERIFY(svgFile.readAll().contains("<polyline"));

    const QString status = dir.filePath(QStringLiteral("g.pnv"));
    QVERIFY(p_->panel.SaveStatus(status));
    // The picture is stored beside the status file under the same base name.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("g.bmp"))));
    // Kept before ResetAll, which hides the graph and drops it, so that the loaded picture can be
    // compared with the one saved.
    const QImage picture = graph_->Canvas().Image();
    p_->panel.ResetAll();
    QVERIFY(!graph_->isVisible());
    QVERIFY(!Settings().GraphPresent);
    p_->panel.LoadStatus(status);
    QVERIFY(Settings().GraphPresent);
    QVERIFY(graph_->isVisible());
    // QImage counts images of different formats as unequal, so both are brought to one format
    // first.
    QCOMPARE(graph_->Canvas().Image().convertToFormat(QImage::Format_RGB32),
             picture.convertToFormat(QImage::Format_RGB32));
    // The file holds only the finished picture, so there is no earlier one to go back to.
    QVERIFY(!graph_->Document().UndoAvailable());
    // A picture read from a file is a bitmap without a drawing for an SVG file: a name chosen
    // as .svg is offered as .png, and saved so on Yes; no error shows.
    QStringList asked;
    // Saves through the popup under the given name. The scripted file choice and answer last for
    // one call only, and asked receives the lines of the question for the checks that follow.
    const auto saveAs = [&](const QString& name, AlertAnswer answer) {
      QTest::mouseClick(graph_->View(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
      QTRY_VERIFY(graph_->GraphPopup()->isVisible());
      ScriptedFiles files(p_->dialogs, {dir.filePath(name)});
      ScriptedQuestions questions(p_->dialogs.alertBox, {answer});
      // A driver without steps fails the test on any modal window, so an error box cannot go
      // unnoticed.
      ModalDriver noError({});
      QVERIFY(ChooseFromPopup(QStringLiteral("Save picture...")));
      asked = questions.Lines(0);
    };
    saveAs(QStringLiteral("b.svg"), AlertAnswer::Yes);
    QCOMPARE(asked, (QStringList{QStringLiteral("This picture came back from a file as a bitmap,"),
                                 QStringLiteral("which can be saved as PNG only."),
                                 QStringLiteral("Save it as b.png?")}));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("b.png"))).size(), graph_->Canvas().Image().size());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.svg"))));
    // The ending in capitals must be recognised too. After No neither the offered .png nor the
    // chosen .SVG may exist.
    saveAs(QStringLiteral("c.SVG"), AlertAnswer::No);
    QCOMPARE(asked.size(), 3);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("c.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("c.SVG"))));
    // A file that cannot be written is reported, not saved.
    QCOMPARE(ErrorShownBy(p_->dialogs.errBox,
                          [&] {
                            p_->panel.Guard([&] {
                              // The folder "no" does not exist, so the file cannot be opened. The
                              // call runs under Guard, so that the failure ends up in the error
                              // box.
                              graph_->SavePictureFile(dir.filePath(QStringLiteral("no/a.png")));
                            });
                          }),
             QStringLiteral("Write error, file not saved"));
    // The popup of the graph offers PNG only now.
    QTest::mouseClick(graph_->View(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QTRY_VERIFY(graph_->GraphPopup()->isVisible());
    // An empty name stands for a cancelled dialog; only the filter that was requested matters
    // here.
    ScriptedFiles files(p_->dialogs, {QString()});
    ChooseFromPopup(QStringLiteral("Save picture..."));
    QCOMPARE(files.Asked().size(), std::size_t{1});
    QCOMPARE(files.Asked()[0].request.filter, QStringLiteral("PNG picture (*.png)"));
    // The mouse read-out works with the context read back.
    QVERIFY(graph_->Engine().ReadPointAtPixel(100, 100).has_value());
  }

  void F1OpensTheTopicsOfTheDialogsAndTheirPicturesAreThere() {
    // The help window has to exist before F1 is pressed, because the topic is read from it
    // afterwards.
    HelpWindow help(QStringLiteral(":/help"));
    for (const char* topic : {"Graph_Range", "Graph_Options", "Drawing_a_Histogram"})
      QVERIFY2(help.HasTopic(QString::fromLatin1(topic)), topic);
    for (const char* picture : {"graph_sine.png", "graph_reciprocal.png", "graph_data.png",
                                "graph_histogram.png", "graph_loglog.png", "graph_panel.png"})
      QVERIFY2(!QImage(QStringLiteral(":/help/") + QString::fromLatin1(picture)).isNull(), picture);
    ModalDriver driver({{"press F1 on the range box and cancel it",
                         [](QWidget* modal) {
                           auto* box = qobject_cast<TInBox4*>(modal);
                           QVERIFY(box != nullptr);
                           QTest::keyClick(modal, Qt::Key_F1);
                           box->CancelButton()->click();
                         }},
                        {"press F1 on the options and cancel them", [](QWidget* modal) {
                           auto* box = qobject_cast<TOptPanel*>(modal);
                           QVERIFY(box != nullptr);
                           QTest::keyClick(modal, Qt::Key_F1);
                           box->CancelButton()->click();
                         }}});
    TGraphRange r;
    // Returns once the first step has cancelled the box, so the topic can be checked before the
    // options dialog brings up its own.
    graph_->RangeBox().RangeInp(RangeMode::Function, r, nullptr);
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Graph_Range"));
    graph_->OptionsClick();
    QCOMPARE(help.CurrentTopic(), QStringLiteral("Graph_Options"));
    QVERIFY(driver.Finished());
  }

  void HistogCountsTheBinsTheLimitsDialogGives_data() {
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("bins");
    // Refused limits leave the dialog open under the error box.
    QTest::addColumn<bool>("refused");
    // The number of bins is cut down and not rounded: 2.4 counts as 2, while 1.6 is refused
    // although it would round to 2. With limits 5 and 6 none of the values is inside; this error
    // comes after the dialog has closed, so that row is not marked as refused.
    QTest::newRow("two bins") << QStringList{"0", "2", "2"} << "" << 2 << false;
    QTest::newRow("2.4 bins") << QStringList{"0", "2", "2.4"} << "" << 2 << false;
    QTest::newRow("1.6 bins") << QStringList{"0", "2", "1.6"} << "Wrong bin parameters" << 0
                              << true;
    QTest::newRow("no data") << QStringList{"5", "6", "2"} << "No data in histogram" << 0 << false;
  }
  void HistogCountsTheBinsTheLimitsDialogGives() {
    QFETCH(QStringList, limits);
    QFETCH(QString, message);
    QFETCH(int, bins);
    QFETCH(bool, refused);
    // The box belongs to this test and is lent to the graph panel, so it must live until the click
    // on Histog has returned.
    TInBox3 box(p_->session.Calc().FieldReader(), p_->dialogs.errBox);
    graph_->SetLimitsBox(box);
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XOnly);
    data.SetPointCount(4);
    const Real80 values[] = {0.5L, 1.5L, 1.7L, 2.0L};
    for (int i = 1; i <= 4; ++i)
      data.PutPoint(i, values[i - 1], 0);
    // Writing to the buffer tells nobody; only this signal makes the button change its text to
    // Histog.
    emit p_->events.bufferChanged();
    QCOMPARE(Button(7)->text(), QStringLiteral("Histog"));
    QString shown;
    std::vector<ModalStep> steps{{"type the limits and confirm them", [&](QWidget* modal) {
                                    auto* dialog = qobject_cast<TInBox3*>(modal);
                                    QVERIFY(dialog != nullptr);
                                    QVERIFY(dialog->FindButton()->isVisible());
                                    for (int i = 0; i < 3; ++i)
                                      QTest::keyClicks(dialog->Field(i), limits[i]);
                                    dialog->OkButton()->click();
                                  }}};
    // The steps depend on the row: good limits need one, limits without data add the error box,
    // and refused limits add a third step for the dialog left open.
    if (!message.isEmpty()) {
      steps.push_back({"read and close the error box", [&](QWidget* modal) {
                         // The question mark reports a window other than the error box, which then
                         // fails the comparison with the message.
                         shown = modal == &p_->dialogs.errBox ? p_->dialogs.errBox.Text()
                                                              : QStringLiteral("?");
                         modal->close();
                       }});
    }
    if (refused)
      steps.push_back({"close the limits dialog", [](QWidget* modal) { modal->close(); }});
    ModalDriver driver(std::move(steps));
    p_->Click("xHist");
    QVERIFY(driver.Finished());
    QCOMPARE(shown, message);
    // The sample parameters came first.
    QVERIFY(Settings().ParamsCurrent);
    // Nothing may be drawn in the rows that end in an error, so the checks of the picture are left
    // out for them.
    if (bins == 0) {
      QVERIFY(!Settings().GraphPresent);
      QVERIFY(!graph_->isVisible());
      return;
    }
    QVERIFY(Settings().GraphPresent);
    QVERIFY(graph_->isVisible());
    // The stored input holds the whole number that was used, so 2.4 is kept as 2.
    QCOMPARE(Settings().HistogramInput.Values[2], Real80(bins));
    // Bars 1 and 2 high: counts 1 and 2, the upper limit not counted.
    QCOMPARE(p_->session.Records().graph.Range.YMax > 2, true);
    int bars = 0;
    // Each bar is one frame in colour 4, the first curve colour, so counting those frames counts
    // the bars.
    for (const CanvasOp& op : graph_->Recorder().Ops())
      if (op.kind == CanvasOp::Kind::Frame && op.colour == GraphColourRgb(4, false)) ++bars;
    QCOMPARE(bars, 2);
  }

  void HistogramFindProposesTheBinsForTheNumberOfValues_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("bins");
    QTest::newRow("30") << 30 << "5";
    QTest::newRow("150") << 150 << "10";
  }
  void HistogramFindProposesTheBinsForTheNumberOfValues() {
    QFETCH(int, points);
    QFETCH(QString, bins);
    TInBox3 box(p_->session.Calc().FieldReader(), p_->dialogs.errBox);
    graph_->SetLimitsBox(box);
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XOnly);
    data.SetPointCount(points);
    // Spreads the values evenly from 0.3 to 7.2. For 30 points the last one is 0.3 + 6.9 * 29 /
    // 29.
    for (int i = 1; i <= points; ++i)
      data.PutPoint(i, 0.3L + 6.9L * (i - 1) / (points - 1), 0);
    emit p_->events.bufferChanged();
    QStringList shown;
    ModalDriver watch({{"find and round the limits and confirm them", [&](QWidget* modal) {
                          auto* dialog = qobject_cast<TInBox3*>(modal);
                          QVERIFY(dialog != nullptr);
                          shown.clear();
                          dialog->FindButton()->click();
                          shown << dialog->Field(0)->text() << dialog->Field(1)->text()
                                << dialog->Field(2)->text();
                          dialog->RoundButton()->click();
                          // Only the two limits are read again: Round moves 0.3 down to 0 and 7.2
                          // up to 8. Together with the three texts from Find that makes five.
                          shown << dialog->Field(0)->text() << dialog->Field(1)->text();
                          dialog->OkButton()->click();
                        }}});
    p_->Click("xHist");
    QVERIFY(watch.Finished());
    QCOMPARE(shown, (QStringList{"0.3", "7.2", bins, "0", "8"}));
    QVERIFY(Settings().GraphPresent);
  }

  // A field filled with a long number may scroll to its end and hide the leading digits.
  // FirstShownCharacter must be 0 for each field, in the histogram box and in the range box alike.
  void FindShowsLongLimitsFromTheirStart() {
    TInBox3 box(p_->session.Calc().FieldReader(), p_->dialogs.errBox);
    graph_->SetLimitsBox(box);
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XOnly);
    // The outer values have 14 digits, so their texts are long; the middle one only fills the
    // data.
    const Real80 xs[] = {3.7117658522637L, 5, 9.1234567890123L};
    data.SetPointCount(3);
    for (int i = 1; i <= 3; ++i)
      data.PutPoint(i, xs[i - 1], 0);
    emit p_->events.dataEdited();
    QString from;
    QList<int> shown;
    ModalDriver histogram({{"find the histogram limits and cancel", [&](QWidget*) {
                              box.FindButton()->click();
                              from = box.Field(0)->text();
                              for (int i = 0; i < 3; ++i)
                                shown << testing::FirstShownCharacter(box.Field(i));
                              box.CancelButton()->click();
                            }}});
    p_->Click("xHist");
    QVERIFY(histogram.Finished());
    QCOMPARE(from, QStringLiteral("3.7117658522637"));
    QCOMPARE(shown, (QList<int>{0, 0, 0}));

    // The graph range of the points, found from the data.
    data.SetBufferMode(BufferMode::XY);
    // The y values are the negated x values, so the texts for y are longer still by the minus
    // sign.
    for (int i = 1; i <= 3; ++i)
      data.PutPoint(i, xs[i - 1], -xs[i - 1]);
    emit p_->events.dataEdited();
    shown.clear();
    ModalDriver range({{"find the range and cancel", [&](QWidget* modal) {
                          auto* dialog = qobject_cast<TInBox4*>(modal);
                          QVERIFY(dialog != nullptr);
                          dialog->FindButton()->click();
                          for (int i = 0; i < 4; ++i)
                            shown << testing::FirstShownCharacter(dialog->Field(i));
                          modal->close();
                        }}});
    // Degree 0 draws the points alone, which leads to the range box without a question about a
    // line.
    p_->panel.Guard([&] { graph_->RegresDegree(0); });
    QVERIFY(range.Finished());
    QCOMPARE(shown, (QList<int>{0, 0, 0, 0}));
  }

  void AStatusFileWhosePictureIsDamagedLoadsWithoutAGraph() {
    DrawSine();
    QTemporaryDir dir;
    const QString status = dir.filePath(QStringLiteral("d.pnv"));
    QVERIFY(p_->panel.SaveStatus(status));
    QFile bmp(dir.filePath(QStringLiteral("d.bmp")));
    // Truncating keeps the file in place but leaves only a few bytes that begin like a bitmap, so
    // reading fails on the content and not on a missing file.
    QVERIFY(bmp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bmp.write("BM not a picture");
    bmp.close();
    // The error is shown once and the status file still loads, but without a graph and with
    // nothing to undo.
    const QString shown = ErrorShownBy(p_->dialogs.errBox, [&] { p_->panel.LoadStatus(status); });
    QVERIFY(shown.startsWith(QStringLiteral("Error reading .BMP file")));
    QVERIFY(!Settings().GraphPresent);
    QVERIFY(!Button(12)->isEnabled());
  }

  void RegresOffersTheDegreesBelowThePointCountAndFitsWithoutDrawingOnNo() {
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XY);
    data.SetPointCount(3);
    // The three points lie on y = 1 + 2x, so the fit of degree 1 must give exactly a0 = 1 and a1 =
    // 2.
    data.PutPoint(1, 0, 1);
    data.PutPoint(2, 1, 3);
    data.PutPoint(3, 2, 5);
    emit p_->events.bufferChanged();
    QCOMPARE(Button(7)->text(), QStringLiteral("Regres"));
    p_->Click("xHist");
    QTRY_VERIFY(graph_->RegresMenu()->isVisible());
    QStringList visible;
    // The menu keeps entries for higher degrees but hides them. Three points allow degree 2 at
    // most.
    for (QAction* action : graph_->RegresMenu()->actions())
      if (action->isVisible()) visible << action->text();
    graph_->RegresMenu()->close();
    QCOMPARE(visible, (QStringList{"Points Only", "1st Degree", "2nd Degree"}));

    {
      ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::No});
      // Nothing else shows.
      ModalDriver noWindow({});
      p_->panel.Guard([&] { graph_->RegresDegree(1); });
      QCOMPARE(questions.Lines(0),
               QStringList{QStringLiteral("Do you also wish to draw the regression line?")});
      QCOMPARE(questions.Asked()[0].buttons, 2);
    }
    const CalcState& state = p_->session.Calc().State();
    // The coefficients are stored even though the answer was No, which only leaves out the
    // drawing.
    QCOMPARE(state.Value(tok::kFirstCoefficient), 1.0L);
    QCOMPARE(state.Value(tok::kFirstCoefficient + 1), 2.0L);
    QVERIFY(!graph_->isVisible());

    // The points alone, the range found from the data.
    ModalDriver find({{"find the range and confirm it", [](QWidget* modal) {
                         auto* box = qobject_cast<TInBox4*>(modal);
                         QVERIFY(box != nullptr);
                         box->FindButton()->click();
                         box->OkButton()->click();
                       }}});
    p_->panel.Guard([&] { graph_->RegresDegree(0); });
    QVERIFY(find.Finished());
    QVERIFY(Settings().GraphPresent);
    // The upper limits found are those of the data themselves, x = 2 and y = 5, as Round was not
    // pressed.
    QCOMPARE(Settings().GraphRange.XMax, 2.0L);
    QCOMPARE(Settings().GraphRange.YMax, 5.0L);
    // Each point is drawn as one frame in colour 5, so three points give three frames.
    int frames = 0;
    for (const CanvasOp& op : graph_->Recorder().Ops())
      if (op.kind == CanvasOp::Kind::Frame && op.colour == GraphColourRgb(5, false)) ++frames;
    QCOMPARE(frames, 3);
  }

  // A graph, an added curve and the regression line show the indicator over the expression line,
  // not over the middle of the panel as the numeric operations do.
  void TheBusyIndicatorOfAGraphStandsOverTheExpressionLine() {
    const QPoint line = p_->Line()->mapToGlobal(p_->Line()->rect().center());
    // An empty list counts as a failure, so an indicator that never showed cannot pass. Two pixels
    // in all are allowed for rounding the centres.
    const auto over = [line](const QList<QPoint>& centres) {
      if (centres.isEmpty()) return false;
      for (const QPoint& c : centres)
        if ((c - line).manhattanLength() > 2) return false;
      return true;
    };
    // Makes sure that the two places are far enough apart; otherwise an indicator in the middle of
    // the panel would pass as well.
    QVERIFY((line - p_->panel.frameGeometry().center()).manhattanLength() > 20);
    {
      const WhereBusyShows graph(p_->dialogs.busyBee);
      DrawSine();
      p_->Line()->setText(QStringLiteral("cos t"));
      p_->Click("xPlot");
      QVERIFY2(over(graph.Centres()), "Graph and Add");
    }
    p_->Click("xShow");
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XY);
    data.SetPointCount(3);
    for (int i = 1; i <= 3; ++i)
      data.PutPoint(i, i, i);
    emit p_->events.bufferChanged();
    ModalDriver driver({Range({"0", "4", "0", "4"})});
    const WhereBusyShows regres(p_->dialogs.busyBee);
    p_->panel.Guard([&] { graph_->RegresDegree(0); });
    QVERIFY(driver.Finished());
    QVERIFY2(over(regres.Centres()), "regression line");
  }

  // A long expression in a number field is a line like any other: its indicator shows once the
  // start delay has passed, and a press on it interrupts the reading; the dialog stays open.
  void ALongExpressionInANumberFieldShowsTheBusyIndicator() {
    const QString longLine = testing::DefineLongLine(*p_);
    p_->Line()->setText(QStringLiteral("sin t"));
    TBusyBee& bee = p_->dialogs.busyBee;
    // Long: the indicator shows at the first poll, however fast the machine.
    bee.SetStartDelay(0);
    // Both observers must be in place before the plot is started, as the indicator comes up while
    // OK is still being handled.
    const WhereBusyShows shows(bee);
    PressWhenBusy press(bee);
    ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::Yes});
    bool stayedOpen = false;
    ModalDriver driver({
        {"a long X[min], OK, then Cancel",
         [&](QWidget* modal) {
           auto* box = qobject_cast<TInBox4*>(modal);
           QVERIFY(box != nullptr);
           box->Field(0)->selectAll();
           QTest::keyClicks(box->Field(0), longLine);
           // The click reads the long expression, which brings up the indicator; the press on it
           // and the scripted Yes break off the reading. Only then does the click return, with the
           // box still open.
           box->OkButton()->click();
           stayedOpen = box->isVisible();
           box->CancelButton()->click();
         }},
    });
    p_->Click("xPlot");
    QVERIFY(driver.Finished());
    QVERIFY(press.Pressed());
    // One long field may bring up the indicator only once, without flickering.
    QCOMPARE(shows.Centres().size(), 1);
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(stayedOpen);
    QVERIFY(!bee.Busy());
    QVERIFY(!Settings().GraphShown);
  }

  // The list has 12 lines for the data alone, and a fit of degree 6 adds seven coefficients. With
  // eight lines in view, the first visible row must be 19 - 8 = 11.
  void RegresShowsTheCoefficientsAtTheEndOfTheParamList() {
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XY);
    data.SetPointCount(9);
    for (int i = 1; i <= 9; ++i)
      data.PutPoint(i, i, i * i);
    emit p_->events.dataEdited();
    TVarBook* book = p_->panel.VariableBook();
    QListWidget* list = book->ParameterList();
    p_->Click("xPara");
    QCOMPARE(list->count(), 12);
    // The list grows by the seven coefficients a0 .. a6 while another page is in front.
    book->setCurrentIndex(static_cast<int>(VariableBookPage::Vars));
    // Changes the last value from 81 to 80, so the parameters shown before are out of date and the
    // list must be built anew.
    data.PutPoint(9, 9, 80);
    emit p_->events.dataEdited();
    {
      ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::No});
      p_->panel.Guard([&] { graph_->RegresDegree(6); });
    }
    // The page and the scroll position are settled partly by queued events, so these have to run
    // before the checks.
    QVERIFY(testing::RunQueuedEvents());
    QCOMPARE(book->currentIndex(), static_cast<int>(VariableBookPage::Param));
    QCOMPARE(list->count(), 19);
    // The last eight lines in view, a6 at the bottom, and the scroll bar says so.
    QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 11);
    QCOMPARE(list->verticalScrollBar()->value(), 11);
    QCOMPARE(list->verticalScrollBar()->maximum(), 11);
    QVERIFY(list->item(18)->text().startsWith(QStringLiteral("a6:")));
  }

  void ParametersOfHistogOrRegresLeaveParamDisabled_data() {
    QTest::addColumn<bool>("xy");
    QTest::newRow("Regres, no line drawn") << true;
    QTest::newRow("Histog, limits cancelled") << false;
  }
  // Histog and Regres compute the sample parameters on their way, even if nothing is drawn in the
  // end. Param then has nothing left to compute and stays disabled until the data change.
  void ParametersOfHistogOrRegresLeaveParamDisabled() {
    QFETCH(bool, xy);
    TInBox3 box(p_->session.Calc().FieldReader(), p_->dialogs.errBox);
    graph_->SetLimitsBox(box);
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(xy ? BufferMode::XY : BufferMode::XOnly);
    data.SetPointCount(4);
    for (int i = 1; i <= 4; ++i)
      data.PutPoint(i, i, 3 * i);
    emit p_->events.dataEdited();
    // Establishes the starting point: with fresh data the parameters are not yet known, so Param
    // can be pressed.
    QVERIFY(Button(6)->isEnabled());
    if (xy) {
      ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::No});
      p_->panel.Guard([&] { graph_->RegresDegree(1); });
    } else {
      ModalDriver cancel({{"cancel the histogram limits", [](QWidget* modal) {
                             QVERIFY(qobject_cast<TInBox3*>(modal) != nullptr);
                             modal->close();
                           }}});
      p_->Click("xHist");
      QVERIFY(cancel.Finished());
    }
    QVERIFY(Settings().ParamsCurrent);
    QVERIFY(!graph_->isVisible());
    QVERIFY(!Button(6)->isEnabled());
    // A change of the points makes Param useful again.
    data.PutPoint(2, 5, 5);
    emit p_->events.dataEdited();
    QVERIFY(Button(6)->isEnabled());
  }

  // The points lie on y = 1 + 2x, so the fitted slope is 2. The question about the line is
  // answered first, and the range box opens after it.
  void RegresDrawsTheFittedCurveOverThePointsOnYes() {
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XY);
    data.SetPointCount(4);
    for (int i = 1; i <= 4; ++i)
      data.PutPoint(i, i, 1 + 2 * i);
    emit p_->events.bufferChanged();
    ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::Yes});
    ModalDriver driver({{"find and round the range and confirm it", [](QWidget* modal) {
                           auto* box = qobject_cast<TInBox4*>(modal);
                           QVERIFY(box != nullptr);
                           // Find takes the limits from the points, so this must come before
                           // Round, which only adjusts what is already in the fields.
                           box->FindButton()->click();
                           box->RoundButton()->click();
                           box->OkButton()->click();
                         }}});
    p_->panel.Guard([&] { graph_->RegresDegree(1); });
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(driver.Finished());
    QVERIFY(Settings().GraphPresent);
    // The points in colour 5, the line through them in the next curve colour.
    QVERIFY(LinesIn(graph_->Recorder(), 6) > 0);
    QCOMPARE(p_->session.Calc().State().Value(tok::kFirstCoefficient + 1), 2.0L);
  }

 private:
  // Returns the live settings, so a check after a click sees what the click changed.
  TPanelState& Settings() { return p_->session.Settings(); }
  // In these tests 6 is Param, 7 is Histog or Regres, 9 is Graph or Add, 11 is Show or Hide and 12
  // is Undo.
  QToolButton* Button(int k) const { return p_->panel.OperationButton(k); }
  void SetLine(int n, const char* text) {
    p_->panel.GoToLine(n);
    p_->Line()->setText(QString::fromLatin1(text));
    // Writes the edited text into the line. Without it the next GoToLine could leave the line as
    // it was.
    p_->panel.StoreEdit();
  }
  // Needs a canvas that is not shown, since otherwise the button would add a curve without asking
  // and the range step would never run. The sine is then the only curve, in colour 4.
  void DrawSine() {
    p_->Line()->setText(QStringLiteral("sin t"));
    ModalDriver range({Range({"-10", "10", "-1.5", "1.5"})});
    p_->Click("xPlot");
    // A failure here returns from this helper only; the calling test goes on but is still reported
    // as failed.
    QVERIFY(range.Finished());
  }

  FontRegistry fonts_;
  // Held by pointers so that init and cleanup can rebuild them around each test and choose the
  // order in which they are destroyed.
  std::unique_ptr<PanelFixture> p_;
  std::unique_ptr<TGraphPanel> graph_;
  std::unique_ptr<TDataButtons> buttons_;
};

}  // namespace pentro

QTEST_MAIN(pentro::GraphPanelTest)
#include "GraphPanelTest.moc"
