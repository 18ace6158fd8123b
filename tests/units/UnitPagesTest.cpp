// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "units/PhysicalConstants.h"
#include "units/UnitTable.h"

// docs/UNITS.md and the help page of the unit dialog list every factor and constant that differs
// from the older tables, which the program once used: the older values are kept here, so that a
// change of a factor that the pages do not list fails.
namespace pentro {
namespace {

// One entry of the older tables below. The name is the key that joins it to a present entry, so it
// must match the present spelling exactly. For units it keeps the backslash that TableName later
// turns into a degree sign. The views point at string literals, so they stay valid for the whole
// run.
struct OlderValue {
  std::string_view name;
  Real80 value;
};

// The units of the older table, in its order.
const OlderValue kOlderFactors[] = {
    {"sq.meters", 1},
    {"ares", 100},
    {"acres", 4046.856L},
    {"hectares", 10000},
    {"sq.centimeters", 0.0001L},
    {"sq.feet", 0.09290304L},
    {"sq.inches", 0.00064516L},
    {"sq.kilometers", 1000000},
    {"sq.miles", 2589988.110336L},
    {"sq.millimeters", 0.000001L},
    {"sq.yards", 0.83612736L},
    {"joules", 1},
    {"Btu (int)", 1055.056L},
    {"calories (int)", 4.1868L},
    {"ergs", 1E-7L},
    {"electron-volts", 1.6021892E-19L},
    {"kilowatt-hours", 3600000},
    {"meters*kG.force", 9.80665L},
    {"therms (EEC)", 105506000},
    {"newtons", 1},
    {"dynes", 0.00001L},
    {"kG force", 9.80665L},
    {"pounds force", 4.448222L},
    {"poundals", 0.138255L},
    {"meters", 1},
    {"Angstroms", 1E-10L},
    {"astron.units", 149598000000.0L},
    {"centimeters", 0.01L},
    {"fathoms", 1.8288L},
    {"feet", 0.3048L},
    {"inches", 0.0254L},
    {"kilometers", 1000},
    {"light years", 9460550000000000.0L},
    {"miles", 1609.344L},
    {"miles (naut)", 1852},
    {"millimeters", 0.001L},
    {"parsecs", 30837400000000000.0L},
    {"yards", 0.9144L},
    {"kilograms", 1},
    {"carats", 0.0002L},
    {"grains", 0.00006479891L},
    {"grams", 0.001L},
    {"pounds", 0.45359235L},
    {"pounds (troy)", 0.3732417L},
    {"ounces", 0.028349525L},
    {"ounces (troy)", 0.031103475L},
    {"tons (metr.)", 1000},
    {"tons (long)", 1016.046864L},
    {"tons (short)", 907.1847L},
    {"watts", 1},
    {"ft*lb.force/hr", 0.0003766161L},
    {"ft*lb.force/sec", 1.35581796L},
    {"horsepower(FPS)", 745.699871582L},
    {"horsepower(MKS)", 735.499L},
    {"m*kG.force/hr", 980665.0L / 360000000},
    {"m*kG.force/sec", 9.80665L},
    {"pascals", 1},
    {"atmosph.(phys)", 101325},
    {"atmosph.(tech)", 98066.5L},
    {"bars", 100000},
    {"inches mercury", 3386.38815789L},
    {"inches water", 248.84L},
    {"mm mercury", 133.322368421L},
    {"pounds/sq.inch", 6894.757L},
    {"torrs (0\\C)", 133.3224L},
    {"meters/second", 1},
    {"feet/second", 0.3048L},
    {"knots", 1852.0L / 3600},
    {"kilometers/hr", 10.0L / 36},
    {"miles/hour", 0.44704L},
    {"light speeds", 299792458},
    {"\\Celsius", 1},
    {"kelvins", 1},
    {"\\Fahrenheit", 5.0L / 9},
    {"seconds", 1},
    {"days", 86400},
    {"days (sidereal)", 86164.09L},
    {"hours", 3600},
    {"minutes", 60},
    {"years", 31556952},
    {"years(Julian)", 31557600},
    {"years(sidereal)", 31558152.96L},
    {"years(tropical)", 31556926.08L},
    {"cu.meters", 1},
    {"barrels (oil)", 0.158987294928L},
    {"bushels", 0.03523907L},
    {"cu.inches", 0.000016387064L},
    {"cu.feet", 0.028316846592L},
    {"gallons (US)", 0.0037854116L},
    {"gallons (UK)", 0.004546092L},
    {"liters", 0.001L},
    {"ounces (UK fl)", 0.000028413075L},
    {"ounces (US fl)", 0.0000295735281250L},
    {"pints (US dry)", 0.0005506105L},
    {"pints (US liq)", 0.00047317645L},
    {"quarts (US dry)", 0.001101221L},
    {"quarts (US liq)", 0.0009463529L},
};

// Constants reads this array and kPhysicalConstants with the same index range, so it needs at
// least as many entries as that table. The names must match as well, since they become the map
// keys.
const OlderValue kOlderConstants[] = {
    {"Avogadro const. [1/kmol]", 6.022045E26L},
    {"Boltzmann constant [J/K]", 1.380662E-23L},
    {"Electron charge [C]", 1.6021892E-19L},
    {"Electron mass [kg]", 9.109534E-31L},
    {"Gravity constant [N\u00B7m\u00B2/kg\u00B2]", 6.672E-11L},
    {"Planck constant h [J\u00B7s]", 6.626176E-34L},
    {"Proton mass [kg]", 1.6726485E-27L},
    {"Rydberg constant [1/m]", 1.097373177E7L},
    {"Speed of light [m/s]", 299792458},
};

// A value changed when it moved by more than the rounding of a quotient.
bool Changed(Real80 now, Real80 older) {
  // The tolerance is relative to the older value, because the factors range from about 1E-19 to
  // 3E16 and no absolute limit would fit them all. For 299792458 a move of up to about 3E-7 counts
  // as unchanged. With an older value of 0, any other value is a change.
  return std::fabs(now - older) > 1E-15L * std::fabs(older);
}

std::string ReadText(const std::string& path) {
  // A file that can't be opened gives an empty string here rather than an error, which the test
  // checks for before it looks at the content.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A documented row: the older value and the present one, as the page writes them.
struct Documented {
  std::string older;
  std::string now;
};

// The table's name of an entry as a page writes it: the degree sign for the backslash, no
// markdown escapes, no HTML entities.
std::string Plain(std::string text) {
  // The order matters for the last pair: with &amp; replaced after the other entities, the escaped
  // text "&amp;deg;" ends as the literal "&deg;" and not as a degree sign.
  const std::pair<std::string_view, std::string_view> replacements[] = {
      {"\\*", "*"},         {"&deg;", "\u00B0"},   {"&middot;", "\u00B7"},
      {"&sup2;", "\u00B2"}, {"&times;", "\u00D7"}, {"&amp;", "&"},
  };
  for (const auto& [from, to] : replacements)
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, from.size(), to);
  return text;
}

std::string TableName(std::string_view name) {
  std::string text(name);
  // The search resumes at the replaced position, which is safe because the degree sign contains no
  // backslash. The table's "torrs (0\C)" becomes "torrs (0°C)", the form Plain gives for "torrs
  // (0&deg;C)".
  for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at))
    text.replace(at, 1, "\u00B0");
  return text;
}

// The rows of a page's tables as cells: markdown rows ("| a | b |") or HTML rows (<td>).
std::vector<std::vector<std::string>> Rows(const std::string& page) {
  std::vector<std::vector<std::string>> rows;
  // The dot doesn't match a line break in this regex grammar, so an HTML row is found only when it
  // stands on one line, with tr and td tags that carry no attributes. The lazy .*? stops at the
  // first closing tag, which keeps neighbouring rows and cells apart.
  const std::regex htmlRow("<tr>(.*?)</tr>");
  const std::regex htmlCell("<td>(.*?)</td>");
  for (auto r = std::sregex_iterator(page.begin(), page.end(), htmlRow);
       r != std::sregex_iterator(); ++r) {
    // The cell iterator keeps iterators into this string, so the row must be a named copy that
    // outlives the inner loop.
    const std::string row = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(row.begin(), row.end(), htmlCell);
         c != std::sregex_iterator(); ++c)
      cells.push_back(Plain((*c)[1]));
    // A heading row made of th cells has no td match and is dropped here.
    if (!cells.empty()) rows.push_back(cells);
  }
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    // Skips lines that aren't table rows, and separator lines such as "|---|---|". Heading rows
    // pass, but DocumentedRows drops them unless a cell matches a name.
    if (line.size() < 2 || line[0] != '|' || line[1] == '-') continue;
    std::vector<std::string> cells;
    std::size_t start = 1;
    // A cell counts only when a bar closes it, so anything after the last bar, such as a carriage
    // return, is ignored.
    for (std::size_t bar = line.find('|', start); bar != std::string::npos;
         bar = line.find('|', start)) {
      std::string cell = line.substr(start, bar - start);
      // A blank cell works too: the first erase empties it, and in the second npos + 1 wraps to 0,
      // which erases from the start of an empty string.
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(Plain(cell));
      start = bar + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

// The rows whose cell at column is one of the names, by name: the older and present values
// follow in the next two cells.
std::map<std::string, Documented> DocumentedRows(const std::string& page, std::size_t column,
                                                 const std::map<std::string, Real80>& names) {
  std::map<std::string, Documented> found;
  for (const std::vector<std::string>& cells : Rows(page)) {
    // The name needs two more cells after it: with column 1 a row must have at least 4 cells, with
    // column 0 at least 3. The filter by name also separates unit rows from constant rows, as both
    // kinds come from the same page.
    if (cells.size() < column + 3 || !names.contains(cells[column])) continue;
    // If a page lists a name twice, the later row replaces the earlier one.
    found[cells[column]] = {cells[column + 1], cells[column + 2]};
  }
  return found;
}

Real80 ValueOf(const std::string& text) {
  char* end = nullptr;
  const Real80 x = std::strtold(text.c_str(), &end);
  // The number must fill the whole cell: strtold stops at the first character it can't use, so a
  // unit or a digit group after the number fails here. An empty cell passes as 0 and is caught by
  // the comparison with the table value.
  EXPECT_EQ(*end, '\0') << text;
  return x;
}

// Checks that a page lists exactly the changed entries, with their older and present values.
void ExpectChangesListed(const std::string& page, const char* where, std::size_t column,
                         const std::map<std::string, Real80>& now,
                         const std::map<std::string, Real80>& older) {
  const std::map<std::string, Documented> listed = DocumentedRows(page, column, now);
  for (const auto& [name, value] : now) {
    // A name that the older map lacks makes at() throw, which fails the test, so a renamed entry
    // doesn't go unnoticed.
    const bool changed = Changed(value, older.at(name));
    const auto row = listed.find(name);
    // This checks both directions: a changed entry must have a row, and an unchanged one must not.
    EXPECT_EQ(row != listed.end(), changed)
        << name << (changed ? " changed, not listed in " : " unchanged, listed in ") << where;
    if (row == listed.end()) continue;
    // The page must write both numbers with enough digits to fall within the tolerance of Changed;
    // a value rounded for readability fails.
    EXPECT_FALSE(Changed(ValueOf(row->second.older), older.at(name))) << name << " in " << where;
    EXPECT_FALSE(Changed(ValueOf(row->second.now), value)) << name << " in " << where;
  }
}

std::map<std::string, Real80> PresentFactors() {
  std::map<std::string, Real80> factors;
  // Rows with a factor of 0 are left out, so they need no counterpart in the older table.
  for (const UnitRow& row : kUnitTable)
    if (row.factor != 0) factors[TableName(row.name)] = row.factor;
  return factors;
}

std::map<std::string, Real80> OlderFactors() {
  std::map<std::string, Real80> factors;
  for (const OlderValue& row : kOlderFactors)
    factors[TableName(row.name)] = row.value;
  return factors;
}

std::map<std::string, Real80> Constants(bool present) {
  std::map<std::string, Real80> values;
  // Names are used as they stand, without TableName. The middle dots and superscripts in them
  // match what Plain makes of the entities in a page.
  for (std::size_t i = 0; i < kPhysicalConstants.size(); ++i)
    values[std::string(present ? kPhysicalConstants[i].name : kOlderConstants[i].name)] =
        present ? kPhysicalConstants[i].value : kOlderConstants[i].value;
  return values;
}

TEST(UnitPages, ListEveryFactorAndConstantThatDiffersFromTheOlderTables) {
  // Together with the at() lookup for each present name, equal sizes mean that both maps hold the
  // same names, so no older unit can drop out unseen.
  ASSERT_EQ(PresentFactors().size(), OlderFactors().size());
  for (const char* page : {"/docs/UNITS.md", "/help/Unit_Conversion.html"}) {
    const std::string text = ReadText(std::string(PENTRO_SOURCE_DIR) + page);
    // An assertion rather than an expectation, since every later check on an empty page would fail
    // as well. It ends the test, so the remaining page isn't checked either.
    ASSERT_FALSE(text.empty()) << page;
    EXPECT_NE(text.find("2019"), std::string::npos) << page;
    EXPECT_NE(text.find("CODATA 2018"), std::string::npos) << page;
    // Unit rows have their name in the second cell, after one leading cell, while constant rows
    // start with the name.
    ExpectChangesListed(text, page, 1, PresentFactors(), OlderFactors());
    ExpectChangesListed(text, page, 0, Constants(true), Constants(false));
  }
}

}  // namespace
}  // namespace pentro
