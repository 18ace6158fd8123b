// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

namespace pentro {

// Installs the program's translation for the locale's first user-interface language that has
// one (the compiled-in :/i18n/pentrovane_LANG.qm), with Qt's own for the standard buttons when
// it is installed. English, the texts in the code, needs none. The C library keeps the point as
// its decimal sign whatever the locale, so numbers read and written are the same in every
// language. True when a translation of the program was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

// The error box's text of a catalogue code in the current language; the empty text for 0 and
// for every code outside the catalogue.
QString CatalogueText(int code);

// An engine's error message in the current language: a catalogue message, with the name it
// carries in place of "@", is translated by its code; any other text stays as it is.
QString TranslatedErrorMessage(int code, const QString& message);

// A message that may be one of the catalogue's, whatever its code, in the current language.
QString TranslatedCatalogueMessage(const QString& message);

}  // namespace pentro
