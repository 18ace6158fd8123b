// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's controls, menus and popups, at their pixel places.

#include "base/Exceptions.h"
#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/kit/Accessible.h"
#include "forms/Keypad.h"
#include "forms/Latin1.h"
#include "forms/Placement.h"
#include "forms/Pv_FunBook.h"
#include "forms/Pv_VarBook.h"
#include "forms/panel/LineInsertion.h"
#include "forms/panel/Iconizer.h"
#include "forms/panel/PanelGeometry.h"
#include "forms/panel/Pv_Main.h"
#include "forms/units/UnitNames.h"
#include "platform/AppInfo.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "units/PhysicalConstants.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace pentro {

namespace {

// Builds the window's widget tree at fixed pixel positions and connects each control to its
// handler. The constructor makes the frames and controls first, then the menus and popups, then
// the two books inside frames already in place, and last the Tab order over all of them. Clicks go
// to panel methods or to commands that other windows install later, many of them through Guard, so
// that errors end in the error box. The stored commands, the widget over the books and the list of
// hints are the shared state that decides which buttons are enabled and which tooltips show.
constexpr int kCaptionLimit = 80;
constexpr int kFlashMilliseconds = 500;
constexpr int kButtonTextHeight = 13;
constexpr int kKeyTextHeight = 15;
// The minus, the exponents and the angle marks are small marks of a text size: their keys
// draw them larger to be seen.
constexpr int kMinusKeyTextHeight = 18;
constexpr int kExponentKeyTextHeight = 21;
constexpr int kPrimeKeyTextHeight = 21;

// The text height of a keypad key's caption.
int KeyTextHeight(std::string_view text) {
  // The test is on the text that the key inserts, not on its caption: the minus key shows another
  // character than the "-" compared here.
  if (text == "-") return kMinusKeyTextHeight;
  if (text == "{" || text == "}") return kExponentKeyTextHeight;
  if (text == "'" || text == "\"") return kPrimeKeyTextHeight;
  return kKeyTextHeight;
}

// The expression row.
constexpr QRect kLineRect{6, 7, 544, 21};
// The result row and the line buttons, at y = 36.
constexpr int kRowTop = 36;
constexpr int kRowHeight = 22;
constexpr QRect kConvertRect{6, kRowTop, 56, kRowHeight};
constexpr QRect kFormatRect{63, kRowTop, 56, kRowHeight};
constexpr QRect kResultRect{122, kRowTop, 254, kRowHeight};
constexpr QRect kLinePanelRect{378, kRowTop, 177, kRowHeight};
// The line arrows end where the expression row does, inside the content frame.
constexpr int kLineArrowLeft = 162;
// right() is the last pixel inside the rectangle, hence the + 1. With the present numbers this
// gives 6 + 544 = 550 as the end of the row, and 550 - 378 - 162 = 10 pixels for the arrows.
constexpr int kLineArrowWidth = kLineRect.right() + 1 - kLinePanelRect.left() - kLineArrowLeft;
// The two arrows split the row height, 11 pixels each, so kRowHeight has to stay even or a pixel
// row is left over. Their coordinates are relative to the line panel, not to the content panel.
constexpr QRect kLineArrowUpRect{kLineArrowLeft, 0, kLineArrowWidth, kRowHeight / 2};
constexpr QRect kLineArrowDownRect{kLineArrowLeft, kRowHeight / 2, kLineArrowWidth, kRowHeight / 2};
// The books and keypads, from y = 64.
constexpr int kPadTop = 64;
constexpr int kPadHeight = 150;
constexpr QRect kFunBookRect{6, kPadTop, 194, kPadHeight};
constexpr QRect kDigitPadRect{204, kPadTop, 84, kPadHeight};
constexpr QRect kOperatorPadRect{290, kPadTop, 84, kPadHeight};
constexpr QRect kVarBookRect{378, kPadTop, 177, kPadHeight};
// Integer division: a pad height that is not a multiple of the row count leaves the remainder
// unused at the bottom of the pad.
constexpr int kKeyPitch = kPadHeight / kKeypadRows;
// The operation row at y = 217: three groups of four.
constexpr QRect kOperationRowRect{0, 217, kContentWidth, 26};
// Left edges of the groups, which start in line with the columns above. Within a group the buttons
// are 43 wide at a pitch of 44, so one pixel stays free between them; the last one ends at 380 + 3
// * 44 + 43 = 555, as the variable book does.
constexpr std::array<int, 3> kOperationGroupLeft = {6, 194, 380};
constexpr int kOperationWidth = 43;
constexpr int kOperationPitch = 44;
// The graph panel covers the result row, the function book, both keypads and the first two
// groups of the operation row.
constexpr QRect kGraphAreaRect{0, kRowTop, 377, 211};
// Operations 1 to 8, the first two groups. The eighth ends at 194 + 3 * 44 + 43 = 369, inside the
// 377 pixels of the graph area, and the third group starts at 380, outside it. A change of the
// groups or of the area must keep this count in step.
constexpr int kCoveredOperations = 8;

const QColor kLineText(Qt::yellow);
const QColor kResultText(0, 255, 0);

QFont ButtonFont(int pixelSize = kButtonTextHeight) {
  return FaceFont(Face::Prop, pixelSize);
}

// The operation buttons are narrow: their captions (and "Regres", which the Histog button
// shows in X-Y mode) share the largest text size, down from the other buttons', that keeps every
// one clear of the edges.
QFont OperationFont(int buttonWidth) {
  // The fallback size: the loop stops above it, so it is returned without being measured, even if
  // a caption is still too wide.
  constexpr int kSmallestTextHeight = 9;
  constexpr int kClearance = 8;
  QStringList captions{QStringLiteral("Regres")};
  for (const OperationKey& key : kOperationKeys)
    captions << Latin1(key.caption);
  // Tries 13, 12, 11 and 10 and takes the first size at which all captions fit. For a button 43
  // wide, a caption may take at most 43 - 8 = 35 pixels.
  for (int size = kButtonTextHeight; size > kSmallestTextHeight; --size) {
    const QFontMetrics metrics(ButtonFont(size));
    if (std::all_of(captions.begin(), captions.end(), [&](const QString& caption) {
          return metrics.horizontalAdvance(caption) + kClearance <= buttonWidth;
        }))
      return ButtonFont(size);
  }
  return ButtonFont(kSmallestTextHeight);
}

}  // namespace

// The calculator and settings references are bound from session_ by their member initialisers, so
// session_ must stay declared before them. The building steps below already read both, for fonts,
// hints and variable names.
TCalPanel::TCalPanel(Session& session, SessionEvents& events, CommonDialogs& dialogs,
                     bool fontsLoaded, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      events_(events),
      dialogs_(dialogs),
      fontsLoaded_(fontsLoaded) {
  setObjectName(QStringLiteral("CalPanel"));
  setWindowTitle(QString::fromLatin1(kAppTitle).left(kCaptionLimit));
  // The order matters: the books need the frames made here, and the menu bar's height, used
  // further down, is only meaningful once BuildMenus has filled it.
  BuildPanel();
  BuildMenus();
  BuildPopups();
  // The engines keep the windows alive while a command shows the busy indicator.
  session_.SetPoll(dialogs_.busyBee.Poll());
  funBook_ = new TFunBook(session_, dialogs_, events_, *this, xFunBook);
  varBook_ = new TVarBook(session_, dialogs_, events_, *this, xVarBook);
  // Must follow the creation of the books, because it collects the widgets that exist inside their
  // frames at this moment.
  ArrangeTabOrder();
  xTim = new QTimer(this);
  xTim->setObjectName(QStringLiteral("xTim"));
  // Each start gives one timeout after half a second, which ends a flash of the expression line.
  xTim->setSingleShot(true);
  xTim->setInterval(kFlashMilliseconds);
  connect(xTim, &QTimer::timeout, this, &TCalPanel::xTimTimer);
  // A running busy indicator leaves before an error is reported.
  dialogs_.errBox.SetBeforeShow([this] {
    if (dialogs_.busyBee.Busy()) dialogs_.busyBee.BusyStop();
  });
  // The design size, by which the panel is first centred.
  setFixedSize(kPanelWidth, menuBar_->sizeHint().height() + kPanelDesignHeight);
  // No layout manages these widgets, so they are placed by hand: the menu bar on top, the frame
  // area directly below it, and the drag bar over the whole frame area, in that area's own
  // coordinates.
  menuBar_->setGeometry(0, 0, kPanelWidth, menuBar_->sizeHint().height());
  frameArea_->setGeometry(0, menuBar_->height(), kPanelWidth, kPanelDesignHeight);
  xBevel->setGeometry(frameArea_->rect());
}

// The error box belongs to the shared dialogs, which are only referenced here, and its callback
// captures this panel. Without the reset, an error shown later would call into a destroyed object.
TCalPanel::~TCalPanel() {
  dialogs_.errBox.SetBeforeShow(nullptr);
}

// The geometry is relative to the parent, which also owns the button. An "&" in the caption marks
// the keyboard mnemonic. Callers that need another text size set the font again afterwards.
QToolButton* TCalPanel::MakeButton(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& geometry) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setGeometry(geometry);
  button->setFont(ButtonFont());
  // A click leaves the focus in the expression line; Tab reaches the button for the keyboard.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// Collects the widgets in the wanted order and then links each one to its predecessor, since
// setTabOrder only handles pairs. A new group of controls has to be added here to get its place in
// the chain.
void TCalPanel::ArrangeTabOrder() {
  // The expression line, the result row and the line buttons, then the books and keypads from
  // left to right, then the operation row; the pages that are not shown are passed over.
  std::vector<QWidget*> order{xLine};
  const auto add = [&order](QWidget* group) {
    // findChildren also descends into nested widgets, so controls on the pages of the books are
    // found. The bit test accepts StrongFocus too, which contains TabFocus, but passes over
    // widgets that take focus by click only.
    for (QWidget* w : group->findChildren<QWidget*>())
      if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
  };
  for (QWidget* w : {static_cast<QWidget*>(xConvert), static_cast<QWidget*>(xFmtResult),
                     static_cast<QWidget*>(xResult)})
    order.push_back(w);
  for (QWidget* group : {static_cast<QWidget*>(xMidPanel2), static_cast<QWidget*>(xFunBook),
                         static_cast<QWidget*>(xdPanel), static_cast<QWidget*>(xoPanel),
                         static_cast<QWidget*>(xVarBook), static_cast<QWidget*>(xOpPanel)})
    add(group);
  order.push_back(xIconizer);
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
}

// Siblings created later lie above earlier ones. The drag bar therefore comes first, so that the
// iconizer and the content panel are drawn over it and get their own mouse events.
void TCalPanel::BuildPanel() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MainMenu"));
  frameArea_ = new QWidget(this);
  frameArea_->setObjectName(QStringLiteral("xFrameArea"));

  // The frame behind the content panel, not its parent: disabling it leaves the content alone.
  xBevel = new TDragBar(frameArea_);
  xBevel->setObjectName(QStringLiteral("xBevel"));
  xBevel->setCursor(Qt::DragMoveCursor);
  xBevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  xBevel->installEventFilter(this);
  SetHint(xBevel, tr("Click and Drag Here"));

  xIconizer = new TIconizer(frameArea_);
  xIconizer->setObjectName(QStringLiteral("xIconizer"));
  // The iconizer sits in the corner of the margin around the content panel, one pixel away from
  // the margin's edges on each side.
  xIconizer->setGeometry(1, 1, kContentInset - 2, kContentInset - 2);
  xIconizer->installEventFilter(this);
  xIconizer->setFocusPolicy(Qt::TabFocus);
  SetHint(xIconizer, tr("Click Here to Minimize"));
  SetAccessibleText(xIconizer, tr("Minimise"), tr("Minimises the panel (Space when focused)"));

  xMainPanel = new QFrame(frameArea_);
  xMainPanel->setObjectName(QStringLiteral("xMainPanel"));
  xMainPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  xMainPanel->setGeometry(kContentInset, kContentInset, kContentWidth, kContentHeightAdvanced + 1);

  BuildLineRow();
  BuildKeypads();
  BuildOperationRow();
}

void TCalPanel::BuildLineRow() {
  xLine = new ExpressionEdit(xMainPanel);
  xLine->setObjectName(QStringLiteral("xLine"));
  xLine->setGeometry(kLineRect);
  xLine->SetTypingLimit(kInsertionLimit);
  // The first stop of the Tab order, where Tab comes back to.
  xLine->setFocusPolicy(Qt::StrongFocus);
  xLine->SetKeepCaretOnTab(true);
  xLine->setFont(DisplayFont());
  QPalette linePalette = xLine->palette();
  linePalette.setColor(QPalette::Base, Qt::black);
  linePalette.setColor(QPalette::Text, kLineText);
  // The selection stays visible while the focus is elsewhere.
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    linePalette.setColor(QPalette::Inactive, role, linePalette.color(QPalette::Active, role));
  xLine->setPalette(linePalette);
  xLine->installEventFilter(this);
  // The error is thrown inside Guard, so a refused paste is reported in the same way as an error
  // from any other handler and no exception crosses the signal.
  connect(xLine, &ExpressionEdit::pasteRefused, this,
          [this] { Guard([] { throw Error(ErrorCode::IllegalSymbol); }); });
  SetHint(xLine, tr("Enter Your Expression Here"));
  SetAccessibleText(xLine, tr("Expression line %1").arg(1), tr("Enter your expression here"));

  xConvert = MakeButton(xMainPanel, QStringLiteral("xConvert"), tr("Co&nvert"), kConvertRect);
  SetHint(xConvert, tr("Unit Conversion"));
  SetAccessibleText(xConvert, tr("Convert"), tr("Unit conversion"));
  // The command is looked up at the click, so it can be installed or replaced after the button
  // exists. The test is needed because calling an empty std::function throws.
  connect(xConvert, &QToolButton::clicked, this, [this] {
    if (convertCommand_) Guard(convertCommand_);
  });
  xFmtResult = MakeButton(xMainPanel, QStringLiteral("xFmtResult"), tr("For&mat"), kFormatRect);
  SetHint(xFmtResult, tr("Result Reformatting"));
  SetAccessibleText(xFmtResult, tr("Format"), tr("Result reformatting"));
  // The false selects the result display as the target of the menu; true would reformat the lists.
  connect(xFmtResult, &QToolButton::clicked, this, [this] { OpenFormatMenu(false, xFmtResult); });

  xResult = new QLabel(xMainPanel);
  xResult->setObjectName(QStringLiteral("xResult"));
  xResult->setGeometry(kResultRect);
  xResult->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  xResult->setTextFormat(Qt::PlainText);
  xResult->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  xResult->setIndent(4);
  xResult->setAutoFillBackground(true);
  xResult->setFont(DisplayFont());
  QPalette resultPalette = xResult->palette();
  resultPalette.setColor(QPalette::Window, Qt::black);
  resultPalette.setColor(QPalette::WindowText, kResultText);
  xResult->setPalette(resultPalette);
  xResult->installEventFilter(this);
  // Space on the focused display opens the variable popup, as a click does.
  xResult->setFocusPolicy(Qt::TabFocus);
  SetHint(xResult, tr("Last Result"));
  SetAccessibleText(xResult, tr("Result"));

  xMidPanel2 = new QWidget(xMainPanel);
  xMidPanel2->setObjectName(QStringLiteral("xMidPanel2"));
  xMidPanel2->setGeometry(kLinePanelRect);
  // Positions from here on are relative to xMidPanel2. Each button starts one pixel after the
  // previous one ends, for example 0 to 23, then 25 to 48, up to the arrows at 162.
  xoSet = MakeButton(xMidPanel2, QStringLiteral("xoSet"), QStringLiteral("="),
                     QRect(0, 0, 24, kRowHeight));
  xoSet->setFont(ButtonFont(kKeyTextHeight));
  SetHint(xoSet, tr("Compute & Store"));
  SetAccessibleText(xoSet, tr("Compute and store"), tr("Computes the line into a variable"));
  connect(xoSet, &QToolButton::clicked, this,
          [this] { OpenVariablePopup(VariableMode::ComputeAndStore, xoSet); });
  xvTemp = MakeButton(xMidPanel2, QStringLiteral("xvTemp"), QStringLiteral("t"),
                      QRect(25, 0, 24, kRowHeight));
  xvTemp->setFont(ButtonFont(kKeyTextHeight));
  SetHint(xvTemp, tr("Temporary Variable"));
  SetAccessibleText(xvTemp, tr("Temporary variable t"));
  connect(xvTemp, &QToolButton::clicked, this, [this] { InsertFromButton("t"); });
  xBackspace = MakeButton(xMidPanel2, QStringLiteral("xBackspace"), QStringLiteral("\u2190"),
                          QRect(50, 0, 24, kRowHeight));
  SetHint(xBackspace, tr("Backspace"));
  SetAccessibleText(xBackspace, tr("Backspace"));
  connect(xBackspace, &QToolButton::clicked, this, [this] { Backspace(); });
  xClear =
      MakeButton(xMidPanel2, QStringLiteral("xClear"), tr("Clr"), QRect(75, 0, 28, kRowHeight));
  SetHint(xClear, tr("Clear Current Line"));
  SetAccessibleText(xClear, tr("Clear line"));
  connect(xClear, &QToolButton::clicked, this, [this] { ClearLine(); });
  xRadians =
      MakeButton(xMidPanel2, QStringLiteral("xRadians"), tr("Ra&d"), QRect(104, 0, 34, kRowHeight));
  SetHint(xRadians, tr("Radian / Degree Mode"));
  SetAccessibleText(xRadians, tr("Radian mode"), tr("Switches between radians and degrees"));
  // Guard takes a function, so the handler is wrapped in a second lambda. The same form serves the
  // line buttons below, whose handlers can meet an error while the edit text is stored.
  connect(xRadians, &QToolButton::clicked, this, [this] { Guard([this] { xRadiansClick(); }); });
  xLineNum = MakeButton(xMidPanel2, QStringLiteral("xLineNum"), QStringLiteral("1"),
                        QRect(139, 0, 22, kRowHeight));
  xLineNum->setFont(DisplayFont());
  SetHint(xLineNum, tr("Line No. / Go to Line 1"));
  SetAccessibleText(xLineNum, tr("Line number %1").arg(1), tr("Goes to line 1"));
  connect(xLineNum, &QToolButton::clicked, this, [this] { Guard([this] { GoToLine(1); }); });
  xPrevLine = MakeButton(xMidPanel2, QStringLiteral("xPrevLine"), QString(), kLineArrowUpRect);
  xPrevLine->setArrowType(Qt::UpArrow);
  SetHint(xPrevLine, tr("Previous Line"));
  SetAccessibleText(xPrevLine, tr("Previous line"));
  connect(xPrevLine, &QToolButton::clicked, this,
          [this] { Guard([this] { GoToLine(calc_.State().currentLine - 1); }); });
  xNextLine = MakeButton(xMidPanel2, QStringLiteral("xNextLine"), QString(), kLineArrowDownRect);
  xNextLine->setArrowType(Qt::DownArrow);
  SetHint(xNextLine, tr("Next Line"));
  SetAccessibleText(xNextLine, tr("Next line"));
  connect(xNextLine, &QToolButton::clicked, this,
          [this] { Guard([this] { GoToLine(calc_.State().currentLine + 1); }); });
}

// Makes the frames first, then fills both pads from their key tables with one shared placing
// function. A key's position, caption, hint and inserted text all come from its table entry, so a
// key is changed there and not here.
void TCalPanel::BuildKeypads() {
  const auto makeFrame = [this](const char* name, const QRect& geometry, bool framed) {
    auto* frame = new QFrame(xMainPanel);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    if (framed) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
  };
  // The books come with their own pages; their frames hold the place.
  xFunBook = makeFrame("xFunBook", kFunBookRect, true);
  xVarBook = makeFrame("xVarBook", kVarBookRect, true);
  xdPanel = makeFrame("xdPanel", kDigitPadRect, false);
  xoPanel = makeFrame("xoPanel", kOperatorPadRect, false);

  // One column's width, taken from the digit pad but used for both pads. That holds because both
  // are 84 pixels wide; pads of different widths would need a unit each.
  const int sixth = kDigitPadRect.width() / kKeypadColumns;
  const auto place = [this, sixth](QFrame* pad, const KeypadKey& key) {
    // The subtracted pixel is the gap to the next key. A key that spans two columns is 2 * sixth -
    // 1 wide, so it also takes in the gap between those columns.
    const QRect geometry(key.column * sixth, key.row * kKeyPitch, key.span * sixth - 1,
                         kKeyPitch - 1);
    // The minus sign, not the hyphen, as the caption of the minus key.
    const QString caption = key.text == "-" ? QStringLiteral("\u2212") : Latin1(key.text);
    QToolButton* button = MakeButton(pad, Latin1(key.name), caption, geometry);
    button->setFont(ButtonFont(KeyTextHeight(key.text)));
    // translate reads a plain C string, so the hint, like the spoken name below, must be a view
    // that ends at a terminating null, as one of a whole literal does.
    SetHint(button, QCoreApplication::translate("Keypad", key.hint.data()));
    SetAccessibleText(button, QCoreApplication::translate("Keypad", SpokenName(key.text).data()),
                      QCoreApplication::translate("Keypad", key.hint.data()));
    // The handler keeps its own copy of the text, so it does not depend on the lifetime of the
    // characters behind the view.
    const std::string text(key.text);
    connect(button, &QToolButton::clicked, this, [this, text] { InsertFromButton(text); });
  };
  for (const KeypadKey& key : kDigitKeys)
    place(xdPanel, key);
  for (const KeypadKey& key : kOperatorKeys)
    place(xoPanel, key);

  // Fills the whole last row of the digit pad. The digit key table has to leave that row free,
  // since this button is created later and would lie over any key there.
  xConst =
      MakeButton(xdPanel, QStringLiteral("xConst"), tr("&Const"),
                 QRect(0, (kKeypadRows - 1) * kKeyPitch, kDigitPadRect.width() - 1, kKeyPitch - 1));
  SetHint(xConst, tr("Physical Constants"));
  SetAccessibleText(xConst, tr("Constants"), tr("Physical constants"));
  connect(xConst, &QToolButton::clicked, this, [this] { PopupAt(pConstMenu, xConst); });
}

void TCalPanel::BuildOperationRow() {
  xOpPanel = new QFrame(xMainPanel);
  xOpPanel->setObjectName(QStringLiteral("xOpPanel"));
  xOpPanel->setGeometry(kOperationRowRect);
  // i counts from 0 and indexes the arrays, while the tag, SelectOperation and OperationButton
  // count from 1, because 0 stands for no operation. For i = 5 the group is 5 / 4 = 1 and the
  // place in it 5 % 4 = 1, so left is 194 + 44 = 238.
  for (int i = 0; i < kOperationCount; ++i) {
    const OperationKey& key = kOperationKeys[static_cast<std::size_t>(i)];
    const int left =
        kOperationGroupLeft[static_cast<std::size_t>(i / 4)] + (i % 4) * kOperationPitch;
    QToolButton* button = MakeButton(xOpPanel, Latin1(key.name), Latin1(key.caption),
                                     QRect(left, 0, kOperationWidth, kOperationRowRect.height()));
    button->setProperty("tag", i + 1);
    // Reads the button's text, so it has to come after the caption is set.
    NameOperation(button);
    button->setFont(OperationFont(kOperationWidth));
    // Each operation's window installs its command; until then the button is idle.
    button->setEnabled(false);
    // The highlight moves before the command runs, so the button is marked even if the command
    // fails. The command is read from the array at the click and may thus be installed later.
    connect(button, &QToolButton::clicked, this, [this, i] {
      SelectOperation(i + 1);
      if (const auto& command = operationCommands_[static_cast<std::size_t>(i)]) Guard(command);
    });
    xOperation[static_cast<std::size_t>(i)] = button;
  }
}

void TCalPanel::BuildMenus() {
  // Each item is also recorded in menuItems_, where MenuItem finds it by its object name. The
  // captions arrive as variables, so the callers mark the literals with QT_TR_NOOP to let the
  // translation tools find them.
  const auto item = [this](QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(tr(caption));
    action->setObjectName(QString::fromLatin1(name));
    menuItems_.push_back(action);
    return action;
  };
  const auto later = [](QAction* action) { action->setEnabled(false); };

  QMenu* file = menuBar_->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("mFile"));
  connect(item(file, "mClear", QT_TR_NOOP("&Clear all")), &QAction::triggered, this,
          [this] { mClearClick(); });
  file->addSeparator();
  connect(item(file, "mLoad", QT_TR_NOOP("&Load status...")), &QAction::triggered, this,
          [this] { mLoadClick(); });
  connect(item(file, "mSave", QT_TR_NOOP("&Save status...")), &QAction::triggered, this,
          [this] { mSaveClick(); });
  file->addSeparator();
  // Goes through close(), so leaving by the menu takes the same path through closeEvent as closing
  // the window.
  connect(item(file, "mExit", QT_TR_NOOP("E&xit")), &QAction::triggered, this, [this] { close(); });
  // The desktop's own keys beside the panel's: they work with the menu bar hidden too.
  const auto shortcut = [this](const char* name, Qt::Key key) {
    // Finds the item by name and uses it unchecked, so the shortcuts can only be set once the File
    // items have been made.
    QAction* action = MenuItem(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    addAction(action);
  };
  shortcut("mLoad", Qt::Key_O);
  shortcut("mSave", Qt::Key_S);
  shortcut("mExit", Qt::Key_Q);

  QMenu* extras = menuBar_->addMenu(tr("E&xtras"));
  extras->setObjectName(QStringLiteral("mExtras"));
  mLinear = item(extras, "mLinear", QT_TR_NOOP("&Linear algebra"));
  mRoots = item(extras, "mRoots", QT_TR_NOOP("&Polynomial roots"));
  mpHexer = item(extras, "mpHexer", QT_TR_NOOP("&Computer math"));
  // These items stay disabled here; the other windows get at them through the MenuItem hook.
  for (QAction* action : {mLinear, mRoots, mpHexer})
    later(action);

  QMenu* options = menuBar_->addMenu(tr("&Options"));
  options->setObjectName(QStringLiteral("mOptions"));
  connect(item(options, "mSettings", QT_TR_NOOP("&Panel options...")), &QAction::triggered, this,
          [this] { mSettingsClick(); });
  mGraphOpt = item(options, "mGraphOpt", QT_TR_NOOP("&Graph options..."));
  later(mGraphOpt);
  mReseed = item(options, "mReseed", QT_TR_NOOP("&Reseed generators..."));
  connect(mReseed, &QAction::triggered, this, [this] { mReseedClick(); });

  QMenu* help = menuBar_->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("mHelpMenu"));
  connect(item(help, "mHelp", QT_TR_NOOP("&Help")), &QAction::triggered, this,
          [] { OpenHelpTopic(QStringLiteral("Welcome")); });
  help->addSeparator();
  connect(item(help, "mAbout", QT_TR_NOOP("&About Pentrovane...")), &QAction::triggered, this,
          [this] { mAboutClick(); });

  // The popup carries the same menus, for the panel without its menu bar.
  mainPopUp_ = new QMenu(this);
  mainPopUp_->setObjectName(QStringLiteral("MainPopUp"));
  for (QMenu* menu : {file, extras, options, help})
    mainPopUp_->addMenu(menu);
}

void TCalPanel::BuildPopups() {
  xpFormat = new QMenu(this);
  xpFormat->setObjectName(QStringLiteral("xpFormat"));
  // An item that applies its format at once. The kind is stored as the action's data and also
  // captured by the handler.
  const auto kindItem = [this](const char* caption, ResultFormat kind) {
    QAction* action = xpFormat->addAction(tr(caption));
    const int tag = static_cast<int>(kind);
    action->setData(tag);
    connect(action, &QAction::triggered, this, [this, tag] { xpFormatClick(tag); });
    return action;
  };
  // A submenu for a format that needs a number of digits. Its own action carries the kind, while
  // the entries carry 1 to 16; choosing 4 under "Fixed Point" calls xpDClick with the fixed-point
  // kind and 4.
  const auto digitsMenu = [this](const char* caption, ResultFormat kind) {
    QMenu* menu = xpFormat->addMenu(tr(caption));
    const int tag = static_cast<int>(kind);
    menu->menuAction()->setData(tag);
    menu->menuAction()->setCheckable(true);
    for (int n = 1; n <= 16; ++n) {
      QAction* action = menu->addAction(QString::number(n));
      action->setData(n);
      connect(action, &QAction::triggered, this, [this, tag, n] { xpDClick(tag, n); });
    }
    return menu;
  };
  // Only this item and the two digit submenus can be checked. They are the three kinds that the
  // panel remembers; the kinds below the separator apply to the shown result alone.
  kindItem(QT_TR_NOOP("Def&ault"), ResultFormat::Default)->setCheckable(true);
  xpFixed = digitsMenu(QT_TR_NOOP("&Fixed Point"), ResultFormat::FixedPoint);
  xpExponential = digitsMenu(QT_TR_NOOP("&Exponential"), ResultFormat::Exponential);
  xpFormat->addSeparator();
  kindItem(QT_TR_NOOP("F&raction"), ResultFormat::Fraction);
  kindItem(QT_TR_NOOP("Deg-Min-Se&c"), ResultFormat::DegMinSec);
  kindItem(QT_TR_NOOP("&Degrees"), ResultFormat::Degrees);
  kindItem(QT_TR_NOOP("&Minutes"), ResultFormat::Minutes);
  kindItem(QT_TR_NOOP("&Seconds"), ResultFormat::Seconds);
  // The doubled "&&" shows one ampersand, while the single "&" marks the mnemonic.
  kindItem(QT_TR_NOOP("Feet && &Inches "), ResultFormat::FeetInches);
  kindItem(QT_TR_NOOP("&Lbs && Ozs"), ResultFormat::LbsOzs);
  kindItem(QT_TR_NOOP("&Hrs-Min-Sec"), ResultFormat::HrsMinSec);

  xvSelect = new QMenu(this);
  xvSelect->setObjectName(QStringLiteral("xvSelect"));
  const auto variableItem = [this](int code) {
    // The "&" before the name lets the variable's own letter choose it while the popup is open.
    QAction* action = xvSelect->addAction(QLatin1Char('&') + Latin1(calc_.State().TokenName(code)));
    action->setData(code);
    action->setCheckable(true);
    // Passes only the variable. What is done with it depends on the mode in which the popup was
    // opened.
    connect(action, &QAction::triggered, this, [this, code] { PerformVariableMode(code); });
  };
  for (int code = tok::kFirstLetter; code <= tok::kLastLetter; ++code)
    variableItem(code);
  // The temporary variable has a token code of its own outside this loop, so it is added
  // separately and stands last.
  variableItem(tok::kT);

  pConstMenu = new QMenu(this);
  pConstMenu->setObjectName(QStringLiteral("pConstMenu"));
  for (int i = 0; i < kPhysicalConstantCount; ++i) {
    const std::string_view name = kPhysicalConstants[static_cast<std::size_t>(i)].name;
    QAction* action = pConstMenu->addAction(ConstantText(name));
    // The index into kPhysicalConstants identifies the entry, for the action's data and the
    // handler alike, so menu and table must keep the same order.
    action->setData(i);
    connect(action, &QAction::triggered, this, [this, i] { pConstClick(i); });
  }
}

// Compares object names, not captions, so the result does not change with the translation. Callers
// must be ready for null.
QAction* TCalPanel::MenuItem(const QString& name) const {
  for (QAction* action : menuItems_)
    if (action->objectName() == name) return action;
  return nullptr;
}

// A new enumerator needs its own case here; without one it falls through to the null at the end.
QAction* TCalPanel::MenuItem(PanelMenuItem item) const {
  switch (item) {
    case PanelMenuItem::LinearAlgebra:
      return mLinear;
    case PanelMenuItem::PolynomialRoots:
      return mRoots;
    case PanelMenuItem::ComputerMath:
      return mpHexer;
    case PanelMenuItem::GraphOptions:
      return mGraphOpt;
  }
  return nullptr;
}

// Turns the 1-based number into an array index. 0, which means no operation, and numbers above the
// count give null, so callers with an unchecked number must test the result.
QToolButton* TCalPanel::OperationButton(int k) const {
  if (k < 1 || k > kOperationCount) return nullptr;
  return xOperation[static_cast<std::size_t>(k - 1)];
}

// Installs, replaces or, with an empty function, removes the command of a button. While the graph
// panel covers the button the command is stored but the button stays disabled; ShowInBookArea
// enables it when the panel is hidden.
void TCalPanel::SetOperationCommand(PanelOperation operation, std::function<void()> command) {
  const int k = static_cast<int>(operation);
  QToolButton* button = OperationButton(k);
  if (button == nullptr) return;
  // The pointer is a QPointer, which becomes null when the widget is destroyed, so a graph panel
  // that is gone no longer counts as covering.
  const bool covered = k <= kCoveredOperations && bookAreaWidget_ && bookAreaWidget_->isVisible();
  // Must come before the move below, after which command can no longer be relied on to tell
  // whether it was set.
  button->setEnabled(static_cast<bool>(command) && !covered);
  operationCommands_[static_cast<std::size_t>(k - 1)] = std::move(command);
}

void TCalPanel::ShowInBookArea(QWidget* w, bool shown) {
  if (w == nullptr) return;
  // setParent hides the widget and hands its ownership to the content panel, so it has to come
  // before setVisible.
  if (w->parentWidget() != xMainPanel) w->setParent(xMainPanel);
  bookAreaWidget_ = w;
  w->setGeometry(kGraphAreaRect);
  w->setVisible(shown);
  // Puts the widget above the result row, books and keypads, which are its siblings and share its
  // area.
  if (shown) w->raise();
  // The controls under the graph panel rest while it is shown.
  for (int k = 1; k <= kCoveredOperations; ++k)
    OperationButton(k)->setEnabled(
        !shown && static_cast<bool>(operationCommands_[static_cast<std::size_t>(k - 1)]));
  UpdateResultButtons();
}

// A button without a command stays disabled whatever is asked, so that an enabled button has
// something to run.
void TCalPanel::EnableOperation(PanelOperation operation, bool enabled) {
  const int k = static_cast<int>(operation);
  QToolButton* button = OperationButton(k);
  if (button == nullptr) return;
  button->setEnabled(enabled &&
                     static_cast<bool>(operationCommands_[static_cast<std::size_t>(k - 1)]));
}

// The text is set first because NameOperation derives the spoken name from it. The font is left
// alone: OperationFont has already allowed for "Regres", but any other new caption must fit the
// size chosen at the start.
void TCalPanel::SetOperationCaption(PanelOperation operation, const QString& caption,
                                    const QString& hint) {
  QToolButton* button = OperationButton(static_cast<int>(operation));
  if (button == nullptr) return;
  button->setText(caption);
  SetHint(button, hint);
  NameOperation(button);
}

void TCalPanel::NameOperation(QToolButton* button) {
  // The captions are cut short to fit; a screen reader says them whole.
  const QByteArray caption = button->text().remove(QLatin1Char('&')).toLatin1();
  // The copy into a std::string supplies the terminating null that translate needs.
  const std::string spoken(SpokenName(std::string_view(caption.constData(), caption.size())));
  button->setAccessibleName(QCoreApplication::translate("Keypad", spoken.c_str()));
}

// An empty function removes the command, after which a click does nothing. The buttons are updated
// after the store, so that the update sees the new command.
void TCalPanel::SetConvertCommand(std::function<void()> command) {
  convertCommand_ = std::move(command);
  UpdateResultButtons();
}

// Keeps one entry per control: a second call replaces the text instead of adding another. The text
// is stored even when no tooltip is shown, so it is not lost in the other hint modes. The control
// must not be null.
void TCalPanel::SetHint(QWidget* control, const QString& hint) {
  // A screen reader gets the hint as the control's description whether hints show or not.
  control->setAccessibleDescription(hint);
  for (auto& [widget, text] : hints_) {
    // The entries are QPointers, so one whose widget was destroyed is null and cannot match a live
    // control.
    if (widget == control) {
      text = hint;
      control->setToolTip(settings_.Hints == HintMode::System ? hint : QString());
      return;
    }
  }
  hints_.emplace_back(control, hint);
  control->setToolTip(settings_.Hints == HintMode::System ? hint : QString());
}

// Follows the settings at the time of the call. Controls keep the font they were given, so after a
// change of ThickFonts it has to be set on them again.
QFont TCalPanel::DisplayFont() const {
  return FaceFont(settings_.ThickFonts ? Face::Thick : Face::Mono, kKeyTextHeight);
}

}  // namespace pentro
