// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/data/Pv_dated.h"

#include "base/Exceptions.h"
#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/FileChoice.h"
#include "forms/Latin1.h"
#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/data/DataCellText.h"
#include "forms/data/DataGrid.h"
#include "forms/data/DataGridModel.h"
#include "forms/kit/BusyScope.h"
#include "forms/kit/ScopeExit.h"
#include "forms/kit/ShowErrors.h"
#include "forms/kit/LineBusy.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "session/DataFill.h"
#include "session/Session.h"
#include "stats/DataFiles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>

namespace pentro {

namespace {

// Runs the data editor: a grid over the session's data buffer, a one-line edit laid over the
// current cell, and buttons and popup menus that work on the points. OpenEdit starts a cell edit;
// CommitCell reads and stores its text, and CancelCell drops it. Button and menu commands other
// than Exit pass through Command, which commits the open edit first and gives up when that fails.
// Code that changes the points must then tell the model, and UpdateState brings the point number,
// the buttons and the other windows up to date. The flags editing_ and errorPending_ hold the
// state of the edit between these calls.
constexpr int kMargin = 8;
constexpr int kGap = 4;
// Sets the height of the grid and also the step of Page Up and Page Down in an open cell edit.
constexpr int kVisibleRows = 10;
constexpr int kButtonTextHeight = 13;
constexpr int kSortBusyPoints = 256;
// Longest text of a cell edit.
constexpr int kCellEditLimit = 127;
constexpr const char* kHelpTopic = "Data_Editor";

std::string FileName(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

TDataEdit::TDataEdit(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                     PanelHooks& hooks, QWidget* parent)
    : TToolPanel(events, hooks, session.Settings().DataEditorPos, QString::fromLatin1(kHelpTopic),
                 parent),
      session_(session),
      dialogs_(dialogs),
      events_(events),
      hooks_(hooks),
      buffer_(session.Engines().Data()),
      model_(new TDataGridModel(buffer_, session.Settings().EditorFormat, this)),
      folder_(DocumentsFolder()) {
  setObjectName(QStringLiteral("DataEdit"));
  setWindowTitle(tr("Data Editor"));
  // The order matters: ApplyBufferMode lays out the buttons and shows or hides Eval items, so both
  // the controls and the popups have to exist before it runs.
  BuildControls();
  BuildPopups();

  // The open edit is dropped, not committed, because its row belonged to the points that were just
  // replaced.
  connect(&events_, &SessionEvents::bufferChanged, this, [this] {
    CancelCell();
    ApplyBufferMode(buffer_.Mode());
    ResetGrid();
  });
  ApplyBufferMode(buffer_.Mode());
  ResetGrid();
  SetDragFrame(xBevel);
  if (!session_.Settings().MenuBar) NewSize(false);
}

// Row height and column width are derived from the grid's font, so a new font needs a new layout.
// Setting the format to itself ticks the right menu item and redraws the cells.
void TDataEdit::SettingsApplied() {
  xGrid->setFont(hooks_.DisplayFont());
  xCellEdit->setFont(xGrid->font());
  ArrangeControls(buffer_.IsXY() ? 2 : 1);
  SetFormat(Format());
}

TDataEdit::~TDataEdit() = default;

void TDataEdit::BuildControls() {
  xBevel = new TDragBar(this);
  xBevel->setObjectName(QStringLiteral("xBevel"));
  xBevel->setEnabled(false);

  xGrid = new TDataGrid(this);
  xGrid->setModel(model_);
  xGrid->setFont(hooks_.DisplayFont());
  xGrid->installEventFilter(this);
  // setModel gives the view its selection model, so this connection has to come after it.
  connect(xGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { UpdateState(); });
  // Scrolling ends an open edit as a press elsewhere does. When the text is wrong, the bar goes
  // back to lastScroll_, the last position accepted; scrollGuard_ keeps the signal of that move
  // from starting a second commit.
  connect(xGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (scrollGuard_) return;
    if (editing_ && !CommitCell()) {
      // A wrong input keeps its cell in view.
      scrollGuard_ = true;
      xGrid->verticalScrollBar()->setValue(lastScroll_);
      scrollGuard_ = false;
      return;
    }
    lastScroll_ = value;
    KeepCurrentVisible();
  });
  xGrid->SetHooks({
      .leave = [this] { return CommitCell(); },
      .edit = [this](const QString& typed, bool replace) { OpenEdit(typed, replace); },
      .valuePopup = [this](const QModelIndex& index,
                           const QPoint& at) { ShowValuePopup(index, at); },
      .insertKey =
          [this] {
            // The key obeys the button's state, so Insert does nothing while the buffer is full.
            if (xbInsert->isEnabled()) xbInsertClick();
          },
      .deleteKey =
          [this] {
            // Likewise Delete does nothing on the empty append row, where the button is disabled.
            if (xbDelete->isEnabled()) xbDeleteClick();
          },
  });

  // As a child of the viewport the edit shares the coordinates of visualRect and is clipped at the
  // grid's edge.
  xCellEdit = new ExpressionEdit(xGrid->viewport());
  xCellEdit->setObjectName(QStringLiteral("xCellEdit"));
  xCellEdit->SetTypingLimit(kCellEditLimit);
  xCellEdit->setFont(xGrid->font());
  xCellEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  xCellEdit->hide();
  xCellEdit->installEventFilter(this);

  xIndex = new QLabel(this);
  xIndex->setObjectName(QStringLiteral("xIndex"));
  xIndex->setAlignment(Qt::AlignCenter);
  xIndex->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xIndex->setFont(FaceFont(Face::Prop, kButtonTextHeight));
  hooks_.SetHint(xIndex, tr("Selected Point No."));

  // Makes one command button. The handler is wrapped in Command, so it runs with no cell edit
  // open, and the state is refreshed after it.
  const auto button = [this](const char* name, const char* caption, const char* hint,
                             void (TDataEdit::*handler)()) {
    auto* b = new QPushButton(tr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(FaceFont(Face::Prop, kButtonTextHeight));
    // The grid keeps the keyboard; the buttons answer their Alt keys.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    if (hint != nullptr) hooks_.SetHint(b, tr(hint));
    connect(b, &QPushButton::clicked, this,
            [this, handler] { Command([this, handler] { (this->*handler)(); }); });
    return b;
  };
  xbInsert = button("xbInsert", QT_TR_NOOP("&Insert"), QT_TR_NOOP("Insert Data Point"),
                    &TDataEdit::xbInsertClick);
  xbDelete = button("xbDelete", QT_TR_NOOP("&Delete"), QT_TR_NOOP("Delete Data Point"),
                    &TDataEdit::xbDeleteClick);
  xbUndo = button("xbUndo", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo Last Delete"),
                  &TDataEdit::xbUndoClick);
  xbSize = button("xbSize", QT_TR_NOOP("Si&ze"), QT_TR_NOOP("Change No. of Points"),
                  &TDataEdit::xbSizeClick);
  xbSort = button("xbSort", QT_TR_NOOP("&Sort"), QT_TR_NOOP("Sort Data Points"),
                  &TDataEdit::xbSortClick);
  xbSwap = button("xbSwap", QT_TR_NOOP("S&wap"), QT_TR_NOOP("Swap X and Y Columns"),
                  &TDataEdit::xbSwapClick);
  xbPurge = button("xbPurge", QT_TR_NOOP("&Purge"), QT_TR_NOOP("Purge Bad Data"),
                   &TDataEdit::xbPurgeClick);
  xbClear = button("xbClear", QT_TR_NOOP("&Clear"), QT_TR_NOOP("Clear Data Buffer"),
                   &TDataEdit::xbClearClick);
  xbMode = button("xbMode", QT_TR_NOOP("M&ode"), QT_TR_NOOP("Change Buffer Mode"),
                  &TDataEdit::xbModeClick);
  xbFormat = button("xbFormat", QT_TR_NOOP("For&mat"), QT_TR_NOOP("Set Display Format"),
                    &TDataEdit::xbFormatClick);
  xbFile = button("xbFile", QT_TR_NOOP("&File"), QT_TR_NOOP("Load or Save Data"),
                  &TDataEdit::xbFileClick);
  // No hint here: it depends on the buffer mode, and ApplyBufferMode sets it.
  xbEval = button("xbEval", "E&val", nullptr, &TDataEdit::xbEvalClick);
  xbExit = new QPushButton(tr("E&xit"), this);
  xbExit->setObjectName(QStringLiteral("xbExit"));
  xbExit->setFont(FaceFont(Face::Prop, kButtonTextHeight));
  xbExit->setFocusPolicy(Qt::NoFocus);
  xbExit->setAutoDefault(false);
  // Exit does without Command because closeEvent commits the edit itself.
  connect(xbExit, &QPushButton::clicked, this, [this] { close(); });
}

void TDataEdit::BuildPopups() {
  const auto popup = [this](const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    // An open menu holds the keyboard; when it closes, with or without a choice, the grid or the
    // open edit gets it back.
    connect(menu, &QMenu::aboutToHide, this, [this] { Refocus(); });
    return menu;
  };
  const auto item = [this](QMenu* menu, const char* caption, std::function<void()> work) {
    QAction* action = menu->addAction(tr(caption));
    connect(action, &QAction::triggered, this, [this, work] { Command(work); });
    return action;
  };
  xpSort = popup("xpSort");
  item(xpSort, QT_TR_NOOP("By &X"), [this] { SortBy(false); });
  item(xpSort, QT_TR_NOOP("By &Y"), [this] { SortBy(true); });

  xpFormat = popup("xpFormat");
  // The captions must stand in the order of the FormatKind values: index k is cast to the format,
  // and SetFormat ticks the item whose index equals it.
  const char* formats[] = {QT_TR_NOOP("Default"), QT_TR_NOOP("Fixed Point"),
                           QT_TR_NOOP("Exponential")};
  for (int k = 0; k < 3; ++k) {
    const auto format = static_cast<FormatKind>(k);
    formatItems_[static_cast<std::size_t>(k)] =
        item(xpFormat, formats[k], [this, format] { SetFormat(format); });
    formatItems_[static_cast<std::size_t>(k)]->setCheckable(true);
  }

  xpFile = popup("xpFile");
  item(xpFile, "&Load", [this] { LoadClick(); });
  item(xpFile, "&Save", [this] { SaveClick(); });

  xpEval = popup("xpEval");
  // Index k stands for the fill kind of value k + 1, so "All X" is kind 1 and "Bad Y" kind 4.
  // ApplyBufferMode relies on the Y items being at 2 and 3.
  const char* fills[] = {QT_TR_NOOP("All X"), QT_TR_NOOP("Bad X"), QT_TR_NOOP("All Y"),
                         QT_TR_NOOP("Bad Y")};
  for (int k = 0; k < 4; ++k) {
    const auto kind = static_cast<FillKind>(k + 1);
    evalItems_[static_cast<std::size_t>(k)] =
        item(xpEval, fills[k], [this, kind] { EvalFill(kind); });
  }

  xpValue = popup("xpValue");
  SetFormat(Format());
}

// Computes the whole layout from the font sizes, for the given number of columns, and ends by
// fixing the window's size to it. It can be called again at any time, also during a cell edit.
void TDataEdit::ArrangeControls(int columns) {
  const QFontMetrics cells(xGrid->font());
  const int rowHeight = cells.height() + 4;
  // Room for the longest cell text: with digits 8 pixels wide, 16 * 8 + 8 = 136.
  const int columnWidth =
      static_cast<int>(kCellTextLimit) * cells.horizontalAdvance(QLatin1Char('0')) + 8;
  const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, xGrid);
  xGrid->verticalHeader()->setMinimumSectionSize(rowHeight);
  xGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
  xGrid->horizontalHeader()->setMinimumSectionSize(columnWidth);
  xGrid->horizontalHeader()->setDefaultSectionSize(columnWidth);
  // The model can still have its old column count here, since ApplyBufferMode lays out before the
  // model is reset; ResetGrid lays out once more afterwards.
  for (int c = 0; c < model_->columnCount(); ++c)
    xGrid->horizontalHeader()->resizeSection(c, columnWidth);
  const int frame = 2 * xGrid->frameWidth();
  const int headerHeight = xGrid->horizontalHeader()->sizeHint().height();
  // Each column more widens the grid, and the window with it, by a column and its line.
  const int gridWidth = frame + scrollWidth + columns * (columnWidth + 1) - 1;
  const int gridHeight = frame + headerHeight + kVisibleRows * rowHeight;
  xGrid->setGeometry(kMargin, kMargin, gridWidth, gridHeight);

  const QFontMetrics captions(xbInsert->font());
  int buttonWidth = 64;
  // All buttons get the width of the widest caption plus 20, but at least 64. The & is taken out
  // before measuring because it marks the Alt key and is not drawn.
  for (QPushButton* b : findChildren<QPushButton*>())
    buttonWidth =
        std::max(buttonWidth, captions.horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 20);
  const int buttonHeight = std::max(24, captions.height() + 10);
  const int left = kMargin + gridWidth + kMargin;
  xIndex->setGeometry(left, kMargin, 2 * buttonWidth + kGap, buttonHeight);
  const std::array<std::array<QPushButton*, 2>, 6> rows = {{{xbInsert, xbDelete},
                                                            {xbUndo, xbSize},
                                                            {xbSort, xbSwap},
                                                            {xbPurge, xbClear},
                                                            {xbMode, xbFormat},
                                                            {xbFile, xbEval}}};
  int top = kMargin + buttonHeight + 2 * kGap;
  for (const auto& row : rows) {
    row[0]->setGeometry(left, top, buttonWidth, buttonHeight);
    row[1]->setGeometry(left + buttonWidth + kGap, top, buttonWidth, buttonHeight);
    top += buttonHeight + kGap;
  }
  // The taller of the grid and the button block sets the height; Exit stands at its lower edge.
  const int contentBottom = std::max(kMargin + gridHeight, top + kGap + buttonHeight);
  xbExit->setGeometry(left + buttonWidth + kGap, contentBottom - buttonHeight, buttonWidth,
                      buttonHeight);
  setFixedSize(left + 2 * buttonWidth + kGap + kMargin, contentBottom + kMargin);
  xBevel->setGeometry(rect());
  // An open edit is a separate widget over its cell and does not follow the new cell size by
  // itself.
  if (editing_) PlaceCellEdit();
}

void TDataEdit::FrameChanged(bool wasVisible) {
  if (wasVisible) xGrid->setFocus();
}

void TDataEdit::ShowEditor() {
  show();
  raise();
  activateWindow();
  xGrid->setFocus();
}

void TDataEdit::PlaceFirst() {
  PlaceBesideMain({.right = false, .dx = -24, .below = false, .dy = -60});
}

void TDataEdit::Shown() {
  model_->Redraw();
  UpdateState();
}

// A wrong input keeps the window open with its message; closing it that way would lose the text.
void TDataEdit::closeEvent(QCloseEvent* event) {
  if (!CommitCell()) {
    event->ignore();
    return;
  }
  event->accept();
}

// Watches two widgets. Keys that reach the grid during an edit are handed to the edit; keys of the
// edit itself are checked for those that end the edit, move the row or open the help, and the rest
// go on as usual.
bool TDataEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == xGrid && editing_ && event->type() == QEvent::KeyPress) {
    // While a cell edit is open the keys are the edit's, wherever the focus went; a key that
    // the edit passed on to its parents ends here.
    if (forwarding_) return true;
    // The edit hands a key it does not use to its parents, and so back to the grid and to this
    // filter. Without the flag that key would be sent round without end.
    forwarding_ = true;
    xCellEdit->setFocus();
    QCoreApplication::sendEvent(xCellEdit, event);
    forwarding_ = false;
    return true;
  }
  if (watched != xCellEdit) return TToolPanel::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        CommitCell();
        return true;
      case Qt::Key_Escape:
        CancelCell();
        return true;
      case Qt::Key_Up:
        MoveRows(-1);
        return true;
      case Qt::Key_Down:
        MoveRows(1);
        return true;
      case Qt::Key_PageUp:
        MoveRows(-kVisibleRows);
        return true;
      case Qt::Key_PageDown:
        MoveRows(kVisibleRows);
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        // The edit keeps the keyboard until it ends.
        return true;
      case Qt::Key_F1:
        OpenHelp();
        return true;
      default:
        break;
    }
  }
  return TToolPanel::eventFilter(watched, event);
}

// The frame around every command: first the open edit, then the work under the panel's guard, then
// the state and the keyboard. Handlers that merely redraw, such as xbSwapClick, rely on the
// UpdateState here for their buttons.
void TDataEdit::Command(const std::function<void()>& work) {
  if (!CommitCell()) return;
  hooks_.Guard(work);
  UpdateState();
  Refocus();
}

void TDataEdit::Refocus() {
  if (!isVisible()) return;
  // After a dialog the keyboard comes back here, also where no window manager hands it back.
  activateWindow();
  if (editing_)
    xCellEdit->setFocus();
  else
    xGrid->setFocus();
}

void TDataEdit::OpenEdit(const QString& typed, bool replace) {
  if (editing_) {
    // A key that reached the grid while its edit is open belongs to the edit.
    if (replace) xCellEdit->InsertTyped(typed);
    return;
  }
  const QModelIndex index = xGrid->currentIndex();
  if (!index.isValid()) return;
  editRow_ = index.row();
  editColumn_ = index.column();
  // Trimmed because CommitCell compares its own trimmed text with this one to recognise an
  // unchanged cell.
  const QString text =
      model_->IsAppendRow(editRow_) ? QString() : model_->data(index).toString().trimmed();
  openingText_ = text;
  failedText_.clear();
  editing_ = true;
  errorPending_ = false;
  // A typed character starts with an empty edit, but openingText_ keeps the cell's old text:
  // typing that same text again counts as no change.
  xCellEdit->setText(replace ? QString() : text);
  PlaceCellEdit();
  xCellEdit->show();
  xCellEdit->setFocus();
  if (replace)
    xCellEdit->InsertTyped(typed);
  else
    xCellEdit->selectAll();
}

void TDataEdit::PlaceCellEdit() {
  xCellEdit->setGeometry(xGrid->visualRect(model_->index(editRow_, editColumn_)));
}

// Ends the open edit if it can; true means that the caller may go on. False leaves the edit open,
// with a message shown. Leaving the grid, scrolling, moving by rows, closing the window and
// running a command all depend on this answer.
bool TDataEdit::CommitCell() {
  const QString cantLeave = tr("Can't leave: wrong input");
  if (!editing_) {
    if (!errorPending_) return true;
    dialogs_.errBox.Show_Text(cantLeave);
    Refocus();
    return false;
  }
  const QString text = xCellEdit->text().trimmed().left(kCellEditLimit);
  // The same wrong text a second time is not read again and gets the short message; once the user
  // alters it, it is read afresh.
  if (errorPending_ && text == failedText_) {
    dialogs_.errBox.Show_Text(cantLeave);
    Refocus();
    return false;
  }
  const bool append = model_->IsAppendRow(editRow_);
  // Leaving the append row empty adds no point.
  if (append && text.isEmpty()) {
    CloseEdit();
    return true;
  }
  bool keep = false;
  Real80 value = 0;
  // Typing "?" stores a bad value on purpose; a new point can be appended that way too.
  if (text == QLatin1String("?")) {
    value = BadValue();
  } else if (!append && text == openingText_) {
    // An unchanged text keeps the stored value to the last bit.
    keep = true;
  } else {
    // Anything else goes to the calculator, so a cell accepts an expression as well as a number.
    NumberField field{text.toLatin1().toStdString(), static_cast<int>(text.size())};
    const bool read = ShowingErrors(
        dialogs_.errBox,
        [&] {
          ComputeLineBusy(session_.Calc(), dialogs_.busyBee, nullptr,
                          [&] { value = session_.Calc().FieldValue(field); });
        },
        [&] {
          // The text stays in the cell, rewritten as far as it was read, with the caret at the
          // fault.
          errorPending_ = true;
          xCellEdit->setText(Latin1(field.text));
          xCellEdit->setCursorPosition(field.caret);
          // Taken from the edit after the rewriting, so that the next commit compares with the
          // text the user actually sees.
          failedText_ = xCellEdit->text().trimmed();
        });
    if (!read) {
      Refocus();
      return false;
    }
  }
  if (!keep) {
    // On the append row editRow_ equals the point count: with 5 points it is 5, the store goes to
    // point 6, and RowChanged then adds the next empty row.
    const auto store = [&] {
      StorePointValue(buffer_, editRow_ + 1, editColumn_ == 1 ? DataSeries::Y : DataSeries::X,
                      value);
    };
    // A refused store leaves the edit open without setting errorPending_, so the next commit tries
    // the same text again.
    if (!ShowingErrors(dialogs_.errBox, store)) {
      Refocus();
      return false;
    }
    model_->RowChanged(editRow_);
  }
  CloseEdit();
  UpdateState();
  return true;
}

void TDataEdit::CancelCell() {
  if (!editing_) return;
  CloseEdit();
}

void TDataEdit::CloseEdit() {
  // The flags fall before the focus moves, so the filter on the grid no longer sends keys to the
  // hidden edit.
  editing_ = false;
  errorPending_ = false;
  failedText_.clear();
  xCellEdit->hide();
  xGrid->setFocus();
}

void TDataEdit::MoveRows(int rows) {
  if (!CommitCell()) return;
  // The row count is read after the commit, which may have appended a point. With 5 points in a
  // larger buffer, Down in row 5 stores point 6, the rows become 7, and the move goes to row 6,
  // the new empty one.
  const int last = model_->rowCount() - 1;
  if (last < 0) return;
  SetCurrent(std::clamp(CurrentRow() + rows, 0, last), CurrentColumn());
}

// The undo record is dropped on each call, also when the mode is the same, because the points may
// have been replaced. The layout, the Eval items and the hint are set again just when the mode
// differs from the one last applied, or at the first call.
void TDataEdit::ApplyBufferMode(BufferMode mode) {
  undo_.Forget();
  if (!(modeApplied_ && mode == appliedMode_)) {
    modeApplied_ = true;
    appliedMode_ = mode;
    buffer_.SetBufferMode(mode);
    ArrangeControls(mode == BufferMode::XY ? 2 : 1);
    if (isVisible()) KeepOnScreen(this);
    const bool xy = mode == BufferMode::XY;
    evalItems_[2]->setVisible(xy);
    evalItems_[3]->setVisible(xy);
    hooks_.SetHint(xbEval, xy ? tr("Compute X or Y Data in Buffer as f(t)")
                              : tr("Compute X Data in Buffer as f(t)"));
  }
  UpdateState();
}

// The model comes first, so that the layout sees the new columns; the reset leaves no current
// cell, so the first one is set at the end.
void TDataEdit::ResetGrid() {
  model_->ResetGrid();
  ArrangeControls(buffer_.IsXY() ? 2 : 1);
  xGrid->scrollToTop();
  // Kept equal to the bar, or a refused scroll would later jump back to a position from before the
  // reset.
  lastScroll_ = xGrid->verticalScrollBar()->value();
  SetCurrent(0, 0);
  UpdateState();
}

void TDataEdit::PointsChanged(int row) {
  // Read before the reset, which clears the current cell.
  const int column = CurrentColumn();
  model_->ResetGrid();
  // When the buffer shrinks from 50 points to 5, a current row of 40 becomes 5, the append row.
  SetCurrent(std::clamp(row, 0, std::max(model_->rowCount() - 1, 0)), column);
  UpdateState();
}

// This runs for a mere move of the current cell too, so dataEdited is no proof that the points
// changed; a listener has to check that for itself.
void TDataEdit::UpdateState() {
  ShowIndex();
  UpdateButtons();
  emit events_.dataEdited();
}

void TDataEdit::ShowIndex() {
  // On the append row the number is one beyond the count: "#6 of 5".
  xIndex->setText(tr("#%1 of %2").arg(CurrentRow() + 1).arg(buffer_.Count()));
}

void TDataEdit::UpdateButtons() {
  const int count = buffer_.Count();
  // On the append row CurrentRow() equals the count, and there is nothing to delete.
  xbDelete->setEnabled(CurrentRow() < count);
  xbPurge->setEnabled(count > 0);
  xbClear->setEnabled(count > 0);
  xbSwap->setEnabled(count > 0 && buffer_.IsXY());
  xbSort->setEnabled(count > 1);
  xbInsert->setEnabled(count < buffer_.Capacity());
  xbUndo->setEnabled(undo_.Available());
  xbEval->setEnabled(count > 0);
}

// After a scroll the current cell moves to the nearest row in view: with rows 20 to 29 showing,
// row 5 becomes 20 and row 40 becomes 29. It stays put during an edit, which is tied to its cell.
void TDataEdit::KeepCurrentVisible() {
  if (editing_) return;
  const int top = xGrid->TopVisibleRow();
  const int bottom = xGrid->BottomVisibleRow();
  if (top < 0 || bottom < top) return;
  const int row = CurrentRow();
  if (row < top || row > bottom) SetCurrent(std::clamp(row, top, bottom), CurrentColumn());
}

void TDataEdit::ShowValuePopup(const QModelIndex& index, const QPoint& at) {
  // The append row has no value to show, and a bad value has no digits beyond its "?".
  if (editing_ || !index.isValid() || index.row() >= buffer_.Count()) return;
  const Real80 value = model_->CellValue(index.row(), index.column());
  if (IsNotFinite(value)) return;
  // One menu serves every cell, so the caption of the last one is removed first.
  xpValue->clear();
  xpValue->addAction(Latin1(ValueCaption(Format(), index.column() == 1, index.row() + 1, value)));
  xpValue->popup(at);
}

int TDataEdit::CurrentRow() const {
  const QModelIndex index = xGrid->currentIndex();
  return index.isValid() ? index.row() : 0;
}

int TDataEdit::CurrentColumn() const {
  const QModelIndex index = xGrid->currentIndex();
  return index.isValid() ? index.column() : 0;
}

void TDataEdit::SetCurrent(int row, int column) {
  // The column is fitted to the present mode: column 1 becomes 0 when the buffer holds X alone.
  const QModelIndex index =
      model_->index(row, std::clamp(column, 0, std::max(model_->columnCount() - 1, 0)));
  if (!index.isValid()) return;
  xGrid->setCurrentIndex(index);
}

// A reference into the settings: an assignment through it is at once what the model reads, as the
// model holds a reference to the same field.
FormatKind& TDataEdit::Format() {
  return session_.Settings().EditorFormat;
}

QPushButton* TDataEdit::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// The new point starts with both values bad, so it shows "?" until they are typed in, and its row
// stays current.
void TDataEdit::xbInsertClick() {
  const int row = CurrentRow();
  InsertDataPoint(buffer_, row + 1, BadValue(), BadValue());
  PointsChanged(row);
}

void TDataEdit::xbSizeClick() {
  int n = buffer_.Count();
  // An unchanged number gives false as well, so OK on the count as shown does nothing.
  if (!dialogs_.inBox.IntInp(n, true, QStringLiteral("nn ="))) return;
  buffer_.ResizeFromInput(n);
  PointsChanged(CurrentRow());
}

void TDataEdit::xbSwapClick() {
  buffer_.SwapSeries();
  undo_.Forget();
  // The number of rows and columns is the same after a swap; a redraw is enough and keeps the
  // current cell.
  model_->Redraw();
}

void TDataEdit::xbSortClick() {
  if (buffer_.IsXY())
    PopupAt(xpSort, xbSort);
  else
    SortBy(false);
}

void TDataEdit::SortBy(bool byY) {
  {
    // Only a long sort shows the busy indicator.
    BusyScope busy(dialogs_.busyBee, BusyScope::Later{});
    // 256 points are sorted without the indicator, 257 with it.
    if (buffer_.Count() > kSortBusyPoints) busy.Start();
    buffer_.SortPoints(byY);
  }
  model_->Redraw();
}

void TDataEdit::xbDeleteClick() {
  const int row = CurrentRow();
  // When nothing was deleted, the grid is left as it is.
  if (undo_.Delete(buffer_, row + 1)) PointsChanged(row);
}

void TDataEdit::xbUndoClick() {
  const int row = CurrentRow();
  undo_.Undo(buffer_, row + 1);
  PointsChanged(row);
}

void TDataEdit::xbPurgeClick() {
  buffer_.PurgeBadPoints();
  PointsChanged(CurrentRow());
}

void TDataEdit::xbClearClick() {
  // With warnings switched off the buffer is emptied at once; otherwise any answer but Yes leaves
  // it alone.
  if (session_.Settings().Warnings &&
      dialogs_.alertBox.Ask(AlertLines(tr("All data in the buffer will be lost."), tr("Proceed?")),
                            2) != AlertAnswer::Yes)
    return;
  buffer_.EmptyBuffer();
  PointsChanged(0);
}

void TDataEdit::xbModeClick() {
  const BufferMode target = buffer_.IsXY() ? BufferMode::XOnly : BufferMode::XY;
  bool clear = false;
  // An empty buffer switches without a question. Otherwise Yes clears the points, No keeps those
  // that fit, and Cancel leaves the mode as it is. With 1000 points of which 200 do not fit, the
  // question says that No keeps the first 800 and drops 200.
  if (buffer_.Count() > 0) {
    QString question = AlertLines(tr("Do you wish to clear the data buffer"),
                                  target == BufferMode::XY ? tr("when switching to the XY mode?")
                                                           : tr("when switching to the X mode?"));
    // Keeping the points drops those beyond the smaller capacity: the question says how many.
    const int lost = PointsLostBySwitch(buffer_, target);
    if (lost > 0)
      question +=
          QLatin1Char(kThirdLine) +
          tr("No keeps the first %1 points and drops %2.").arg(buffer_.Count() - lost).arg(lost);
    const AlertAnswer answer = dialogs_.alertBox.Ask(question, 3);
    if (answer == AlertAnswer::Cancel) return;
    clear = answer == AlertAnswer::Yes;
  }
  // The buffer switches first, then the window is laid out for the mode, and the grid is reset
  // last, when the model can read the new columns.
  SwitchBufferMode(buffer_, target, clear);
  ApplyBufferMode(target);
  ResetGrid();
}

void TDataEdit::xbFormatClick() {
  PopupAt(xpFormat, xbFormat);
}

void TDataEdit::SetFormat(FormatKind format) {
  // Stored before the redraw, which makes the cell texts from this setting.
  Format() = format;
  for (std::size_t k = 0; k < formatItems_.size(); ++k)
    if (formatItems_[k] != nullptr)
      formatItems_[k]->setChecked(static_cast<int>(k) == static_cast<int>(format));
  model_->Redraw();
}

void TDataEdit::xbFileClick() {
  PopupAt(xpFile, xbFile);
}

void TDataEdit::LoadClick() {
  AlertAnswer clear = AlertAnswer::No;
  if (buffer_.Count() > 0) {
    clear = dialogs_.alertBox.Ask(tr("Clear the buffer before loading new data?"), 3);
    if (clear == AlertAnswer::Cancel) return;
  }
  const QString path = ChooseDataFile(false);
  if (path.isEmpty()) return;
  // Emptied only once a file has been chosen, so leaving the file dialog keeps the points even
  // after a Yes.
  if (clear == AlertAnswer::Yes) buffer_.EmptyBuffer();
  // The points read before an error stay, and the grid shows them.
  try {
    ReadDataFile(buffer_, FileName(path));
  } catch (...) {
    ResetGrid();
    throw;
  }
  ResetGrid();
}

void TDataEdit::SaveClick() {
  const QString path = ChooseDataFile(true);
  if (path.isEmpty()) return;
  WriteDataFile(buffer_, FileName(path));
}

QString TDataEdit::ChooseDataFile(bool save) {
  const bool xy = buffer_.IsXY();
  const FileRequest request{
      save, save ? tr("Save data buffer to a text file") : tr("Load data buffer from a text file"),
      xy ? tr("XY Files (*.xy)") : tr("X Files (*.x)"),
      xy ? QStringLiteral("xy") : QStringLiteral("x"),
      save ? QStringLiteral("SaveDataDialog") : QStringLiteral("LoadDataDialog")};
  return ChooseFile(request, folder_, dialogs_.alertBox,
                    [this](const FileRequest& r, const QString& folder) {
                      // When chooser_ is set, it answers in place of the file dialog.
                      return chooser_ ? chooser_(r.save) : dialogs_.filePicker(this, r, folder);
                    });
}

void TDataEdit::xbEvalClick() {
  PopupAt(xpEval, xbEval);
}

void TDataEdit::EvalFill(FillKind kind) {
  hooks_.StoreEdit();
  EditText edit = session_.Calc().LoadEdit();
  {
    // The grid shows what was filled, also when the fill failed or was interrupted.
    const ScopeExit shown([this] {
      model_->Redraw();
      emit events_.dataEdited();
    });
    // Declared after the scope guard and so destroyed before it: the busy indicator is gone when
    // the grid is redrawn.
    const BusyScope busy(dialogs_.busyBee);
    try {
      FillBufferFromLine(session_.Calc(), buffer_, edit, kind, busy.Poll());
    } catch (...) {
      // The line shows where the expression failed.
      hooks_.LoadEdit();
      throw;
    }
  }
  // Reached when the fill succeeds; after an error the exception has already left the function.
  PlaySound(Sound::Done);
}

}  // namespace pentro
