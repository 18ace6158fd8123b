// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial-roots panel: its controls at their pixel places, the coefficient grid's
// editing rules, Solve and the roots.

#include "forms/roots/Pv_Root.h"

#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/KeyFilter.h"
#include "forms/Latin1.h"
#include "forms/PanelHooks.h"
#include "forms/SessionEvents.h"
#include "forms/kit/ShowErrors.h"
#include "forms/roots/CoefficientGrid.h"
#include "forms/kit/LineBusy.h"
#include "numeric/RootsCommands.h"
#include "numlib/NumberText.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "session/Session.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace pentro {

namespace {

// The client area and the content panel 8 pixels inside the drag-bar frame.
constexpr int kClientWidth = 335;
constexpr int kClientHeight = 176;
constexpr int kInset = 8;
// Coordinates are relative to the content panel, which is 335 - 2 * 8 = 319 pixels wide and 176 -
// 2 * 8 = 160 high. The line ends at 4 + 311 = 315 and the buttons at 133 + 23 = 156, which leaves
// a margin of 4 on the right and at the bottom.
constexpr QRect kLineRect{4, 4, 311, 21};
// The grid's frame: five rows of 17 pixels in a frame 97 pixels high.
constexpr QRect kBevelRect{4, 30, 133, 97};
constexpr int kNameColumnWidth = 20;
constexpr int kValueColumnWidth = 109;
constexpr int kGridRowHeight = 17;
constexpr QRect kUnderRect{141, 30, 174, 97};
constexpr int kButtonTop = 133;
constexpr int kButtonHeight = 23;
constexpr QRect kSolveRect{4, kButtonTop, 96, kButtonHeight};
constexpr QRect kClearRect{111, kButtonTop, 96, kButtonHeight};
constexpr QRect kExitRect{219, kButtonTop, 96, kButtonHeight};

// How long the equation stays lime after a successful Solve.
constexpr int kTimerMilliseconds = 1000;
// The equation takes at most this many characters; the longest one written has 32.
constexpr int kEquationLimit = 40;
// The length of "c4*t^4+c3*t^3+c2*t^2+c1*t+c0 = 0"; ApplyFonts sizes the line's font by it.
constexpr int kLongestEquation = 32;
// The text recorded at the start of an edit, and the text of a cell taken over.
constexpr int kStartTextLimit = 32;
constexpr int kCellTextLimit = 127;

constexpr char kWrongInputMessage[] = "Can't leave: wrong input";

// Yellow is the equation's normal colour. Lime marks a fresh solution, and silver marks roots that
// were found for earlier coefficients.
const QColor kYellow(Qt::yellow);
const QColor kLime(0, 255, 0);
const QColor kSilver(192, 192, 192);

// Beyond these magnitudes a value is shown in the exponent form.
bool ShowsExponential(Real80 x) {
  const Real80 a = std::fabs(x);
  // Zero is tested apart, since it would otherwise fall below the lower bound. The bounds
  // themselves stay in the plain form: 1000000 is plain, 1000001 is exponential.
  return x != 0 && (a > 1.0E6L || a < 1.0E-6L);
}

QString CellText(Real80 x) {
  return Latin1(FixedText(13, 16, ShowsExponential(x), true, false, x));
}

QString PopupText(Real80 x) {
  return Latin1(FixedText(24, 16, ShowsExponential(x), false, true, x));
}

QString RootLineText(Real80 x) {
  return Latin1(FixedText(15, 15, false, false, false, x));
}

// The largest size of the font, from its own down, at which the text fits the width.
QFont FittingFont(QFont font, int characters, int width) {
  // The width is measured on a row of zeros. The search ends at 9 pixels, and that size is
  // returned even if the text is still too wide. A font whose size was set in points reports -1
  // here and comes back unchanged.
  const QString sample(characters, QLatin1Char('0'));
  for (int px = font.pixelSize(); px > 8; --px) {
    font.setPixelSize(px);
    if (QFontMetrics(font).horizontalAdvance(sample) <= width) break;
  }
  return font;
}

// Only the given role changes in the widget's own palette copy, so a background and a text colour
// can be set one after the other. Despite the name it serves for backgrounds too.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

TRootPanel::TRootPanel(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                       PanelHooks& hooks, QWidget* parent)
    : TToolPanel(events, hooks, session.Settings().RootsPos, QStringLiteral("Polynomial_Equations"),
                 parent),
      session_(session),
      record_(session.Records().roots),
      dialogs_(dialogs),
      events_(events),
      hooks_(hooks) {
  setObjectName(QStringLiteral("RootPanel"));
  setWindowTitle(tr("Polynomial Roots"));
  // The controls must exist before the rest: SetDragFrame takes xDrag, and ShowEquation and
  // ShowRoots write to the grid, the line, the list and the Solve button.
  BuildPanel();
  BuildPopups();
  setFixedSize(kClientWidth, kClientHeight);
  SetDragFrame(xDrag);
  ShowEquation();
  ShowRoots();
  // A load or a reset replaced the record: a panel on the screen shows the new one.
  connect(&events, &SessionEvents::panelRefreshed, this, [this] {
    // Redrawing would rewrite the cells under an open editor, so an edit is left alone. A hidden
    // panel can wait, as Shown does the same redraw.
    if (!isVisible() || editing_) return;
    ShowEquation();
    ShowRoots();
  });
}

void TRootPanel::BuildPanel() {
  const MaskedClient client = BuildMaskedClient({kClientWidth, kClientHeight}, kInset);
  xDrag = client.drag;
  xMask = client.mask;

  xLine = new QLabel(xMask);
  xLine->setObjectName(QStringLiteral("xLine"));
  xLine->setAccessibleName(tr("Polynomial"));
  xLine->setGeometry(kLineRect);
  xLine->setAutoFillBackground(true);
  xLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xLine->setIndent(3);
  SetTextColour(xLine, QPalette::Window, Qt::black);
  SetLineColour(kYellow);
  hooks_.SetHint(xLine, tr("Polynomial Equation to Solve"));

  xBevel = new QFrame(xMask);
  xBevel->setObjectName(QStringLiteral("xBevel"));
  xBevel->setGeometry(kBevelRect);
  xBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  xGrid = new CoefficientGrid(kRootsCoefficientCount, xBevel);
  xGrid->setObjectName(QStringLiteral("xGrid"));
  xGrid->setAccessibleName(tr("Coefficients"));
  xGrid->setGeometry(1, 1, kBevelRect.width() - 2, kBevelRect.height() - 2);
  xGrid->setFrameStyle(QFrame::NoFrame);
  xGrid->setColumnWidth(0, kNameColumnWidth);
  xGrid->setColumnWidth(1, kValueColumnWidth);
  xGrid->verticalHeader()->setMinimumSectionSize(kGridRowHeight);
  xGrid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  for (int i = 0; i < kRootsCoefficientCount; ++i) {
    xGrid->setRowHeight(i, kGridRowHeight);
    auto* name = new QTableWidgetItem(QStringLiteral("c%1").arg(i));
    // Neither selectable nor editable, so the names stay fixed. The value cells below need
    // ItemIsEditable, or OpenEditor could not open an editor on them.
    name->setFlags(Qt::ItemIsEnabled);
    xGrid->setItem(i, 0, name);
    auto* value = new QTableWidgetItem();
    value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    xGrid->setItem(i, 1, value);
  }
  // The handlers use currentRow() directly as a coefficient index, so a row has to be current from
  // the start.
  xGrid->setCurrentCell(0, 1);
  xGrid->SetMayMove([this](int row) { return xGridSelectCell(row); });
  xGrid->SetKeyHandler([this](QKeyEvent* event) { return xGridKey(event); });
  xGrid->SetCurrentClicked([this] {
    if (!editing_) StartEdit(xGrid->currentRow());
  });
  // The grid reports the release without moving its current cell. For another row the pending edit
  // is therefore settled through xGridSelectCell first, because setCurrentCell itself asks nobody.
  xGrid->SetRightRelease([this](int row, const QPoint& global) {
    if (editing_) return;
    if (row != xGrid->currentRow() && !xGridSelectCell(row)) return;
    xGrid->setCurrentCell(row, 1);
    ShowValuePopup(row, global);
  });
  xGrid->Delegate()->SetKeys([this] { xGridEnter(); }, [this] { xGridEscape(); });
  hooks_.SetHint(xGrid, tr("Polynomial Coefficients"));

  xUnder = new QFrame(xMask);
  xUnder->setObjectName(QStringLiteral("xUnder"));
  xUnder->setGeometry(kUnderRect);
  xUnder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xRoots = new QListWidget(xUnder);
  xRoots->setObjectName(QStringLiteral("xRoots"));
  xRoots->setAccessibleName(tr("Roots"));
  xRoots->setGeometry(1, 1, kUnderRect.width() - 2, kUnderRect.height() - 2);
  xRoots->setFrameStyle(QFrame::NoFrame);
  xRoots->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  xRoots->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Reached with Tab only; a mouse press leaves the focus with the grid or its open editor, as
  // eventFilter arranges.
  xRoots->setFocusPolicy(Qt::TabFocus);
  SetTextColour(xRoots, QPalette::Base, Qt::black);
  SetRootsColour(kLime);
  // Mouse presses arrive at the viewport and key presses at the list itself, so the filter is
  // needed on both.
  xRoots->viewport()->installEventFilter(this);
  xRoots->installEventFilter(this);
  hooks_.SetHint(xRoots, tr("Root Values"));

  xSolve = MakeButton(xMask, "xSolve", tr("&Solve"), kSolveRect, tr("Solve the Equation Shown"));
  connect(xSolve, &QToolButton::clicked, this, [this] { xSolveClick(); });
  xClear = MakeButton(xMask, "xClear", tr("&Clear"), kClearRect, tr("Clear Parameters and Roots"));
  connect(xClear, &QToolButton::clicked, this, [this] { xClearClick(); });
  xOK = MakeButton(xMask, "xOK", tr("E&xit"), kExitRect, tr("Exit the Root Panel"));
  connect(xOK, &QToolButton::clicked, this, [this] { xExitClick(); });

  xTim = new QTimer(this);
  xTim->setObjectName(QStringLiteral("xTim"));
  xTim->setSingleShot(true);
  xTim->setInterval(kTimerMilliseconds);
  connect(xTim, &QTimer::timeout, this, [this] { xTimTimer(); });
  setFocusProxy(xGrid);
  ApplyFonts();
}

// pvMenu holds one action that only displays a value. pVarSel lists the variables a root can be
// stored in; each action keeps its token code as data, from which xRootsChoose sets the check
// marks.
void TRootPanel::BuildPopups() {
  pvMenu = new QMenu(this);
  pvMenu->setObjectName(QStringLiteral("pvMenu"));
  pValue = pvMenu->addAction(QString());
  pValue->setObjectName(QStringLiteral("pValue"));

  pVarSel = new QMenu(this);
  pVarSel->setObjectName(QStringLiteral("pVarSel"));
  const CalcState& state = session_.Calc().State();
  const auto variableItem = [this, &state](int code) {
    const QString name = Latin1(state.TokenName(code));
    QAction* action = pVarSel->addAction(QLatin1Char('&') + name);
    action->setObjectName(QStringLiteral("xvo") + name);
    action->setData(code);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, code] { xvClick(code); });
  };
  for (int code = tok::kFirstLetter; code <= tok::kLastLetter; ++code)
    variableItem(code);
  variableItem(tok::kT);
}

// Each font is fitted to the longest text its control is meant to hold. The equation, for example,
// must get 32 characters into 311 - 8 = 303 pixels, so a character may be at most 9 whole pixels
// wide.
void TRootPanel::ApplyFonts() {
  const QFont display = hooks_.DisplayFont();
  xLine->setFont(FittingFont(display, kLongestEquation, kLineRect.width() - 8));
  xGrid->setFont(FittingFont(display, 13, kValueColumnWidth - 6));
  xRoots->setFont(FittingFont(display, 20, kUnderRect.width() - 8));
}

void TRootPanel::SetLineColour(const QColor& colour) {
  SetTextColour(xLine, QPalette::WindowText, colour);
}

void TRootPanel::SetRootsColour(const QColor& colour) {
  SetTextColour(xRoots, QPalette::Text, colour);
}

// The cell shows the stored value again, so any wrong input in it is gone and the flag goes with
// it.
void TRootPanel::ShowCoefficient(int i) {
  xGrid->item(i, 1)->setText(CellText(record_.Coefficients[static_cast<std::size_t>(i)]));
  wrongInput_ = false;
}

// Rebuilds the cells, the equation line and the Solve button from the record, and stores the
// degree in it. Terms run from the highest power down and use the coefficients' names, not their
// values. With degree 2 the line reads "c2*t^2+c1*t+c0 = 0", and c3 and c4 are blank; a zero c1
// would still be listed.
void TRootPanel::ShowEquation() {
  const int degree = CoefficientDegree(record_);
  record_.Degree = static_cast<std::uint16_t>(degree);
  QString text;
  bool first = true;
  for (int i = kRootsCoefficientCount - 1; i >= 0; --i) {
    const Real80 c = record_.Coefficients[static_cast<std::size_t>(i)];
    // Blank cells stand for unused coefficients. At degree 0 a non-zero c0 keeps its text, though
    // there is no equation to show and Solve is off.
    if (i > degree || (degree == 0 && c == 0)) {
      xGrid->item(i, 1)->setText(QString());
      continue;
    }
    ShowCoefficient(i);
    if (!first) text += QLatin1Char('+');
    text += QStringLiteral("c%1").arg(i);
    if (i >= 1) text += QStringLiteral("*t");
    if (i >= 2) text += QStringLiteral("^%1").arg(i);
    first = false;
  }
  if (degree >= 1) {
    if (!first) text += QStringLiteral(" = 0");
    xLine->setText(text.left(kEquationLimit));
  } else {
    xLine->clear();
  }
  xSolve->setEnabled(degree >= 1);
}

// The first RealCount rows are real roots; the rest are pairs of a real and an imaginary part.
// With two real roots and four rows, i = 3 gives k = 1 and "Re1:", and i = 4 gives k = 2 and
// "Im1:".
void TRootPanel::ShowRoots() {
  xRoots->clear();
  const int real = record_.RealCount;
  for (int i = 1; i <= record_.RootRows; ++i) {
    QString label;
    if (i <= real) {
      label = QStringLiteral(" t%1:").arg(i);
    } else {
      const int k = i - real;
      label = QStringLiteral("%1%2:")
                  .arg(k % 2 == 1 ? QStringLiteral("Re") : QStringLiteral("Im"))
                  .arg((k + 1) / 2);
    }
    xRoots->addItem(label + RootLineText(record_.Roots[static_cast<std::size_t>(i - 1)]));
  }
  xRoots->clearSelection();
  // No line is current until the user picks one, so Enter on a fresh list passes -1 and
  // xRootsChoose ignores it.
  xRoots->setCurrentRow(-1);
}

// Also called when the cell is already being edited. startText_ then keeps the text from before
// the first change, which CommitCoefficient compares with to tell whether anything was altered.
void TRootPanel::StartEdit(int row) {
  // The text at the start of an edit, unless an edit or a wrong input is already pending.
  if (!editing_ && !wrongInput_)
    startText_ = xGrid->item(row, 1)->text().trimmed().left(kStartTextLimit);
  editing_ = true;
  xGrid->OpenEditor(row);
  // The caret goes to the end with nothing selected, so that the next character extends the
  // expression instead of replacing it.
  if (ExpressionEdit* editor = xGrid->Delegate()->Editor()) {
    editor->deselect();
    editor->setCursorPosition(static_cast<int>(editor->text().size()));
    editor->setFocus();
  }
}

void TRootPanel::TypeIntoCell(const QString& text) {
  // Must be read before StartEdit, which sets editing_.
  const bool opening = !editing_;
  StartEdit(xGrid->currentRow());
  ExpressionEdit* editor = xGrid->Delegate()->Editor();
  if (editor == nullptr) return;
  // A character typed on a cell replaces its value.
  if (opening) editor->clear();
  editor->InsertTyped(text);
}

// True means that nothing is pending and the caller may go on: change rows, solve or close. False
// means that an error was shown and the input still has to be corrected or given up.
bool TRootPanel::CommitCoefficient() {
  if (!editing_) {
    if (wrongInput_) {
      dialogs_.errBox.Show_Text(QString::fromLatin1(kWrongInputMessage));
      return false;
    }
    return true;
  }
  const int row = xGrid->currentRow();
  ExpressionEdit* editor = xGrid->Delegate()->Editor();
  const QString text = (editor != nullptr ? editor->text() : xGrid->item(row, 1)->text())
                           .trimmed()
                           .left(kCellTextLimit);
  // An unchanged text is not evaluated. The stored coefficient can have more digits than the cell
  // shows, and reading the shown text back would lose them; the roots also keep their colour.
  if (text != startText_) {
    // The evaluation works on this copy with the caret at its end; after an error, its text and
    // caret are put back into the editor.
    NumberField field{text.toLatin1().toStdString(), static_cast<int>(text.size())};
    const bool read = ShowingErrors(
        dialogs_.errBox,
        [&] {
          ComputeLineBusy(session_.Calc(), dialogs_.busyBee, nullptr, [&] {
            // The assignment happens only after FieldValue has returned, so an error thrown there
            // leaves the old coefficient in place.
            record_.Coefficients[static_cast<std::size_t>(row)] = session_.Calc().FieldValue(field);
          });
        },
        [&] {
          wrongInput_ = true;
          // The expression as far as it was read, the unread rest, the caret at the error.
          if (editor != nullptr) {
            editor->setText(Latin1(field.text));
            editor->setCursorPosition(field.caret);
          }
        });
    if (!read) {
      // editing_ stays true and the editor stays open, so the next commit tries the corrected
      // text.
      if (editor != nullptr) editor->setFocus();
      return false;
    }
    SetLineColour(kYellow);
    // The roots no longer belong to the equation shown.
    SetRootsColour(kSilver);
  }
  // The editor is closed before ShowEquation rewrites the cells from the record. An expression
  // such as 1/4 is thus replaced by its value in the cell.
  xGrid->Delegate()->CloseEditor();
  editing_ = false;
  ShowEquation();
  xGrid->setFocus();
  return true;
}

bool TRootPanel::CommitEdit() {
  return CommitCoefficient();
}

// Answers the grid's question whether the current cell may go to this row. Another row requires
// the pending edit to be taken over; the same row is refused only while a wrong input stands.
bool TRootPanel::xGridSelectCell(int row) {
  if (row == xGrid->currentRow()) return !wrongInput_;
  return CommitCoefficient();
}

void TRootPanel::xGridEnter() {
  // A failed commit keeps the cell in editing.
  CommitCoefficient();
}

// The record was never touched by the edit, so restoring means writing its value back into the
// cell. ShowCoefficient also ends a wrong input, and the roots keep their colour.
void TRootPanel::xGridEscape() {
  const int row = xGrid->currentRow();
  xGrid->Delegate()->CloseEditor();
  editing_ = false;
  ShowCoefficient(row);
  xGrid->setFocus();
}

// True tells the grid that the key is used up; false passes it on to QTableWidget, which moves the
// current cell for the arrow keys.
bool TRootPanel::xGridKey(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (editing_) return false;
  // Asked before the modifier test below, which would turn away glyph keys that are combined with
  // Ctrl, Alt or Meta.
  if (const char glyph = GlyphKey(key, modifiers); glyph != '\0') {
    TypeIntoCell(QString(QLatin1Char(glyph)));
    return true;
  }
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
      StartEdit(xGrid->currentRow());
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Space: {
      // As a right click in the middle of the current cell.
      const int row = xGrid->currentRow();
      const QRect cell = xGrid->visualItemRect(xGrid->item(row, 1));
      ShowValuePopup(row, xGrid->viewport()->mapToGlobal(cell.center()));
      return true;
    }
    default:
      break;
  }
  const QString text = event->text();
  // Keys without a text, such as the arrows, leave here. The upper bound also makes the cast to
  // char below lossless.
  if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).unicode() > 0x7E) return false;
  const char c = FilterKey(static_cast<char>(text.at(0).unicode()));
  // A character that the filter rejects is still consumed, so it does not start the table's
  // keyboard search.
  if (c != '\0') TypeIntoCell(QString(QLatin1Char(c)));
  return true;
}

// The value comes from the record, not from the cell, so digits that the cell leaves out can
// appear.
void TRootPanel::ShowValuePopup(int row, const QPoint& global) {
  pValue->setText(QStringLiteral("c%1 :  ").arg(row) +
                  PopupText(record_.Coefficients[static_cast<std::size_t>(row)]));
  pvMenu->popup(global);
}

// The pending edit is taken over first, so that the equation solved is the one shown. If the
// commit or the solving fails, the list and its colours are not refreshed here.
void TRootPanel::xSolveClick() {
  if (!CommitEdit()) return;
  if (!ShowingErrors(dialogs_.errBox, [this] { SolveRootsRecord(record_); })) return;
  ShowRoots();
  SetLineColour(kLime);
  SetRootsColour(kLime);
  // A second Solve within the second restarts the timer. When it fires, only the equation goes
  // back to yellow; the roots stay lime.
  xTim->start();
  PlaySound(Sound::Done);
}

void TRootPanel::xTimTimer() {
  SetLineColour(kYellow);
}

void TRootPanel::xClearClick() {
  // An edit in progress ends without being taken over.
  xGrid->Delegate()->CloseEditor();
  editing_ = false;
  // Reset here because ShowEquation clears the flag only through ShowCoefficient, which it skips
  // for blank cells.
  wrongInput_ = false;
  xGrid->setFocus();
  ClearRootsRecord(record_);
  ShowEquation();
  ShowRoots();
}

void TRootPanel::xExitClick() {
  close();
}

// Acts on one line of the root list: valueOnly shows the root in a popup, otherwise the variable
// menu opens. A line of -1, from a press beside the items, or one past the last root does nothing.
void TRootPanel::xRootsChoose(int line, bool valueOnly, const QPoint& global) {
  xRoots->clearSelection();
  if (line < 0 || line >= record_.RootRows) return;
  // popup() returns at once, so the root is kept here until xvClick stores it.
  chosen_ = record_.Roots[static_cast<std::size_t>(line)];
  if (valueOnly) {
    // The first four characters are the row's label, such as " t1:" or "Re1:".
    pValue->setText(xRoots->item(line)->text().left(4) + QLatin1Char(' ') + PopupText(chosen_));
    pvMenu->popup(global);
    return;
  }
  const CalcState& state = session_.Calc().State();
  // A check mark shows that the variable already has a value. The marks are set anew at each
  // opening, since choosing a checkable action toggles its mark.
  for (QAction* action : pVarSel->actions())
    action->setChecked(state.IsDefined(action->data().toInt()));
  pVarSel->popup(global);
}

// Stores the root last chosen in xRootsChoose. The variable t is stored like the letters but sends
// no variableChanged.
void TRootPanel::xvClick(int code) {
  session_.Calc().SetVariableAndList(code, chosen_);
  if (code != tok::kT) emit events_.variableChanged(code);
}

bool TRootPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == xRoots->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (editing_) {
      if (ExpressionEdit* editor = xGrid->Delegate()->Editor()) editor->setFocus();
    } else {
      xGrid->setFocus();
    }
    const QListWidgetItem* item = xRoots->itemAt(mouse->position().toPoint());
    const int line = item != nullptr ? xRoots->row(item) : -1;
    xRootsChoose(line, mouse->button() == Qt::RightButton, mouse->globalPosition().toPoint());
    // Swallowed, so the list neither selects the line nor makes it current.
    return true;
  }
  if (watched == xRoots && event->type() == QEvent::KeyPress) {
    // From the keyboard: Enter or Space gives the line's root to a variable, the menu key
    // shows it at full precision, Esc goes back to the coefficients.
    auto* key = static_cast<QKeyEvent*>(event);
    const int line = xRoots->currentRow();
    const QListWidgetItem* item = line >= 0 ? xRoots->item(line) : nullptr;
    // The popup opens at the middle of the current line, or at the list's corner when there is
    // none.
    const QPoint at = item != nullptr
                          ? xRoots->viewport()->mapToGlobal(xRoots->visualItemRect(item).center())
                          : xRoots->mapToGlobal(QPoint(0, 0));
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        xRootsChoose(line, false, at);
        return true;
      case Qt::Key_Menu:
        xRootsChoose(line, true, at);
        return true;
      case Qt::Key_Escape:
        xGrid->setFocus();
        return true;
      default:
        // Other keys, such as the arrows, stay with the list, which moves its current line.
        return false;
    }
  }
  return TToolPanel::eventFilter(watched, event);
}

void TRootPanel::PlaceFirst() {
  PlaceBesideMain({.right = true, .dx = 36, .below = true, .dy = 60});
}

void TRootPanel::Shown() {
  // ShowEquation rewrites the cells and can clear wrongInput_, so an edit still open from before
  // is left as it is.
  if (!editing_) {
    ShowEquation();
    ShowRoots();
  }
  activateWindow();
  xGrid->setFocus();
}

// Exit and Esc in the grid both end here through close(). Ignoring the event keeps the panel open
// with the wrong expression in its cell. A panel that is already hidden closes without the check,
// so no error box appears for it.
void TRootPanel::closeEvent(QCloseEvent* event) {
  // A cell in editing must be taken over, or corrected, first.
  if (isVisible() && !CommitEdit()) {
    event->ignore();
    return;
  }
  TToolPanel::closeEvent(event);
}

}  // namespace pentro
