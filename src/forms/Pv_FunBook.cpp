// SPDX-License-Identifier: GPL-3.0-or-later
// The function book: the Stand, Stat, User and Miscel pages, the distribution toggles and the
// user-function commands.

#include "forms/Pv_FunBook.h"

#include "expr/TokenTable.h"
#include "forms/BookShortcut.h"
#include "forms/BookTabBar.h"
#include "forms/CommonDialogs.h"
#include "forms/ExpressionEdit.h"
#include "forms/Keypad.h"
#include "forms/Latin1.h"
#include "forms/kit/Accessible.h"
#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "platform/Sound.h"
#include "session/Session.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QShortcutEvent>
#include <QTabBar>
#include <QToolButton>

#include <string_view>

namespace pentro {

namespace {

// Builds a tab widget with four pages of small buttons from constant tables and turns clicks into
// function names handed to the panel's line. Plain keys insert their caption, trigonometric and
// distribution keys compose a name from the toggles at click time, and user keys read their name
// from the calculator state. The user commands work in two steps: opening the popup records a
// mode, and choosing a slot then performs that mode on it. The pages have to be built before
// anything lists, enables or switches them, since those methods use the button pointers stored
// during building.
constexpr int kButtonTextHeight = 13;
constexpr int kRowHeight = 24;
// Widths of the buttons in rows of three, four and five across the page.
constexpr int kThirdWidth = 62;
constexpr int kQuarterWidth = 46;
// The three grids come to nearly the same total, 3 x 62 = 186, 4 x 46 = 184 and 5 x 37 = 185, so
// rows of different kinds line up on one page.
constexpr int kFifthWidth = 37;
// The longest name that a button inserts.
constexpr std::size_t kInsertedName = 8;
// The longest user-function name that the name dialog takes.
constexpr int kUserNameInput = 5;

// One button of a page: its object name and caption, in rows of five.
struct PageKey {
  // Has to view a literal: the toggles pass its data() on as a C string, which needs the
  // terminating null.
  std::string_view name;
  // Doubles as the text to insert, so changing a caption changes what the key puts into the line.
  std::string_view caption;
};

// The Stand page; the four trigonometric buttons compose their names with "arc" and "hyp".
constexpr std::array<PageKey, 25> kStandKeys = {{
    {"xfLog", "log"}, {"xfLgb", "lgb"}, {"xfLn", "ln"},   {"xfExp", "exp"}, {"xfTwo", "two"},
    {"xfTen", "ten"}, {"xfSqr", "sqr"}, {"xfCur", "cur"}, {"xfSq", "sq"},   {"xfCu", "cu"},
    {"xfSin", "sin"}, {"xfTan", "tan"}, {"xfCos", "cos"}, {"xfCot", "cot"}, {"xfArc", "arc"},
    {"xfInt", "int"}, {"xfFra", "fra"}, {"xfAbs", "abs"}, {"xfSgn", "sgn"}, {"xfHyp", "hyp"},
    {"xfRou", "rou"}, {"xfMod", "mod"}, {"xfRcp", "rcp"}, {"xfAng", "ang"}, {"xfRad", "rad"},
}};

// The Stat page's random values (a row of three) and special functions (a row of four).
constexpr std::array<PageKey, 7> kStatKeys = {{
    {"xsRan", "ran"},
    {"xsRgau", "rgau"},
    {"xsRpoi", "rpoi"},
    {"xsGam", "gam"},
    {"xsLgm", "lgm"},
    {"xsBet", "bet"},
    {"xsCom", "com"},
}};

// One distribution button: object name, caption (the distribution's code) and hint.
struct DistributionKey {
  std::string_view name;
  // Appended to the letters of the pressed toggles to form the inserted name.
  std::string_view caption;
  // Passed to translate() through data(), so it has to be a null-terminated literal; it serves as
  // the accessible name too.
  std::string_view hint;
  // Whether it has a central integral.
  bool central;
};

// The index sets both the cell and the slot in distributions_, and EnableDistButtons pairs the
// table with that array by index. Entry 3, sne, closes the first row of four and entry 4, bin,
// opens the second.
constexpr std::array<DistributionKey, 8> kDistributionKeys = {{
    {"xdfGau", "gau", QT_TRANSLATE_NOOP("Keypad", "Gaussian (Normal) Distribution"), true},
    {"xdfChi", "chi", QT_TRANSLATE_NOOP("Keypad", "Chi Square Distribution"), false},
    {"xdfStu", "stu", QT_TRANSLATE_NOOP("Keypad", "Student (t) Distribution"), true},
    {"xdfSne", "sne", QT_TRANSLATE_NOOP("Keypad", "Snedecor (F) Distribution"), false},
    {"xdfBin", "bin", QT_TRANSLATE_NOOP("Keypad", "Binomial Distribution"), false},
    {"xdfPoi", "poi", QT_TRANSLATE_NOOP("Keypad", "Poisson Distribution"), false},
    {"xdfGam", "gam", QT_TRANSLATE_NOOP("Keypad", "Gamma Distribution"), false},
    {"xdfBet", "bet", QT_TRANSLATE_NOOP("Keypad", "Beta Distribution"), false},
}};

// The Miscel page, in rows of five.
constexpr std::array<PageKey, 21> kMiscelKeys = {{
    {"xmMin", "min"}, {"xmMax", "max"}, {"xmIfn", "ifn"}, {"xmIfz", "ifz"}, {"xmIfp", "ifp"},
    {"xmMxa", "mxa"}, {"xmAvg", "avg"}, {"xmFt", "ft"},   {"xmLb", "lb"},   {"xmHrs", "hrs"},
    {"xmGav", "gav"}, {"xmHav", "hav"}, {"xmX", "x#"},    {"xmY", "y#"},    {"xmPoly", "poly"},
    {"xmA", "a#"},    {"xmB", "b#"},    {"xmC", "c#"},    {"xmU", "u#"},    {"xmV", "v#"},
    {"xmW", "w#"},
}};

// The user-function commands, by their tags 1..4.
struct UserCommand {
  std::string_view name;
  std::string_view caption;
  std::string_view hint;
};

// The order is bound to UserMode: entry i opens the popup in mode i + 1, so xuKill at index 3
// gives 4, which is Kill.
constexpr std::array<UserCommand, 4> kUserCommands = {{
    {"xuDefine", QT_TRANSLATE_NOOP("pentro::TFunBook", "D&efine"),
     QT_TRANSLATE_NOOP("pentro::TFunBook", "Define User Function")},
    {"xuShow", QT_TRANSLATE_NOOP("pentro::TFunBook", "Sho&w"),
     QT_TRANSLATE_NOOP("pentro::TFunBook", "Show User Function")},
    {"xuName", QT_TRANSLATE_NOOP("pentro::TFunBook", "N&ame"),
     QT_TRANSLATE_NOOP("pentro::TFunBook", "Rename User Function")},
    {"xuKill", QT_TRANSLATE_NOOP("pentro::TFunBook", "&Kill"),
     QT_TRANSLATE_NOOP("pentro::TFunBook", "Kill User Function")},
}};

// One pixel is taken off each side to leave a gap between neighbours: Cell(1, 2, 46) starts at
// (92, 24) and measures 45 x 23.
QRect Cell(int row, int column, int width) {
  return {column * width, row * kRowHeight, width - 1, kRowHeight - 1};
}

bool IsTrigonometric(std::string_view caption) {
  return caption == "sin" || caption == "cos" || caption == "tan" || caption == "cot";
}

}  // namespace

// The frame is the Qt parent and so owns the book. The session, dialogs, events and panel are kept
// as references that the connected handlers use later, so they have to outlive it.
TFunBook::TFunBook(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                   PanelHooks& panel, QFrame* frame)
    : QTabWidget(frame), session_(session), dialogs_(dialogs), events_(events), panel_(panel) {
  setObjectName(QStringLiteral("FunBook"));
  setGeometry(frame->contentsRect());
  setFocusPolicy(Qt::NoFocus);
  // Qt requires the bar to be replaced before the first tab is added; the focus policy, event
  // filter and font set below then apply to the new bar.
  setTabBar(new BookTabBar(frame->contentsRect().width(), this));
  tabBar()->setFocusPolicy(Qt::NoFocus);
  tabBar()->installEventFilter(this);
  QFont tabs = font();
  tabs.setPixelSize(kButtonTextHeight);
  tabBar()->setFont(tabs);

  xuSelect = new QMenu(this);
  xuSelect->setObjectName(QStringLiteral("xuSelect"));
  for (int n = 1; n <= kUserFunctionCount; ++n) {
    QAction* action = xuSelect->addAction(QString());
    // OpenUserPopup reads the slot number back from here, while ListUserFunctions relies on
    // position instead, so slot n has to stay the action at index n - 1.
    action->setData(n);
    // A click flips the mark of a checkable item, which does no lasting harm because OpenUserPopup
    // sets each mark again from the state before showing the menu.
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, n] { PerformUserMode(n); });
  }

  // Tab indexes are cast to and from FunctionBookPage, so the order of these four calls has to
  // agree with that enumeration.
  BuildStandPage();
  BuildStatPage();
  BuildUserPage();
  BuildMiscelPage();
  ListUserFunctions();
  EnableCommands();

  // Connected only after the pages exist: adding the first tab already changes the current index,
  // and the handler would then write that page over the one held in the settings.
  connect(this, &QTabWidget::currentChanged, this, &TFunBook::xFunBookChange);
  connect(tabBar(), &QTabBar::tabBarClicked, this, [this] { panel_.FocusLine(); });
  connect(&events_, &SessionEvents::panelRefreshed, this, &TFunBook::ListUserFunctions);
  connect(&events_, &SessionEvents::settingsApplied, this, [this] {
    setCurrentIndex(static_cast<int>(session_.Settings().FunctionPage));
    // Needed besides setCurrentIndex, which emits no change when the page is already current,
    // although the layout may have changed.
    EnableCommands();
  });
  connect(&events_, &SessionEvents::bookKeyPressed, this, &TFunBook::BookKey);
}

// The common base of the page buttons: the caller gives the place and caption and connects the
// click itself.
QToolButton* TFunBook::MakeButton(QWidget* page, const QString& name, const QString& caption,
                                  const QRect& geometry) {
  auto* button = new QToolButton(page);
  button->setObjectName(name);
  button->setText(caption);
  button->setGeometry(geometry);
  // A click leaves the focus in the expression line; Tab reaches the button for the keyboard.
  button->setFocusPolicy(Qt::TabFocus);
  // A key of the page is called by its function in words; the commands keep their captions.
  const QByteArray latin1 = caption.toLatin1();
  // The view points into latin1, which is why the byte array is a named variable and not a
  // temporary. A spoken name equal to the caption adds nothing, so no accessible name is set then.
  const std::string_view spoken = SpokenName(std::string_view(latin1.data(), latin1.size()));
  if (spoken != std::string_view(latin1.data(), latin1.size()))
    button->setAccessibleName(QCoreApplication::translate("Keypad", spoken.data()));
  QFont font = button->font();
  font.setPixelSize(kButtonTextHeight);
  button->setFont(font);
  return button;
}

// For keys whose text is fixed when the page is built; keys whose name depends on toggles or on
// the state connect their own handlers.
QToolButton* TFunBook::MakeInserting(QWidget* page, const QString& name, std::string_view caption,
                                     const QRect& geometry) {
  QToolButton* button = MakeButton(page, name, Latin1(caption), geometry);
  panel_.SetHint(button, QCoreApplication::translate("Keypad", BookButtonHint(caption).data()));
  // A copy of at most eight characters, held by the lambda, so the click does not depend on the
  // lifetime of the caller's view.
  const std::string text(caption.substr(0, kInsertedName));
  connect(button, &QToolButton::clicked, this, [this, text] { panel_.InsertFromButton(text); });
  return button;
}

// Makes a button that stays down. It inserts nothing by itself; the composing methods read its
// checked state when another key is clicked.
QToolButton* TFunBook::MakeToggle(QWidget* page, const char* name, const char* caption,
                                  const char* hint, const QRect& geometry) {
  QToolButton* button = MakeButton(page, QString::fromLatin1(name), tr(caption), geometry);
  button->setCheckable(true);
  panel_.SetHint(button, QCoreApplication::translate("Keypad", hint));
  return button;
}

// Sorts the keys into three kinds: the two toggles, the trigonometric keys that consult them, and
// the rest, which insert their caption. The page starts without a parent and addTab takes it over.
void TFunBook::BuildStandPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("xStandPage"));
  constexpr int kColumns = 5;
  for (std::size_t i = 0; i < kStandKeys.size(); ++i) {
    const PageKey& key = kStandKeys[i];
    // The index runs along the rows: arc at 14 lands in row 2, column 4, and hyp at 19 directly
    // below it in row 3.
    const QRect cell =
        Cell(static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns, kFifthWidth);
    const std::string caption(key.caption);
    if (caption == "arc" || caption == "hyp") {
      QToolButton* toggle =
          MakeToggle(page, key.name.data(), caption.c_str(), BookButtonHint(caption).data(), cell);
      (caption == "arc" ? xfArc : xfHyp) = toggle;
      continue;
    }
    if (IsTrigonometric(caption)) {
      QToolButton* button = MakeButton(page, Latin1(key.name), Latin1(caption), cell);
      panel_.SetHint(button, QCoreApplication::translate("Keypad", BookButtonHint(caption).data()));
      // The caption is captured by value because the loop's string is gone by the time of the
      // click.
      connect(button, &QToolButton::clicked, this, [this, caption] { xTrigClick(caption); });
      continue;
    }
    MakeInserting(page, Latin1(key.name), key.caption, cell);
  }
  addTab(page, tr("&Stand"));
}

// Fills five rows: random values, special functions, the toggles, then two rows of distributions.
// The toggles have to exist before a distribution key is clicked, since its name is composed from
// them.
void TFunBook::BuildStatPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("xStatPage"));
  for (int i = 0; i < 3; ++i)
    MakeInserting(page, Latin1(kStatKeys[static_cast<std::size_t>(i)].name),
                  kStatKeys[static_cast<std::size_t>(i)].caption, Cell(0, i, kThirdWidth));
  for (int i = 3; i < 7; ++i)
    MakeInserting(page, Latin1(kStatKeys[static_cast<std::size_t>(i)].name),
                  kStatKeys[static_cast<std::size_t>(i)].caption, Cell(1, i - 3, kQuarterWidth));

  // Kept out of the button group below, so that it can be down together with P, Q or A.
  xdIDist =
      MakeToggle(page, "xdIDist", "I", QT_TRANSLATE_NOOP("Keypad", "Inverse Integral Distribution"),
                 Cell(2, 0, kFifthWidth));
  xdFDist = MakeToggle(page, "xdFDist", "F", QT_TRANSLATE_NOOP("Keypad", "Distribution Density"),
                       Cell(2, 1, kFifthWidth));
  xdPDist =
      MakeToggle(page, "xdPDist", "P", QT_TRANSLATE_NOOP("Keypad", "Left Distribution Integral"),
                 Cell(2, 2, kFifthWidth));
  xdQDist =
      MakeToggle(page, "xdQDist", "Q", "Right Distribution Integral", Cell(2, 3, kFifthWidth));
  xdADist =
      MakeToggle(page, "xdADist", "A", "Central Distribution Integral", Cell(2, 4, kFifthWidth));
  // The four modes: the clicked one always ends down.
  auto* modes = new QButtonGroup(page);
  modes->setExclusive(true);
  for (QToolButton* button : {xdFDist, xdPDist, xdQDist, xdADist})
    modes->addButton(button);
  // Gives the group its first pressed button, so DistributionName finds a mode letter from the
  // start. setChecked does not emit clicked, so neither this call nor those in the handlers set
  // off another handler.
  xdFDist->setChecked(true);
  connect(xdIDist, &QToolButton::clicked, this, [this] { xdIDistClick(); });
  connect(xdFDist, &QToolButton::clicked, this, [this] { xdFDistClick(); });
  connect(xdPDist, &QToolButton::clicked, this, [this] { xdnotADistClick(xdPDist); });
  connect(xdQDist, &QToolButton::clicked, this, [this] { xdnotADistClick(xdQDist); });
  connect(xdADist, &QToolButton::clicked, this, [this] { xdADistClick(); });

  for (std::size_t i = 0; i < kDistributionKeys.size(); ++i) {
    const DistributionKey& key = kDistributionKeys[i];
    const int n = static_cast<int>(i);
    QToolButton* button = MakeButton(page, Latin1(key.name), Latin1(key.caption),
                                     Cell(3 + n / 4, n % 4, kQuarterWidth));
    panel_.SetHint(button, QCoreApplication::translate("Keypad", key.hint.data()));
    // "gam" and "bet" are also the special functions' keys: the distribution says its name.
    SetAccessibleText(button, QCoreApplication::translate("Keypad", key.hint.data()));
    const std::string caption(key.caption);
    connect(button, &QToolButton::clicked, this, [this, caption] { xDistClick(caption); });
    distributions_[i] = button;
  }
  addTab(page, tr("S&tat"));
}

// The slot buttons are made without captions; ListUserFunctions supplies the names and the enabled
// state once all pages are built.
void TFunBook::BuildUserPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("xUserPage"));
  for (int n = 1; n <= kUserFunctionCount; ++n) {
    // Twelve slots in rows of three take rows 0 to 3, which leaves row 4 for the commands. Slot 8
    // falls in row 2, column 1.
    QToolButton* button = MakeButton(page, QStringLiteral("xuF%1").arg(n), QString(),
                                     Cell((n - 1) / 3, (n - 1) % 3, kThirdWidth));
    panel_.SetHint(button, Latin1(kUserFunctionHint));
    SetAccessibleText(button, tr("User function %1").arg(n));
    // Slots count from 1 and function codes from tok::kFirstUser, hence the - 1; the same
    // conversion recurs wherever a slot is looked up.
    const int code = tok::kFirstUser + n - 1;
    // The name is read at the click and not captured here, so a renamed slot inserts its new name
    // without a new connection.
    connect(button, &QToolButton::clicked, this,
            [this, code] { panel_.InsertFromButton(session_.Calc().State().Function(code).name); });
    xuF[static_cast<std::size_t>(n - 1)] = button;
  }
  for (std::size_t i = 0; i < kUserCommands.size(); ++i) {
    const UserCommand& command = kUserCommands[i];
    QToolButton* button = MakeButton(page, Latin1(command.name), tr(command.caption.data()),
                                     Cell(4, static_cast<int>(i), kQuarterWidth));
    // Four commands in a row: a size smaller, so that "Define" keeps clear of its edges.
    QFont commandFont = button->font();
    commandFont.setPixelSize(kButtonTextHeight - 1);
    button->setFont(commandFont);
    panel_.SetHint(button, tr(command.hint.data()));
    const auto mode = static_cast<UserMode>(i + 1);
    connect(button, &QToolButton::clicked, this,
            [this, mode, button] { OpenUserPopup(mode, button); });
    userCommands_[i] = button;
  }
  addTab(page, tr("&User"));
}

void TFunBook::BuildMiscelPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("xMiscelPage"));
  constexpr int kColumns = 5;
  for (std::size_t i = 0; i < kMiscelKeys.size(); ++i)
    MakeInserting(
        page, Latin1(kMiscelKeys[i].name), kMiscelKeys[i].caption,
        Cell(static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns, kFifthWidth));
  addTab(page, tr("Misce&l"));
}

// The prefix and suffix are independent: sin gives asin with arc down, sinh with hyp down and
// asinh with both.
void TFunBook::xTrigClick(const std::string& caption) {
  std::string name = (xfArc->isChecked() ? "a" : "") + caption + (xfHyp->isChecked() ? "h" : "");
  panel_.InsertFromButton(name.substr(0, kInsertedName));
}

std::string TFunBook::DistributionName(const std::string& caption) const {
  std::string name = xdIDist->isChecked() ? "i" : "";
  const std::array<std::pair<QToolButton*, char>, 4> modes = {
      {{xdFDist, 'f'}, {xdPDist, 'p'}, {xdQDist, 'q'}, {xdADist, 'a'}}};
  for (const auto& [button, letter] : modes) {
    if (!button->isChecked()) continue;
    name += letter;
    break;
  }
  return (name + caption).substr(0, kInsertedName);
}

void TFunBook::xDistClick(const std::string& caption) {
  panel_.InsertFromButton(DistributionName(caption));
}

void TFunBook::xdFDistClick() {
  // There is no inverse density.
  xdIDist->setChecked(false);
  // Besides pressing F, this enables again the distributions that mode A had switched off.
  xdnotADistClick(xdFDist);
}

void TFunBook::xdnotADistClick(QToolButton* clicked) {
  EnableDistButtons(true);
  clicked->setChecked(true);
}

// Only distributions marked central stay usable in this mode, here gau and stu; leaving it through
// F, P or Q brings the others back.
void TFunBook::xdADistClick() {
  EnableDistButtons(false);
  xdADist->setChecked(true);
}

void TFunBook::xdIDistClick() {
  if (xdFDist->isChecked()) xdPDist->setChecked(true);
}

// Walks the table and distributions_ in step and leaves the central distributions untouched, so
// they are enabled in every mode.
void TFunBook::EnableDistButtons(bool on) {
  for (std::size_t i = 0; i < kDistributionKeys.size(); ++i)
    if (!kDistributionKeys[i].central) distributions_[i]->setEnabled(on);
}

// Runs for tab clicks and for pages set by code alike. Arriving at Stand releases arc and hyp, and
// arriving at Stat releases I, while the chosen mode F, P, Q or A outlasts a change of page.
void TFunBook::xFunBookChange(int page) {
  session_.Settings().FunctionPage = static_cast<FunctionBookPage>(page);
  if (page == static_cast<int>(FunctionBookPage::Stand)) {
    xfArc->setChecked(false);
    xfHyp->setChecked(false);
  }
  if (page == static_cast<int>(FunctionBookPage::Stat)) xdIDist->setChecked(false);
  EnableCommands();
}

// Depends on both the layout and the current page, so it has to run again after either changes.
void TFunBook::EnableCommands() {
  const bool on = session_.Settings().Layout != PanelLayout::Minimal &&
                  currentIndex() == static_cast<int>(FunctionBookPage::User);
  for (QToolButton* button : userCommands_)
    button->setEnabled(on);
}

// The letters are those marked with an ampersand in the tab captions: Stand, sTat, User and
// misceL. Other keys are ignored.
void TFunBook::BookKey(int key) {
  switch (key) {
    case Qt::Key_S:
      setCurrentIndex(static_cast<int>(FunctionBookPage::Stand));
      break;
    case Qt::Key_T:
      setCurrentIndex(static_cast<int>(FunctionBookPage::Stat));
      break;
    case Qt::Key_U:
      setCurrentIndex(static_cast<int>(FunctionBookPage::User));
      break;
    case Qt::Key_L:
      setCurrentIndex(static_cast<int>(FunctionBookPage::Miscel));
      break;
    default:
      break;
  }
}

// Has to follow each change of a slot, because buttons and popup items hold copies of the names.
void TFunBook::ListUserFunctions() {
  const CalcState& state = session_.Calc().State();
  const QList<QAction*> items = xuSelect->actions();
  for (int n = 1; n <= kUserFunctionCount; ++n) {
    const UserFunction& f = state.Function(tok::kFirstUser + n - 1);
    QToolButton* button = xuF[static_cast<std::size_t>(n - 1)];
    button->setText(Latin1(f.name));
    button->setAccessibleName(f.name.empty()
                                  ? tr("User function %1").arg(n)
                                  : tr("User function %1, %2").arg(n).arg(Latin1(f.name)));
    // A slot can have a name without a definition; its button then shows the name but cannot be
    // clicked.
    button->setEnabled(f.defined);
    items[n - 1]->setText(QStringLiteral("%1: ").arg(n) + Latin1(f.name));
  }
}

void TFunBook::OpenUserPopup(UserMode mode, QWidget* at) {
  panel_.Guard([this, mode, at] {
    // The line's text is stored before the popup opens, so that a chosen command works on what the
    // user sees there.
    panel_.StoreEdit();
    const CalcState& state = session_.Calc().State();
    for (QAction* action : xuSelect->actions()) {
      const UserFunction& f = state.Function(tok::kFirstUser + action->data().toInt() - 1);
      action->setChecked(f.defined);
      // Define and Name accept any slot, Show needs a definition, and Kill needs just a name, so a
      // slot that was named but never defined can still be cleared.
      bool enabled = true;
      if (mode == UserMode::Show) enabled = f.defined;
      if (mode == UserMode::Kill) enabled = !f.name.empty();
      action->setEnabled(enabled);
    }
    // Recorded before the menu appears, since the item's handler receives only the slot number and
    // takes the mode from here.
    userMode_ = mode;
    PopupAt(xuSelect, at);
  });
}

// Edits a copy of the name, so a cancelled dialog or an empty name returns false and leaves the
// slot as it was.
bool TFunBook::DefineName(int code) {
  CalcState& state = session_.Calc().State();
  std::string name = state.Function(code).name;
  if (!dialogs_.inBox.StrInp(name, kUserNameInput, true, tr("Function Name:"))) return false;
  if (name.empty()) return false;
  state.SetUserFunctionName(code, name);
  return true;
}

void TFunBook::PerformUserMode(int n) {
  panel_.Guard([this, n] {
    CalcState& state = session_.Calc().State();
    const int code = tok::kFirstUser + n - 1;
    // Turns false only when Define is given up at the name dialog; the line is not compiled then
    // and no sound is played.
    bool completed = true;
    try {
      switch (userMode_) {
        case UserMode::Define:
          completed = DefineName(code);
          // The name goes in first, so a definition that throws leaves the slot with its new name.
          if (completed) state.DefineUserFunction(code);
          break;
        case UserMode::Show:
          state.ShowUserFunction(code);
          break;
        case UserMode::Name:
          static_cast<void>(DefineName(code));
          break;
        case UserMode::Kill:
          state.KillUserFunction(code);
          break;
      }
    } catch (...) {
      // The name may have changed before the definition failed.
      ListUserFunctions();
      panel_.LoadEdit();
      // Passed on so that the failure still reaches the surrounding Guard call, now with the
      // buttons and the line up to date.
      throw;
    }
    ListUserFunctions();
    panel_.LoadEdit();
    if (completed) PlaySound(Sound::Ok);
  });
}

// Returning true keeps the tab bar from acting on the shortcut itself, so RouteTabShortcut alone
// decides its effect. Other events take the normal path.
bool TFunBook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar() && event->type() == QEvent::Shortcut) {
    RouteTabShortcut(session_.Settings(), events_, static_cast<QShortcutEvent*>(event));
    return true;
  }
  return QTabWidget::eventFilter(watched, event);
}

}  // namespace pentro
