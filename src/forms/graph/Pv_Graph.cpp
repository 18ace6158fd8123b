// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/graph/Pv_Graph.h"

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"
#include "base/SafeFileWrite.h"
#include "expr/TokenTable.h"
#include "forms/CommonDialogs.h"
#include "forms/FileChoice.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/graph/GraphView.h"
#include "forms/graph/Pv_gropt.h"
#include "forms/graph/pv_exsel.h"
#include "forms/kit/BusyScope.h"
#include "forms/kit/LineFunction.h"
#include "forms/kit/ScopeExit.h"
#include "forms/numeric/Pv_InBx3.h"
#include "forms/kit/LineBusy.h"
#include "graph/CanvasSize.h"
#include "graph/RangeHelpers.h"
#include "graph/SvgCanvas.h"
#include "numlib/NumberText.h"
#include "platform/Sound.h"
#include "session/FunctionOfT.h"
#include "session/GraphCommands.h"
#include "session/Session.h"
#include "session/StatCommands.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace pentro {

namespace {

// The variables X and Y, which the coordinate popup stores into.
constexpr int kVariableX = 164;
constexpr int kVariableY = 165;
// Inclusive: the name table has one entry more than this, and the menu loop runs up to and
// including it.
constexpr int kHighestDegree = 9;
// The coordinate popup opens this far right of and below the pixel pressed.
constexpr QPoint kPopupOffset{9, 18};

// The index is the degree. Entry 0 stands for drawing the points without fitting a curve.
const std::array<const char*, kHighestDegree + 1> kDegreeItems = {
    "Points Only", "1st Degree", "2nd Degree", "3rd Degree", "4th Degree",
    "5th Degree",  "6th Degree", "7th Degree", "8th Degree", "9th Degree"};

// Falls back to 1 when there is no primary screen. This is just the starting ratio: ShowCanvas
// sets the view's own ratio whenever the canvas is shown.
qreal ScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1;
}

QString Text(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes of image as a file of the format ("BMP", "PNG"); Error 57 "Write error, file not
// saved" when it cannot be made.
QByteArray ImageFileBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) throw Error(ErrorCode::WriteError);
  return bytes;
}

// Writes image as a file of the format through a temporary file that replaces path only once
// complete; Error 57 "Write error, file not saved" when it cannot.
void WriteImageFile(const std::filesystem::path& path, const QImage& image, const char* format) {
  // The image is encoded in memory first, so a failed encoding throws before anything is written
  // to disk.
  const QByteArray bytes = ImageFileBytes(image, format);
  if (!SafeFileWrite(path,
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    throw Error(ErrorCode::WriteError);
}

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool LineEmpty(const Line& line) {
  return line.raw.empty() && line.canonical.empty();
}

// Just the last extension counts, in either case: "plot.SVG" is an SVG name, "plot.svg.png" is
// not.
bool IsSvgName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

// The name with .png in place of its extension.
QString PngName(const QString& path) {
  // completeBaseName drops the last extension alone, so "a.b.svg" becomes "a.b.png" in the same
  // folder.
  const QFileInfo info(path);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
}

}  // namespace

// The members refer to one another: recorder_ is given canvas_, and document_ is given engine_ and
// recorder_. C++ initialises members in the order the class declares them, not the order of this
// list, so the declarations must keep the referred-to members first.
TGraphPanel::TGraphPanel(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                         PanelHooks& hooks, QWidget* parent)
    : QFrame(parent),
      session_(session),
      dialogs_(dialogs),
      events_(events),
      hooks_(hooks),
      settings_(session.Settings()),
      canvas_(kGraphCanvasWidth, kGraphCanvasHeight, ScreenRatio()),
      recorder_(&canvas_),
      engine_(session.Records().graph, settings_.CurveColour),
      document_(engine_, recorder_, settings_.GraphPresent),
      view_(new GraphView(canvas_, this)),
      rangeBox_(
          new TInBox4(BusyFieldReader(session.Calc(), dialogs.busyBee), dialogs.errBox, this)),
      selector_(new TExpSel([&hooks](int line) { hooks.GoToLine(line); }, this)),
      options_(new TOptPanel(this)) {
  setObjectName(QStringLiteral("xGraph"));
  setFixedSize(kGraphCanvasWidth, kGraphCanvasHeight);
  view_->setGeometry(0, 0, kGraphCanvasWidth, kGraphCanvasHeight);
  engine_.ClearCanvas(recorder_);
  // The dialogs are children of this frame; the Qt::Dialog flag makes them windows of their own
  // instead of widgets embedded in the canvas area. The casts give the braced list a single
  // element type.
  for (QDialog* dialog : {static_cast<QDialog*>(rangeBox_), static_cast<QDialog*>(selector_),
                          static_cast<QDialog*>(options_)})
    dialog->setWindowFlag(Qt::Dialog);

  xCoordPopup = new QMenu(this);
  xCoordPopup->setObjectName(QStringLiteral("xCoordPopup"));
  xStoreXY = xCoordPopup->addAction(tr("&Store X and Y"));
  xStoreX = xCoordPopup->addAction(tr("Store &X = "));
  xStoreY = xCoordPopup->addAction(tr("Store &Y = "));
  xStoreXY->setObjectName(QStringLiteral("xStoreXY"));
  xStoreX->setObjectName(QStringLiteral("xStoreX"));
  xStoreY->setObjectName(QStringLiteral("xStoreY"));
  connect(xStoreXY, &QAction::triggered, this, [this] { StoreClicked(true, true); });
  connect(xStoreX, &QAction::triggered, this, [this] { StoreClicked(true, false); });
  connect(xStoreY, &QAction::triggered, this, [this] { StoreClicked(false, true); });

  xGraphPopup = new QMenu(this);
  xGraphPopup->setObjectName(QStringLiteral("xGraphPopup"));
  QAction* save = xGraphPopup->addAction(tr("Save picture..."));
  save->setObjectName(QStringLiteral("mSavePicture"));
  connect(save, &QAction::triggered, this, [this] { mSavePictureClick(); });

  xRegresMenu = new QMenu(this);
  xRegresMenu->setObjectName(QStringLiteral("xRegresMenu"));
  // HistogClick takes an action's position in this menu as its degree, so the items must be added
  // in order with nothing between them. d is captured by value because the action fires long after
  // the loop has ended.
  for (int d = 0; d <= kHighestDegree; ++d) {
    QAction* item =
        xRegresMenu->addAction(QString::fromLatin1(kDegreeItems[static_cast<std::size_t>(d)]));
    item->setObjectName(QStringLiteral("xDegree%1").arg(d));
    connect(item, &QAction::triggered, this,
            [this, d] { hooks_.Guard([this, d] { RegresDegree(d); }); });
  }

  connect(view_, &GraphView::leftPressed, this,
          [this](QPoint pos) { hooks_.Guard([this, pos] { ReadCoordinates(pos); }); });
  connect(view_, &GraphView::menuRequested, this, [this](QPoint at) { xGraphPopup->popup(at); });
  connect(&events_, &SessionEvents::settingsApplied, this, &TGraphPanel::ApplySettings);
}

TGraphPanel::~TGraphPanel() {
  // Install registered this panel as the graph keeper; withdrawing it here keeps hooks_ from
  // holding a pointer to a destroyed panel. hooks_ must therefore outlive the panel.
  hooks_.SetGraphKeeper(nullptr);
}

// Connects the panel to the operation buttons and the options menu item. Undo gets its caption
// here once, because UpdateGraphButtons changes the captions of the other graph buttons but merely
// enables or disables Undo. The closing ShowCanvas brings the canvas and buttons in line with the
// stored GraphShown.
void TGraphPanel::Install() {
  hooks_.SetOperationCommand(PanelOperation::Graph, [this] { GraphClick(); });
  hooks_.SetOperationCommand(PanelOperation::Multi, [this] { MultiClick(); });
  hooks_.SetOperationCommand(PanelOperation::Show, [this] { ShowClick(); });
  hooks_.SetOperationCommand(PanelOperation::Undo, [this] { UndoClick(); });
  hooks_.SetOperationCommand(PanelOperation::Histog, [this] { HistogClick(); });
  hooks_.SetOperationCaption(PanelOperation::Undo, QStringLiteral("Undo"), tr("Undo Last Graph"));
  hooks_.SetGraphKeeper(this);
  QAction* options = hooks_.MenuItem(PanelMenuItem::GraphOptions);
  options->setEnabled(true);
  connect(options, &QAction::triggered, this, [this] { hooks_.Guard([this] { OptionsClick(); }); });
  ShowCanvas(settings_.GraphShown);
}

void TGraphPanel::SetLimitsInput(LimitsInput input) {
  limitsInput_ = std::move(input);
}

// Gives the box its Find and Round commands and makes it the source of the histogram limits. The
// stored functions keep a reference to box, so it must exist for as long as they can be called.
void TGraphPanel::SetLimitsBox(TInBox3& box) {
  box.SetFindCommand([this, &box] {
    const HistogramProposal proposal = FindHistogramLimits(session_.Engines().Data());
    box.ShowValues({proposal.lower, proposal.upper, static_cast<Real80>(proposal.bins)});
  });
  box.SetRoundCommand([&box] {
    std::array<Real80, 3> values = box.ReadFields();
    // Written as a negated comparison so that a NaN limit is rejected along with equal or reversed
    // limits.
    if (!(values[0] < values[1])) throw Error(ErrorCode::IllegalPlotLimits);
    // Just the two limits are rounded; the number of bins in values[2] is shown again as it was
    // read.
    RoundRange(values[0], values[1], false);
    box.ShowValues(values);
  });
  SetLimitsInput([&box](TDialogInput<3>& record) {
    return box.LimitsInp(record, LimitsMode::Histogram, tr("No.of Bins:"), tr(" Histogram Limits"));
  });
}

// --- Showing.

void TGraphPanel::ShowCanvas(bool show) {
  hooks_.ShowInBookArea(this, show);
  // The picture follows the pixel ratio of the screen the panel is on.
  if (show) canvas_.SetRatio(view_->devicePixelRatioF());
  // Must be stored before UpdateGraphButtons, which reads it to choose the captions and the
  // enabled states.
  settings_.GraphShown = show;
  UpdateGraphButtons();
  // The statistics buttons rest while the canvas is shown.
  emit events_.graphShown(show);
}

void TGraphPanel::UpdateGraphButtons() {
  const bool shown = settings_.GraphShown;
  hooks_.SetOperationCaption(PanelOperation::Graph,
                             shown ? QStringLiteral("Add") : QStringLiteral("Graph"),
                             shown ? tr("Add Graph of f(t)") : tr("Draw Graph of f(t)"));
  hooks_.SetOperationCaption(
      PanelOperation::Multi, QStringLiteral("Multi"),
      shown ? tr("Add Multiple Function Graphs") : tr("Draw Multiple Function Graphs"));
  hooks_.SetOperationCaption(PanelOperation::Show,
                             shown ? QStringLiteral("Hide") : QStringLiteral("Show"),
                             shown ? tr("Hide Graph Canvas") : tr("Show Graph Canvas"));
  // Hiding is possible whenever the canvas is shown, but showing it again needs a graph to show.
  hooks_.EnableOperation(PanelOperation::Show, shown || settings_.GraphPresent);
  // A hidden canvas disables Undo even if the document still has a step to take back.
  hooks_.EnableOperation(PanelOperation::Undo, shown && document_.UndoAvailable());
}

void TGraphPanel::ApplySettings() {
  // A status file brought its own context: the colours follow it, and a canvas without a graph
  // shows its background.
  engine_.ContextReplaced();
  if (!settings_.GraphPresent) {
    engine_.ClearCanvas(recorder_);
    document_.DropUndo();
  }
  // Passing the setting back to ShowCanvas looks redundant, but the setting may just have been
  // replaced, and the widget, the buttons and the listeners to graphShown still have to follow it.
  ShowCanvas(settings_.GraphShown);
  Repaint();
}

// QWidget::update queues a paint event, and calls made before it is handled merge into one, so the
// polls of a running plot can call this often at little cost.
void TGraphPanel::Repaint() {
  view_->update();
}

// --- The picture of the status file.

std::vector<std::uint8_t> TGraphPanel::PictureImage() {
  // The format has to stay BMP, since ShowPicture decodes with that format alone.
  const QByteArray bytes = ImageFileBytes(canvas_.Image(), "BMP");
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Returns false when the bytes are not a readable BMP or the canvas does not take the image; the
// recording and the undo step are then left as they were.
bool TGraphPanel::ShowPicture(std::span<const std::uint8_t> picture) {
  QImage image;
  if (!image.loadFromData(picture.data(), static_cast<qsizetype>(picture.size()), "BMP") ||
      !canvas_.LoadImage(image))
    return false;
  // The recording no longer shows the picture: it can be saved as PNG only.
  recorder_.MarkIncomplete();
  // The undo step belongs to the picture that was just replaced.
  document_.DropUndo();
  Repaint();
  return true;
}

// Besides clearing and hiding the graph, this forgets the last point read, so StoreClicked has
// nothing to store until a new point is read.
void TGraphPanel::ClearPicture() {
  document_.Clear();
  clicked_.reset();
  ShowCanvas(false);
  Repaint();
}

// --- The commands.

void TGraphPanel::PrepareCurrentLine() {
  PrepareLineAsFunction(hooks_, session_.Calc());
}

// Fills in the range being edited in the range box. The two function modes take LogX, XMin and
// XMax from working and set YMin and YMax; Data replaces the whole range with one made from the
// buffer and the present values.
void TGraphPanel::FindRange(RangeMode mode, TGraphRange& working) {
  Calculator& calc = session_.Calc();
  RandomGenerator& random = session_.Engines().Generator();
  switch (mode) {
    case RangeMode::Function: {
      const FunctionRange found =
          FindCurveRange(FunctionOfT(calc), working.LogX, working.XMin, working.XMax, random);
      working.YMin = found.min;
      working.YMax = found.max;
      return;
    }
    case RangeMode::Multi: {
      bool any = false;
      for (int line = 1; line <= kLineCount; ++line) {
        if ((settings_.MultiSelection >> line & 1u) == 0) continue;
        // The curve is evaluated through the calculator, so each line has to be made current and
        // prepared first. This leaves the last selected line current; MultiClick returns to the
        // line it started from.
        hooks_.GoToLine(line);
        PrepareCurrentLine();
        const FunctionRange found =
            FindCurveRange(FunctionOfT(calc), working.LogX, working.XMin, working.XMax, random);
        // The first line found sets the range outright, so the old YMin and YMax have no
        // influence; later lines can just widen it. Ranges of -1 to 1 and 0 to 5 give -1 to 5.
        working.YMin = any ? std::min(working.YMin, found.min) : found.min;
        working.YMax = any ? std::max(working.YMax, found.max) : found.max;
        any = true;
      }
      return;
    }
    case RangeMode::Data:
      working = BufferRange(session_.Engines().Data(), working);
      return;
  }
}

// Gets the canvas ready for plotting. With the canvas hidden it asks for a range and begins a new
// graph; with it shown it asks nothing and the plot is added to the graph in its present range.
// False means the range box was cancelled, with no setting changed and busy not started.
bool TGraphPanel::PrepareGraph(RangeMode mode, BusyScope& busy) {
  if (!settings_.GraphShown) {
    // The box edits a copy, which is stored only once accepted.
    TGraphRange range = settings_.GraphRange;
    if (!rangeBox_->RangeInp(mode, range,
                             [this, mode](TGraphRange& working) { FindRange(mode, working); }))
      return false;
    settings_.GraphRange = range;
    document_.BeginNewGraph(range);
    ShowCanvas(true);
    Repaint();
  }
  // Started only now, so the busy indicator does not run while the range box waits for the user.
  busy.Start(hooks_.ExpressionLine());
  ShowCanvas(true);
  document_.BeginAddition();
  return true;
}

// Runs a drawing step and repaints however it ends: on an exception the part already drawn is
// shown before the error travels on.
void TGraphPanel::Draw(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    Repaint();
    throw;
  }
  Repaint();
}

void TGraphPanel::GraphClick() {
  // The buttons follow whatever ends the command, before the indicator goes.
  BusyScope busy(dialogs_.busyBee, BusyScope::Later{});
  const ScopeExit buttons([this] { UpdateGraphButtons(); });
  // Comes before the range box, which may evaluate the line to find its Y range. A line that
  // cannot be prepared thus throws before the canvas or the range changes.
  PrepareCurrentLine();
  if (!PrepareGraph(RangeMode::Function, busy)) return;
  const PollCallback poll = [this] {
    Repaint();
    dialogs_.busyBee.BusyPoll();
  };
  Draw([&] { engine_.PlotFunction(recorder_, FunctionOfT(session_.Calc()), poll); });
  PlaySound(Sound::Ok);
  // Reached only when the whole curve was plotted; an exception in Draw skips it, while the button
  // update still runs.
  document_.Finish();
}

void TGraphPanel::MultiClick() {
  // Stores the open edit first, so that the check for empty lines below sees the text just typed.
  hooks_.StoreEdit();
  const CalcState& state = session_.Calc().State();
  std::uint32_t available = 0;
  for (int line = 1; line <= kLineCount; ++line)
    if (!LineEmpty(state.lines[static_cast<std::size_t>(line - 1)])) available |= 1u << line;
  std::uint32_t selection = settings_.MultiSelection;
  if (!selector_->Select(available, state.currentLine, selection)) return;
  settings_.MultiSelection = selection;
  // A copy is needed because state is a reference to the live calculator state, and GoToLine
  // changes the current line.
  const int home = state.currentLine;
  const auto selected = [selection](int line) { return (selection >> line & 1u) != 0; };
  // A trial pass: each selected line is prepared once before the range box opens, so an error in
  // any of them appears before a range is asked for or the canvas is touched.
  for (int line = 1; line <= kLineCount; ++line) {
    if (!selected(line)) continue;
    hooks_.GoToLine(line);
    PrepareCurrentLine();
  }
  BusyScope busy(dialogs_.busyBee, BusyScope::Later{});
  const ScopeExit buttons([this] { UpdateGraphButtons(); });
  if (!PrepareGraph(RangeMode::Multi, busy)) {
    hooks_.GoToLine(home);
    return;
  }
  const PollCallback poll = [this] {
    Repaint();
    dialogs_.busyBee.BusyPoll();
  };
  // Each line is made current and prepared again, because the plot reads the calculator's current
  // function and the passes before have moved on to other lines.
  for (int line = 1; line <= kLineCount; ++line) {
    if (!selected(line)) continue;
    hooks_.GoToLine(line);
    PrepareCurrentLine();
    Draw([&] { engine_.PlotFunction(recorder_, FunctionOfT(session_.Calc()), poll); });
  }
  PlaySound(Sound::Ok);
  document_.Finish();
  hooks_.GoToLine(home);
}

void TGraphPanel::ShowClick() {
  // Hiding does not clear: the graph stays on the canvas and the same button brings it back.
  ShowCanvas(!settings_.GraphShown);
}

void TGraphPanel::UndoClick() {
  if (document_.Undo()) Repaint();
  UpdateGraphButtons();
}

void TGraphPanel::OptionsClick() {
  options_->OptionsInp(session_.Records().graph);
}

// XY data opens the regression menu, and RegresDegree does the rest once a degree is picked. Other
// data gets its sample parameters computed, then the limits are asked for and the histogram is
// drawn.
void TGraphPanel::HistogClick() {
  TDataBuffer& buffer = session_.Engines().Data();
  if (buffer.IsXY()) {
    const int points = buffer.Count();
    const QList<QAction*> items = xRegresMenu->actions();
    // A polynomial of degree d needs at least d + 1 points, so 3 points offer Points Only, 1st and
    // 2nd Degree. An empty buffer hides all the items.
    for (int d = 0; d < items.size(); ++d)
      items[d]->setVisible(d < points);
    PopupAt(xRegresMenu, hooks_.OperationButton(static_cast<int>(PanelOperation::Histog)));
    return;
  }
  if (!limitsInput_) return;
  {
    // The block ends the busy indicator before the limits box opens. ParamsCurrent is set only if
    // the computation did not throw.
    const BusyScope busy(dialogs_.busyBee);
    ApplySampleParameters(buffer, session_.Calc().State());
    settings_.ParamsCurrent = true;
  }
  // Emitted before the limits are asked for, because the parameters are already computed and stay
  // so even if the box is cancelled.
  emit events_.parametersChanged(true);
  if (!limitsInput_(settings_.HistogramInput)) return;
  // The indicator goes before the buttons follow, whatever ends the drawing.
  const ScopeExit buttons([this] { UpdateGraphButtons(); });
  BusyScope busy(dialogs_.busyBee);
  std::array<Real80, 3>& values = settings_.HistogramInput.Values;
  // The rounded count is written back to the settings, so the next limits box starts from the
  // number of bins really drawn.
  const int bins = RoundBins(values[2]);
  values[2] = bins;
  Draw([&] { DrawBufferHistogram(document_, buffer, values[0], values[1], bins); });
  busy.Stop();
  // The histogram is drawn while the canvas may still be hidden; it is shown only after the
  // drawing succeeded.
  ShowCanvas(true);
  PlaySound(Sound::Ok);
}

// Degree 0 goes straight to drawing the points. From degree 1 a regression is computed first and
// its parameters are announced, and the drawing is optional: any answer but Yes ends here with the
// fit kept.
void TGraphPanel::RegresDegree(int degree) {
  TDataBuffer& buffer = session_.Engines().Data();
  TBusyBee& bee = dialogs_.busyBee;
  if (degree >= 1) {
    {
      const BusyScope busy(bee);
      ApplyRegression(buffer, session_.Engines().Linear(), session_.Calc().State(), degree);
      settings_.ParamsCurrent = true;
    }
    emit events_.parametersChanged(true);
    if (dialogs_.alertBox.Ask(tr("Do you also wish to draw the regression line?"), 2) !=
        AlertAnswer::Yes)
      return;
  }
  // Unlike PrepareGraph, this asks for the range even when the canvas is shown, and then begins a
  // new graph instead of adding to the present one.
  TGraphRange range = settings_.GraphRange;
  if (!rangeBox_->RangeInp(RangeMode::Data, range,
                           [this](TGraphRange& working) { FindRange(RangeMode::Data, working); }))
    return;
  settings_.GraphRange = range;
  BusyScope busy(bee, BusyScope::Later{});
  const ScopeExit buttons([this] { UpdateGraphButtons(); });
  // The points first, so that Error 35 comes before the canvas changes.
  const std::vector<GraphPoint> points = BufferGraphPoints(buffer);
  document_.BeginNewGraph(range);
  ShowCanvas(true);
  Repaint();
  busy.Start(hooks_.ExpressionLine());
  const PollCallback poll = [this, &bee] {
    Repaint();
    bee.BusyPoll();
  };
  // Points and curve form one step, with the curve drawn after the points. The curve comes from
  // the regression engine, which still holds the fit computed above.
  Draw([&] {
    engine_.PlotPoints(recorder_, points, poll);
    if (degree >= 1)
      engine_.PlotFunction(recorder_, PolynomialCurve(session_.Engines().Linear()), poll);
  });
  PlaySound(Sound::Ok);
  document_.Finish();
}

// --- The coordinates.

void TGraphPanel::ReadCoordinates(QPoint pos) {
  // The graph's pixels lie one off the widget's in both directions: a press at (101, 51) reads
  // pixel (100, 50), and the popup then opens at (109, 68) in the widget.
  const int c = pos.x() - 1;
  const int r = pos.y() - 1;
  const std::optional<GraphPoint> point = engine_.ReadPointAtPixel(c, r);
  if (!point) return;
  // Kept in a member because popup() returns at once; StoreClicked needs the point later, when an
  // item is chosen. A press that yields no point returns above and leaves the earlier one in
  // place.
  clicked_ = point;
  xStoreX->setText(tr("Store &X = ") + Text(NumberFieldText(point->x)));
  xStoreY->setText(tr("Store &Y = ") + Text(NumberFieldText(point->y)));
  xCoordPopup->popup(view_->mapToGlobal(QPoint(c, r) + kPopupOffset));
  hooks_.FocusLine();
}

// The flags choose which coordinates to store. X goes first, so if storing it throws, Y is not
// stored. clicked_ is kept afterwards.
void TGraphPanel::StoreClicked(bool x, bool y) {
  if (!clicked_) return;
  const GraphPoint point = *clicked_;
  hooks_.Guard([this, x, y, point] {
    if (x) hooks_.StoreValueAsResult(kVariableX, false, point.x);
    if (y) hooks_.StoreValueAsResult(kVariableY, false, point.y);
  });
}

// --- Pictures to files.

void TGraphPanel::SavePictureFile(const QString& path) {
  // SVG is written by replaying the recorded drawing, so it needs a complete recording; otherwise
  // the bitmap is saved under a .png name.
  if (IsSvgName(path) && recorder_.IsComplete()) {
    SvgCanvas svg(canvas_.Width(), canvas_.Height());
    recorder_.ReplayOn(svg);
    SaveSvgFile(ToPath(path), svg);
    return;
  }
  // A picture read from a status file is a bitmap with no drawing to replay: it is a PNG file.
  WriteImageFile(ToPath(IsSvgName(path) ? PngName(path) : path), canvas_.Image(), "PNG");
}

// Settles the file name before saving, so the user hears of a change from SVG to PNG. An empty
// result means the user declined.
QString TGraphPanel::PictureTarget(const QString& chosen) {
  if (!IsSvgName(chosen) || recorder_.IsComplete()) return chosen;
  const QString png = PngName(chosen);
  TAlertBox& alert = dialogs_.alertBox;
  if (alert.Ask(AlertLines(tr("This picture came back from a file as a bitmap,"),
                           tr("which can be saved as PNG only."),
                           tr("Save it as %1?").arg(QFileInfo(png).fileName())),
                2) != AlertAnswer::Yes)
    return {};
  // The dialog was answered with the .svg name, so an existing file under the .png name has not
  // been asked about yet: choosing "plot.svg" may lead to "plot.png".
  if (QFileInfo::exists(png) &&
      alert.Ask(AlertLines(tr("This file already exists."), tr("Do you wish to overwrite it?")),
                2) != AlertAnswer::Yes)
    return {};
  return png;
}

void TGraphPanel::mSavePictureClick() {
  // A picture read from a file has no drawing to write as SVG.
  const FileRequest request{
      true, tr("Save Picture"),
      recorder_.IsComplete() ? tr("Pictures (*.png *.svg)") : tr("PNG picture (*.png)"),
      QStringLiteral("png"), QStringLiteral("SavePictureDialog")};
  // The documents folder serves only as long as no folder has been set.
  if (pictureFolder_.isEmpty()) pictureFolder_ = DocumentsFolder();
  const QString chosen = ChooseFile(request, pictureFolder_, dialogs_.alertBox,
                                    [this](const FileRequest& r, const QString& folder) {
                                      return dialogs_.filePicker(window(), r, folder);
                                    });
  if (chosen.isEmpty()) return;
  const QString path = PictureTarget(chosen);
  if (path.isEmpty()) return;
  // path is captured by reference, which relies on Guard running the function before it returns.
  hooks_.Guard([this, &path] { SavePictureFile(path); });
}

}  // namespace pentro
