// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/linalg/Pv_LInpu.h"

#include "base/Exceptions.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/KeyFilter.h"
#include "forms/Latin1.h"
#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "forms/kit/ShowErrors.h"
#include "forms/kit/HelpKey.h"
#include "forms/kit/LineBusy.h"
#include "linalg/ObjectResize.h"
#include "numlib/NumberText.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"
#include "session/Session.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace pentro {

namespace {

// A matrix with more columns than this is shown through a window of columns that starts at
// firstColumn_; the others are hidden.
constexpr int kMaxVisibleColumns = 5;
constexpr int kCellTextLength = 32;
constexpr int kEditLength = 127;
constexpr int kValueDigits = 16;
constexpr int kPopupWidth = 24;
constexpr int kGridTextHeight = 13;
constexpr int kRowHeight = 18;
constexpr int kMargin = 6;
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 24;
constexpr int kButtonPitch = 27;

constexpr const char* kCannotLeave = "Can't leave: wrong input";

// Characters of a cell for the number of value columns shown.
int CellWidth(int visibleColumns) {
  if (visibleColumns >= 5) return 13;
  if (visibleColumns == 4) return 14;
  return 15;
}

// The columns get narrower as more are shown: five take 110 pixels each (8 * 13 + 6), 550
// together; four take 118 each, 472 together; three or fewer take 126 each.
int ColumnPixels(int visibleColumns) {
  return 8 * CellWidth(visibleColumns) + 6;
}

}  // namespace

TLinInput::TLinInput(Session& session, CommonDialogs& dialogs, PanelHooks& hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      dialogs_(dialogs),
      hooks_(hooks) {
  setObjectName(QStringLiteral("LinInput"));
  setModal(true);
  // The controls must exist before ApplyFonts, which sets the font of the grid, its headers and
  // the cell edit.
  BuildControls();
  ApplyFonts();
}

TLinInput::~TLinInput() = default;

void TLinInput::BuildControls() {
  xGrid = new QTableWidget(this);
  xGrid->setObjectName(QStringLiteral("xGrid"));
  xGrid->setAccessibleName(tr("Elements"));
  // The table's own editors stay off: a cell is edited only in xCellEdit, which OpenCellEdit and
  // CommitCell control.
  xGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  xGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  // There are no scroll bars because ResetGrid makes the grid just large enough for its rows and
  // visible columns, and the other columns are reached by hiding and showing.
  xGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  xGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  xGrid->setTabKeyNavigation(false);
  xGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  xGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  xGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  xGrid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  xGrid->horizontalHeader()->setHighlightSections(false);
  xGrid->verticalHeader()->setHighlightSections(false);
  xGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  xGrid->verticalHeader()->setMinimumSectionSize(kRowHeight);
  xGrid->horizontalHeader()->setFixedHeight(kRowHeight);
  xGrid->setContextMenuPolicy(Qt::NoContextMenu);
  // Keys arrive at the table itself but mouse presses at its viewport, so eventFilter has to watch
  // both.
  xGrid->installEventFilter(this);
  xGrid->viewport()->installEventFilter(this);

  // As a child of the viewport the edit shares the coordinates of visualItemRect, so OpenCellEdit
  // can lay it over a cell without converting them.
  xCellEdit = new ExpressionEdit(xGrid->viewport());
  xCellEdit->setObjectName(QStringLiteral("xCellEdit"));
  xCellEdit->SetTypingLimit(kEditLength);
  xCellEdit->setFrame(false);
  xCellEdit->hide();
  xCellEdit->installEventFilter(this);

  const auto arrow = [this](const char* name, Qt::ArrowType type, int step) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(type);
    // Without a focus policy a click on the button leaves the keyboard with the grid or the open
    // cell edit.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, step] {
      // The edit is ended before the columns move, since it lies at a fixed place and would
      // otherwise cover a cell of another column.
      if (MayLeaveCell()) ScrollColumns(step);
    });
    return button;
  };
  xLeft = arrow("xLeft", Qt::LeftArrow, -1);
  xLeft->setAccessibleName(tr("Previous columns"));
  xRight = arrow("xRight", Qt::RightArrow, 1);
  xRight->setAccessibleName(tr("Next columns"));

  const auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(tr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // it; here Enter belongs to the cells.
    b->setAutoDefault(false);
    return b;
  };
  xZero = button("xZero", QT_TR_NOOP("&Zero"));
  xUndo = button("xUndo", QT_TR_NOOP("&Undo"));
  xFormat = button("xFormat", QT_TR_NOOP("&Format"));
  xSizeButton = button("xSizeButton", QT_TR_NOOP("&Size"));
  xOK = button("xOK", QT_TR_NOOP("&OK"));
  xCancel = button("xCancel", QT_TR_NOOP("&Cancel"));
  connect(xZero, &QPushButton::clicked, this, &TLinInput::xZeroClick);
  connect(xUndo, &QPushButton::clicked, this, &TLinInput::xUndoClick);
  connect(xOK, &QPushButton::clicked, this, &TLinInput::accept);
  connect(xCancel, &QPushButton::clicked, this, &TLinInput::reject);

  xpFormat = new QMenu(this);
  xpFormat->setObjectName(QStringLiteral("xpFormat"));
  // The order of the names has to follow the numeric values of FormatKind: the index is cast to it
  // in pFormatClick and compared with the setting when the menu opens.
  const char* const formats[] = {QT_TR_NOOP("Default"), QT_TR_NOOP("Fixed Point"),
                                 QT_TR_NOOP("Exponential")};
  for (int f = 0; f < 3; ++f) {
    QAction* action = xpFormat->addAction(tr(formats[f]));
    action->setCheckable(true);
    action->setData(f);
    connect(action, &QAction::triggered, this, [this, f] { pFormatClick(f); });
  }
  connect(xFormat, &QPushButton::clicked, this, [this] {
    // A value still being typed is taken in before the menu opens; if it can't be read, the menu
    // stays closed and the edit stays open.
    if (!CommitCell()) return;
    const int current = static_cast<int>(session_.Settings().ObjectEditorFormat);
    for (QAction* action : xpFormat->actions())
      action->setChecked(action->data().toInt() == current);
    PopupAt(xpFormat, xFormat);
  });

  xpSize = new QMenu(this);
  xpSize->setObjectName(QStringLiteral("xpSize"));
  for (int n = kMinCommonSize; n <= kMaxObjectSize; ++n)
    connect(xpSize->addAction(QString::number(n)), &QAction::triggered, this,
            [this, n] { ChangeSize(n); });
  connect(xSizeButton, &QPushButton::clicked, this, [this] {
    if (CommitCell()) PopupAt(xpSize, xSizeButton);
  });

  xpValue = new QMenu(this);
  xpValue->setObjectName(QStringLiteral("xpValue"));
}

void TLinInput::ApplyFonts() {
  QFont font = hooks_.DisplayFont();
  font.setPixelSize(kGridTextHeight);
  xGrid->setFont(font);
  xGrid->horizontalHeader()->setFont(font);
  xGrid->verticalHeader()->setFont(font);
  xCellEdit->setFont(font);
}

// Relies on the order of LinObject: the matrices come first, with C as the last of them, and
// whatever follows is treated as a vector.
bool TLinInput::IsMatrix() const {
  return static_cast<int>(object_) <= static_cast<int>(LinObject::C);
}

// A vector is shown as a single column whatever the common size, which then gives only its number
// of rows.
int TLinInput::ValueColumns() const {
  return IsMatrix() ? session_.Engines().Linear().CommonSize() : 1;
}

int TLinInput::VisibleColumns() const {
  return std::min(ValueColumns(), kMaxVisibleColumns);
}

// Null while no cell is being edited; editRow_ at -1 is the mark for that in the whole class.
ExpressionEdit* TLinInput::CellEdit() const {
  return editRow_ >= 0 ? xCellEdit : nullptr;
}

// Grid rows and columns count from 0 and the elements from 1, so the cell (0, 0) shows the element
// (1, 1).
Real80 TLinInput::Value(int row, int column) const {
  const LinearAlgebra& linear = session_.Engines().Linear();
  if (IsMatrix()) return linear.Matrix(object_).At(row + 1, column + 1);
  return linear.Vector(object_).At(row + 1);
}

void TLinInput::SetValue(int row, int column, Real80 x) {
  LinearAlgebra& linear = session_.Engines().Linear();
  if (IsMatrix())
    linear.Matrix(object_).Set(row + 1, column + 1, x);
  else
    linear.Vector(object_).Set(row + 1, x);
}

// The dialog works directly on the session's LinearAlgebra, so each committed cell counts at once.
// The copy taken here is what Undo and Cancel put back, and it must be taken before any edit.
void TLinInput::Execute(LinObject object) {
  object_ = object;
  saved_ = session_.Engines().Linear();
  changed_ = false;
  errorPending_ = false;
  editRow_ = -1;
  xCellEdit->hide();
  firstColumn_ = 0;
  setWindowTitle((IsMatrix() ? tr(" Matrix ") : tr(" Vector ")) + Latin1(ObjectLetter(object)));
  // The grid is built before exec, so the window has its final size when showEvent centers it.
  ResetGrid();
  exec();
}

// Rebuilds the grid and the layout of the window from the current common size. Needed whenever the
// object or the size may have changed; for new values or another format RefreshGrid is enough.
void TLinInput::ResetGrid() {
  const int n = session_.Engines().Linear().CommonSize();
  const int columns = ValueColumns();
  // Keeps the window of columns inside the matrix after a change of size: with 8 columns the first
  // one shown is at most 3, with 5 or fewer it is 0.
  firstColumn_ = std::clamp(firstColumn_, 0, std::max(0, columns - kMaxVisibleColumns));
  xGrid->setRowCount(n);
  xGrid->setColumnCount(columns);
  const int visible = VisibleColumns();
  const int width = CellWidth(visible);
  const int columnPixels = ColumnPixels(visible);
  const int headerPixels = columns < 3 ? 26 : 22;
  QStringList rowLabels;
  for (int i = 1; i <= n; ++i)
    rowLabels << QStringLiteral("%1").arg(i, 2);
  QStringList columnLabels;
  // The number is padded on the left to about half the cell's width, 7 characters for a width of
  // 13, so that it stands near the middle of a left-aligned header.
  for (int j = 1; j <= columns; ++j)
    columnLabels << QStringLiteral("%1").arg(j, width / 2 + 1);
  xGrid->setVerticalHeaderLabels(rowLabels);
  xGrid->setHorizontalHeaderLabels(columnLabels);
  xGrid->horizontalHeader()->setVisible(IsMatrix());
  xGrid->verticalHeader()->setFixedWidth(headerPixels);
  xGrid->horizontalHeader()->setDefaultSectionSize(columnPixels);
  for (int j = 0; j < columns; ++j)
    xGrid->setColumnWidth(j, columnPixels);
  for (int i = 0; i < n; ++i) {
    xGrid->setRowHeight(i, kRowHeight);
    // A new cell of a QTableWidget has no item until one is set. OpenCellEdit and CommitCell use
    // the item without a test, so each cell gets one here.
    for (int j = 0; j < columns; ++j)
      if (xGrid->item(i, j) == nullptr) xGrid->setItem(i, j, new QTableWidgetItem);
  }
  RefreshGrid();
  ShowColumns();

  const int frame = 2 * xGrid->frameWidth();
  const int gridWidth = headerPixels + visible * columnPixels + frame;
  const int gridHeight = (IsMatrix() ? kRowHeight : 0) + n * kRowHeight + frame;
  xGrid->setGeometry(kMargin, kMargin, gridWidth, gridHeight);
  // A wide grid has the buttons in a row below it; a narrow one has them in pairs beside it
  // (the arrows, Zero and Undo, Format and Size, OK and Cancel).
  QPushButton* const buttons[] = {xZero, xUndo, xFormat, xSizeButton, xOK, xCancel};
  constexpr int kGap = 4;
  constexpr int kArrowWidth = 32;
  // This comes to 482 pixels (68 + 6 * 68 + 6). Four columns make a grid of 22 + 472 = 494 pixels
  // before its frame and get the row of buttons; three make 22 + 378 = 400 and get the pairs at
  // the side.
  constexpr int kRowWidth = 2 * kArrowWidth + kGap + 6 * (kButtonWidth + kGap) + kMargin;
  if (gridWidth >= kRowWidth) {
    const int y = kMargin + gridHeight + kMargin;
    xLeft->setGeometry(kMargin, y, kArrowWidth, kButtonHeight);
    xRight->setGeometry(kMargin + kArrowWidth + kGap, y, kArrowWidth, kButtonHeight);
    int x = kMargin + gridWidth;
    // Placed from the right edge leftwards, Cancel first. After OK the step is wider by kMargin,
    // which sets OK and Cancel apart from the other four.
    for (int k = 5; k >= 0; --k) {
      x -= kButtonWidth;
      buttons[k]->setGeometry(x, y, kButtonWidth, kButtonHeight);
      x -= k == 4 ? kGap + kMargin : kGap;
    }
    setFixedSize(kMargin + gridWidth + kMargin, y + kButtonHeight + kMargin);
  } else {
    const int buttonsLeft = kMargin + gridWidth + kMargin;
    const int secondLeft = buttonsLeft + kButtonWidth + kGap;
    xLeft->setGeometry(buttonsLeft, kMargin, kButtonWidth, kButtonHeight);
    xRight->setGeometry(secondLeft, kMargin, kButtonWidth, kButtonHeight);
    int y = kMargin + kButtonPitch;
    for (int k = 0; k < 6; k += 2) {
      buttons[k]->setGeometry(buttonsLeft, y, kButtonWidth, kButtonHeight);
      buttons[k + 1]->setGeometry(secondLeft, y, kButtonWidth, kButtonHeight);
      y += kButtonPitch;
    }
    // The window is as high as the taller of the two parts. The four rows of buttons need 117
    // pixels, which decides for a short vector.
    setFixedSize(secondLeft + kButtonWidth + kMargin,
                 std::max(gridHeight + 2 * kMargin, y - kButtonPitch + kButtonHeight + kMargin));
  }
  // After a shrink the current cell may lie outside the grid, so it goes back to the first one.
  if (xGrid->currentRow() < 0 || xGrid->currentRow() >= n || xGrid->currentColumn() >= columns)
    xGrid->setCurrentCell(0, 0);
  // Before the first showing this is left to showEvent, which centers the window first.
  if (isVisible()) KeepOnScreen(this);
}

QString TLinInput::CellText(Real80 x) const {
  const FormatKind format = session_.Settings().ObjectEditorFormat;
  bool exponential = format == FormatKind::Exponential;
  // In the default format a value is written with an exponent above 1E6 or, unless it is zero,
  // below 1E-6: 2500000 gets one, while 1000000, 0.5 and 0 do not. A value that is not finite
  // skips the comparison.
  if (format == FormatKind::Default && !IsNotFinite(x)) {
    const Real80 magnitude = std::fabs(x);
    exponential = magnitude > 1.0E6L || (magnitude > 0 && magnitude < 1.0E-6L);
  }
  const int width = CellWidth(VisibleColumns());
  return Latin1(FixedText(width, kValueDigits, exponential, format == FormatKind::Default, false, x)
                    .substr(0, kCellTextLength));
}

void TLinInput::RefreshGrid() {
  for (int i = 0; i < xGrid->rowCount(); ++i)
    for (int j = 0; j < xGrid->columnCount(); ++j)
      if (QTableWidgetItem* item = xGrid->item(i, j)) item->setText(CellText(Value(i, j)));
}

// Shows the columns from firstColumn_ on and hides the others. An arrow works only while there is
// a column to reach: with 8 columns and 5 shown, the right one goes off when firstColumn_ is 3.
// For a vector both are off.
void TLinInput::ShowColumns() {
  const int visible = VisibleColumns();
  for (int j = 0; j < xGrid->columnCount(); ++j)
    xGrid->setColumnHidden(j, j < firstColumn_ || j >= firstColumn_ + visible);
  xLeft->setEnabled(firstColumn_ > 0);
  xRight->setEnabled(firstColumn_ + visible < ValueColumns());
}

void TLinInput::ScrollColumns(int step) {
  const int first = std::clamp(firstColumn_ + step, 0, ValueColumns() - VisibleColumns());
  if (first == firstColumn_) return;
  firstColumn_ = first;
  ShowColumns();
  // The current cell must not stay in a hidden column. With columns 0 to 4 shown and the current
  // one at 0, a step to the right moves it to column 1.
  const int column =
      std::clamp(xGrid->currentColumn(), firstColumn_, firstColumn_ + VisibleColumns() - 1);
  xGrid->setCurrentCell(std::max(0, xGrid->currentRow()), column);
}

void TLinInput::OpenCellEdit(const QString& typed) {
  const int row = xGrid->currentRow();
  const int column = xGrid->currentColumn();
  // Does nothing without a current cell or while an edit is already open, so an unfinished entry
  // is never overwritten.
  if (row < 0 || column < 0 || editRow_ >= 0) return;
  QTableWidgetItem* item = xGrid->item(row, column);
  // Kept so that CommitCell can tell whether the text was changed at all.
  openingText_ = item->text().trimmed();
  editRow_ = row;
  editColumn_ = column;
  errorPending_ = false;
  xCellEdit->setGeometry(xGrid->visualItemRect(item));
  // An edit opened by a typed character starts empty and replaces the value; one opened by Enter,
  // F2 or a double click starts with the text shown.
  xCellEdit->setText(typed.isEmpty() ? openingText_ : QString());
  if (!typed.isEmpty()) xCellEdit->InsertTyped(typed);
  xCellEdit->show();
  xCellEdit->setFocus();
}

// Closes the edit without storing anything; there is nothing to restore, since the element is
// written only in CommitCell. CommitCell also ends with it, after the value is stored.
void TLinInput::AbandonCellEdit() {
  if (editRow_ < 0) return;
  editRow_ = -1;
  errorPending_ = false;
  xCellEdit->hide();
  xGrid->setFocus();
}

// Ends an open edit and stores its value. True when none was open or it closed; false when the
// text could not be read, and then the edit stays open with the focus. Commands call it first and
// stop on false.
bool TLinInput::CommitCell() {
  if (editRow_ < 0) return true;
  const QString text = xCellEdit->text().trimmed().left(kEditLength);
  // An unchanged text is not read back. The cell shows a rounded value, and storing that would
  // cost the element digits merely because its edit was opened and closed.
  if (text != openingText_) {
    NumberField field{text.toLatin1().toStdString(), static_cast<int>(text.size())};
    Real80 x = 0;
    // On an error the second piece of work runs before the box appears, so the text as far as it
    // was read and the caret are already in place behind it.
    const bool read = ShowingErrors(
        dialogs_.errBox,
        [&] {
          ComputeLineBusy(session_.Calc(), dialogs_.busyBee, nullptr,
                          [&] { x = session_.Calc().FieldValue(field); });
        },
        [&] {
          errorPending_ = true;
          // Remembered for MayLeaveCell, which recognizes by it an entry that was refused and not
          // touched since.
          errorText_ = Latin1(field.text);
          xCellEdit->setText(errorText_);
          xCellEdit->setCursorPosition(field.caret);
        });
    if (!read) {
      xCellEdit->setFocus();
      return false;
    }
    SetValue(editRow_, editColumn_, x);
    changed_ = true;
    xGrid->item(editRow_, editColumn_)->setText(CellText(x));
  }
  // Comes last because it sets editRow_ to -1, and the lines above still need the cell's place.
  AbandonCellEdit();
  return true;
}

// The gate for moving to another cell by arrow, key or mouse. A refused text that has not changed
// is not computed again but answered with a short message; once it has been changed, CommitCell
// gets a new try.
bool TLinInput::MayLeaveCell() {
  if (editRow_ < 0) return true;
  if (errorPending_ && xCellEdit->text() == errorText_) {
    dialogs_.errBox.Show_Text(QString::fromLatin1(kCannotLeave));
    xCellEdit->setFocus();
    return false;
  }
  return CommitCell();
}

bool TLinInput::ChangeSize(int n) {
  LinearAlgebra& linear = session_.Engines().Linear();
  // The open edit is committed before the resize, so that its value goes to the cell it was typed
  // in and is counted when values would be dropped.
  if (n == linear.CommonSize() || !CommitCell()) return false;
  // The question is asked only when something would be lost; any answer but Yes leaves the size as
  // it was.
  if (ResizeDropsValues(linear, n) &&
      dialogs_.alertBox.Ask(AlertLines(tr("Rows or columns beyond the new size hold values."),
                                       tr("Drop them and proceed?")),
                            2) != AlertAnswer::Yes)
    return false;
  ResizeKeepingValues(linear, n);
  changed_ = true;
  ResetGrid();
  return true;
}

// Clears only the object shown, though the saved copy covers all of them. The number of rows and
// columns follows the common size, so new texts in the present cells are enough.
void TLinInput::xZeroClick() {
  if (!CommitCell()) return;
  LinearAlgebra& linear = session_.Engines().Linear();
  if (IsMatrix())
    linear.Matrix(object_).SetObjectSize(0);
  else
    linear.Vector(object_).SetObjectSize(0);
  RefreshGrid();
}

void TLinInput::xUndoClick() {
  if (!CommitCell()) return;
  // Goes back to the state at Execute, not just one step. The copy holds the size as well, hence
  // the full ResetGrid, and it is kept, so Undo can be used again.
  session_.Engines().Linear() = saved_;
  ResetGrid();
}

void TLinInput::pFormatClick(int format) {
  // The format is kept in the session's settings, so it also holds for the next object opened.
  // Only the display changes, not the values.
  session_.Settings().ObjectEditorFormat = static_cast<FormatKind>(format);
  RefreshGrid();
}

// Shows one value with more room than its cell has, 24 characters against 13 to 15. The caption
// counts from 1: the matrix cell at grid row 1, column 2 reads #(2,3) after the object's letter.
void TLinInput::OpenValuePopup(int row, int column, const QPoint& at) {
  const Real80 x = Value(row, column);
  const FormatKind format = session_.Settings().ObjectEditorFormat;
  bool exponential = format == FormatKind::Exponential;
  if (format == FormatKind::Default && !IsNotFinite(x)) {
    const Real80 magnitude = std::fabs(x);
    exponential = magnitude > 1.0E6L || (magnitude > 0 && magnitude < 1.0E-6L);
  }
  QString caption = Latin1(ObjectLetter(object_)) + QLatin1Char('#');
  if (IsMatrix())
    caption += QStringLiteral("(%1,%2)").arg(row + 1).arg(column + 1);
  else
    caption += QString::number(row + 1);
  caption += QStringLiteral(" :  ") +
             Latin1(FixedText(kPopupWidth, kValueDigits, exponential, false, true, x));
  xpValue->clear();
  xpValue->addAction(caption);
  xpValue->popup(at);
}

// Returning true ends the event here; false lets the watched control handle it in its usual way.
bool TLinInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == xCellEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        CommitCell();
        return true;
      case Qt::Key_Escape:
        AbandonCellEdit();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down: {
        const int row = xGrid->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
        // MayLeaveCell is asked first, so Up in the first row or Down in the last one still
        // commits the entry, though the current cell stays.
        if (MayLeaveCell() && row >= 0 && row < xGrid->rowCount())
          xGrid->setCurrentCell(row, xGrid->currentColumn());
        return true;
      }
      case Qt::Key_F1:
        OpenHelpTopic(QStringLiteral("Vector_And_Matrix_Editor"));
        return true;
      default:
        return false;
    }
  }
  if (watched == xGrid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int row = xGrid->currentRow();
    const int column = xGrid->currentColumn();
    switch (key->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right: {
        const int to = column + (key->key() == Qt::Key_Left ? -1 : 1);
        if (to < 0 || to >= xGrid->columnCount()) return true;
        // The column is brought into view before it becomes current. With columns 0 to 4 shown,
        // Right from column 4 gives 5, which scrolls by one to show 1 to 5 and then selects 5.
        if (to < firstColumn_) ScrollColumns(-1);
        if (to >= firstColumn_ + VisibleColumns()) ScrollColumns(1);
        xGrid->setCurrentCell(row, to);
        return true;
      }
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_F2:
        OpenCellEdit();
        return true;
      case Qt::Key_Space:
        if (row >= 0 && column >= 0)
          OpenValuePopup(row, column,
                         xGrid->viewport()->mapToGlobal(
                             xGrid->visualItemRect(xGrid->item(row, column)).bottomLeft()));
        return true;
      default:
        break;
    }
    const QString text = key->text();
    // A printable character starts an edit with itself as the first entry. Space is left out
    // because it opens the value popup, and Ctrl and Alt combinations because they are not typed
    // text.
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 && text.size() == 1 &&
        text.at(0).unicode() > 0x20 && FilterKey(text.at(0).toLatin1()) != '\0') {
      OpenCellEdit(text);
      return true;
    }
    if (const char glyph = GlyphKey(key->key(), key->modifiers()); glyph != '\0') {
      OpenCellEdit(QString(QLatin1Char(glyph)));
      return true;
    }
    return false;
  }
  if (watched == xGrid->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = xGrid->indexAt(mouse->position().toPoint());
    if (editRow_ >= 0) {
      // A press inside the open edit goes to it; any other ends it first.
      if (index.isValid() && index.row() == editRow_ && index.column() == editColumn_) return false;
      // A press that would leave a wrong entry is swallowed, so the current cell does not move
      // away from the open edit.
      if (!MayLeaveCell()) return true;
    }
    if (!index.isValid()) return true;
    if (mouse->button() == Qt::RightButton) {
      xGrid->setCurrentCell(index.row(), index.column());
      OpenValuePopup(index.row(), index.column(), mouse->globalPosition().toPoint());
      return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
      xGrid->setCurrentCell(index.row(), index.column());
      OpenCellEdit();
      return true;
    }
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

void TLinInput::keyPressEvent(QKeyEvent* event) {
  if (OpenHelpOnF1(event, QStringLiteral("Vector_And_Matrix_Editor"))) return;
  // Enter goes no further, so it can't reach QDialog's handling of a default button. Escape does
  // go on, and QDialog answers it with reject.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

void TLinInput::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterForm(this,
             parentWidget() != nullptr && parentWidget()->isVisible() ? parentWidget() : nullptr);
  KeepOnScreen(this);
  PlaySound(Sound::Show);
  // Execute has set firstColumn_ to 0, so the first cell is in a visible column.
  xGrid->setCurrentCell(0, 0);
  xGrid->setFocus();
}

void TLinInput::accept() {
  // A wrong entry keeps the dialog open. The values are already in the session, so closing has
  // nothing more to store.
  if (!CommitCell()) return;
  QDialog::accept();
}

void TLinInput::reject() {
  // Committing first makes an entry still open count in changed_, so that the question below is
  // asked for it too.
  if (!CommitCell()) return;
  if (changed_ &&
      dialogs_.alertBox.Ask(AlertLines(tr("This will abandon the changes and restore"),
                                       tr("the object to the original state. Proceed?")),
                            2) != AlertAnswer::Yes)
    return;
  // The whole copy goes back, with the former size and the other objects, and it does so even when
  // no question was asked.
  session_.Engines().Linear() = saved_;
  QDialog::reject();
}

}  // namespace pentro
