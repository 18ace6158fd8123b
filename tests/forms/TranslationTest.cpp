// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' texts in the language of the locale, as the program chooses it at start-up. The
// test runs once per shipped language (LANG=de_DE.UTF-8, LANG=fr_FR.UTF-8) and once under the C
// locale, where every text is the English of the code.

#include "base/ErrorCatalogue.h"
#include "base/Exceptions.h"
#include "forms/ProgramWindows.h"
#include "forms/Pv_FunBook.h"
#include "forms/Pv_VarBook.h"
#include "forms/hexer/Pv_Hexer.h"
#include "forms/kit/Translations.h"
#include "forms/units/Pv_uconv.h"
#include "forms/units/UnitNames.h"
#include "intmath/HexTables.h"
#include "platform/HelpWindow.h"
#include "units/UnitConversion.h"
#include "support/ModalDriver.h"
#include "support/PanelFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include <memory>
#include <optional>
#include <string_view>

namespace pentro {

namespace {

// What the test reads in one language.
struct LanguageTexts {
  // Completes the resource name of the language's .qm file: "de" loads pentrovane_de.qm.
  QString language;
  QStringList menuTitles;
  // Separators are left out, so these are just the items that carry text, in menu order.
  QStringList fileMenu;
  // One entry per line of the message, split the way QuestionLines splits it at the kSecondLine
  // and kThirdLine characters.
  QStringList clearQuestion;
  QString yes;
  QString no;
  QString warningsCheck;
  // The finished message with the name Q already put in, since the test evaluates Q+1.
  QString undefinedQ;
  QString tooLongLine;
  // The conversion's first category with the From and To units it offers first, and the
  // constants menu's last item.
  QStringList areaChoice;
  QString lightSpeed;
  // The computer math panel's sign button, unsigned and signed.
  QStringList signCaptions;
  // The help window's title.
  QString helpTitle;
};

// The values are matched to the fields by position. Neighbours of the same type, such as yes and
// no, can be swapped without a compile error, so a new field needs its value at the same place in
// all three languages.
const LanguageTexts kEnglish{
    QStringLiteral("en"),
    {QStringLiteral("&File"), QStringLiteral("E&xtras"), QStringLiteral("&Options"),
     QStringLiteral("&Help")},
    {QStringLiteral("&Clear all"), QStringLiteral("&Load status..."),
     QStringLiteral("&Save status..."), QStringLiteral("E&xit")},
    {QStringLiteral("This will clear all variables, expressions"),
     QStringLiteral("and user functions, as well as the graph canvas"),
     QStringLiteral("and the data buffer. Proceed?")},
    QStringLiteral("&Yes"),
    QStringLiteral("&No"),
    QStringLiteral("&Warnings"),
    QStringLiteral("Undefined variable \"Q\""),
    QStringLiteral("Expression line too long"),
    {QStringLiteral("Area"), QStringLiteral("sq.feet"), QStringLiteral("sq.meters")},
    QStringLiteral("Speed of light [m/s]"),
    {QStringLiteral("Unsig&ned"), QStringLiteral("Sig&ned")},
    QStringLiteral("Pentrovane Help"),
};

// Both sign captions use the key V. They are two states of one button and do not show together, so
// this is no clash.
const LanguageTexts kGerman{
    QStringLiteral("de"),
    {QStringLiteral("&Datei"), QStringLiteral("E&xtras"), QStringLiteral("&Optionen"),
     QStringLiteral("&Hilfe")},
    {QStringLiteral("&Alles löschen"), QStringLiteral("Zustand &laden..."),
     QStringLiteral("Zustand &speichern..."), QStringLiteral("&Beenden")},
    {QStringLiteral("Damit werden alle Variablen, Ausdrücke"),
     QStringLiteral("und Benutzerfunktionen, der Graph"),
     QStringLiteral("und der Datenpuffer gelöscht. Fortfahren?")},
    QStringLiteral("&Ja"),
    QStringLiteral("&Nein"),
    QStringLiteral("&Warnungen"),
    QStringLiteral("Variable „Q“ nicht definiert"),
    QStringLiteral("Ausdruckszeile zu lang"),
    {QStringLiteral("Fläche"), QStringLiteral("Quadratfuß"), QStringLiteral("Quadratmeter")},
    QStringLiteral("Lichtgeschwindigkeit [m/s]"),
    {QStringLiteral("ohne &VZ"), QStringLiteral("mit &VZ")},
    QStringLiteral("Pentrovane-Hilfe"),
};

const LanguageTexts kFrench{
    QStringLiteral("fr"),
    {QStringLiteral("&Fichier"), QStringLiteral("Out&ils"), QStringLiteral("&Options"),
     QStringLiteral("&Aide")},
    {QStringLiteral("&Tout effacer"), QStringLiteral("&Charger l'état..."),
     QStringLiteral("&Enregistrer l'état..."), QStringLiteral("&Quitter")},
    {QStringLiteral("Ceci efface toutes les variables, expressions"),
     QStringLiteral("et fonctions utilisateur, ainsi que le graphe"),
     QStringLiteral("et le tampon de données. Continuer ?")},
    QStringLiteral("&Oui"),
    QStringLiteral("&Non"),
    QStringLiteral("Aver&tissements"),
    QStringLiteral("Variable « Q » non définie"),
    QStringLiteral("Ligne d'expression trop longue"),
    {QStringLiteral("Surface"), QStringLiteral("pieds carrés"), QStringLiteral("mètres carrés")},
    QStringLiteral("Vitesse de la lumière [m/s]"),
    {QStringLiteral("non si&gné"), QStringLiteral("si&gné")},
    QStringLiteral("Aide de Pentrovane"),
};

// The accelerator letters of a menu's items, in order.
QString AcceleratorsOf(const QMenu& menu) {
  // An item without an accelerator adds nothing, so the result may be shorter than the menu.
  // Letters are lowered because Alt keys ignore case: &Save and &speichern both give s.
  QString keys;
  for (const QAction* action : menu.actions()) {
    const QString text = action->text();
    // Stopping one short of the end keeps text[i + 1] in range when a text ends in an ampersand.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      // A doubled ampersand is a literal one, not a mark. Both characters are skipped, so in "A &&
      // &B" the second of the pair is not taken for a mark and the key found is b.
      if (text[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      keys += text[i + 1].toLower();
      break;
    }
  }
  return keys;
}

}  // namespace

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase.
// The tests share one fixture, so each must cope with the state that the ones before it left.
class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The name is of the form de_DE, so two letters give the language. The C locale's name is just
    // "C", which matches neither language and falls to English, as does a language that is not
    // shipped.
    const QString language = QLocale::system().name().left(2);
    texts_ = language == QLatin1String("de")   ? &kGerman
             : language == QLatin1String("fr") ? &kFrench
                                               : &kEnglish;
    // The translation is found by the locale's name alone: no generated C locale is needed.
    QCOMPARE(InstallTranslations(*qApp, QLocale::system()), texts_ != &kEnglish);
    // The fixture comes after the translator is installed, because a text looked up while the
    // panel is being built can be translated only by a translator that is already there.
    p_ = std::make_unique<testing::PanelFixture>();
  }

  void TheMenusAreInTheLanguageWithOneAcceleratorPerItem() {
    QStringList titles;
    for (const QAction* action : p_->panel.MainMenu()->actions())
      titles << action->text();
    QCOMPARE(titles, texts_->menuTitles);
    const QMenu* file = p_->panel.findChild<QMenu*>(QStringLiteral("mFile"));
    QStringList items;
    for (const QAction* action : file->actions())
      if (!action->isSeparator()) items << action->text();
    QCOMPARE(items, texts_->fileMenu);
    // Within the bar and within each menu, no two items share a key.
    const auto distinct = [](const QString& keys) {
      // Looks for each key again in the rest of the string: for "fof" the f at 0 is found at 2,
      // which gives false. An empty string counts as distinct.
      for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys.indexOf(keys[i], i + 1) >= 0) return false;
      return true;
    };
    // The titles already equal the expected ones, all of which hold one mark, so the letter after
    // it can be taken directly. The English bar gives "fxoh".
    QString barKeys;
    for (const QString& title : titles)
      barKeys += title[title.indexOf(QLatin1Char('&')) + 1].toLower();
    QVERIFY2(distinct(barKeys), qPrintable(barKeys));
    for (const char* name : {"mFile", "mExtras", "mOptions", "mHelpMenu", "xpFormat"}) {
      const QMenu* menu = p_->panel.findChild<QMenu*>(QString::fromLatin1(name));
      QVERIFY2(menu != nullptr, name);
      const QString keys = AcceleratorsOf(*menu);
      QVERIFY2(distinct(keys), qPrintable(QStringLiteral("%1: %2").arg(name, keys)));
    }
  }

  // The panel switches the books' pages by fixed Alt keys in every language; each tab's caption
  // keeps its key underlined.
  void TheBooksTabsKeepTheirKeys() {
    // Takes the letter after the mark of each tab in page order, so the comparison fixes the order
    // of the pages as well as their keys.
    const auto keysOf = [](const QTabWidget* book) {
      QString keys;
      for (int i = 0; i < book->count(); ++i) {
        const QString text = book->tabText(i);
        keys += text[text.indexOf(QLatin1Char('&')) + 1].toLower();
      }
      return keys;
    };
    QCOMPARE(keysOf(p_->panel.FunctionBook()), QStringLiteral("stul"));
    QCOMPARE(keysOf(p_->panel.VariableBook()), QStringLiteral("vbr"));
  }

  // Within every window, the buttons and labels that show together have keys of their own.
  void EveryWindowsKeysAreDistinct() {
    // The windows need to exist but not to be shown, since topLevelWidgets also lists hidden ones.
    TProgramWindows windows(p_->session, p_->dialogs, p_->events, p_->panel);
    windows.MakeAll();
    // Like AcceleratorsOf for a single text: skips doubled ampersands and returns a null QChar
    // when there is no mark.
    const auto keyOf = [](const QString& text) -> QChar {
      for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
      }
      return {};
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Menus are top-level widgets too, but their keys belong to their actions, which the menu
      // test covers.
      if (qobject_cast<QMenu*>(window) != nullptr) continue;
      QMap<QChar, QString> owners;
      const auto take = [&](QWidget* control, const QString& text) {
        // findChildren also goes down into dialogs owned by this window, whose controls have
        // another window() and are checked on their own turn. isVisibleTo asks whether the control
        // would show if the window did, so it works on a hidden window and leaves out controls on
        // a tab page that is not in front.
        if (control->window() != window || !control->isVisibleTo(window)) return;
        const QChar key = keyOf(text);
        if (key.isNull()) return;
        // A failure leaves just this lambda, so the scan goes on and can report further clashes.
        // The first owner of the key stays recorded.
        QVERIFY2(!owners.contains(key),
                 qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                                .arg(window->objectName(), owners.value(key), text, key)));
        owners.insert(key, text);
      };
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        take(button, button->text());
      // A label acts on its mark only when it has a buddy to pass the focus to; without one the
      // ampersand is plain text.
      for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() != nullptr) take(label, label->text());
    }
  }

  void TheQuestionsAndDialogsAreInTheLanguage() {
    {
      // The script must be in place before the trigger, which asks at once. If nothing is asked,
      // Lines(0) is empty and the comparison fails. The block ends the script's hold on the alert
      // box.
      testing::ScriptedQuestions questions(p_->dialogs.alertBox, {AlertAnswer::No});
      p_->panel.MenuItem(QStringLiteral("mClear"))->trigger();
      QCOMPARE(questions.Lines(0), texts_->clearQuestion);
    }
    // The script records the message and the number of buttons but not their captions, so these
    // are read from the box itself.
    QCOMPARE(p_->dialogs.alertBox.YesButton()->text(), texts_->yes);
    QCOMPARE(p_->dialogs.alertBox.NoButton()->text(), texts_->no);
    const auto* warnings = p_->dialogs.setPanel.findChild<QCheckBox*>(QStringLiteral("xWarning"));
    QVERIFY(warnings != nullptr);
    QCOMPARE(warnings->text(), texts_->warningsCheck);
  }

  void TheErrorsAreInTheLanguageWithTheItemsName() {
    // The line is shared with the other tests and may still hold their text.
    p_->Line()->clear();
    p_->Type(QStringLiteral("Q+1"));
    QCOMPARE(testing::ErrorShownBy(p_->dialogs.errBox, [&] { p_->Key(Qt::Key_Return); }),
             texts_->undefinedQ);
    // Raises error 16 directly on the box, which spares the test from typing a line that is too
    // long.
    QCOMPARE(testing::ErrorShownBy(p_->dialogs.errBox, [&] { p_->dialogs.errBox.Number(16); }),
             texts_->tooLongLine);
  }

  // The engine's names are shown in the language; the choice is still the engine's numbering.
  void TheUnitsAndConstantsAreNamedInTheLanguage() {
    TConvPanel conv(p_->session, p_->panel);
    QStringList shown;
    std::optional<UnitChoice> choice;
    {
      // Execute does not return until the dialog closes, so the driver must exist beforehand; its
      // timer runs the step inside the dialog's event loop. The results are declared outside the
      // block because they are read after the driver is gone.
      testing::ModalDriver driver(
          {{"note the first choice, take the To unit as From", [&](QWidget* dialog) {
              shown = QStringList{conv.CategoryBox()->currentText(), conv.FromBox()->currentText(),
                                  conv.ToBox()->currentText()};
              // Makes the choice differ from the one offered first: From moves from sq.feet to
              // sq.meters. This relies on both boxes listing the units in the same order.
              conv.FromBox()->setCurrentIndex(conv.ToBox()->currentIndex());
              QTest::keyClick(dialog, Qt::Key_Return);
            }}});
      choice = conv.Execute();
      QVERIFY(driver.Finished());
    }
    QCOMPARE(shown, texts_->areaChoice);
    QVERIFY(choice.has_value());
    // UnitName gives the engine's English name whatever the language, so this checks the number
    // behind the chosen entry and not its caption.
    QCOMPARE(UnitName(choice->category, choice->from), std::string_view("sq.meters"));
    const QMenu* constants = p_->panel.findChild<QMenu*>(QStringLiteral("pConstMenu"));
    QVERIFY(constants != nullptr);
    QCOMPARE(constants->actions().value(8)->text(), texts_->lightSpeed);

    // A reference into the session's records, which later tests share, so the mode is noted here
    // and put back at the end.
    THexState& hex = p_->session.Records().hex;
    const bool wasSigned = hex.Signed();
    // Set before the panel is built, so that its button starts with the unsigned caption and the
    // click leads to the signed one.
    hex.SetSigned(false);
    THexPan pan(hex, p_->session.Settings(), p_->dialogs, p_->events, p_->panel);
    auto* sign = pan.findChild<QToolButton*>(QStringLiteral("xUnsig"));
    QVERIFY(sign != nullptr);
    const QString unsignedCaption = sign->text();
    sign->click();
    // The extra parentheses keep the macro from splitting its arguments at the comma within the
    // braces.
    QCOMPARE((QStringList{unsignedCaption, sign->text()}), texts_->signCaptions);
    hex.SetSigned(wasSigned);
  }

  // Every name of the unit table and of the constants has its entry in the language's file.
  void EveryUnitAndConstantHasATranslation() {
    if (texts_ == &kEnglish) QSKIP("English needs no translation");
    // Asked directly and not installed. A missing entry then comes back empty, whereas a lookup
    // through the application would fall back to the source text and hide the gap.
    QTranslator file;
    QVERIFY(file.load(QStringLiteral(":/i18n/pentrovane_%1.qm").arg(texts_->language)));
    for (const char* name : UnitNameTexts())
      QVERIFY2(!file.translate("Units", name).isEmpty(), name);
    for (const char* name : ConstantNameTexts())
      QVERIFY2(!file.translate("Constants", name).isEmpty(), name);
    // The context is the class name with its namespace, as tr() uses it. The view is passed on as
    // a C string, so its characters must end in a null.
    for (const std::string_view name : kHexSignModeNames)
      QVERIFY2(!file.translate("pentro::THexPan", name.data()).isEmpty(), name.data());
  }

  void TheHelpWindowIsNamedInTheLanguage() {
    HelpWindow help;
    QCOMPARE(help.windowTitle(), texts_->helpTitle);
  }

  void NumbersKeepThePointInEveryLanguage() {
    p_->Line()->clear();
    // German and French write a decimal comma. The line must still accept 0.5 with a point, and
    // 0.25 + 0.5 must show as 0.75, not 0,75.
    p_->Type(QStringLiteral("1/4+0.5"));
    p_->Key(Qt::Key_Return);
    QCOMPARE(p_->panel.ResultText(), QStringLiteral("0.75"));
    QCOMPARE(QString::asprintf("%.2f", 0.25), QStringLiteral("0.25"));
  }

  // Every catalogue message has its text in the language, with the place of the item's name
  // where the English has one; in English the texts are the engines' own.
  void TheWholeCatalogueIsTranslatedByCode() {
    // Runs from 0 to one past the last code, so codes without a message are covered too: there the
    // catalogue's text must be empty as well.
    for (int code = 0; code <= kLastErrorCode + 1; ++code) {
      const std::string_view english = MessageOfCode(code);
      const QString text = CatalogueText(code);
      const QString context = QStringLiteral("code %1: %2").arg(code).arg(text);
      QCOMPARE(text.isEmpty(), english.empty());
      QVERIFY2(text.contains(QLatin1Char('@')) == (english.find('@') != std::string_view::npos),
               qPrintable(context));
      if (texts_ == &kEnglish)
        QCOMPARE(text, QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size())));
      // Without a message there is no text that a thrown error could be compared with.
      if (english.empty()) continue;
      // A thrown error of the code shows the same text, with a name put in.
      const QString shown = ErrorText(Token_Error(code, 144, "A")).value_or(QString());
      // replace changes its string in place, so it works on a copy. A text without @ must come out
      // unchanged, even though the error carries a name.
      QCOMPARE(shown, QString(text).replace(QLatin1Char('@'), QLatin1Char('A')));
    }
  }

  // Destroys the fixture's widgets while the application still exists.
  void cleanupTestCase() { p_.reset(); }

 private:
  // Points at one of the three constants above from initTestCase on. The tests tell English by
  // this address, not by comparing the texts.
  const LanguageTexts* texts_ = nullptr;
  std::unique_ptr<testing::PanelFixture> p_;
};

}  // namespace pentro

// Supplies the QApplication that widgets need. ModalDriver.h hooks its fallback driver into the
// start of that application, so an unexpected modal window fails the test instead of blocking it.
QTEST_MAIN(pentro::TranslationTest)
#include "TranslationTest.moc"
