// SPDX-License-Identifier: GPL-3.0-or-later
// The variable book: variable buttons and commands, the variable list, the parameter list and the
// value popup.

#include "forms/Pv_VarBook.h"

#include "expr/TokenTable.h"
#include "forms/BookShortcut.h"
#include "forms/BookTabBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Keypad.h"
#include "forms/Latin1.h"
#include "forms/PanelHooks.h"
#include "forms/kit/Accessible.h"
#include "numlib/NumberText.h"
#include "platform/Fonts.h"
#include "session/Session.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace pentro {

namespace {

// Character widths of the lists before the scroll-bar allowance.
constexpr int kVariableListWidth = 15;
constexpr int kParameterListWidth = 14;
// Longest lines of the lists.
constexpr int kVariableLineLimit = 32;
// A longer line is cut at this length by left(), so the end of the value is lost, not the name.
constexpr int kParameterLineLimit = 24;
// Lines in view.
constexpr int kVariableLinesShown = 6;
// Also the number of lines that ListParameters keeps in view at the end of the list.
constexpr int kParameterLinesShown = 8;
// The value popup's number.
constexpr int kValueWidth = 24;
// Passed to FixedText by ValueText; the popup does not use the ListDigits setting of the lists.
constexpr int kValueDigits = 16;
// Beyond these magnitudes the value popup writes a value in exponential form.
constexpr Real80 kValueFixedAbove = 1000000.0L;
// Both limits are compared strictly, so a value equal to either one is still written in fixed
// form.
constexpr Real80 kValueFixedBelow = 0.000001L;

// Page geometry.
constexpr int kButtonTextHeight = 13;
constexpr int kListTextHeight = 11;
// Six columns of 28 pixels make 168, which divides evenly into the three commands of the Vars page
// (56 each) and the four of the Browser page (42 each).
constexpr int kLetterColumns = 6;
constexpr int kLetterWidth = 28;
constexpr int kLetterHeight = 22;
constexpr int kCommandHeight = 22;

// The variables of the Vars page: the letters, then t.
constexpr int kVariableButtons = tok::kLastLetter - tok::kFirstLetter + 2;

// Also the fixed text colour of the variable list; only the parameter list switches between the
// two colours.
const QColor kParametersCurrent(0, 255, 0);
const QColor kParametersStale(0xC0, 0xC0, 0xC0);

// The reduction of the lists' character widths for the style's scroll bars.
int ScrollBarAllowance(const QWidget* widget) {
  // Integer division in steps of 8 pixels: an extent of 16 gives 12 / 8 - 1 = 0, an extent of 20
  // gives 16 / 8 - 1 = 1. An extent below 12 gives -1, which widens the lists by one character.
  const int metric = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return (metric - 4) / 8 - 1;
}

// A list in the display font, with a black background and the given text colour.
QListWidget* MakeList(QWidget* page, const char* name, const QColor& text) {
  auto* list = new QListWidget(page);
  list->setObjectName(QString::fromLatin1(name));
  // A click leaves the focus in the expression line; Tab reaches the list for the keyboard, where
  // Enter inserts the current line's name and the Menu key shows its value.
  list->setFocusPolicy(Qt::TabFocus);
  // The view may take the height of one line for all of them, so every line must use the same font
  // and a single row of text.
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // With scrolling per item the scroll bar's value is a row number. ListVariable, ScrollList and
  // ScrollListTo all count on this.
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The list scrolls by its own rules, not to the current line.
  list->setAutoScroll(false);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, text);
  list->setPalette(palette);
  return list;
}

// Scrolls a list so that line first is the first in view. A list lays out its lines later than
// they change, and until then its scroll bar's range counts the old lines: the layout runs first.
void ScrollListTo(QListWidget* list, int first) {
  list->doItemsLayout();
  list->verticalScrollBar()->setValue(first);
}

// The height of a list that shows lines of the font.
int ListHeight(const QListWidget* list, int lines) {
  // For example, 6 lines of 13 pixels in a frame 1 pixel wide need 78 + 2 + 2 = 82 pixels.
  return lines * QFontMetrics(list->font()).height() + 2 * list->frameWidth() + 2;
}

}  // namespace

// The widths are computed in the initializer list from the widget's own style, which works because
// the QTabWidget base is already built. The body then goes in a fixed order: tab bar, pages,
// fonts, signals, first filling.
TVarBook::TVarBook(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                   PanelHooks& panel, QFrame* frame)
    : QTabWidget(frame),
      session_(session),
      dialogs_(dialogs),
      events_(events),
      panel_(panel),
      varWidth_(kVariableListWidth - ScrollBarAllowance(this)),
      parWidth_(kParameterListWidth - ScrollBarAllowance(this)) {
  setObjectName(QStringLiteral("VarBook"));
  setGeometry(frame->contentsRect());
  setFocusPolicy(Qt::NoFocus);
  // QTabWidget wants its tab bar replaced before any tab is added.
  setTabBar(new BookTabBar(frame->contentsRect().width(), this));
  tabBar()->setFocusPolicy(Qt::NoFocus);
  // The filter is how the book gets hold of the tabs' shortcut events before the tab bar acts on
  // them.
  tabBar()->installEventFilter(this);
  QFont tabs = font();
  tabs.setPixelSize(kButtonTextHeight);
  tabBar()->setFont(tabs);

  xpValue = new QMenu(this);
  xpValue->setObjectName(QStringLiteral("xpValue"));
  // The popup's single line; ShowValuePopup rewrites its text each time and relies on this action
  // being there.
  xpValue->addAction(QString());

  // BuildBrowserPage also sets the hints of the Vars page's commands, so the Vars page is built
  // first. ApplyFonts and EnableCommands use the lists and buttons of all three pages and come
  // after them.
  BuildVarsPage();
  BuildBrowserPage();
  BuildParamPage();
  // The tab order must match VariableBookPage, because page indexes are cast to and from that
  // enumeration.
  addTab(xVarsPage, tr("&Vars"));
  addTab(xBrowserPage, tr("&Browser"));
  addTab(xParamPage, tr("Pa&ram"));
  ApplyFonts();
  EnableCommands();

  // Connected only after the tabs are in: adding the first tab emits currentChanged, and
  // xVarBookChange would then overwrite the stored VariablePage with page 0.
  connect(this, &QTabWidget::currentChanged, this, &TVarBook::xVarBookChange);
  // A click on a tab gives the focus back to the line.
  connect(tabBar(), &QTabBar::tabBarClicked, this, [this] { panel_.FocusLine(); });
  connect(&events_, &SessionEvents::variableChanged, this, &TVarBook::ListVariable);
  connect(&events_, &SessionEvents::listFormatChanged, this, [this] {
    ListVariables();
    ListParameters(false);
  });
  // The signal's argument becomes switchPage, so the sender decides whether the Param page comes
  // to the front.
  connect(&events_, &SessionEvents::parametersChanged, this, &TVarBook::ListParameters);
  connect(&events_, &SessionEvents::panelRefreshed, this, [this] {
    ListVariables();
    ListParameters(false);
  });
  // setCurrentIndex emits currentChanged only when the page really changes. EnableCommands is
  // therefore called as well, so that a new Layout takes effect on an unchanged page.
  connect(&events_, &SessionEvents::settingsApplied, this, [this] {
    ApplyFonts();
    setCurrentIndex(static_cast<int>(session_.Settings().VariablePage));
    EnableCommands();
  });
  connect(&events_, &SessionEvents::bookKeyPressed, this, &TVarBook::BookKey);
  // The signals report later changes only, so the lists are filled once here.
  ListVariables();
  ListParameters(false);
}

QToolButton* TVarBook::MakeButton(QWidget* page, const char* name, const QString& caption,
                                  const QRect& geometry) {
  auto* button = new QToolButton(page);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setGeometry(geometry);
  // A click leaves the focus in the expression line; Tab reaches the button for the keyboard.
  button->setFocusPolicy(Qt::TabFocus);
  QFont font = button->font();
  font.setPixelSize(kButtonTextHeight);
  button->setFont(font);
  return button;
}

// The tag serves twice: as a property of the button and, cast to VariableMode, as the mode handed
// to the panel's popup. The button goes along with the mode in that call.
QToolButton* TVarBook::MakeCommand(QWidget* page, const char* name, const char* caption, int tag,
                                   const QRect& geometry) {
  QToolButton* button = MakeButton(page, name, QString::fromLatin1(caption), geometry);
  button->setProperty("tag", tag);
  const auto mode = static_cast<VariableMode>(tag);
  connect(button, &QToolButton::clicked, this,
          [this, mode, button] { panel_.OpenVariablePopup(mode, button); });
  return button;
}

void TVarBook::BuildVarsPage() {
  xVarsPage = new QWidget;
  xVarsPage->setObjectName(QStringLiteral("xVarsPage"));
  xVarsPage->installEventFilter(this);
  const CalcState& state = session_.Calc().State();
  for (int i = 0; i < kVariableButtons; ++i) {
    // The last index is one past the letters and stands for t, whose code need not follow the last
    // letter's.
    const int code = i + tok::kFirstLetter <= tok::kLastLetter ? i + tok::kFirstLetter : tok::kT;
    // An owned copy, because the click handler below captures the name and uses it long after this
    // loop.
    const std::string name(state.TokenName(code));
    // Cells fill row by row: button 8 is in column 2, row 1, at x 56 and y 22. It is one pixel
    // smaller than its cell each way, which leaves a gap between neighbours.
    const QRect geometry((i % kLetterColumns) * kLetterWidth, (i / kLetterColumns) * kLetterHeight,
                         kLetterWidth - 1, kLetterHeight - 1);
    QToolButton* button = MakeButton(
        xVarsPage, ("xv" + name + (code == tok::kT ? "Book" : "")).c_str(), Latin1(name), geometry);
    // VariableAt, KeyboardCommand and DescribeVariables read this property. The command buttons
    // have none, which reads as 0, and DescribeVariables skips them for it.
    button->setProperty("code", code);
    panel_.SetHint(button, Latin1(kVariableHint));
    SetAccessibleText(button, tr("Variable %1").arg(Latin1(name)));
    // The filter brings right clicks, the Menu key and focus changes of the button to eventFilter.
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, name] { panel_.InsertFromButton(name); });
  }
  const int top = (kVariableButtons / kLetterColumns) * kLetterHeight + 4;
  constexpr int kWidth = kLetterColumns * kLetterWidth / 3;
  // The order Get, Put, Zap must stay the same as in browserCommands_ and in the hints, which are
  // matched by index.
  varsCommands_ = {
      MakeCommand(xVarsPage, "xvGet", "&Get", 2, QRect(0, top, kWidth - 1, kCommandHeight)),
      MakeCommand(xVarsPage, "xvPut", "&Put", 3, QRect(kWidth, top, kWidth - 1, kCommandHeight)),
      MakeCommand(xVarsPage, "xvZap", "&Zap", 4,
                  QRect(2 * kWidth, top, kWidth - 1, kCommandHeight)),
  };
}

void TVarBook::BuildBrowserPage() {
  xBrowserPage = new QWidget;
  xBrowserPage->setObjectName(QStringLiteral("xBrowserPage"));
  xVarBox = MakeList(xBrowserPage, "xVarBox", kParametersCurrent);
  // Mouse presses arrive at the viewport, key presses and focus changes at the list itself, so
  // both need the filter.
  xVarBox->viewport()->installEventFilter(this);
  xVarBox->installEventFilter(this);
  panel_.SetHint(xVarBox, tr("List of Variables"));
  SetAccessibleText(xVarBox, tr("List of variables"));
  connect(xVarBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The item carries its token code, so the name is looked up from the state and not cut out of
    // the displayed line.
    const int code = item->data(Qt::UserRole).toInt();
    xVarBox->clearSelection();
    panel_.InsertFromButton(session_.Calc().State().TokenName(code));
    panel_.FocusLine();
  });
  constexpr int kWidth = kLetterColumns * kLetterWidth / 4;
  const int top = (kVariableButtons / kLetterColumns) * kLetterHeight + 4;
  browserCommands_ = {
      MakeCommand(xBrowserPage, "xbGet", "&Get", 2, QRect(0, top, kWidth - 1, kCommandHeight)),
      MakeCommand(xBrowserPage, "xbPut", "&Put", 3, QRect(kWidth, top, kWidth - 1, kCommandHeight)),
      MakeCommand(xBrowserPage, "xbZap", "&Zap", 4,
                  QRect(2 * kWidth, top, kWidth - 1, kCommandHeight)),
  };
  xvDigits = MakeButton(xBrowserPage, "xvDigits", tr("D&igits"),
                        QRect(3 * kWidth, top, kWidth - 1, kCommandHeight));
  connect(xvDigits, &QToolButton::clicked, this, [this] { panel_.OpenFormatMenu(true, xvDigits); });
  // QT_TR_NOOP only marks the texts for translation; tr() translates them where they are used.
  // Entries 0 to 2 belong to Get, Put and Zap on both pages, entry 3 to the Digits button.
  const std::array<const char*, 4> hints = {
      QT_TR_NOOP("Get Value from Variable"), QT_TR_NOOP("Put Value into Variable"),
      QT_TR_NOOP("Kill Variable"), QT_TR_NOOP("Variable Display Format")};
  for (std::size_t i = 0; i < 3; ++i) {
    panel_.SetHint(varsCommands_[i], tr(hints[i]));
    panel_.SetHint(browserCommands_[i], tr(hints[i]));
  }
  panel_.SetHint(xvDigits, tr(hints[3]));
}

void TVarBook::BuildParamPage() {
  xParamPage = new QWidget;
  xParamPage->setObjectName(QStringLiteral("xParamPage"));
  xParBox = MakeList(xParamPage, "xParBox", kParametersStale);
  xParBox->viewport()->installEventFilter(this);
  xParBox->installEventFilter(this);
  panel_.SetHint(xParBox, tr("Statistical Parameters"));
  SetAccessibleText(xParBox, tr("Statistical parameters"));
  // An empty list says what it is for.
  xParHint =
      new QLabel(tr("Param and Regres show the sample parameters here"), xParBox->viewport());
  xParHint->setObjectName(QStringLiteral("xParHint"));
  xParHint->setWordWrap(true);
  xParHint->setAlignment(Qt::AlignCenter);
  xParHint->setFont(FaceFont(Face::Prop, kButtonTextHeight));
  // The layout sits on the viewport, so the hint follows the list's size when ApplyFonts changes
  // it.
  auto* hintPlace = new QVBoxLayout(xParBox->viewport());
  hintPlace->setContentsMargins(6, 6, 6, 6);
  hintPlace->addWidget(xParHint);
  QPalette hintPalette = xParHint->palette();
  hintPalette.setColor(QPalette::WindowText, kParametersStale);
  xParHint->setPalette(hintPalette);
  connect(xParBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int code = item->data(Qt::UserRole).toInt();
    xParBox->clearSelection();
    panel_.InsertFromButton(session_.Calc().State().TokenName(code));
    panel_.FocusLine();
  });
}

void TVarBook::ApplyFonts() {
  // The panel chooses the font, but the pixel size is fixed here so that the lists fit their page.
  QFont font = panel_.DisplayFont();
  font.setPixelSize(kListTextHeight);
  xVarBox->setFont(font);
  xParBox->setFont(font);
  const int width = kLetterColumns * kLetterWidth - 1;
  // ListHeight measures the font already set on the list, so the geometry must be set after the
  // font. The width is 6 * 28 - 1 = 167 pixels.
  xVarBox->setGeometry(0, 0, width, ListHeight(xVarBox, kVariableLinesShown));
  xParBox->setGeometry(0, 0, width, ListHeight(xParBox, kParameterLinesShown));
}

void TVarBook::xVarBookChange(int page) {
  // Storing the page in the settings lets settingsApplied bring the same page back.
  session_.Settings().VariablePage = static_cast<VariableBookPage>(page);
  EnableCommands();
}

// A command is enabled only while its own page is in front and the layout is not Minimal. On the
// Param page, or in the Minimal layout, all of them are disabled.
void TVarBook::EnableCommands() {
  const bool commands = session_.Settings().Layout != PanelLayout::Minimal;
  const int page = currentIndex();
  for (QToolButton* button : varsCommands_)
    button->setEnabled(commands && page == static_cast<int>(VariableBookPage::Vars));
  for (QToolButton* button : browserCommands_)
    button->setEnabled(commands && page == static_cast<int>(VariableBookPage::Browser));
  xvDigits->setEnabled(commands && page == static_cast<int>(VariableBookPage::Browser));
}

void TVarBook::BookKey(int key) {
  switch (key) {
    case Qt::Key_V:
      setCurrentIndex(static_cast<int>(VariableBookPage::Vars));
      break;
    case Qt::Key_B:
      setCurrentIndex(static_cast<int>(VariableBookPage::Browser));
      break;
    case Qt::Key_R:
      setCurrentIndex(static_cast<int>(VariableBookPage::Param));
      break;
    // The page keys move the list in front by a single line; on the Vars page they do nothing.
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int lines = key == Qt::Key_PageUp ? -1 : 1;
      if (currentIndex() == static_cast<int>(VariableBookPage::Browser)) ScrollList(xVarBox, lines);
      if (currentIndex() == static_cast<int>(VariableBookPage::Param)) ScrollList(xParBox, lines);
      break;
    }
    default:
      break;
  }
}

void TVarBook::ScrollList(QListWidget* list, int lines) {
  QScrollBar* bar = list->verticalScrollBar();
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp is undefined when
  // the upper bound lies below the lower. The scroll bar then limits the value further to its own
  // range.
  const int first = std::clamp(bar->value() + lines, 0, std::max(0, list->count() - 1));
  bar->setValue(first);
}

QString TVarBook::VariableLine(int c) const {
  const CalcState& state = session_.Calc().State();
  const TPanelState& settings = session_.Settings();
  // The width is the reduced one from the constructor, while the digits and the format are read
  // anew from the settings for each line.
  const std::string value =
      FixedText(varWidth_, settings.ListDigits, settings.ListKind == ListFormat::Exponential, false,
                false, state.Value(c));
  return (Latin1(state.TokenName(c)) + QLatin1Char(':') + Latin1(value)).left(kVariableLineLimit);
}

void TVarBook::ListVariables() {
  const int first = xVarBox->verticalScrollBar()->value();
  xVarBox->clear();
  const CalcState& state = session_.Calc().State();
  // The lines go in by ascending token code. ListVariable searches on that order and keeps it when
  // it inserts.
  for (int c = tok::kFirstLetter; c <= tok::kLastLetter; ++c) {
    if (!state.IsDefined(c)) continue;
    // Created with the list as its parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(VariableLine(c), xVarBox);
    item->setData(Qt::UserRole, c);
  }
  xVarBox->clearSelection();
  xVarBox->verticalScrollBar()->setValue(first);
  DescribeVariables();
}

void TVarBook::ListVariable(int c) {
  // Other codes, such as that of t, have no line in this list.
  if (!IsLetterVariable(c)) return;
  int row = 0;
  // Stops at the first line whose code is not below c, which is either c's own line or the place
  // to insert it. With lines for A, C and D, the letter B stops at row 1.
  while (row < xVarBox->count() && xVarBox->item(row)->data(Qt::UserRole).toInt() < c)
    ++row;
  const bool present =
      row < xVarBox->count() && xVarBox->item(row)->data(Qt::UserRole).toInt() == c;
  // Done before the early return below, so that the buttons' descriptions also follow a variable
  // that was removed.
  DescribeVariables();
  if (!session_.Calc().State().IsDefined(c)) {
    // takeItem hands the item over to the caller, so it must be deleted here.
    if (present) delete xVarBox->takeItem(row);
    xVarBox->clearSelection();
    return;
  }
  if (present) {
    xVarBox->item(row)->setText(VariableLine(c));
  } else {
    // Created without a parent: with one it would be appended at the end and break the order.
    auto* item = new QListWidgetItem(VariableLine(c));
    item->setData(Qt::UserRole, c);
    xVarBox->insertItem(row, item);
  }
  xVarBox->setCurrentRow(row);
  const int first = xVarBox->verticalScrollBar()->value();
  // The list moves only as far as needed. With row 3 first in view, rows 3 to 8 are visible: row
  // 10 makes row 5 the first, row 1 makes row 1 the first, and row 6 moves nothing.
  if (row < first)
    ScrollListTo(xVarBox, row);
  else if (row > first + kVariableLinesShown - 1)
    ScrollListTo(xVarBox, row - (kVariableLinesShown - 1));
}

void TVarBook::ListParameters(bool switchPage) {
  const CalcState& state = session_.Calc().State();
  const TPanelState& settings = session_.Settings();
  xParBox->clear();
  QPalette palette = xParBox->palette();
  // The colour belongs to the whole list, so all lines change together when the parameters become
  // stale.
  palette.setColor(QPalette::Text, settings.ParamsCurrent ? kParametersCurrent : kParametersStale);
  xParBox->setPalette(palette);
  for (int c = tok::kFirstStat; c <= tok::kLastStat; ++c) {
    if (!state.IsDefined(c)) continue;
    const std::string value =
        FixedText(parWidth_, settings.ListDigits, settings.ListKind == ListFormat::Exponential,
                  false, false, state.Value(c));
    auto* item = new QListWidgetItem(
        (Latin1(state.TokenName(c)) + QLatin1Char(':') + Latin1(value)).left(kParameterLineLimit),
        xParBox);
    item->setData(Qt::UserRole, c);
  }
  // With 11 lines the first in view is 3, which shows rows 3 to 10; with 8 or fewer it is 0.
  ScrollListTo(xParBox, std::max(0, xParBox->count() - kParameterLinesShown));
  xParHint->setVisible(xParBox->count() == 0);
  // A change of page here runs through xVarBookChange, so it is stored in the settings as if the
  // user had chosen the tab.
  if (switchPage) setCurrentIndex(static_cast<int>(VariableBookPage::Param));
}

QString TVarBook::ValueText(int c) const {
  const CalcState& state = session_.Calc().State();
  QString text = Latin1(state.TokenName(c)) + QStringLiteral(" :  ");
  if (!state.IsDefined(c)) return text + tr("Variable not assigned");
  const Real80 x = state.Value(c);
  const int kind = static_cast<int>(session_.Settings().ListKind);
  // The magnitude is compared, so negative values follow the same limits.
  const Real80 size = std::fabs(x);
  // Kind 2 is always exponential and kind 0 decides by size: 2500000 is written exponentially, 0.5
  // and exactly 1000000 are not. Zero is excluded by name, since it would otherwise count as below
  // the lower limit.
  const bool exponential =
      kind == 2 || (kind == 0 && x != 0 && (size > kValueFixedAbove || size < kValueFixedBelow));
  return text + Latin1(FixedText(kValueWidth, kValueDigits, exponential, false, true, x));
}

void TVarBook::ShowValuePopup(int c, const QPoint& at) {
  xpValue->actions().constFirst()->setText(ValueText(c));
  // popup() returns at once, so the caller goes on while the menu is open.
  xpValue->popup(at);
}

// Gives the token code under the mouse, or 0 for none. The position must be in the watched
// widget's own coordinates; for a list that means its viewport, which is what itemAt expects.
int TVarBook::VariableAt(QObject* watched, const QPoint& position) const {
  if (auto* button = qobject_cast<QToolButton*>(watched)) return button->property("code").toInt();
  for (QListWidget* list : {xVarBox, xParBox}) {
    if (watched != list->viewport()) continue;
    const QListWidgetItem* item = list->itemAt(position);
    return item == nullptr ? 0 : item->data(Qt::UserRole).toInt();
  }
  return 0;
}

// Tab shortcuts are settled first, then focus, keys and mouse presses of the buttons and lists.
// Returning true keeps the event from the watched widget.
bool TVarBook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar()) {
    if (event->type() != QEvent::Shortcut) return QTabWidget::eventFilter(watched, event);
    // The shortcut goes to RouteTabShortcut and is consumed, so the tab bar does not switch the
    // page by itself.
    RouteTabShortcut(session_.Settings(), events_, static_cast<QShortcutEvent*>(event));
    return true;
  }
  // t changes with every computation: its button says its value when the focus arrives.
  if (event->type() == QEvent::FocusIn) DescribeVariables();
  if (event->type() == QEvent::KeyPress && KeyboardCommand(watched, static_cast<QKeyEvent*>(event)))
    return true;
  if (event->type() != QEvent::MouseButtonPress) return QTabWidget::eventFilter(watched, event);
  // Any mouse button gives the focus back to the expression line, even when the press hits no
  // variable.
  panel_.FocusLine();
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Other presses travel on to the widget, which needs them for its clicked or itemClicked signal.
  if (mouse->button() != Qt::RightButton) return QTabWidget::eventFilter(watched, event);
  const int code = VariableAt(watched, mouse->position().toPoint());
  // A right press on an empty part of a list has code 0 and opens nothing, but is still consumed.
  if (code != 0) ShowValuePopup(code, mouse->globalPosition().toPoint());
  return true;
}

void TVarBook::DescribeVariables() {
  for (QToolButton* button : xVarsPage->findChildren<QToolButton*>()) {
    const int code = button->property("code").toInt();
    if (code != 0) button->setAccessibleDescription(ValueText(code));
  }
}

bool TVarBook::KeyboardCommand(QObject* watched, const QKeyEvent* key) {
  const bool menuKey = key->key() == Qt::Key_Menu ||
                       (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
  if (auto* button = qobject_cast<QToolButton*>(watched)) {
    if (!menuKey) return false;
    // A key press has no mouse position, so the popup opens at the middle of the button.
    ShowValuePopup(button->property("code").toInt(), button->mapToGlobal(button->rect().center()));
    return true;
  }
  // The viewports are watched too, but they are not QListWidgets and end here with false.
  auto* list = qobject_cast<QListWidget*>(watched);
  if (list == nullptr || (list != xVarBox && list != xParBox)) return false;
  const QListWidgetItem* item = list->currentItem();
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // An empty list has no current item; its keys stay unconsumed and go on to the list.
  if (item == nullptr || !(menuKey || (enter && key->modifiers() == Qt::NoModifier))) return false;
  const int code = item->data(Qt::UserRole).toInt();
  if (menuKey) {
    // visualItemRect is relative to the viewport, so the viewport must do the mapping to the
    // screen.
    ShowValuePopup(code, list->viewport()->mapToGlobal(list->visualItemRect(item).center()));
    return true;
  }
  // As a click on the line: the name goes into the expression line, which takes the focus.
  list->clearSelection();
  panel_.InsertFromButton(session_.Calc().State().TokenName(code));
  panel_.FocusLine();
  return true;
}

}  // namespace pentro
