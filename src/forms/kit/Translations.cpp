// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/Translations.h"

#include "base/ErrorCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <clocale>

namespace pentro {

namespace {

// The catalogue's English texts by code, as the translations know them. A test holds them equal
// to the engines' catalogue.
constexpr std::array<const char*, kLastErrorCode + 1> kCatalogueSource = {
    "",
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Arithmetic error in \"@\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Result out of range"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Undefined variable \"@\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal sequence"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Missing parenthesis"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Expression too long"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Not a variable"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Wrong number format"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal symbol"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Incomplete expression"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Empty expression line"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Too few function arguments"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Unexpected \",\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Value too large to convert"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal argument in \"@\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Expression line too long"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal value in \"@\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Unexpected parenthesis"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Value out of range"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal angular constant syntax"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Singular matrix"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal accuracy value"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "F(x1)*F(x2) > 0"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Function does not compute"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal user function name"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal format"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "This name is already used"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Undefined user function \"@\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal user function nesting"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Cannot kill: function used in \"@\""),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal plot limits"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal value on input"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "No plot in buffer"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Not enough data in buffer"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Wrong statistical mode"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Bad points in buffer"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Some points not computed"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "No data in histogram"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Wrong bin parameters"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Missing value on input"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Non-positive limits in log scale"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal parameters"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal coefficients"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Problems in quartic roots"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Plot limits too narrow"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Not enough arguments on stack"),
    "",
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Error writing .PNV file"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Error reading .BMP file"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Call QVR: this should not happen"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Operation not implemented"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Unexpected end of file"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Wrong data format"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Error opening file"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Data buffer too small"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Data buffer full"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Write error, file not saved"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Incompatible .PNV file"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Corrupted program file"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Undefined polynomial coefficients"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Singular matrix"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Matrix/vector size mismatch"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Size not 3 in cross-product"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Illegal index value"),
    QT_TRANSLATE_NOOP("ErrorCatalogue", "Matrix/vector type mismatch"),
};

// The catalogue text of a code with its "@" still in place.
QString TranslatedPattern(int code) {
  // The table has one entry for each code from 0 to kLastErrorCode. Raising that constant without
  // adding a text here would leave a null pointer at the end of the array, which the test for an
  // empty text below would read through.
  if (code < 1 || code > kLastErrorCode) return {};
  const char* source = kCatalogueSource[static_cast<std::size_t>(code)];
  // A code without a message, such as 47, holds an empty text in the table and gives the empty
  // string, just as a code out of range does.
  if (*source == '\0') return {};
  return QCoreApplication::translate("ErrorCatalogue", source);
}

}  // namespace

// Both translators are children of app and live as long as it does; one that finds no file is
// deleted at once. The result speaks only for the program's own translation: Qt's may be missing
// and the answer is still true.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  // Qt sets the C library's locale from the environment; numbers keep the point.
  std::setlocale(LC_NUMERIC, "C");
  auto* qt = new QTranslator(&app);
  // The load tries the names built from the locale's user-interface languages, for instance
  // qtbase_de_AT and then qtbase_de, and takes the first file it finds.
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  auto* own = new QTranslator(&app);
  if (!own->load(locale, QStringLiteral("pentrovane"), QStringLiteral("_"),
                 QStringLiteral(":/i18n"))) {
    delete own;
    return false;
  }
  // Qt asks the translator installed last first, so the program's own texts are looked up before
  // those of qtbase.
  QCoreApplication::installTranslator(own);
  return true;
}

QString CatalogueText(int code) {
  return TranslatedPattern(code);
}

// Works backwards from the finished English message to the name in it. For code 3 the pattern is
// Undefined variable "@": 20 characters stand before the "@" and one after it. A message of 24
// characters that ends in "abc" in its quotes leaves 24 - 20 - 1 = 3 characters, the name abc,
// which then goes into the translated pattern.
QString TranslatedErrorMessage(int code, const QString& message) {
  const std::string_view english = MessageOfCode(code);
  // A code without a catalogue text gives nothing to compare with, so the message is handed back
  // as it came.
  if (english.empty()) return message;
  const QString pattern =
      QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size()));
  const qsizetype at = pattern.indexOf(QLatin1Char('@'));
  // A pattern without a name must equal the message in full; a message that differs from its
  // code's text is kept, so no detail in it is lost.
  if (at < 0) return message == pattern ? TranslatedPattern(code) : message;
  // The engines put the item's name in place of the first "@".
  const QString before = pattern.left(at);
  const QString after = pattern.mid(at + 1);
  // The length is tested because the two parts could otherwise overlap. The text Undefined
  // variable " alone starts with the first part and ends with the last one, yet its 20 characters
  // are fewer than the 21 needed, and the name would get a length of -1.
  if (message.size() < before.size() + after.size() || !message.startsWith(before) ||
      !message.endsWith(after))
    return message;
  const QString name = message.mid(before.size(), message.size() - before.size() - after.size());
  QString translated = TranslatedPattern(code);
  // Only the "@" of the translation is replaced, and only once, so a name that itself holds an "@"
  // is put in unchanged. A translation without the sign simply shows no name.
  const qsizetype place = translated.indexOf(QLatin1Char('@'));
  if (place >= 0) translated.replace(place, 1, name);
  return translated;
}

// Searches in two passes, so that a fixed text that matches exactly wins over a pattern that could
// also fit it. A text listed under two codes, such as "Singular matrix" at 21 and 61, is found at
// the lower one; both have the same source text and so the same translation.
QString TranslatedCatalogueMessage(const QString& message) {
  for (int code = 1; code <= kLastErrorCode; ++code) {
    const std::string_view english = MessageOfCode(code);
    if (!english.empty() && english.find('@') == std::string_view::npos &&
        message == QLatin1String(english.data(), static_cast<qsizetype>(english.size())))
      return TranslatedPattern(code);
  }
  for (int code = 1; code <= kLastErrorCode; ++code) {
    const QString translated = TranslatedErrorMessage(code, message);
    // An unchanged text means that the code did not fit or that its translation reads the same as
    // the English, so the search goes on. With no translation installed it runs to the end and the
    // message comes back as it was.
    if (translated != message) return translated;
  }
  return message;
}

}  // namespace pentro
