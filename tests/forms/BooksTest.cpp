// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/Pv_FunBook.h"
#include "forms/Pv_VarBook.h"
#include "platform/Fonts.h"
#include "support/PanelFixture.h"
#include "support/PressWhenBusy.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace pentro {

using testing::ChooseFromPopup;
using testing::CodeOf;
using testing::ErrorShownBy;
using testing::ModalDriver;
using testing::OpenPopup;
using testing::PanelFixture;
using testing::PopupItems;
using testing::PressWhenBusy;
using testing::ScriptedQuestions;

namespace {

// Triggers item n (1..) of the open popup.
void ChooseItem(int n) {
  // Items count from 1 while the action list counts from 0, so item 3 is the action at index 2. A
  // failed check here leaves only this helper, not the test that called it.
  QMenu* menu = OpenPopup();
  QVERIFY(menu != nullptr);
  // The action is fetched before the popup closes and triggered after it, so that a dialog opened
  // by the command does not compete with an open popup for input. The trigger runs the command
  // directly, and a modal dialog in it is over when this returns.
  QAction* action = menu->actions().at(n - 1);
  menu->close();
  action->trigger();
}

// Counts the times a window shows.
class ShowCounter : public QObject {
 public:
  int shows = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    // Passing the event on unfiltered lets the watched window still receive it; the counter only
    // listens.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The tests drive a whole panel through its keys and buttons and then read the books, the result
// display and the calculator state behind them. Popups are answered after they open, but modal
// dialogs need a driver made before the action that opens them, because that action does not
// return until they close.
class BooksTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  // Qt Test calls this before each test and cleanup after it, also after a failed one, so
  // variables and functions set by one test do not reach the next.
  void init() {
    p_ = std::make_unique<PanelFixture>();
    p_->panel.Settings().Warnings = false;
  }
  void cleanup() { p_.reset(); }

  // --- Both books.

  void EveryTabOfBothBooksShowsWholeInsideItsBook() {
    for (PanelLayout layout : {PanelLayout::Minimal, PanelLayout::Basic, PanelLayout::Advanced}) {
      // Each layout gets a panel of its own; the one in p_ is not used here.
      PanelFixture p(layout);
      for (QTabWidget* book : {static_cast<QTabWidget*>(p.panel.FunctionBook()),
                               static_cast<QTabWidget*>(p.panel.VariableBook())}) {
        QTabBar* bar = book->tabBar();
        // The bar's corner is mapped into the book's coordinates, because the book's rectangle
        // below is in those and the bar's own position is relative to its parent.
        const QRect inBook(bar->mapTo(book, QPoint(0, 0)), bar->size());
        QVERIFY(book->rect().contains(inBook));
        const QFontMetrics metrics(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
          // Tab rectangles are in the bar's coordinates, so a tab that is scrolled away or cut off
          // at an edge falls outside the bar's rectangle.
          const QRect tab = bar->tabRect(i);
          QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
          QString label = bar->tabText(i);
          // The ampersand marks the shortcut letter and takes no room in the drawn label, so it
          // must not be measured.
          label.remove(QLatin1Char('&'));
          QVERIFY2(metrics.horizontalAdvance(label) < tab.width(), qPrintable(label));
        }
        // Choosing the last page keeps the first tab where it was.
        const QRect first = bar->tabRect(0);
        book->setCurrentIndex(bar->count() - 1);
        // A bar that had to scroll to bring up its last tab would move the first one, and the
        // rectangles would differ.
        QCOMPARE(bar->tabRect(0), first);
        book->setCurrentIndex(0);
      }
    }
  }

  // --- The variable book.

  void EqualsStoresIntoAVariableAndItsLineIsSelectedInTheList() {
    p_->Type(QStringLiteral("2+3"));
    // This key opens a popup of variables, and the expression is stored into the letter chosen
    // there.
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("K")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("K = 5"));
    QListWidget* list = p_->panel.VariableBook()->VariableList();
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("K: 5.000000000000")));
    QCOMPARE(list->currentRow(), 0);
    // A letter before it is inserted at its alphabetical place.
    p_->Line()->setText(QStringLiteral("1"));
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("B")));
    // B takes row 0 and pushes K to row 1. The current row is 0 again because it follows the
    // variable just stored, not the position.
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("B:")));
    QCOMPARE(list->currentRow(), 0);
  }

  void AVariableAddedBelowTheBrowserListsViewComesIntoView() {
    QListWidget* list = p_->panel.VariableBook()->VariableList();
    // Seven letters in order, each added as the last line: from the seventh line on the list
    // scrolls so that the new line is the sixth in view.
    for (int i = 0; i < 7; ++i) {
      p_->panel.SetVariableAndList(tok::kFirstLetter + i, i);
      // Lets work that was queued for later finish before the position of the view is read.
      QVERIFY(testing::RunQueuedEvents());
      QCOMPARE(list->currentRow(), i);
      // The point near the corner lies in the top line in view. For i = 5 the six lines still fit
      // and the top row is 0; for i = 6 it is 1, so rows 1 to 6 show and the new one is the sixth.
      QCOMPARE(list->indexAt(QPoint(2, 2)).row(), std::max(0, i - 5));
    }
  }

  void GetWithNothingDefinedOffersNoVariableAndThenGetsTheChosenOne() {
    p_->Click("xvGet");
    QCOMPARE(PopupItems(true), QStringList());
    // Closed without a choice, so that the next OpenPopup finds the popup of the next command.
    OpenPopup()->close();
    p_->panel.SetVariableAndList(CodeOf('C'), 7);
    // Setting a variable from code fills the list but not the result display; the display changes
    // only with Get below.
    QCOMPARE(p_->panel.ResultText(), QString());
    p_->Click("xvGet");
    QCOMPARE(PopupItems(true), QStringList{QStringLiteral("C")});
    QVERIFY(ChooseFromPopup(QStringLiteral("C")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("C = 7"));
    // Get copies the value into t as well as showing it, so the result and t agree.
    QCOMPARE(p_->panel.Calc().State().Value(tok::kT), 7.0L);
  }

  void PutStoresAnExpressionIntoALetterAndIntoTAsTheResult() {
    TInBox& box = p_->dialogs.inBox;
    p_->Type(QStringLiteral("1"));
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("1"));
    QString prompt;
    {
      // Made before the popup choice, as choosing the letter opens the modal dialog and the step
      // has to be waiting for it.
      ModalDriver driver({{"type 2*3 and confirm", [&](QWidget*) {
                             prompt = box.Prompt()->text();
                             // Selecting the whole text makes the typed keys replace whatever the
                             // field holds.
                             box.Edit()->selectAll();
                             QTest::keyClicks(box.Edit(), QStringLiteral("2*3"));
                             box.OkButton()->click();
                           }}});
      p_->Click("xvPut");
      QVERIFY(ChooseFromPopup(QStringLiteral("A")));
      // Shows that the dialog really came up; without it an unopened dialog would show only in the
      // values below.
      QVERIFY(driver.Finished());
    }
    QCOMPARE(prompt, QStringLiteral("A ="));
    QCOMPARE(p_->panel.Calc().State().Value(CodeOf('A')), 6.0L);
    // A letter leaves the result display alone; t shows its new value there.
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("1"));
    QCOMPARE(p_->panel.VariableBook()->VariableList()->count(), 1);
    {
      ModalDriver driver({{"type A+1 and confirm", [&](QWidget*) {
                             prompt = box.Prompt()->text();
                             box.Edit()->selectAll();
                             QTest::keyClicks(box.Edit(), QStringLiteral("A+1"));
                             box.OkButton()->click();
                           }}});
      p_->Click("xvPut");
      QVERIFY(ChooseFromPopup(QStringLiteral("t")));
      QVERIFY(driver.Finished());
    }
    QCOMPARE(prompt, QStringLiteral("t ="));
    // A is 6 from the first dialog, so A+1 gives 7.
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("7"));
  }

  void ZapEmptiesTheResultDisplayAndItsButtonsWheneverTIsGone() {
    auto* convert = p_->Control<QToolButton>("xConvert");
    auto* format = p_->Control<QToolButton>("xFmtResult");
    // The state of the Convert button is tested below, so it gets a command, one that does
    // nothing.
    p_->panel.SetConvertCommand([] {});
    p_->Type(QStringLiteral("4"));
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("A")));
    // Replaces the whole line, where typing would add to the 4 that is still there.
    p_->Line()->setText(QStringLiteral("5"));
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("B")));
    QVERIFY(convert->isEnabled() && format->isEnabled());
    // Zap of another variable: its list line goes, the result stays.
    p_->Click("xvZap");
    // Only A and B were chosen, yet t is listed too: storing into a letter also leaves the value
    // in t.
    QCOMPARE(PopupItems(true),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("t")}));
    QVERIFY(ChooseFromPopup(QStringLiteral("A")));
    // B was stored last, so the display belongs to B and t, and removing A does not touch it.
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("B = 5"));
    QCOMPARE(p_->panel.VariableBook()->VariableList()->count(), 1);
    // Zap of t, with B stored last: B keeps its value, the display and its buttons empty.
    p_->Click("xvZap");
    QVERIFY(ChooseFromPopup(QStringLiteral("t")));
    QCOMPARE(p_->panel.ResultText(), QString());
    QVERIFY(!convert->isEnabled());
    QVERIFY(!format->isEnabled());
    // Zapping t clears the display that read B = 5, but the letter it named must survive.
    QVERIFY(p_->panel.Calc().State().IsDefined(CodeOf('B')));
    // Zap of the variable shown takes t with it.
    p_->Line()->setText(QStringLiteral("6"));
    p_->Click("xoSet");
    QVERIFY(ChooseFromPopup(QStringLiteral("C")));
    p_->Click("xvZap");
    QVERIFY(ChooseFromPopup(QStringLiteral("C")));
    QCOMPARE(p_->panel.ResultText(), QString());
    QVERIFY(!format->isEnabled());
    // The reverse of the case before: C is the variable on display, so removing it removes t as
    // well, and with it the result.
    QVERIFY(!p_->panel.Calc().State().IsDefined(tok::kT));
  }

  void ClickingTheResultStoresItIntoTheChosenVariable() {
    p_->Type(QStringLiteral("8"));
    p_->Key(Qt::Key_Return);
    // The display is a label that reacts to the click by opening the same kind of variable popup
    // as the store key.
    QTest::mouseClick(p_->panel.ResultDisplay(), Qt::LeftButton);
    QVERIFY(ChooseFromPopup(QStringLiteral("D")));
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("D = 8"));
  }

  void TheValuePopupShowsTheVariableOrThatItIsNotAssigned() {
    TVarBook* book = p_->panel.VariableBook();
    QCOMPARE(book->ValueText(CodeOf('B')), QStringLiteral("B :  Variable not assigned"));
    p_->panel.SetVariableAndList(CodeOf('B'), 2.5L);
    // The value has 16 significant digits in the three forms tested: 1 before the point and 15
    // after it here, 8 and 8 for 1E7, and 1 and 15 in the exponent form.
    QCOMPARE(book->ValueText(CodeOf('B')), QStringLiteral("B :  2.500000000000000"));
    p_->panel.SetVariableAndList(CodeOf('B'), 1E7L);
    QCOMPARE(book->ValueText(CodeOf('B')), QStringLiteral("B :  10000000.00000000"));
    // The value text follows the list's format: the same 1E7 now reads with an exponent, though
    // the variable was not set again.
    p_->panel.SetListFormat(2, 5);
    QCOMPARE(book->ValueText(CodeOf('B')), QStringLiteral("B :  1.000000000000000E+07"));
    // A right click on the button opens the popup with that text.
    QTest::mousePress(p_->Control<QToolButton>("xvB"), Qt::RightButton);
    QVERIFY(book->ValuePopup()->isVisible());
    QCOMPARE(book->ValuePopup()->actions().at(0)->text(), book->ValueText(CodeOf('B')));
    book->ValuePopup()->close();
  }

  void ClickingAListLineInsertsItsLetter() {
    p_->panel.SetVariableAndList(CodeOf('G'), 3);
    // Alt+B turns the variable book to its browser page, where the list is; its lines can be
    // clicked only while that page shows.
    p_->Key(Qt::Key_B, Qt::AltModifier);
    QCOMPARE(p_->panel.VariableBook()->currentIndex(), 1);
    QListWidget* list = p_->panel.VariableBook()->VariableList();
    p_->Type(QStringLiteral("2"));
    // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(p_->Text(), QStringLiteral("2G"));
    // The row is only a way to insert the letter, so the click must leave nothing selected.
    QVERIFY(list->selectedItems().isEmpty());
  }

  void ClearAllEmptiesTheListsAndTheUserFunctions() {
    p_->panel.SetVariableAndList(CodeOf('A'), 1);
    p_->panel.SetVariableAndList(CodeOf('Z'), 2);
    CalcState& state = p_->panel.Calc().State();
    state.SetUserFunctionName(tok::kFirstUser, "ab");
    // The name was written straight into the state, which the button does not show until the panel
    // is refreshed.
    p_->panel.RefreshPanel();
    QCOMPARE(p_->panel.VariableBook()->VariableList()->count(), 2);
    QCOMPARE(p_->Control<QToolButton>("xuF1")->text(), QStringLiteral("ab"));
    p_->panel.MenuItem(QStringLiteral("mClear"))->trigger();
    QCOMPARE(p_->panel.VariableBook()->VariableList()->count(), 0);
    QCOMPARE(p_->Control<QToolButton>("xuF1")->text(), QString());
  }

  void TheBookCommandsWorkOnlyOnTheirOwnPageOutsideTheMinimalLayout() {
    // Alt with V, B or U picks a page. The first part has the variable buttons in front, so the
    // commands of the browser and of the user functions must be off.
    p_->Key(Qt::Key_V, Qt::AltModifier);
    QVERIFY(p_->Control("xvGet")->isEnabled());
    QVERIFY(!p_->Control("xbGet")->isEnabled());
    QVERIFY(!p_->Control("xvDigits")->isEnabled());
    QVERIFY(!p_->Control("xuDefine")->isEnabled());
    p_->Key(Qt::Key_B, Qt::AltModifier);
    p_->Key(Qt::Key_U, Qt::AltModifier);
    QVERIFY(!p_->Control("xvGet")->isEnabled());
    QVERIFY(p_->Control("xbZap")->isEnabled());
    QVERIFY(p_->Control("xvDigits")->isEnabled());
    QVERIFY(p_->Control("xuKill")->isEnabled());
    // Turning a page writes it into the settings too, so the choice can be read from there.
    QCOMPARE(p_->panel.Settings().VariablePage, VariableBookPage::Browser);
    QCOMPARE(p_->panel.Settings().FunctionPage, FunctionBookPage::User);
    p_->panel.Settings().Layout = PanelLayout::Minimal;
    // Changing the Layout field alone does not alter the controls; ApplySettings carries it out.
    // The chosen pages are still Browser and User, so only the layout can have switched the
    // commands off.
    p_->panel.ApplySettings();
    QVERIFY(!p_->Control("xbZap")->isEnabled());
    QVERIFY(!p_->Control("xuKill")->isEnabled());
  }

  // --- The user functions.

  void DefineShowRenameAndKillAUserFunction() {
    CalcState& state = p_->panel.Calc().State();
    p_->Key(Qt::Key_U, Qt::AltModifier);
    p_->Type(QStringLiteral("t^2+1"));
    // An empty string from Named means that no error box followed. Slot 3 is the code kFirstUser +
    // 2, the button xuF3 and the popup's item at index 2.
    QCOMPARE(Named("xuDefine", 3, QStringLiteral("sq1")), QString());
    auto* button = p_->Control<QToolButton>("xuF3");
    QCOMPARE(button->text(), QStringLiteral("sq1"));
    QVERIFY(button->isEnabled());
    QCOMPARE(p_->panel.FunctionBook()->UserPopup()->actions().at(2)->text(),
             QStringLiteral("3: sq1"));
    // The function computes, and its button inserts its name.
    p_->Line()->setText(QStringLiteral("sq1(2)"));
    p_->Key(Qt::Key_Return);
    // The definition is t^2+1 and the argument takes the place of t, so sq1(2) is 4 + 1 = 5.
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("5"));
    p_->Line()->clear();
    button->click();
    QCOMPARE(p_->Text(), QStringLiteral("sq1"));
    // Show puts the definition back.
    p_->Line()->clear();
    p_->Click("xuShow");
    QCOMPARE(PopupItems(true), QStringList{QStringLiteral("3: sq1")});
    // The popup holds more actions than PopupItems(true) listed: the single usable entry is still
    // the third action, so it is chosen by slot number.
    ChooseItem(3);
    QCOMPARE(p_->Text(), QStringLiteral("t^2+1"));
    // The caret stands after the five characters of the definition, ready for typing on.
    QCOMPARE(p_->Caret(), 5);
    // Illegal and used names leave the name as it was.
    QCOMPARE(Named("xuName", 3, QStringLiteral("x")), QStringLiteral("Illegal user function name"));
    QCOMPARE(Named("xuName", 3, QStringLiteral("sin")),
             QStringLiteral("This name is already used"));
    QCOMPARE(state.Function(tok::kFirstUser + 2).name, std::string("sq1"));
    // A free name is accepted for a slot that is already defined, and the button takes it over.
    QCOMPARE(Named("xuName", 3, QStringLiteral("sqq")), QString());
    QCOMPARE(button->text(), QStringLiteral("sqq"));
    // Kill empties the slot.
    p_->Click("xuKill");
    QCOMPARE(PopupItems(true), QStringList{QStringLiteral("3: sqq")});
    ChooseItem(3);
    QCOMPARE(button->text(), QString());
    QVERIFY(!button->isEnabled());
    // Kill has to clear the definition in the state as well as the button's text.
    QVERIFY(!state.Function(tok::kFirstUser + 2).defined);
  }

  void AFunctionThatAnotherUsesCannotBeKilledOrRenamed() {
    CalcState& state = p_->panel.Calc().State();
    p_->Key(Qt::Key_U, Qt::AltModifier);
    p_->Type(QStringLiteral("t+1"));
    QCOMPARE(Named("xuDefine", 1, QStringLiteral("inc")), QString());
    // This line calls inc, which makes slot 2 depend on slot 1; the refusals below rest on that.
    p_->Line()->setText(QStringLiteral("inc(t)*2"));
    QCOMPARE(Named("xuDefine", 2, QStringLiteral("dbl")), QString());
    p_->Click("xuKill");
    // The choice is made inside the callback because the error box opens during it and must be
    // read and closed before it can return.
    QString shown = ErrorShownBy(p_->dialogs.errBox, [] { ChooseItem(1); });
    QVERIFY2(shown.startsWith(QStringLiteral("Cannot kill: function used in")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("dbl")));
    QVERIFY(state.Function(tok::kFirstUser).defined);
    // Renaming is refused for the same reason and the message names the dependent function, so the
    // user can find it.
    QVERIFY(Named("xuName", 1, QStringLiteral("plus")).contains(QStringLiteral("dbl")));
    QCOMPARE(state.Function(tok::kFirstUser).name, std::string("inc"));
  }

  void ALineThatDoesNotCompileKeepsTheNameButNotADefinition() {
    CalcState& state = p_->panel.Calc().State();
    p_->Key(Qt::Key_U, Qt::AltModifier);
    p_->Type(QStringLiteral("2+"));
    // The text of the compile error is not fixed here, only that there is one.
    QVERIFY(!Named("xuDefine", 5, QStringLiteral("bad")).isEmpty());
    QCOMPARE(state.Function(tok::kFirstUser + 4).name, std::string("bad"));
    // Name and definition are kept apart: slot 5 has its name, but without a compiled definition
    // its button stays disabled.
    QVERIFY(!state.Function(tok::kFirstUser + 4).defined);
    QVERIFY(!p_->Control("xuF5")->isEnabled());
  }

  // --- The Stat page.

  void EachDistributionButtonInsertsItsComposedName() {
    // The 44 names, as the distributions' table lists them.
    const QStringList names = {
        "fgau",  "pgau",  "qgau",  "agau", "ipgau", "iqgau", "iagau", "fchi",  "pchi",
        "qchi",  "ipchi", "iqchi", "fstu", "pstu",  "qstu",  "astu",  "ipstu", "iqstu",
        "iastu", "fsne",  "psne",  "qsne", "ipsne", "iqsne", "fbin",  "pbin",  "qbin",
        "ipbin", "iqbin", "fpoi",  "ppoi", "qpoi",  "ippoi", "iqpoi", "fgam",  "pgam",
        "qgam",  "ipgam", "iqgam", "fbet", "pbet",  "qbet",  "ipbet", "iqbet"};
    // Gauss and Student have seven names each, the other six distributions five, as they lack the
    // central mode and its inverse: 14 + 30 = 44.
    QCOMPARE(names.size(), 44);
    p_->Key(Qt::Key_T, Qt::AltModifier);
    for (const QString& name : names) {
      // A name is taken apart into the buttons that compose it: iqstu is the inverse, mode Q and
      // code stu, so xdQDist, xdIDist and xdfStu are clicked. No mode letter is an i, so the first
      // letter decides.
      const bool inverse = name.startsWith(QLatin1Char('i'));
      const QString mode = name.mid(inverse ? 1 : 0, 1).toUpper();
      const QString code = name.right(3);
      p_->Click(("xd" + mode.toStdString() + "Dist").c_str());
      if (p_->Control<QToolButton>("xdIDist")->isChecked() != inverse) p_->Click("xdIDist");
      QString button = QStringLiteral("xdf") + code.left(1).toUpper() + code.mid(1);
      QVERIFY(p_->Control(button.toLatin1().constData())->isEnabled());
      p_->Line()->clear();
      p_->Click(button.toLatin1().constData());
      // The line was cleared just before, so its text is this one name and nothing from earlier
      // rounds.
      QCOMPARE(p_->Text(), name);
    }
  }

  void TheCentralModeLeavesOnlyGaussAndStudentAndIMovesFromDensity() {
    p_->Key(Qt::Key_T, Qt::AltModifier);
    p_->Click("xdADist");
    for (const char* name : {"xdfChi", "xdfSne", "xdfPoi", "xdfBin", "xdfBet", "xdfGam"})
      QVERIFY2(!p_->Control(name)->isEnabled(), name);
    QVERIFY(p_->Control("xdfGau")->isEnabled());
    QVERIFY(p_->Control("xdfStu")->isEnabled());
    p_->Click("xdADist");
    // A second click on the chosen mode leaves it chosen; there is always a mode for the
    // distribution buttons to use.
    QVERIFY(p_->Control<QToolButton>("xdADist")->isChecked());
    p_->Click("xdFDist");
    QVERIFY(p_->Control("xdfChi")->isEnabled());
    p_->Click("xdIDist");
    QVERIFY(p_->Control<QToolButton>("xdPDist")->isChecked());
    QVERIFY(!p_->Control<QToolButton>("xdFDist")->isChecked());
    p_->Click("xdfGam");
    QCOMPARE(p_->Text(), QStringLiteral("ipgam"));
    // Coming back to the page releases I; coming back to Stand releases arc and hyp.
    p_->Key(Qt::Key_S, Qt::AltModifier);
    p_->Click("xfArc");
    p_->Click("xfHyp");
    p_->Line()->clear();
    p_->Click("xfCos");
    // The two modifiers combine with the cosine: a for arc in front and h for hyp at the end.
    QCOMPARE(p_->Text(), QStringLiteral("acosh"));
    p_->Key(Qt::Key_T, Qt::AltModifier);
    QVERIFY(!p_->Control<QToolButton>("xdIDist")->isChecked());
    // Leaving Stand for Stat and returning is what releases arc and hyp, which were still set when
    // the page was left.
    p_->Key(Qt::Key_S, Qt::AltModifier);
    QVERIFY(!p_->Control<QToolButton>("xfArc")->isChecked());
    QVERIFY(!p_->Control<QToolButton>("xfHyp")->isChecked());
  }

  // --- The busy indicator of a long line.

  void AQuickLineShowsNoBusyIndicator() {
    TBusyBee& bee = p_->dialogs.busyBee;
    // The default delay is checked before the next line replaces it.
    QCOMPARE(bee.StartDelay(), 500);
    // Quick: done long before the indicator's delay, however slow the machine.
    bee.SetStartDelay(3600 * 1000);
    ShowCounter counter;
    bee.installEventFilter(&counter);
    p_->Type(QStringLiteral("pgam(2,3)+1"));
    p_->Key(Qt::Key_Return);
    // Shows that the line was computed to its end; otherwise a line that never ran would also
    // count no shows.
    QVERIFY(p_->panel.Calc().State().IsDefined(tok::kT));
    QCOMPARE(counter.shows, 0);
  }

  void ALongLineShowsTheBusyIndicatorAndItsInterruptionStoresNothing() {
    CalcState& state = p_->panel.Calc().State();
    // A function of many inverse beta integrals of shapes from 487 to 999, below those of the
    // asymptotic expansion, each starting afresh and each hundreds of steps of the continued
    // fraction, and two that call the one before four times, so that the line stays long
    // however fast each integral is.
    state.SetUserFunctionName(tok::kFirstUser, "sl");
    p_->Line()->setText(
        QStringLiteral("ipbet(.3,t,t)+ipbet(.3,t-1,t)+ipbet(.3,t-2,t)+ipbet(.3,t-3,t)"));
    // DefineUserFunction gets only the slot, so the text of the line has to be stored first. The
    // order sl, sm, sn matters as well: each definition calls the one before it.
    p_->panel.StoreEdit();
    state.DefineUserFunction(tok::kFirstUser);
    state.SetUserFunctionName(tok::kFirstUser + 1, "sm");
    p_->Line()->setText(QStringLiteral("sl(t)+sl(t-4)+sl(t-8)+sl(t-12)"));
    p_->panel.StoreEdit();
    state.DefineUserFunction(tok::kFirstUser + 1);
    state.SetUserFunctionName(tok::kFirstUser + 2, "sn");
    p_->Line()->setText(QStringLiteral("sm(t)+sm(t-16)+sm(t-32)+sm(t-48)"));
    p_->panel.StoreEdit();
    state.DefineUserFunction(tok::kFirstUser + 2);
    // A call of sn runs 4 x 4 x 4 = 64 integrals. Their first shapes go from 999 down to 936 for
    // sn(999), and sn(935) continues at 935, so the eight calls make 512 integrals with no first
    // shape repeated.
    InterruptLongLine(
        QStringLiteral("sn(999)+sn(935)+sn(871)+sn(807)+sn(743)+sn(679)+sn(615)+sn(551)"));
  }

  void ALongLineOfUserFunctionsAloneIsInterruptedToo() {
    // DefineNestedFunctions returns the line to compute, which goes through the same interruption
    // as the integrals.
    InterruptLongLine(p_->DefineNestedFunctions());
  }

 private:
  // Enter on a long line: the busy indicator shows once, a press on it and Yes at its question
  // interrupt the line, and nothing is stored.
  void InterruptLongLine(const QString& line) {
    // The state must hold no t when this is called, since the checks at the end take an undefined
    // t and an empty display as proof that nothing was stored.
    CalcState& state = p_->panel.Calc().State();
    p_->Line()->setText(line);
    TBusyBee& bee = p_->dialogs.busyBee;
    // Long: the indicator shows at the line's first poll, however fast the machine.
    bee.SetStartDelay(0);
    ShowCounter counter;
    bee.installEventFilter(&counter);
    // The press and the answer are prepared before Enter, because the key call returns only when
    // the line has ended or been interrupted.
    PressWhenBusy press(bee);
    ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::Yes});
    // Nothing but the question shows.
    ModalDriver noWindow({});
    p_->Key(Qt::Key_Return);
    QVERIFY(press.Pressed());
    // The indicator shows once although a question came up in between; a second show would mean
    // that it was started again.
    QCOMPARE(counter.shows, 1);
    QCOMPARE(questions.Asked().size(), std::size_t{1});
    QVERIFY(!bee.Busy());
    QVERIFY(!state.IsDefined(tok::kT));
    QCOMPARE(p_->panel.ResultText(), QString());
    // The panel has to be usable again after the interruption.
    QVERIFY(p_->panel.isEnabled());
  }

  // Opens the user popup with the command, chooses slot n and answers the name dialog with name;
  // the text of an error box that followed, or empty.
  QString Named(const char* command, int n, const QString& name) {
    // The second step is reached only if another window follows the name dialog, so after a
    // success it stays unused and error stays empty.
    TInBox& box = p_->dialogs.inBox;
    QString error;
    ModalDriver driver({{"type the name and confirm it",
                         [&](QWidget*) {
                           box.Edit()->setText(name);
                           box.OkButton()->click();
                         }},
                        {"read and close an error box", [&](QWidget* modal) {
                           // A window other than the error box is closed too but reported as such,
                           // so a test that expects an exact message or none fails.
                           error = modal == &p_->dialogs.errBox ? p_->dialogs.errBox.Text()
                                                                : QStringLiteral("(another)");
                           QTest::keyClick(modal, Qt::Key_Space);
                         }}});
    p_->Click(command);
    // The dialogs open and close inside this call, so error has its final value when it returns.
    ChooseItem(n);
    return error;
  }

  // Declared before the panel, so that the fonts are destroyed after it.
  FontRegistry fonts_;
  std::unique_ptr<PanelFixture> p_;
};

}  // namespace pentro

// Supplies main with a QApplication, which must exist before the panel's widgets are made.
QTEST_MAIN(pentro::BooksTest)
#include "BooksTest.moc"
