// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "units/ConversionChoices.h"
#include "units/PhysicalConstants.h"
#include "units/UnitConversion.h"
#include "units/UnitTable.h"

// Reference values: mpmath (tests/units/make_reference.py, /usr/bin/python3), from the exact
// decimal factors; the hexadecimal literals are those values rounded once to 64 bits.
namespace pentro {
namespace {

// The gap between 1 and the next larger Real80, 2^-63 or about 1.1E-19 with a 64-bit significand.
// The tolerances below are small multiples of it, scaled by the size of the value.
constexpr Real80 kEps = std::numeric_limits<Real80>::epsilon();
// The category number of the temperatures, which convert with an offset besides the factor and
// therefore need their own tolerance in the comparisons below.
constexpr int kTemperature = static_cast<int>(UnitCategory::Temperature);

// One row of the flat unit table. A row with factor 0 is the heading of a category, and the rows
// after it, up to the next heading, are the units of that category.
struct TableRow {
  std::string_view name;
  // The size of one unit in the base unit of its category, so that multiplying by it leads to the
  // base; for temperatures this is the size of a degree, without the offset.
  Real80 factor;
};

// Each literal is an integer times a power of two, for example 0x19p2 = 25 * 4 = 100, so reading
// it adds no decimal rounding. The first unit after a heading is the base unit with factor 1. Row
// order matters, because unit and category numbers are positions in this table: adding or moving a
// row renumbers what follows and the numbers used in the tests below.
const TableRow kExpectedTable[] = {
    {"Area", 0},
    {"sq.meters", 0x1p0L},                        // 1
    {"ares", 0x19p2L},                            // 100
    {"acres", 0x7E76D9F3FCBC7EA1p-51L},           // 4046.8564224
    {"hectares", 0x271p4L},                       // 10000
    {"sq.centimeters", 0x346DC5D63886594Bp-75L},  // 0.0001
    {"sq.feet", 0xBE43F2F3FDE92471p-67L},         // 0.09290304
    {"sq.inches", 0x1523FE8CE352CB29p-71L},       // 0.00064516
    {"sq.kilometers", 0x3D09p6L},                 // 1000000
    {"sq.miles", 0x9E149070FBEB9E49p-42L},        // 2589988.110336
    {"sq.millimeters", 0x431BDE82D7B634DBp-82L},  // 0.000001
    {"sq.yards", 0xD60C71527DA648FFp-64L},        // 0.83612736
    {"Energy", 0},
    {"joules", 0x1p0L},                            // 1
    {"Btu (int)", 0x20F87262DBC25E09p-51L},        // 1055.05585262
    {"calories (int)", 0x42FD21FF2E48E8A7p-60L},   // 4.1868
    {"ergs", 0x35AFE535795E90AFp-85L},             // 1E-7
    {"electron-volts", 0x17A4DA290C165371p-123L},  // 1.602176634E-19
    {"kilowatt-hours", 0x6DDDp7L},                 // 3600000
    {"meters*kG.force", 0x9CE809D495182A99p-60L},  // 9.80665
    {"therms (EEC)", 0x649E4Dp4L},                 // 105506000
    {"Force", 0},
    {"newtons", 0x1p0L},                        // 1
    {"dynes", 0xA7C5AC471B478423p-80L},         // 0.00001
    {"kG force", 0x9CE809D495182A99p-60L},      // 9.80665
    {"pounds force", 0x8E57D4DB5CEEBB3Fp-61L},  // 4.4482216152605
    {"poundals", 0x8D92B4EE3835A19Fp-66L},      // 0.138254954376
    {"Length", 0},
    {"meters", 0x1p0L},                        // 1
    {"Angstroms", 0xDBE6FECEBDEDD5BFp-97L},    // 1E-10
    {"astron.units", 0x8B52E969Bp2L},          // 149597870700
    {"centimeters", 0x51EB851EB851EB85p-69L},  // 0.01
    {"fathoms", 0x750B0F27BB2FEC57p-62L},      // 1.8288
    {"feet", 0x9C0EBEDFA43FE5C9p-65L},         // 0.3048
    {"inches", 0xD013A92A30553261p-69L},       // 0.0254
    {"kilometers", 0x7Dp3L},                   // 1000
    {"light years", 0x8671EFDC891Bp6L},        // 9460730472580800
    {"miles", 0xC92B020C49BA5E35p-53L},        // 1609.344
    {"miles (naut)", 0x1CFp2L},                // 1852
    {"millimeters", 0x83126E978D4FDF3Bp-73L},  // 0.001
    {"parsecs", 0x36D0097CAE4F4465p-7L},       // 30856775814913672.789139379578
    {"yards", 0x750B0F27BB2FEC57p-63L},        // 0.9144
    {"Mass", 0},
    {"kilograms", 0x1p0L},                       // 1
    {"carats", 0x346DC5D63886594Bp-74L},         // 0.0002
    {"grains", 0x43F253303203A99Fp-76L},         // 0.00006479891
    {"grams", 0x83126E978D4FDF3Bp-73L},          // 0.001
    {"pounds", 0x741EA12ADD794261p-64L},         // 0.45359237
    {"pounds (troy)", 0xBF1989F78CAA4D0Fp-65L},  // 0.3732417216
    {"ounces", 0x741EA12ADD794261p-68L},         // 0.028349523125
    {"ounces (troy)", 0x3FB32DFD2EE36F05p-67L},  // 0.0311034768
    {"tons (metr.)", 0x7Dp3L},                   // 1000
    {"tons (long)", 0x3F80C023711E504Dp-52L},    // 1016.0469088
    {"tons (short)", 0x7165E963DC486AD3p-53L},   // 907.18474
    {"Power", 0},
    {"watts", 0x1p0L},                             // 1
    {"ft*lb.force/hr", 0xC5748E8CC028023p-71L},    // 13558179483314004/36000000000000000000
    {"ft*lb.force/sec", 0x2B62DC526D38CA7Bp-61L},  // 1.3558179483314004
    {"horsepower(FPS)", 0xBA6CCAB22D500609p-54L},  // 745.69987158227022
    {"horsepower(MKS)", 0x2DF7FAE147AE147Bp-52L},  // 735.49875
    {"m*kG.force/hr", 0x59432696849AD51Bp-71L},    // 9.80665/3600
    {"m*kG.force/sec", 0x9CE809D495182A99p-60L},   // 9.80665
    {"Pressure", 0},
    {"pascals", 0x1p0L},                          // 1
    {"atmosph.(phys)", 0x18BCDp0L},               // 101325
    {"atmosph.(tech)", 0x2FE25p-1L},              // 98066.5
    {"bars", 0xC35p5L},                           // 100000
    {"inches mercury", 0x69D31BEF779402A3p-51L},  // 3386.388640341
    {"inches water", 0x7C6B851EB851EB85p-55L},    // 248.84
    {"mm mercury", 0x855287FB4C112597p-56L},      // 133.322387415
    {"pounds/sq.inch", 0xD7760EEFB87CC4F1p-51L},  // 44482216152605/6451600000
    {"torrs (0\\C)", 0x2154A1AF286BCA1Bp-54L},    // 101325/760
    {"Speed", 0},
    {"meters/second", 0x1p0L},                   // 1
    {"feet/second", 0x9C0EBEDFA43FE5C9p-65L},    // 0.3048
    {"knots", 0x20ECA8641FDB9753p-62L},          // 1852/3600
    {"kilometers/hr", 0x8E38E38E38E38E39p-65L},  // 1/3.6
    {"miles/hour", 0xE4E26D4801F75105p-65L},     // 0.44704
    {"light speeds", 0x8EF3C25p1L},              // 299792458
    {"Temperature", 0},
    {"\\Celsius", 0x1p0L},                      // 1
    {"kelvins", 0x1p0L},                        // 1
    {"\\Fahrenheit", 0x8E38E38E38E38E39p-64L},  // 5/9
    {"Time", 0},
    {"seconds", 0x1p0L},                           // 1
    {"days", 0x2A3p7L},                            // 86400
    {"days (sidereal)", 0x2A1282E147AE147Bp-45L},  // 86164.09
    {"hours", 0xE1p4L},                            // 3600
    {"minutes", 0xFp2L},                           // 60
    {"years", 0x3C30ABp3L},                        // 31556952
    {"years(Julian)", 0xF0C3Fp5L},                 // 31557600
    {"years(sidereal)", 0x3C31411EB851EB85p-37L},  // 31558152.96
    {"years(tropical)", 0xF0C29F0A3D70A3D7p-39L},  // 31556926.08
    {"Volume", 0},
    {"cu.meters", 0x1p0L},                         // 1
    {"barrels (oil)", 0xA2CD90C0C7F3FCB7p-66L},    // 0.158987294928
    {"bushels", 0x9056D7DE87FB87C1p-68L},          // 0.03523907016688
    {"cu.inches", 0x8976F3B4E0C591E3p-79L},        // 0.000016387064
    {"cu.feet", 0xE7F8BB413B4D662Fp-69L},          // 0.028316846592
    {"gallons (US)", 0x1F02957A0DB491A9p-69L},     // 0.003785411784
    {"gallons (UK)", 0x94F75DEFF545E7C1p-71L},     // 0.00454609
    {"liters", 0x83126E978D4FDF3Bp-73L},           // 0.001
    {"ounces (UK fl)", 0x1DCB12C99774618Dp-76L},   // 0.0000284130625
    {"ounces (US fl)", 0x1F02957A0DB491A9p-76L},   // 0.0000295735295625
    {"pints (US dry)", 0x9056D7DE87FB87C1p-74L},   // 0.000550610471357500
    {"pints (US liq)", 0x1F02957A0DB491A9p-72L},   // 0.000473176473
    {"quarts (US dry)", 0x9056D7DE87FB87C1p-73L},  // 0.00110122094271500
    {"quarts (US liq)", 0x1F02957A0DB491A9p-71L},  // 0.000946352946
};

TEST(UnitTable, HoldsEveryCategoryAndUnitInOrderWithItsFactor) {
  // The loop indexes both tables by the length of the first, so unequal lengths must end the test
  // here, before an index can run past the end of the expected rows.
  ASSERT_EQ(kUnitTable.size(), std::size(kExpectedTable));
  for (std::size_t i = 0; i < kUnitTable.size(); ++i) {
    EXPECT_EQ(kUnitTable[i].name, kExpectedTable[i].name) << i;
    // Equality is intended: a factor that is off by its last bit fails, and a heading has to hold
    // exactly 0.
    EXPECT_EQ(kUnitTable[i].factor, kExpectedTable[i].factor) << kExpectedTable[i].name;
  }
}

TEST(UnitTable, CategoriesAreNumberedInTableOrder) {
  const std::string_view names[] = {"Area",     "Energy", "Force",       "Length", "Mass",  "Power",
                                    "Pressure", "Speed",  "Temperature", "Time",   "Volume"};
  // These add up to 97 units, which with the 11 headings make the 108 rows of the table. A unit
  // added to a category needs its count raised here.
  const int counts[] = {11, 8, 5, 14, 11, 7, 9, 6, 3, 9, 14};
  // Categories and units are numbered from 1, while the arrays of this test start at 0, hence c -
  // 1.
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    EXPECT_EQ(CategoryName(c), names[c - 1]);
    EXPECT_EQ(UnitCount(c), counts[c - 1]);
    EXPECT_EQ(UnitFactor(c, 1), 1.0L) << "the base unit comes first";
  }
  EXPECT_EQ(UnitName(kTemperature, 1), "\\Celsius");
  EXPECT_EQ(UnitName(kTemperature, 3), "\\Fahrenheit");
  // The last unit of the last category, so a count or start position that slipped anywhere before
  // it would show here.
  EXPECT_EQ(UnitName(11, 14), "quarts (US liq)");
}

TEST(UnitTable, NumbersOutsideTheTableAreInternalFaults) {
  // 0 and -1 lie below the first category and 12 just above the last one, 11.
  for (int c : {0, 12, -1})
    EXPECT_THROW(
        {
          try {
            (void)UnitCount(c);
          } catch (const Error& e) {
            // The inner handler checks the code, and rethrowing lets EXPECT_THROW see the
            // exception too. Without the rethrow the outer check would report that nothing was
            // thrown.
            EXPECT_EQ(e.Code(), 50);
            throw;
          }
        },
        Error);
  EXPECT_THROW((void)UnitName(1, 0), Error);
  // Area has 11 units, temperature 3 and force 5, so 12, 4 and 6 in these lines are each the first
  // number past the end of a category. Unit 0 is refused as well, since the numbering starts at 1.
  EXPECT_THROW((void)UnitName(1, 12), Error);
  EXPECT_THROW((void)UnitFactor(kTemperature, 4), Error);
  EXPECT_THROW((void)ConvertUnit(3, 1, 6, 1.0L), Error);
  // The category is out of range here although the unit numbers and the value are ordinary ones.
  EXPECT_THROW((void)ConvertUnit(12, 1, 1, 1.0L), Error);
}

// Expected results for one unit, all starting from 7.3. The three conversions take different
// paths: into the base unit, out of it, and between two units where both factors take part.
struct ConversionCase {
  int category;
  int unit;
  Real80 toBase;    // 7.3 of the unit in the base unit
  Real80 fromBase;  // 7.3 base units in the unit
  Real80 toNext;    // 7.3 of the unit in the next unit of its category (the last in the first)
};

// The results start from 7.3 as Real80 stores it, which is about 1.7E-19 too large; that is the
// tail visible in the first row. Example for acres, {1, 3}: 7.3 * 4046.8564224 = 29542.05 square
// meters, 7.3 / 4046.8564224 = 0.0018039 acres, and 29542.05 / 10000 = 2.954 hectares, the next
// unit. Rows are needed for each unit of the table, as the test walks these rows and not the unit
// table.
const ConversionCase kConversions[] = {
    {1, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 0.07300000000000000000173472L},
    {1, 2, 730.0000000000000000173472L, 0.07300000000000000000173472L,
     0.1803869284710306998455047L},
    {1, 3, 29542.05188352000000070202L, 0.001803869284710306998455047L,
     2.954205188352000000070202L},
    {1, 4, 73000.00000000000000173472L, 0.0007300000000000000000173472L,
     730000000.0000000000173472L},
    {1, 5, 0.0007300000000000000000173472L, 73000.00000000000000173472L,
     0.007857654604198097285270183L},
    {1, 6, 0.6781921920000000000161161L, 78.57654604198097285270183L, 1051.200000000000000024980L},
    {1, 7, 0.004709668000000000000111917L, 11315.02263004526009078906L,
     4.709668000000000000111917e-9L},
    {1, 8, 7300000.000000000000173472L, 0.000007300000000000000000173472L,
     2.818545757359854685086010L},
    {1, 9, 18906913.20545280000044929L, 0.000002818545757359854685086010L,
     18906913205452.80000044929L},
    {1, 10, 0.000007300000000000000000173472L, 7300000.000000000000173472L,
     0.000008730727337997885872522426L},
    {1, 11, 6.103729728000000000145045L, 8.730727337997885872522426L, 6.103729728000000000145045L},
    {2, 1, 7.300000000000000000173472L, 7.300000000000000000173472L,
     0.006919064978287215560257751L},
    {2, 2, 7701.907724126000000183023L, 0.006919064978287215560257751L,
     1839.569056111111111154825L},
    {2, 3, 30.56364000000000000072629L, 1.743575045380720359265662L, 305636400.0000000000072629L},
    {2, 4, 0.0000007300000000000000000173472L, 73000000.00000000000173472L,
     4556301624356.356703784929L},
    {2, 5, 1.169588942820000000027793e-18L, 45563016243563567037.84929L,
     3.248858174500000000077204e-25L},
    {2, 6, 26280000.00000000000062450L, 0.000002027777777777777777825965L,
     2679814.207705995421537885L},
    {2, 7, 71.58854500000000000170118L, 0.7443928354738876170938570L,
     0.0000006785258184368661498085529L},
    {2, 8, 770193800.0000000000183024L, 6.919037779841904725962004e-8L,
     770193800.0000000000183024L},
    {3, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 730000.0000000000000173472L},
    {3, 2, 0.00007300000000000000000173472L, 730000.0000000000000173472L,
     0.000007443928354738876170938570L},
    {3, 3, 71.58854500000000000170118L, 0.7443928354738876170938570L, 16.09374513949606339315953L},
    {3, 4, 32.47201779140165000077164L, 1.641105284627886525282286L, 234.8705544619422572234291L},
    {3, 5, 1.009261166944800000023983L, 52.80100111383222898018218L, 1.009261166944800000023983L},
    {4, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 73000000000.00000000173472L},
    {4, 2, 7.300000000000000000173472e-10L, 73000000000.00000000173472L,
     4.879748599255965212193005e-21L},
    {4, 3, 1092064456110.000000025951L, 4.879748599255965212193005e-11L,
     109206445611000.0000025951L},
    {4, 4, 0.07300000000000000000173472L, 730.0000000000000000173472L,
     0.03991688538932633420917253L},
    {4, 5, 13.35024000000000000031725L, 3.991688538932633420917253L, 43.80000000000000000104083L},
    {4, 6, 2.225040000000000000052874L, 23.95013123359580052550352L, 87.60000000000000000208167L},
    {4, 7, 0.1854200000000000000044062L, 287.4015748031496063060422L,
     0.0001854200000000000000044062L},
    {4, 8, 7300.000000000000000173472L, 0.007300000000000000000173472L,
     7.716106088379692885262422e-13L},
    {4, 9, 69063332449839840.00164118L, 7.716106088379692885262422e-16L,
     42913965224240.33643623810L},
    {4, 10, 11748.21120000000000027918L, 0.004536009703332537978315060L,
     6.343526565874730021749015L},
    {4, 11, 13519.60000000000000032127L, 0.003941684665226781857545071L,
     13519600.00000000000032127L},
    {4, 12, 0.007300000000000000000173472L, 7300.000000000000000173472L,
     2.365768881294386467019731e-19L},
    {4, 13, 225254463448869811.3660703L, 2.365768881294386467019731e-16L,
     246341276737609155.0372597L},
    {4, 14, 6.675120000000000000158623L, 7.983377077865266841834506L, 6.675120000000000000158623L},
    {5, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 36500.00000000000000086736L},
    {5, 2, 0.001460000000000000000034694L, 36500.00000000000000086736L,
     22.53124319529448875042334L},
    {5, 3, 0.0004730320430000000000112408L, 112656.2159764724437521167L,
     0.4730320430000000000112408L},
    {5, 4, 0.007300000000000000000173472L, 7300.000000000000000173472L,
     0.01609374513949606339315953L},
    {5, 5, 3.311224301000000000078686L, 16.09374513949606339315953L, 8.871527777777777777988595L},
    {5, 6, 2.724664567680000000064747L, 19.55837082924868815140915L, 96.10971428571428571656960L},
    {5, 7, 0.2069515188125000000049179L, 257.4999222319370142905525L, 6.653645833333333333491446L},
    {5, 8, 0.2270553806400000000053956L, 234.7004499509842578169098L,
     0.0002270553806400000000053956L},
    {5, 9, 7300.000000000000000173472L, 0.007300000000000000000173472L,
     7.184707651560742586231932L},
    {5, 10, 7417.142434240000000176256L, 0.007184707651560742586231932L,
     8.176000000000000000194289L},
    {5, 11, 6622.448602000000000157371L, 0.008046872569748031696579764L,
     6622.448602000000000157371L},
    {6, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 19383.13328300653376317660L},
    {6, 2, 0.002749297506338673033398666L, 19383.13328300653376317660L,
     0.002027777777777777777825965L},
    {6, 3, 9.897471022819222920235197L, 5.384203689724037156437946L, 0.01327272727272727272758813L},
    {6, 4, 5443.609062550572606129358L, 0.009789461254043703920796265L,
     7.401248557595200000175878L},
    {6, 5, 5369.140875000000000127589L, 0.009925237806318501561251426L,
     1971000.000000000000046838L},
    {6, 6, 0.01988570694444444444491700L, 2679.814207705995421537885L,
     0.002027777777777777777825965L},
    {6, 7, 71.58854500000000000170118L, 0.7443928354738876170938570L, 71.58854500000000000170118L},
    {7, 1, 7.300000000000000000173472L, 7.300000000000000000173472L,
     0.00007204539847026893659189215L},
    {7, 2, 739672.5000000000000175771L, 0.00007204539847026893659189215L,
     7.542560405439166280203506L},
    {7, 3, 715885.4500000000000170118L, 0.00007443928354738876170938570L,
     7.158854500000000000170118L},
    {7, 4, 730000.0000000000000173472L, 0.00007300000000000000000173472L,
     215.5688780973736707863935L},
    {7, 5, 24720.63707448930000058744L, 0.002155688780973736707863935L,
     99.34350214792356534555315L},
    {7, 6, 1816.532000000000000043167L, 0.02933611959492043079960405L, 13.62510854494061791657548L},
    {7, 7, 973.2534281295000000231277L, 0.05475449503673291237974395L,
     0.1411584754540734448454711L},
    {7, 8, 50331.72824012903775927157L, 0.001058775485430527270651120L,
     377.5190077720016649104011L},
    {7, 9, 973.2532894736842105494435L, 0.05475450283740439180983804L, 973.2532894736842105494435L},
    {8, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 23.95013123359580052550352L},
    {8, 2, 2.225040000000000000052874L, 23.95013123359580052550352L, 4.325131749460043196647056L},
    {8, 3, 3.755444444444444444533686L, 14.19006479481641468716226L, 13.51960000000000000032127L},
    {8, 4, 2.027777777777777777825965L, 26.28000000000000000062450L, 4.536009703332537978315060L},
    {8, 5, 3.263392000000000000077549L, 16.32963493199713672193422L,
     1.088550399756887813394408e-8L},
    {8, 6, 2188484943.400000000052006L, 2.435017894946509961959574e-8L,
     2188484943.400000000052006L},
    {9, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 280.4500000000000000001735L},
    {9, 2, -265.8499999999999999998265L, 280.4500000000000000001735L, -446.5299999999999999996877L},
    {9, 3, -13.72222222222222222212585L, 45.14000000000000000031225L, -13.72222222222222222212585L},
    {10, 1, 7.300000000000000000173472L, 7.300000000000000000173472L,
     0.00008449074074074074074274852L},
    {10, 2, 630720.0000000000000149880L, 0.00008449074074074074074274852L,
     7.319986783357196716346543L},
    {10, 3, 628997.8570000000000149471L, 0.00008472206925181940643919610L,
     174.7216269444444444485964L},
    {10, 4, 26280.00000000000000062450L, 0.002027777777777777777825965L,
     438.0000000000000000104083L},
    {10, 5, 438.0000000000000000104083L, 0.1216666666666666666695579L,
     0.00001387966746598340676280803L},
    {10, 6, 230365749.6000000000054743L, 0.0000002313277910997234460468005L,
     7.299850102669404517627268L},
    {10, 7, 230370480.0000000000054744L, 0.0000002313230410424113367357934L,
     7.299872089852498135729753L},
    {10, 8, 230374516.6080000000054745L, 0.0000002313189878144249922595429L,
     7.300283811673459419703862L},
    {10, 9, 230365560.3840000000054743L, 0.0000002313279811060735608939726L,
     230365560.3840000000054743L},
    {11, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 45.91561862415436743616895L},
    {11, 2, 1.160607252974400000027580L, 45.91561862415436743616895L, 32.93524055765850392094708L},
    {11, 3, 0.2572452122182240000061130L, 207.1564307863327502839962L, 15698.06600000000000037304L},
    {11, 4, 0.0001196255672000000000028427L, 445473.3318915456728657112L,
     0.004224537037037037037137426L},
    {11, 5, 0.2067129801216000000049122L, 257.7970670668667088343236L, 54.60779220779220779350546L},
    {11, 6, 0.02763350602320000000065666L, 1928.455982214483432319096L,
     6.078521547791618731845754L},
    {11, 7, 0.03318645700000000000078862L, 1605.775512583340848987475L,
     33.18645700000000000078862L},
    {11, 8, 0.007300000000000000000173472L, 7300.000000000000000173472L,
     256.9240820133345358379961L},
    {11, 9, 0.0002074153562500000000049289L, 256924.0820133345358379961L,
     7.013547564948352789465215L},
    {11, 10, 0.0002158867658062500000051302L, 246842.3657234538793368443L,
     0.3920861971149821895350843L},
    {11, 11, 0.004019456440909750000095516L, 13258.01157032529601817576L,
     8.494624458874458874660735L},
    {11, 12, 0.003454188252900000000082083L, 15427.64785771586745855277L,
     3.136689576919857516280675L},
    {11, 13, 0.008038912881819500000191031L, 6629.005785162648009087879L,
     8.494624458874458874660735L},
    {11, 14, 0.006908376505800000000164166L, 7713.823928857933729276384L,
     0.006908376505800000000164166L},
};

// Two roundings of the product and quotient and the rounded factors give at most a few units
// of the last place; the temperature offsets add roundings at the scale of the offsets.
void ExpectClose(Real80 got, Real80 expected, int category) {
  // 460 stands above the largest offset, the 459.67 degrees between absolute zero and 0
  // \Fahrenheit. Without it a temperature near 0 would get almost no tolerance, though its error
  // stems from the much larger offsets.
  const Real80 scale = std::fabs(expected) + (category == kTemperature ? 460 : 0);
  // For an expected 730 the permitted error is about 3.2E-16. A NaN result fails too, because a
  // comparison with NaN is false.
  EXPECT_LE(std::fabs(got - expected), 4 * kEps * scale) << got << " vs " << expected;
}

TEST(UnitConversion, AgreesWithTheExactConversionForEveryUnit) {
  for (const ConversionCase& c : kConversions) {
    // Adds the unit's name to a failure message, which otherwise would show just the two numbers.
    SCOPED_TRACE(UnitName(c.category, c.unit));
    // Steps to the following unit and wraps at the end: in a category of 5, unit 2 gives 3 and
    // unit 5 gives 5 % 5 + 1 = 1.
    const int next = c.unit % UnitCount(c.category) + 1;
    ExpectClose(ConvertUnit(c.category, c.unit, 1, 7.3L), c.toBase, c.category);
    ExpectClose(ConvertUnit(c.category, 1, c.unit, 7.3L), c.fromBase, c.category);
    // Neither side is the base unit here, except where the first unit starts or the last one wraps
    // round, so an error in either factor shows.
    ExpectClose(ConvertUnit(c.category, c.unit, next, 7.3L), c.toNext, c.category);
  }
}

TEST(UnitConversion, FactorsAreTheExactDefinitions) {
  // NIST SP 811 appendix B, the SI of 2019 and the IAU's au of 2012; the parsec 648000/pi au and
  // the psi 4.4482216152605 N / (0.0254 m)^2 to 30 digits by mpmath. Each is one unit in the
  // base unit of its category.
  struct Case {
    // Rows go by name instead of number, so they keep their meaning when the table is reordered.
    // The names must be spelled so that the lookup finds one entry.
    const char* category;
    const char* unit;
    Real80 inBase;
  };
  // These values are decimal and so come by another route than the hexadecimal ones above: a wrong
  // digit in either list makes the two tests disagree.
  const Case kCases[] = {
      {"Area", "acres", 4046.8564224L},
      {"Energy", "Btu (int)", 1055.05585262L},
      {"Energy", "electron-volts", 1.602176634E-19L},
      {"Force", "pounds force", 4.4482216152605L},
      {"Force", "poundals", 0.138254954376L},
      {"Length", "astron.units", 149597870700.0L},
      {"Length", "light years", 9460730472580800.0L},
      {"Length", "parsecs", 30856775814913672.789139379578L},
      {"Mass", "pounds", 0.45359237L},
      {"Mass", "pounds (troy)", 0.3732417216L},
      {"Mass", "ounces", 0.028349523125L},
      {"Mass", "ounces (troy)", 0.0311034768L},
      {"Mass", "tons (long)", 1016.0469088L},
      {"Mass", "tons (short)", 907.18474L},
      {"Power", "horsepower(FPS)", 745.69987158227022L},
      {"Power", "horsepower(MKS)", 735.49875L},
      {"Pressure", "pounds/sq.inch", 6894.75729316836133672267344535L},
      {"Pressure", "torrs (0\\C)", 133.322368421052631578947368421L},
      {"Pressure", "mm mercury", 133.322387415L},
      {"Pressure", "inches mercury", 3386.388640341L},
      {"Volume", "gallons (US)", 0.003785411784L},
      {"Volume", "gallons (UK)", 0.00454609L},
      {"Volume", "pints (US liq)", 0.000473176473L},
      {"Volume", "quarts (US liq)", 0.000946352946L},
      {"Volume", "ounces (US fl)", 0.0000295735295625L},
      {"Volume", "ounces (UK fl)", 0.0000284130625L},
      {"Volume", "bushels", 0.03523907016688L},
      {"Volume", "pints (US dry)", 0.0005506104713575L},
      {"Volume", "quarts (US dry)", 0.001101220942715L},
  };
  for (const Case& c : kCases) {
    const int category = *FindCategory(c.category);
    const std::optional<int> unit = FindUnit(category, c.unit);
    // Stops before the empty optional is dereferenced in the next line; the message says which
    // name was not found.
    ASSERT_TRUE(unit) << c.unit;
    // The decimal literal, rounded to Real80, has to equal the stored factor to the last bit. That
    // is why repeating values such as the torr's 101325/760 are written out to 30 digits.
    EXPECT_EQ(UnitFactor(category, *unit), c.inBase) << c.unit;
  }
}

TEST(UnitConversion, TemperaturesGoThroughTheirOffsets) {
  // These follow the order of the temperature rows in the unit table and have to change with it.
  const int celsius = 1, kelvins = 2, fahrenheit = 3;
  // 100 * 9 / 5 + 32 = 212. A conversion that used the factor alone would give 180.
  EXPECT_NEAR(ConvertUnit(kTemperature, celsius, fahrenheit, 100), 212, 4 * kEps * 212);
  // 32 \Fahrenheit, 273.15 kelvins and 0 \Celsius are the same temperature. These two lines demand
  // exact results, so the offsets must cancel without leaving a rounding residue.
  EXPECT_EQ(ConvertUnit(kTemperature, fahrenheit, kelvins, 32), 273.15L);
  EXPECT_EQ(ConvertUnit(kTemperature, kelvins, celsius, 273.15L), 0);
  // The two scales meet at -40: (-40 - 32) * 5 / 9 = -40. A wrong sign of the offset would show at
  // once.
  EXPECT_NEAR(ConvertUnit(kTemperature, fahrenheit, celsius, -40), -40, 4 * kEps * 40);
  // Converting a unit to itself has to hand back the very same value, with no trace of an offset
  // added and taken away again.
  EXPECT_EQ(ConvertUnit(kTemperature, celsius, celsius, 21.5L), 21.5L);
}

TEST(UnitConversion, OneMileIsOnePointSixKilometers) {
  const int length = static_cast<int>(UnitCategory::Length);
  const Real80 km =
      ConvertUnit(length, *FindUnit(length, "miles"), *FindUnit(length, "kilometers"), 1);
  EXPECT_NEAR(km, 1.609344L, 2 * kEps * 1.609344L);
}

TEST(UnitConversion, EveryPairOfEveryCategoryConvertsBackToTheValue) {
  // The values mix signs and sizes. The extremes need the extended range: parsecs to Angstroms
  // multiplies by about 3E26, which takes -1E300 to about -3E326, beyond double but far inside
  // Real80.
  const Real80 values[] = {1, 7.3L, -2.5E-5L, 12345.678L, 6.02E23L, 1E-300L, -1E300L};
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    const int n = UnitCount(c);
    for (int f = 1; f <= n; ++f) {
      // g also takes the value of f, so the conversion of a unit to itself is covered, and both
      // directions of each pair occur.
      for (int g = 1; g <= n; ++g) {
        for (Real80 v : values) {
          // Out to unit g and back to f. An error common to both directions cancels here, so this
          // test shows consistency, while the reference values above show correctness.
          const Real80 back = ConvertUnit(c, g, f, ConvertUnit(c, f, g, v));
          // Temperatures are compared at the scale of their offsets (0 degrees is 273.15 K).
          const Real80 scale = std::fabs(v) + (c == kTemperature ? 460 : 0);
          // Two conversions add their roundings, hence 6 units of epsilon where a single
          // conversion is allowed 4.
          EXPECT_LE(std::fabs(back - v), 6 * kEps * scale)
              << CategoryName(c) << ": " << UnitName(c, f) << " -> " << UnitName(c, g) << " " << v;
        }
      }
    }
  }
}

TEST(UnitConversion, AValueTooLargeForTheTargetUnitOrNotFiniteIsAnArithmeticFault) {
  const int length = static_cast<int>(UnitCategory::Length);
  const int parsecs = *FindUnit(length, "parsecs");
  const int angstroms = *FindUnit(length, "Angstroms");
  // The true result is near 3E4946, while the largest Real80 is about 1.2E4932. The overflow must
  // surface as an exception and not as an infinity.
  EXPECT_THROW((void)ConvertUnit(length, parsecs, angstroms, 1E4920L), ArithmeticFault);
  EXPECT_THROW((void)ConvertUnit(length, 1, 2, std::numeric_limits<Real80>::quiet_NaN()),
               ArithmeticFault);
  EXPECT_THROW((void)ConvertUnit(length, 1, 2, std::numeric_limits<Real80>::infinity()),
               ArithmeticFault);
  // The mark of a missing value must not pass through a conversion and come out looking like a
  // number.
  EXPECT_THROW((void)ConvertUnit(length, 1, 2, BadValue()), ArithmeticFault);
  // The true result is near 3E-4957, below the smallest positive Real80, and so becomes 0 without
  // an exception.
  EXPECT_EQ(ConvertUnit(length, angstroms, parsecs, 1E-4930L), 0);  // underflow is silent
}

TEST(UnitNames, CategoriesAndUnitsAreFoundWithoutRegardToCase) {
  EXPECT_EQ(FindCategory("area"), 1);
  // Lookups return the number from 1 that the other functions expect, and an empty optional when
  // nothing fits.
  EXPECT_EQ(FindCategory("TEMPERATURE"), kTemperature);
  EXPECT_EQ(FindCategory("Volume"), 11);
  // One letter more than the name is no match: a longer text is not cut down to fit an entry.
  EXPECT_EQ(FindCategory("Areas"), std::nullopt);
  EXPECT_EQ(FindCategory(""), std::nullopt);
  EXPECT_EQ(FindUnit(4, "LIGHT years"), 9);
  // The backslash belongs to the stored name and stands where the degree sign is drawn; case is
  // ignored for the letter after it as well.
  EXPECT_EQ(FindUnit(7, "torrs (0\\c)"), 9);
  EXPECT_EQ(FindUnit(kTemperature, "\\celsius"), 1);
  EXPECT_EQ(FindUnit(kTemperature, "\u00B0Fahrenheit"), 3);  // the degree sign as drawn
  EXPECT_EQ(FindUnit(4, "sq.meters"), std::nullopt);         // a unit of another category
  // Spaces count: the stored name has one between the words and this text has two.
  EXPECT_EQ(FindUnit(4, "light  years"), std::nullopt);
  // An unknown name gives an empty optional, but a category number outside the table is an
  // internal fault and throws.
  EXPECT_THROW((void)FindUnit(0, "meters"), Error);
}

TEST(PhysicalConstants, NineConstantsInMenuOrderWithTheirValues) {
  const std::string_view names[] = {"Avogadro const. [1/kmol]",
                                    "Boltzmann constant [J/K]",
                                    "Electron charge [C]",
                                    "Electron mass [kg]",
                                    "Gravity constant [N\u00B7m\u00B2/kg\u00B2]",
                                    "Planck constant h [J\u00B7s]",
                                    "Proton mass [kg]",
                                    "Rydberg constant [1/m]",
                                    "Speed of light [m/s]"};
  // CODATA 2018 (exact where the SI of 2019 defines them).
  const Real80 values[] = {
      0xF911E53CCDB3C533p25L,    // 6.02214076E26
      0x42C39B557991EEBFp-138L,  // 1.380649E-23
      0x17A4DA290C165371p-123L,  // 1.602176634E-19
      0x24F3B9916D6FD919p-161L,  // 9.1093837015E-31
      0x12589EFFED8ACC7Bp-94L,   // 6.67430E-11
      0x1B860BDE02311133p-171L,  // 6.62607015E-34
      0x8484CD8F551625D7p-152L,  // 1.67262192369E-27
      0xA772239172EF0AE5p-40L,   // 10973731.568160
      0x8EF3C25p1L,              // 299792458
  };
  // The constants are numbered from 0, unlike categories and units, so i serves as the index for
  // all three arrays.
  for (int i = 0; i < kPhysicalConstantCount; ++i) {
    EXPECT_EQ(kPhysicalConstants[i].name, names[i]);
    // The values are compared to the last bit, and the order is fixed too, since callers get a
    // constant's index from the lookup.
    EXPECT_EQ(kPhysicalConstants[i].value, values[i]) << names[i];
  }
  EXPECT_EQ(kPhysicalConstants[8].value, 299792458.0L);
}

TEST(PhysicalConstants, AreFoundByNameWithoutRegardToCase) {
  // The result is the index from 0: the last of the nine constants is 8 and the first is 0, so a
  // result of 0 is a hit and the optional must be tested for presence.
  EXPECT_EQ(FindConstant("speed of light [m/s]"), 8);
  EXPECT_EQ(FindConstant("AVOGADRO CONST. [1/KMOL]"), 0);
  EXPECT_EQ(FindConstant("Gravity constant [N\u00B7m\u00B2/kg\u00B2]"), 4);
  // Byte 7F stands in for the raised dot and { for the superscript two. The hex escape ends after
  // 7F because m is not a hexadecimal digit; a letter from a to f there would be swallowed by it.
  EXPECT_EQ(FindConstant("gravity constant [n\x7Fm{/kg{]"), 4);  // the ASCII stand-ins
  EXPECT_EQ(FindConstant("Speed of lights"), std::nullopt);      // not a prefix of a name
}

TEST(ConversionChoices, StartWithTheInitialFromAndToOfEachCategory) {
  const ConversionChoices choices;
  // A fresh object starts at the first category.
  EXPECT_EQ(choices.Category(), 1);
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    // Names are compared, so the initial choices can be written as text while the object hands out
    // unit numbers. kInitialChoices starts at 0 and the categories at 1, hence c - 1.
    EXPECT_EQ(UnitName(c, choices.From(c)), kInitialChoices[c - 1].from);
    EXPECT_EQ(UnitName(c, choices.To(c)), kInitialChoices[c - 1].to);
  }
  EXPECT_EQ(UnitName(kTemperature, choices.From(kTemperature)), "\\Celsius");
  EXPECT_EQ(UnitName(kTemperature, choices.To(kTemperature)), "\\Fahrenheit");
  EXPECT_EQ(UnitName(11, choices.To(11)), "liters");
}

TEST(ConversionChoices, RememberTheLastConfirmedConversionPerCategory) {
  ConversionChoices choices;
  const int length = static_cast<int>(UnitCategory::Length);
  choices.Remember(length, *FindUnit(length, "feet"), *FindUnit(length, "inches"));
  // Remembering a conversion also makes its category the current one.
  EXPECT_EQ(choices.Category(), length);
  EXPECT_EQ(UnitName(length, choices.From(length)), "feet");
  EXPECT_EQ(UnitName(length, choices.To(length)), "inches");
  EXPECT_EQ(UnitName(1, choices.From(1)), "sq.feet");  // other categories keep theirs
  // Temperature has 3 units and there are 11 categories, so both calls name something outside the
  // table.
  EXPECT_THROW(choices.Remember(kTemperature, 1, 4), Error);
  EXPECT_THROW(choices.Remember(12, 1, 1), Error);
  // A refused call must leave nothing behind: the current category is still length, and the
  // temperature choice is still its initial unit 1, even though the refused call carried a valid
  // first unit.
  EXPECT_EQ(choices.Category(), length);
  EXPECT_EQ(choices.From(kTemperature), 1);
}

TEST(UnitNames, AnUnambiguousPrefixWithoutBracketsOrGlyphsNamesOneEntry) {
  const int length = static_cast<int>(UnitCategory::Length);
  struct Case {
    const char* name;
    // The index of the one matching constant, or empty when no name or more than one fits.
    std::optional<int> constant;
  };
  // Case, brackets and glyphs are ignored and a beginning of the name is enough, provided that one
  // entry fits. "electron" fits both the charge and the mass, while one more letter, "electron m",
  // settles on the mass.
  const Case constants[] = {
      {"planck", 5},
      {"speed of light", 8},
      {"SPEED OF LIGHT m/s", 8},
      {"gravity constant nm/kg", 4},  // "·" and "²" left out as well as the brackets
      {"electron", std::nullopt},     // charge or mass
      {"electron m", 3},
      {"boltzmann constant [J/K]", 1},
      {"", std::nullopt},
      {"x", std::nullopt},
  };
  for (const Case& c : constants)
    EXPECT_EQ(FindConstant(c.name), c.constant) << c.name;

  // Where the Find function returns empty, the LookUp result lists the entries that fit, here the
  // indexes 2 and 3, so that a caller can tell an ambiguous name from an unknown one.
  EXPECT_EQ(LookUpConstant("electron").choices, (std::vector<int>{2, 3}));
  EXPECT_EQ(FindCategory("temp"), kTemperature);
  EXPECT_EQ(LookUpCategory("p").choices, (std::vector<int>{6, 7}));  // Power, Pressure
  EXPECT_EQ(FindUnit(length, "miles"), 10);  // a whole name beats the longer "miles (naut)"
  // The brackets of "miles (naut)" may be left out, but the space between the words is kept.
  EXPECT_EQ(FindUnit(length, "miles naut"), 11);
  // The beginning "mil" fits miles, miles (naut) and millimeters, listed in table order.
  EXPECT_EQ(LookUpUnit(length, "mil").choices, (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(FindUnit(length, "light"), 9);
  // The stored name starts with a backslash, which counts as a glyph and may be omitted.
  EXPECT_EQ(FindUnit(kTemperature, "celsius"), 1);
  EXPECT_EQ(FindUnit(kTemperature, "fahr"), 3);
  // Brackets and backslash are dropped from "torrs (0\C)" together, which leaves "torrs 0c" once
  // case is ignored.
  EXPECT_EQ(FindUnit(7, "torrs 0c"), 9);
  // No entry begins like this, so the list is empty, in contrast to the several entries of an
  // ambiguous name.
  EXPECT_TRUE(LookUpUnit(length, "furlongs").choices.empty());
}

}  // namespace
}  // namespace pentro
