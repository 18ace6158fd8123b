// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/units/UnitNames.h"

#include <QCoreApplication>
#include <QString>

namespace pentro {

namespace {

// The unit table's category and unit names and the constants' names as the translations know
// them, in table order; the test of this file holds them equal to the engine's tables.
constexpr const char* kUnitTexts[] = {
    QT_TRANSLATE_NOOP("Units", "Area"),
    QT_TRANSLATE_NOOP("Units", "sq.meters"),
    QT_TRANSLATE_NOOP("Units", "ares"),
    QT_TRANSLATE_NOOP("Units", "acres"),
    QT_TRANSLATE_NOOP("Units", "hectares"),
    QT_TRANSLATE_NOOP("Units", "sq.centimeters"),
    QT_TRANSLATE_NOOP("Units", "sq.feet"),
    QT_TRANSLATE_NOOP("Units", "sq.inches"),
    QT_TRANSLATE_NOOP("Units", "sq.kilometers"),
    QT_TRANSLATE_NOOP("Units", "sq.miles"),
    QT_TRANSLATE_NOOP("Units", "sq.millimeters"),
    QT_TRANSLATE_NOOP("Units", "sq.yards"),
    QT_TRANSLATE_NOOP("Units", "Energy"),
    QT_TRANSLATE_NOOP("Units", "joules"),
    QT_TRANSLATE_NOOP("Units", "Btu (int)"),
    QT_TRANSLATE_NOOP("Units", "calories (int)"),
    QT_TRANSLATE_NOOP("Units", "ergs"),
    QT_TRANSLATE_NOOP("Units", "electron-volts"),
    QT_TRANSLATE_NOOP("Units", "kilowatt-hours"),
    QT_TRANSLATE_NOOP("Units", "meters*kG.force"),
    QT_TRANSLATE_NOOP("Units", "therms (EEC)"),
    QT_TRANSLATE_NOOP("Units", "Force"),
    QT_TRANSLATE_NOOP("Units", "newtons"),
    QT_TRANSLATE_NOOP("Units", "dynes"),
    QT_TRANSLATE_NOOP("Units", "kG force"),
    QT_TRANSLATE_NOOP("Units", "pounds force"),
    QT_TRANSLATE_NOOP("Units", "poundals"),
    QT_TRANSLATE_NOOP("Units", "Length"),
    QT_TRANSLATE_NOOP("Units", "meters"),
    QT_TRANSLATE_NOOP("Units", "Angstroms"),
    QT_TRANSLATE_NOOP("Units", "astron.units"),
    QT_TRANSLATE_NOOP("Units", "centimeters"),
    QT_TRANSLATE_NOOP("Units", "fathoms"),
    QT_TRANSLATE_NOOP("Units", "feet"),
    QT_TRANSLATE_NOOP("Units", "inches"),
    QT_TRANSLATE_NOOP("Units", "kilometers"),
    QT_TRANSLATE_NOOP("Units", "light years"),
    QT_TRANSLATE_NOOP("Units", "miles"),
    QT_TRANSLATE_NOOP("Units", "miles (naut)"),
    QT_TRANSLATE_NOOP("Units", "millimeters"),
    QT_TRANSLATE_NOOP("Units", "parsecs"),
    QT_TRANSLATE_NOOP("Units", "yards"),
    QT_TRANSLATE_NOOP("Units", "Mass"),
    QT_TRANSLATE_NOOP("Units", "kilograms"),
    QT_TRANSLATE_NOOP("Units", "carats"),
    QT_TRANSLATE_NOOP("Units", "grains"),
    QT_TRANSLATE_NOOP("Units", "grams"),
    QT_TRANSLATE_NOOP("Units", "pounds"),
    QT_TRANSLATE_NOOP("Units", "pounds (troy)"),
    QT_TRANSLATE_NOOP("Units", "ounces"),
    QT_TRANSLATE_NOOP("Units", "ounces (troy)"),
    QT_TRANSLATE_NOOP("Units", "tons (metr.)"),
    QT_TRANSLATE_NOOP("Units", "tons (long)"),
    QT_TRANSLATE_NOOP("Units", "tons (short)"),
    QT_TRANSLATE_NOOP("Units", "Power"),
    QT_TRANSLATE_NOOP("Units", "watts"),
    QT_TRANSLATE_NOOP("Units", "ft*lb.force/hr"),
    QT_TRANSLATE_NOOP("Units", "ft*lb.force/sec"),
    QT_TRANSLATE_NOOP("Units", "horsepower(FPS)"),
    QT_TRANSLATE_NOOP("Units", "horsepower(MKS)"),
    QT_TRANSLATE_NOOP("Units", "m*kG.force/hr"),
    QT_TRANSLATE_NOOP("Units", "m*kG.force/sec"),
    QT_TRANSLATE_NOOP("Units", "Pressure"),
    QT_TRANSLATE_NOOP("Units", "pascals"),
    QT_TRANSLATE_NOOP("Units", "atmosph.(phys)"),
    QT_TRANSLATE_NOOP("Units", "atmosph.(tech)"),
    QT_TRANSLATE_NOOP("Units", "bars"),
    QT_TRANSLATE_NOOP("Units", "inches mercury"),
    QT_TRANSLATE_NOOP("Units", "inches water"),
    QT_TRANSLATE_NOOP("Units", "mm mercury"),
    QT_TRANSLATE_NOOP("Units", "pounds/sq.inch"),
    QT_TRANSLATE_NOOP("Units", "torrs (0\\C)"),
    QT_TRANSLATE_NOOP("Units", "Speed"),
    QT_TRANSLATE_NOOP("Units", "meters/second"),
    QT_TRANSLATE_NOOP("Units", "feet/second"),
    QT_TRANSLATE_NOOP("Units", "knots"),
    QT_TRANSLATE_NOOP("Units", "kilometers/hr"),
    QT_TRANSLATE_NOOP("Units", "miles/hour"),
    QT_TRANSLATE_NOOP("Units", "light speeds"),
    QT_TRANSLATE_NOOP("Units", "Temperature"),
    QT_TRANSLATE_NOOP("Units", "\\Celsius"),
    QT_TRANSLATE_NOOP("Units", "kelvins"),
    QT_TRANSLATE_NOOP("Units", "\\Fahrenheit"),
    QT_TRANSLATE_NOOP("Units", "Time"),
    QT_TRANSLATE_NOOP("Units", "seconds"),
    QT_TRANSLATE_NOOP("Units", "days"),
    QT_TRANSLATE_NOOP("Units", "days (sidereal)"),
    QT_TRANSLATE_NOOP("Units", "hours"),
    QT_TRANSLATE_NOOP("Units", "minutes"),
    QT_TRANSLATE_NOOP("Units", "years"),
    QT_TRANSLATE_NOOP("Units", "years(Julian)"),
    QT_TRANSLATE_NOOP("Units", "years(sidereal)"),
    QT_TRANSLATE_NOOP("Units", "years(tropical)"),
    QT_TRANSLATE_NOOP("Units", "Volume"),
    QT_TRANSLATE_NOOP("Units", "cu.meters"),
    QT_TRANSLATE_NOOP("Units", "barrels (oil)"),
    QT_TRANSLATE_NOOP("Units", "bushels"),
    QT_TRANSLATE_NOOP("Units", "cu.inches"),
    QT_TRANSLATE_NOOP("Units", "cu.feet"),
    QT_TRANSLATE_NOOP("Units", "gallons (US)"),
    QT_TRANSLATE_NOOP("Units", "gallons (UK)"),
    QT_TRANSLATE_NOOP("Units", "liters"),
    QT_TRANSLATE_NOOP("Units", "ounces (UK fl)"),
    QT_TRANSLATE_NOOP("Units", "ounces (US fl)"),
    QT_TRANSLATE_NOOP("Units", "pints (US dry)"),
    QT_TRANSLATE_NOOP("Units", "pints (US liq)"),
    QT_TRANSLATE_NOOP("Units", "quarts (US dry)"),
    QT_TRANSLATE_NOOP("Units", "quarts (US liq)"),
};

// QT_TRANSLATE_NOOP leaves the plain text in the array and only marks it for the translation
// tools. The whole text is the lookup key, bracketed unit included, so a changed space or sign
// here no longer matches an existing translation. Qt reads the key as UTF-8, which the signs · and
// ² depend on.
constexpr const char* kConstantTexts[] = {
    QT_TRANSLATE_NOOP("Constants", "Avogadro const. [1/kmol]"),
    QT_TRANSLATE_NOOP("Constants", "Boltzmann constant [J/K]"),
    QT_TRANSLATE_NOOP("Constants", "Electron charge [C]"),
    QT_TRANSLATE_NOOP("Constants", "Electron mass [kg]"),
    QT_TRANSLATE_NOOP("Constants", "Gravity constant [N·m²/kg²]"),
    QT_TRANSLATE_NOOP("Constants", "Planck constant h [J·s]"),
    QT_TRANSLATE_NOOP("Constants", "Proton mass [kg]"),
    QT_TRANSLATE_NOOP("Constants", "Rydberg constant [1/m]"),
    QT_TRANSLATE_NOOP("Constants", "Speed of light [m/s]"),
};

// Looks the name up by context and exact English text in the installed translators. Where none has
// an entry, Qt returns the source text itself, so a name without a translation appears in English
// instead of vanishing.
QString Translated(const char* context, std::string_view english) {
  // translate needs a terminated string, which a string_view does not promise. The copy takes
  // exactly size() bytes and adds the terminator: a view of the first four characters of
  // "feet/second" is looked up as "feet", not as the longer name, which is a key of its own.
  const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
  // key has to live until translate returns; the QString that comes back does not point into it.
  return QCoreApplication::translate(context, key.constData());
}

}  // namespace

// The span takes its length from the array, so a new entry is counted without further change, and
// it stays valid for the whole run because the array is static. Categories and units follow one
// another without a mark between them: "Area" is at index 0, its eleven units at 1 to 11, and
// "Energy" at 12. A caller that needs the groups must know the unit counts.
std::span<const char* const> UnitNameTexts() {
  return kUnitTexts;
}

// Holds constants only, with no group names between them: nine entries, from index 0 for Avogadro
// to index 8 for the speed of light. These are the untranslated keys; ConstantText gives the text
// to show.
std::span<const char* const> ConstantNameTexts() {
  return kConstantTexts;
}

// Serves category names and unit names alike, since both are marked with the context "Units"; the
// literal here must stay equal to the one in kUnitTexts or the lookups miss. Pass the English
// name, not a text that was already translated, because the English is the key. A backslash, as in
// "\\Celsius", is part of the key and has to be passed along with the name.
QString UnitText(std::string_view english) {
  return Translated("Units", english);
}

// The context must match the one in kConstantTexts. Keeping it apart from "Units" lets the same
// English words be translated differently in the two lists. The name has to come with its unit, as
// in "Speed of light [m/s]"; without the bracket it is a different key and finds no entry of that
// table.
QString ConstantText(std::string_view english) {
  return Translated("Constants", english);
}

}  // namespace pentro
