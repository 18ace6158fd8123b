// SPDX-License-Identifier: GPL-3.0-or-later
// The translators' list of the engine's unit, category and constant names, and the names the
// windows show in English.

#include "forms/units/UnitNames.h"
#include "units/PhysicalConstants.h"
#include "units/UnitConversion.h"
#include "units/UnitTable.h"

#include <QTest>

#include <string_view>

namespace pentro {

class UnitNamesTest : public QObject {
  Q_OBJECT

 private slots:
  // The list holds every name of the unit table, in the table's order, and no other: a unit
  // added to the engine without its entry here would be shown untranslated.
  void TheListHoldsEveryUnitAndCategoryName() {
    QStringList table;
    for (int c = 1; c <= kUnitCategoryCount; ++c) {
      const std::string_view category = CategoryName(c);
      table << QString::fromUtf8(category.data(), static_cast<qsizetype>(category.size()));
      for (int u = 1; u <= UnitCount(c); ++u) {
        const std::string_view unit = UnitName(c, u);
        table << QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
      }
    }
    QStringList listed;
    for (const char* text : UnitNameTexts())
      listed << QString::fromUtf8(text);
    QCOMPARE(listed, table);
    QCOMPARE(table.size(), static_cast<qsizetype>(kUnitTable.size()));
  }

  void TheListHoldsEveryConstantsName() {
    QStringList table;
    for (const PhysicalConstant& constant : kPhysicalConstants)
      table << QString::fromUtf8(constant.name.data(),
                                 static_cast<qsizetype>(constant.name.size()));
    QStringList listed;
    for (const char* text : ConstantNameTexts())
      listed << QString::fromUtf8(text);
    QCOMPARE(listed, table);
  }

  // Without a translation the names are the engine's, the non-ASCII ones included.
  void WithoutATranslationTheNamesAreTheEngines() {
    QCOMPARE(UnitText("\\Celsius"), QStringLiteral("\\Celsius"));
    QCOMPARE(UnitText(UnitName(1, 6)), QStringLiteral("sq.feet"));
    QCOMPARE(ConstantText(kPhysicalConstants[4].name),
             QString::fromUtf8("Gravity constant [N\u00B7m\u00B2/kg\u00B2]"));
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::UnitNamesTest)
#include "UnitNamesTest.moc"
