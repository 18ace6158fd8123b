// SPDX-License-Identifier: GPL-3.0-or-later
// The computer-math panel: its controls at their pixel places, its commands and popups.

#include "forms/hexer/Pv_Hexer.h"

#include "base/ErrorCatalogue.h"
#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/Latin1.h"
#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/hexer/HexDisplay.h"
#include "forms/kit/ShowErrors.h"
#include "intmath/HexEntry.h"
#include "intmath/HexState.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "state/PanelState.h"

#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace pentro {

namespace {

// The client area, and the content panel 8 pixels inside the drag-bar frame.
constexpr int kClientWidth = 328;
constexpr int kClientHeight = 169;
// With this inset on both sides the content panel is 312 by 153, and the rectangles below are in
// its coordinates. The command column ends at 250 + 58 = 308, which leaves the same 4 pixels at
// the right as at the left.
constexpr int kInset = 8;
// The display row.
constexpr QRect kDisplayRect{4, 4, 284, 21};
constexpr QRect kDropRect{289, 4, 19, 21};
// The keypad rows, the digit pad, the operation pad and the command column.
constexpr int kRowTop = 30;
// The pitch is the key height plus a gap of one pixel. The fourth row ends at 30 + 3 * 22 + 21 =
// 117, just above the mode row at kModeTop.
constexpr int kRowPitch = 22;
constexpr int kKeyHeight = 21;
constexpr int kDigitLeft = 4;
constexpr int kOpLeft = 114;
constexpr int kKeyPitch = 26;
constexpr int kKeyWidth = 25;
// Rows of four operations are spread over the width of five.
constexpr int kWideKeyPitch = 33;
// Four wide keys span 3 * 33 + 31 = 130 pixels against 4 * 26 + 25 = 129 for five normal ones, so
// both kinds of row end almost flush.
constexpr int kWideKeyWidth = 31;
constexpr int kColumnLeft = 250;
constexpr int kColumnWidth = 58;
// The mode row at the bottom.
constexpr int kModeTop = 122;
constexpr int kModeHeight = 23;
constexpr QRect kModeRect{4, kModeTop, 103, kModeHeight};
constexpr QRect kLenRect{114, kModeTop, 64, kModeHeight};
constexpr QRect kUnsigRect{180, kModeTop, 64, kModeHeight};
constexpr QRect kExitRect{kColumnLeft, kModeTop, kColumnWidth, kModeHeight};

constexpr int kMaxListItems = kHexStackSize;

const QColor kDisplayText(0, 255, 0);
const QColor kDisplaySelection(0, 64, 128);

// Rows and columns count from 0. Row 2, column 1 of the digit pad starts at 4 + 26 = 30 across and
// 30 + 44 = 74 down.
QRect KeyRect(int left, int pitch, int width, int row, int column) {
  return {left + column * pitch, kRowTop + row * kRowPitch, width, kKeyHeight};
}

// The operation pad, row by row: caption, code, hint.
struct OpKey {
  // A null name marks a cell without an operation key, and the other members of such a cell are
  // not read.
  const char* name;
  const char* caption;
  HexOp op;
  const char* hint;
};

// The mode button's captions of the integer engine's bases (kHexBases), as the translations know
// them; the button shows the translation of the engine's caption.
[[maybe_unused]] constexpr const char* kBaseCaptions[] = {
    QT_TRANSLATE_NOOP("pentro::THexPan", "Bin&ary"), QT_TRANSLATE_NOOP("pentro::THexPan", "Oct&al"),
    QT_TRANSLATE_NOOP("pentro::THexPan", "Decim&al"),
    QT_TRANSLATE_NOOP("pentro::THexPan", "Hex&adecimal")};

// The sign button's captions of the integer engine's sign modes (kHexSignModeNames).
[[maybe_unused]] constexpr const char* kSignCaptions[] = {
    QT_TRANSLATE_NOOP("pentro::THexPan", "Unsig&ned"),
    QT_TRANSLATE_NOOP("pentro::THexPan", "Sig&ned")};

// Captions are Latin-1 bytes shown untranslated, while hints go through tr(). The doubled
// ampersand shows as one, because a single one would mark a shortcut letter.
constexpr OpKey kFiveKeyRows[2][5] = {
    {{"xAdd", "+", HexOp::Add, QT_TRANSLATE_NOOP("pentro::THexPan", "Add")},
     {"xSub", "-", HexOp::Subtract, QT_TRANSLATE_NOOP("pentro::THexPan", "Subtract")},
     {"xMul", "*", HexOp::Multiply, QT_TRANSLATE_NOOP("pentro::THexPan", "Multiply")},
     {"xDiv", "\xF7", HexOp::Divide, QT_TRANSLATE_NOOP("pentro::THexPan", "Divide")},
     {"xMod", "%", HexOp::Remainder, QT_TRANSLATE_NOOP("pentro::THexPan", "Modulo (Remainder)")}},
    {{"xoOr", "|", HexOp::Or, QT_TRANSLATE_NOOP("pentro::THexPan", "Or")},
     {"xXor", "^", HexOp::Xor, QT_TRANSLATE_NOOP("pentro::THexPan", "Exclusive Or")},
     {"xAnd", "&&", HexOp::And, QT_TRANSLATE_NOOP("pentro::THexPan", "And")},
     {"xNot", "\xAC", HexOp::Not, QT_TRANSLATE_NOOP("pentro::THexPan", "Not")},
     {"xSign", "\xB1", HexOp::ChangeSign, QT_TRANSLATE_NOOP("pentro::THexPan", "Change Sign")}},
};

// The two null cells keep the place of xSto and xRcl, which BuildPanel creates on its own in row
// 3, columns 2 and 3. HexOp::Add only fills the member there.
constexpr OpKey kFourKeyRows[2][4] = {
    {{"xShl", "<<", HexOp::ShiftLeft, QT_TRANSLATE_NOOP("pentro::THexPan", "Shift Left")},
     {"xShr", ">>", HexOp::ShiftRight, QT_TRANSLATE_NOOP("pentro::THexPan", "Shift Right")},
     {"xRoL", "<[", HexOp::RotateLeft, QT_TRANSLATE_NOOP("pentro::THexPan", "Rotate Left")},
     {"xRoR", "]>", HexOp::RotateRight, QT_TRANSLATE_NOOP("pentro::THexPan", "Rotate Right")}},
    {{"xOn", "&on", HexOp::SetBit, QT_TRANSLATE_NOOP("pentro::THexPan", "Set Bit On")},
     {"xOff", "o&ff", HexOp::ClearBit, QT_TRANSLATE_NOOP("pentro::THexPan", "Set Bit Off")},
     {nullptr, nullptr, HexOp::Add, nullptr},
     {nullptr, nullptr, HexOp::Add, nullptr}},
};

// The largest size of the font, from its own down, at which the text fits the width.
QFont FittingFont(QFont font, const QString& sample, int width) {
  // Sizes are tried downwards and the first that fits is kept. The last one tried is 9 pixels,
  // which is returned even if the text is still too wide. A font whose size was set in points has
  // a pixel size of -1, so the loop does not run and the font comes back unchanged.
  for (int px = font.pixelSize(); px > 8; --px) {
    font.setPixelSize(px);
    if (QFontMetrics(font).horizontalAdvance(sample) <= width) break;
  }
  return font;
}

}  // namespace

THexPan::THexPan(THexState& state, TPanelState& settings, CommonDialogs& dialogs,
                 SessionEvents& events, PanelHooks& hooks, QWidget* parent)
    : TToolPanel(events, hooks, settings.HexerPos, QStringLiteral("Computer_Math"), parent),
      state_(state),
      settings_(settings),
      dialogs_(dialogs),
      hooks_(hooks) {
  setObjectName(QStringLiteral("HexPan"));
  setWindowTitle(tr("Computer Math"));
  // The controls and popups must exist before ShowModes and Refresh, which set captions, enabled
  // keys and menu marks on them, and xDrag must exist before it becomes the drag frame.
  BuildPanel();
  BuildPopups();
  setFixedSize(kClientWidth, kClientHeight);
  SetDragFrame(xDrag);
  ShowModes();
  Refresh();
  // A load replaces the whole record: a panel on the screen shows the new one at once.
  connect(&events, &SessionEvents::panelRefreshed, this, [this] {
    // A hidden panel can skip the update because Shown repeats it when the panel comes up.
    if (!isVisible()) return;
    CloseStackList();
    ShowModes();
    Refresh();
  });
}

void THexPan::BuildPanel() {
  const MaskedClient client = BuildMaskedClient({kClientWidth, kClientHeight}, kInset);
  xDrag = client.drag;
  xMask = client.mask;

  xLine = new HexDisplay(xMask);
  xLine->setObjectName(QStringLiteral("xLine"));
  xLine->setGeometry(kDisplayRect);
  xLine->setAccessibleName(tr("Number"));
  xLine->setMaxLength(kHexDisplayWidth);
  xLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette palette = xLine->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, kDisplayText);
  // The entry shown is selected at rest, so that typing replaces it: a quiet selection.
  palette.setColor(QPalette::Highlight, kDisplaySelection);
  palette.setColor(QPalette::HighlightedText, kDisplayText);
  xLine->setPalette(palette);
  // Filter and overflow hook belong together: characters are judged one by one by BaseFilter, and
  // a paste that is too long as a whole leaves the display alone and reports ValueOutOfRange.
  xLine->SetFilter([this](char c) { return BaseFilter(c); });
  xLine->SetOverflow(
      [this] { dialogs_.errBox.Number(static_cast<int>(ErrorCode::ValueOutOfRange)); });
  xLine->installEventFilter(this);
  // QLineEdit emits textEdited for the user's edits but not for setText, so showing a stack entry
  // in Refresh does not mark it as pending.
  connect(xLine, &QLineEdit::textEdited, this, [this] { MarkPending(); });
  connect(xLine, &HexDisplay::pasted, this, [this] { MarkPending(); });
  hooks_.SetHint(xLine, tr("Top of the stack display"));

  xDrop = MakeButton(xMask, "xDrop", QString(), kDropRect, tr("Show Stack"));
  xDrop->setArrowType(Qt::DownArrow);
  connect(xDrop, &QToolButton::clicked, this, [this] { xDropClick(); });

  for (int d = 0; d < 16; ++d) {
    // The names run from xd00 to xd15 in decimal, so the key for hexadecimal A is xd10. Four
    // digits go in each row from the top: 13 lands in row 3, column 1.
    const QString name = QStringLiteral("xd%1").arg(d, 2, 10, QLatin1Char('0'));
    QToolButton* key = MakeButton(
        xMask, name.toLatin1().constData(), QString(QLatin1Char(kHexDigits[d])),
        KeyRect(kDigitLeft, kKeyPitch, kKeyWidth, d / 4, d % 4), QStringLiteral("Digit"));
    xDigits[static_cast<std::size_t>(d)] = key;
    connect(key, &QToolButton::clicked, this,
            [this, d] { TypeCharacter(kHexDigits[static_cast<std::size_t>(d)]); });
  }

  const auto opButton = [this](const OpKey& k, const QRect& rect) {
    QToolButton* button = MakeButton(xMask, k.name, Latin1(k.caption), rect, tr(k.hint));
    const int code = static_cast<int>(k.op);
    // The key is filed under its operation code, not its place on the pad, so that ShowModes and
    // xOpClick can find it by HexOp.
    xOps[static_cast<std::size_t>(code)] = button;
    connect(button, &QToolButton::clicked, this, [this, code] { xOpClick(code); });
  };
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column)
      opButton(kFiveKeyRows[row][column], KeyRect(kOpLeft, kKeyPitch, kKeyWidth, row, column));
  // These rows lie below the two rows of five, hence row + 2 in the placement.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column)
      if (kFourKeyRows[row][column].name != nullptr)
        opButton(kFourKeyRows[row][column],
                 KeyRect(kOpLeft, kWideKeyPitch, kWideKeyWidth, row + 2, column));
  xSto = MakeButton(xMask, "xSto", QStringLiteral("&sto"),
                    KeyRect(kOpLeft, kWideKeyPitch, kWideKeyWidth, 3, 2), tr("Store to Memory"));
  connect(xSto, &QToolButton::clicked, this, [this] { xMemoryClick(true); });
  xRcl = MakeButton(xMask, "xRcl", QStringLiteral("&rcl"),
                    KeyRect(kOpLeft, kWideKeyPitch, kWideKeyWidth, 3, 3), tr("Recall from Memory"));
  connect(xRcl, &QToolButton::clicked, this, [this] { xMemoryClick(false); });

  // The pitch is 0 because the column is always 0; only the row moves a key. Captions and hints
  // arrive as variables, so the callers mark them with QT_TR_NOOP for the translation tools.
  const auto column = [this](const char* name, const char* caption, int row, const char* hint) {
    return MakeButton(xMask, name, tr(caption), KeyRect(kColumnLeft, 0, kColumnWidth, row, 0),
                      tr(hint));
  };
  xClear = column("xClear", QT_TR_NOOP("&Clear"), 0, QT_TR_NOOP("Clear Stack"));
  connect(xClear, &QToolButton::clicked, this, [this] { xClearClick(); });
  xPop = column("xPop", QT_TR_NOOP("&Pop"), 1, QT_TR_NOOP("Pop the Stack"));
  connect(xPop, &QToolButton::clicked, this, [this] { xPopClick(); });
  xSwap = column("xSwap", QT_TR_NOOP("S&wap"), 2, QT_TR_NOOP("Swap Two Top Entries"));
  connect(xSwap, &QToolButton::clicked, this, [this] { xSwapClick(); });
  xEnter = column("xEnter", QT_TR_NOOP("&Enter"), 3, QT_TR_NOOP("Push Entry on Stack"));
  connect(xEnter, &QToolButton::clicked, this, [this] { EnterEntry(); });

  xMode = MakeButton(xMask, "xMode", QString(), kModeRect, tr("Display Mode"));
  connect(xMode, &QToolButton::clicked, this, [this] { PopupAt(xModeMenu, xMode); });
  xLen = MakeButton(xMask, "xLen", QString(), kLenRect, tr("Word Length"));
  connect(xLen, &QToolButton::clicked, this, [this] { PopupAt(xLenMenu, xLen); });
  xUnsig = MakeButton(xMask, "xUnsig", QString(), kUnsigRect, tr("Sign Mode"));
  connect(xUnsig, &QToolButton::clicked, this, [this] { xUnsigClick(); });
  xOK = MakeButton(xMask, "xOK", tr("E&xit"), kExitRect, QString());
  connect(xOK, &QToolButton::clicked, this, [this] { close(); });

  // The stack list drops down from the display over the keypads.
  xList = new QListWidget(this);
  xList->setObjectName(QStringLiteral("xList"));
  xList->setAccessibleName(tr("Stack"));
  // The list shares the palette of the display, so its rows look like entries of the display.
  xList->setPalette(palette);
  xList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  xList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  xList->installEventFilter(this);
  xList->hide();
  connect(xList, &QListWidget::itemClicked, this, [this] { StackListChosen(); });
  // The font is set on both xLine and xList, so this has to come after the list is created.
  ApplyDisplayFont();
}

void THexPan::BuildPopups() {
  xbMenu = new QMenu(this);
  xbMenu->setObjectName(QStringLiteral("xbMenu"));
  // All 32 counts are created once. ShowModes later hides those the word length does not allow,
  // reading the number stored in each action's data.
  for (int n = 0; n < 32; ++n) {
    // The counts 0..9 can be chosen by their digit.
    QAction* action = xbMenu->addAction(n < 10 ? QStringLiteral("&%1").arg(n) : QString::number(n));
    action->setData(n);
    connect(action, &QAction::triggered, this, [this, n] { xbClick(n); });
  }
  xMem = new QMenu(this);
  xMem->setObjectName(QStringLiteral("xMem"));
  for (int r = 0; r < kHexMemoryCount; ++r) {
    QAction* action = xMem->addAction(QStringLiteral("&%1").arg(r));
    action->setData(r);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, r] { xmClick(r); });
  }
  xModeMenu = new QMenu(this);
  xModeMenu->setObjectName(QStringLiteral("xModeMenu"));
  // The order of these captions is the base index that SetBaseClick receives and that ShowModes
  // compares with state_.Base(). The array needs at least kHexBaseCount entries.
  const char* bases[] = {QT_TR_NOOP("&Binary"), QT_TR_NOOP("&Octal"), QT_TR_NOOP("&Decimal"),
                         QT_TR_NOOP("&Hexadecimal")};
  for (int b = 0; b < kHexBaseCount; ++b) {
    QAction* action = xModeMenu->addAction(tr(bases[b]));
    action->setData(b);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, b] { SetBaseClick(b); });
  }
  xLenMenu = new QMenu(this);
  xLenMenu->setObjectName(QStringLiteral("xLenMenu"));
  // The position, not the number of bits, goes to SetWordLengthClick: choosing 32 bits passes 2.
  const char* lengths[] = {" &8 bits", "&16 bits", "&32 bits"};
  for (int i = 0; i < kHexWordLengthCount; ++i) {
    QAction* action = xLenMenu->addAction(QString::fromLatin1(lengths[i]));
    action->setData(i);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, i] { SetWordLengthClick(i); });
  }
}

// Callers take false to mean that the command failed, and they return before Refresh so that the
// display and any pending entry stay for the user to correct.
bool THexPan::Run(const std::function<void()>& command) {
  return ShowingErrors(dialogs_.errBox, command);
}

// Brings the display and the stack buttons in line with the stack, and ends any pending entry.
// Text typed but not pushed is overwritten here, so a caller that needs it must run EnterEntry
// first. With an empty stack the display becomes blank.
void THexPan::Refresh() {
  const int depth = state_.Depth();
  xLine->setText(depth > 0 ? Latin1(state_.GroupedEntry(1)) : QString());
  // Typing replaces what is shown.
  xLine->selectAll();
  xSwap->setEnabled(depth > 1);
  xPop->setEnabled(depth > 0);
  xDrop->setEnabled(depth > 0);
  entryPending_ = false;
}

void THexPan::ShowModes() {
  // tr() reads up to the terminating zero, so the caption in kHexBases must be a zero-terminated
  // string.
  xMode->setText(tr(kHexBases[static_cast<std::size_t>(state_.Base())].name.data()));
  xLen->setText(QString::number(state_.Bits()) + tr(" &Bits"));
  xUnsig->setText(tr(kHexSignModeNames[state_.Signed() ? 1 : 0].data()));
  // Only digits below the radix can be clicked: with radix 8 the keys 0 to 7 stay enabled and 8 to
  // F are disabled.
  for (int d = 0; d < 16; ++d)
    xDigits[static_cast<std::size_t>(d)]->setEnabled(d < state_.Radix());
  xOps[static_cast<std::size_t>(HexOp::ChangeSign)]->setEnabled(state_.Signed());
  // Counts run from 0 to one less than the word length, so at 8 bits the popup offers 0 to 7.
  for (QAction* action : xbMenu->actions())
    action->setVisible(action->data().toInt() < state_.Bits());
  for (QAction* action : xModeMenu->actions())
    action->setChecked(action->data().toInt() == state_.Base());
  for (QAction* action : xLenMenu->actions())
    action->setChecked(action->data().toInt() == state_.WordLength());
}

void THexPan::ApplyDisplayFont() {
  // The sample is as long as the longest text the display accepts. Each call starts again from the
  // hook's font, so an earlier reduction does not carry over.
  const QString full(kHexDisplayWidth, QLatin1Char('0'));
  // The frame and margins of the edit take some of its width.
  const QFont font = FittingFont(hooks_.DisplayFont(), full, kDisplayRect.width() - 10);
  xLine->setFont(font);
  xList->setFont(font);
}

// Pushes the text of the display on the stack. It returns false both when an error was shown and
// when the engine pushed nothing; in either case Refresh is skipped and the typed text stays.
bool THexPan::EnterEntry() {
  const std::string text = xLine->text().toLatin1().toStdString();
  bool pushed = false;
  // The qualified name picks the free function of the integer engine; the bare name would find
  // this method and call it again.
  if (!Run([&] { pushed = pentro::EnterEntry(state_, text); })) return false;
  if (!pushed) return false;
  Refresh();
  return true;
}

// The first step of the operation, swap and memory commands: what is typed becomes the top of the
// stack before the command works on it. With 5 on the stack and 3 typed, clicking + first pushes
// 3, so the operation finds both numbers. On false the command must stop, as the entry is not on
// the stack.
bool THexPan::PrepareOperation() {
  CloseStackList();
  if (!entryPending_) return true;
  return EnterEntry();
}

// Most operations run at once. Those that need a count take two steps: the code is kept in
// pendingOp_, the count popup opens, and xbClick finishes the work.
void THexPan::xOpClick(int code) {
  if (!PrepareOperation()) return;
  if (IsCountCode(code)) {
    // This must be set before the popup opens, since its actions carry only the count.
    pendingOp_ = code;
    PopupAt(xbMenu, xOps[static_cast<std::size_t>(code)]);
    return;
  }
  if (!Run([&] { state_.Operate(code); })) return;
  Refresh();
  PlaySound(Sound::Done);
}

// The operation comes from the last xOpClick that opened the popup. A pendingOp_ that is not a
// count operation makes the click do nothing.
void THexPan::xbClick(int count) {
  if (!IsCountCode(pendingOp_)) return;
  if (!Run([&] { state_.OperateN(pendingOp_, count); })) return;
  Refresh();
  PlaySound(Sound::Done);
}

void THexPan::xPopClick() {
  CloseStackList();
  // A pending entry is only discarded.
  if (!entryPending_) state_.Pop();
  // Shows the top of the stack again and ends the pending state. With 5 on the stack and 12 typed,
  // the first Pop brings back 5 and a second one removes it.
  Refresh();
}

void THexPan::xSwapClick() {
  // A pending entry is pushed first, so it takes part in the swap as the top entry.
  if (!PrepareOperation()) return;
  if (!Run([&] { state_.SwapTop(); })) return;
  Refresh();
}

void THexPan::xClearClick() {
  CloseStackList();
  // No entry is pushed beforehand; a pending one is dropped when Refresh rewrites the display.
  state_.HexClear();
  Refresh();
}

void THexPan::xMemoryClick(bool store) {
  if (!PrepareOperation()) return;
  // Store and recall share one popup, so xmClick learns from this flag which of the two was asked
  // for.
  memoryStore_ = store;
  for (QAction* action : xMem->actions()) {
    const bool used = state_.MemoryUsed(action->data().toInt());
    // Triggering a checkable action flips its mark, so the marks are set afresh from the state
    // before each opening. They show the registers in use; recall offers only those, while store
    // offers all of them.
    action->setChecked(used);
    action->setEnabled(used || store);
  }
  PopupAt(xMem, store ? xSto : xRcl);
}

void THexPan::xmClick(int r) {
  if (memoryStore_) {
    // The display stays as it is.
    Run([&] { state_.StoreMemory(r); });
    return;
  }
  // A failed recall leaves the display and the stack buttons as they were.
  if (!Run([&] { state_.RecallMemory(r); })) return;
  Refresh();
}

void THexPan::SetBaseClick(int base) {
  CloseStackList();
  // The pending entry has to be read in the base it was typed in, so it is pushed before SetBase.
  // Typed as 10 in hexadecimal, it is entered as sixteen and then shown as 16 in decimal. A blank
  // entry is dropped instead of blocking the change, and a refused one leaves the base unchanged.
  if (entryPending_ && !xLine->text().trimmed().isEmpty() && !EnterEntry()) return;
  state_.SetBase(base);
  ShowModes();
  Refresh();
}

void THexPan::SetWordLengthClick(int index) {
  CloseStackList();
  // As with the base, the entry is read under the old word length before the new one takes effect.
  if (entryPending_ && !xLine->text().trimmed().isEmpty() && !EnterEntry()) return;
  state_.SetWordLength(index);
  ShowModes();
  Refresh();
}

void THexPan::xUnsigClick() {
  CloseStackList();
  // The entry is read in the sign mode in which it was typed, and the mode stays if the entry is
  // refused.
  if (entryPending_ && !xLine->text().trimmed().isEmpty() && !EnterEntry()) return;
  state_.SetSigned(!state_.Signed());
  // Besides the caption, this enables or disables the Change Sign key, which works only in signed
  // mode.
  ShowModes();
  Refresh();
}

void THexPan::ClearEntry() {
  // An already blank display returns early, so that a second clear does not overwrite the saved
  // text with nothing.
  if (xLine->text().isEmpty()) return;
  entryBuffer_ = xLine->text();
  xLine->clear();
  MarkPending();
}

// Exchanges the display with the saved text. With 12 saved and 34 shown, the display becomes 12
// and 34 is saved, so a second call brings 34 back. When the display is blank the saved text is
// kept as well, and it can be restored again.
void THexPan::RestoreEntry() {
  if (entryBuffer_.isEmpty()) return;
  const QString shown = xLine->text();
  xLine->setText(entryBuffer_);
  if (!shown.isEmpty()) entryBuffer_ = shown;
  // Unlike Refresh, this leaves nothing selected and the caret at the end, so further typing
  // extends the restored text instead of replacing it.
  xLine->deselect();
  xLine->setCursorPosition(static_cast<int>(xLine->text().size()));
  // setText does not emit textEdited, so the restored text has to be marked as pending here, or
  // the next operation would not push it.
  MarkPending();
}

void THexPan::SettingsApplied() {
  // The settings may have changed the display font, so it is fitted to the width again.
  ApplyDisplayFont();
}

void THexPan::PlaceFirst() {
  PlaceBesideMain({.right = false, .dx = -36, .below = true, .dy = 72});
}

// Rebuilds the modes, the font and the display on every showing, because changes made while the
// panel was hidden were skipped. Refresh also discards an entry left pending from before.
void THexPan::Shown() {
  ShowModes();
  ApplyDisplayFont();
  Refresh();
  activateWindow();
  // Refresh has selected the entry, so with the focus here the first key typed replaces it.
  xLine->setFocus();
}

}  // namespace pentro
