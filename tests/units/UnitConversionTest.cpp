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

constexpr Real80 kEps = std::numeric_limits<Real80>::epsilon();
constexpr int kTemperature = static_cast<int>(UnitCategory::Temperature);

struct TableRow {
  std::string_view name;
  Real80 factor;
};

const TableRow kExpectedTable[] = {
    {"Area", 0},
    {"sq.meters", 0x1p0L},                        // 1
    {"ares", 0x19p2L},                            // 100
    {"acres", 0xFCEDB22D0E560419p-52L},           // 4046.856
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
    {"Btu (int)", 0x107C395810624DD3p-50L},        // 1055.056
    {"calories (int)", 0x42FD21FF2E48E8A7p-60L},   // 4.1868
    {"ergs", 0x35AFE535795E90AFp-85L},             // 1E-7
    {"electron-volts", 0xBD273281E7ACB75Dp-126L},  // 1.6021892E-19
    {"kilowatt-hours", 0x6DDDp7L},                 // 3600000
    {"meters*kG.force", 0x9CE809D495182A99p-60L},  // 9.80665
    {"therms (EEC)", 0x649E4Dp4L},                 // 105506000
    {"Force", 0},
    {"newtons", 0x1p0L},                        // 1
    {"dynes", 0xA7C5AC471B478423p-80L},         // 0.00001
    {"kG force", 0x9CE809D495182A99p-60L},      // 9.80665
    {"pounds force", 0x8E57D5A9EB2074EBp-61L},  // 4.448222
    {"poundals", 0x8D92B7FE08AEFB2Bp-66L},      // 0.138255
    {"Length", 0},
    {"meters", 0x1p0L},                        // 1
    {"Angstroms", 0xDBE6FECEBDEDD5BFp-97L},    // 1E-10
    {"astron.units", 0x45A978A7p7L},           // 149598000000
    {"centimeters", 0x51EB851EB851EB85p-69L},  // 0.01
    {"fathoms", 0x750B0F27BB2FEC57p-62L},      // 1.8288
    {"feet", 0x9C0EBEDFA43FE5C9p-65L},         // 0.3048
    {"inches", 0xD013A92A30553261p-69L},       // 0.0254
    {"kilometers", 0x7Dp3L},                   // 1000
    {"light years", 0x867147C884Fp10L},        // 9460550000000000
    {"miles", 0xC92B020C49BA5E35p-53L},        // 1609.344
    {"miles (naut)", 0x1CFp2L},                // 1852
    {"millimeters", 0x83126E978D4FDF3Bp-73L},  // 0.001
    {"parsecs", 0x6D8E73B0CBFp12L},            // 30837400000000000
    {"yards", 0x750B0F27BB2FEC57p-63L},        // 0.9144
    {"Mass", 0},
    {"kilograms", 0x1p0L},                       // 1
    {"carats", 0x346DC5D63886594Bp-74L},         // 0.0002
    {"grains", 0x43F253303203A99Fp-76L},         // 0.00006479891
    {"grams", 0x83126E978D4FDF3Bp-73L},          // 0.001
    {"pounds", 0x741EA0D4F73DB99Fp-64L},         // 0.45359235
    {"pounds (troy)", 0xBF19893E01C34E9Fp-65L},  // 0.3732417
    {"ounces", 0xE83D43576DA51F09p-69L},         // 0.028349525
    {"ounces (troy)", 0x7F665B7EABD789BFp-68L},  // 0.031103475
    {"tons (metr.)", 0x7Dp3L},                   // 1000
    {"tons (long)", 0x3F80BFF47735C183p-52L},    // 1016.046864
    {"tons (short)", 0x7165E90FF9724745p-53L},   // 907.1847
    {"Power", 0},
    {"watts", 0x1p0L},                             // 1
    {"ft*lb.force/hr", 0x62BA4754A16EAF73p-74L},   // 0.0003766161
    {"ft*lb.force/sec", 0x15B16E2C5878920Dp-60L},  // 1.35581796
    {"horsepower(FPS)", 0x5D3665591682DF7Fp-53L},  // 745.699871582
    {"horsepower(MKS)", 0x5BEFF7CED916872Bp-53L},  // 735.499
    {"m*kG.force/hr", 0x59432696849AD51Bp-71L},    // 9.80665/3600
    {"m*kG.force/sec", 0x9CE809D495182A99p-60L},   // 9.80665
    {"Pressure", 0},
    {"pascals", 0x1p0L},                          // 1
    {"atmosph.(phys)", 0x18BCDp0L},               // 101325
    {"atmosph.(tech)", 0x2FE25p-1L},              // 98066.5
    {"bars", 0xC35p5L},                           // 100000
    {"inches mercury", 0x69D31AF28619DFFBp-51L},  // 3386.38815789
    {"inches water", 0x7C6B851EB851EB85p-55L},    // 248.84
    {"mm mercury", 0x855286BCA17549F3p-56L},      // 133.322368421
    {"pounds/sq.inch", 0xD7760E5604189375p-51L},  // 6894.757
    {"torrs (0\\C)", 0x855288CE703AFB7Fp-56L},    // 133.3224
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
    {"bushels", 0x9056D7D31032D311p-68L},          // 0.03523907
    {"cu.inches", 0x8976F3B4E0C591E3p-79L},        // 0.000016387064
    {"cu.feet", 0xE7F8BB413B4D662Fp-69L},          // 0.028316846592
    {"gallons (US)", 0x1F029560C3C7E7F7p-69L},     // 0.0037854116
    {"gallons (UK)", 0x4A7BB11DBC1FF8BBp-70L},     // 0.004546092
    {"liters", 0x83126E978D4FDF3Bp-73L},           // 0.001
    {"ounces (UK fl)", 0xEE589D2BF3998257p-79L},   // 0.000028413075
    {"ounces (US fl)", 0x1F029560C3C7E7F7p-76L},   // 0.0000295735281250
    {"pints (US dry)", 0x120ADB0B90124289p-71L},   // 0.0005506105
    {"pints (US liq)", 0x1F029560C3C7E7F7p-72L},   // 0.00047317645
    {"quarts (US dry)", 0x120ADB0B90124289p-70L},  // 0.001101221
    {"quarts (US liq)", 0x1F029560C3C7E7F7p-71L},  // 0.0009463529
};

TEST(UnitTable, HoldsEveryCategoryAndUnitInOrderWithItsFactor) {
  ASSERT_EQ(kUnitTable.size(), std::size(kExpectedTable));
  for (std::size_t i = 0; i < kUnitTable.size(); ++i) {
    EXPECT_EQ(kUnitTable[i].name, kExpectedTable[i].name) << i;
    EXPECT_EQ(kUnitTable[i].factor, kExpectedTable[i].factor) << kExpectedTable[i].name;
  }
}

TEST(UnitTable, CategoriesAreNumberedInTableOrder) {
  const std::string_view names[] = {"Area",     "Energy", "Force",       "Length", "Mass",  "Power",
                                    "Pressure", "Speed",  "Temperature", "Time",   "Volume"};
  const int counts[] = {11, 8, 5, 14, 11, 7, 9, 6, 3, 9, 14};
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    EXPECT_EQ(CategoryName(c), names[c - 1]);
    EXPECT_EQ(UnitCount(c), counts[c - 1]);
    EXPECT_EQ(UnitFactor(c, 1), 1.0L) << "the base unit comes first";
  }
  EXPECT_EQ(UnitName(kTemperature, 1), "\\Celsius");
  EXPECT_EQ(UnitName(kTemperature, 3), "\\Fahrenheit");
  EXPECT_EQ(UnitName(11, 14), "quarts (US liq)");
}

TEST(UnitTable, NumbersOutsideTheTableAreInternalFaults) {
  for (int c : {0, 12, -1})
    EXPECT_THROW(
        {
          try {
            (void)UnitCount(c);
          } catch (const Error& e) {
            EXPECT_EQ(e.Code(), 50);
            throw;
          }
        },
        Error);
  EXPECT_THROW((void)UnitName(1, 0), Error);
  EXPECT_THROW((void)UnitName(1, 12), Error);
  EXPECT_THROW((void)UnitFactor(kTemperature, 4), Error);
  EXPECT_THROW((void)ConvertUnit(3, 1, 6, 1.0L), Error);
  EXPECT_THROW((void)ConvertUnit(12, 1, 1, 1.0L), Error);
}

struct ConversionCase {
  int category;
  int unit;
  Real80 toBase;    // 7.3 of the unit in the base unit
  Real80 fromBase;  // 7.3 base units in the unit
  Real80 toNext;    // 7.3 of the unit in the next unit of its category (the last in the first)
};

const ConversionCase kConversions[] = {
    {1, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 0.07300000000000000000173472L},
    {1, 2, 730.0000000000000000173472L, 0.07300000000000000000173472L,
     0.1803869472993355829852476L},
    {1, 3, 29542.04880000000000070202L, 0.001803869472993355829852476L,
     2.954204880000000000070202L},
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
     0.006919064011768095722097663L},
    {2, 2, 7701.908800000000000183023L, 0.006919064011768095722097663L,
     1839.569313079201299365392L},
    {2, 3, 30.56364000000000000072629L, 1.743575045380720359265662L, 305636400.0000000000072629L},
    {2, 4, 0.0000007300000000000000000173472L, 73000000.00000000000173472L,
     4556265889197.106059742178L},
    {2, 5, 1.169598116000000000027794e-18L, 45562658891971060597.42178L,
     3.248883655555555555632760e-25L},
    {2, 6, 26280000.00000000000062450L, 0.000002027777777777777777825965L,
     2679814.207705995421537885L},
    {2, 7, 71.58854500000000000170118L, 0.7443928354738876170938570L,
     0.0000006785258184368661498085529L},
    {2, 8, 770193800.0000000000183024L, 6.919037779841904725962004e-8L,
     770193800.0000000000183024L},
    {3, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 730000.0000000000000173472L},
    {3, 2, 0.00007300000000000000000173472L, 730000.0000000000000173472L,
     0.000007443928354738876170938570L},
    {3, 3, 71.58854500000000000170118L, 0.7443928354738876170938570L, 16.09374374750181083626248L},
    {3, 4, 32.47202060000000000077164L, 1.641105142683975754846200L, 234.8704972695381722235843L},
    {3, 5, 1.009261500000000000023983L, 52.80098368955914795250423L, 1.009261500000000000023983L},
    {4, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 73000000000.00000000173472L},
    {4, 2, 7.300000000000000000173472e-10L, 73000000000.00000000173472L,
     4.879744381609379804658800e-21L},
    {4, 3, 1092065400000.000000025951L, 4.879744381609379804658800e-11L,
     109206540000000.0000025951L},
    {4, 4, 0.07300000000000000000173472L, 730.0000000000000000173472L,
     0.03991688538932633420917253L},
    {4, 5, 13.35024000000000000031725L, 3.991688538932633420917253L, 43.80000000000000000104083L},
    {4, 6, 2.225040000000000000052874L, 23.95013123359580052550352L, 87.60000000000000000208167L},
    {4, 7, 0.1854200000000000000044062L, 287.4015748031496063060422L,
     0.0001854200000000000000044062L},
    {4, 8, 7300.000000000000000173472L, 0.007300000000000000000173472L,
     7.716253283371474174517837e-13L},
    {4, 9, 69062015000000000.00164114L, 7.716253283371474174517837e-16L,
     42913146598862.64217074854L},
    {4, 10, 11748.21120000000000027918L, 0.004536009703332537978315060L,
     6.343526565874730021749015L},
    {4, 11, 13519.60000000000000032127L, 0.003941684665226781857545071L,
     13519600.00000000000032127L},
    {4, 12, 0.007300000000000000000173472L, 7300.000000000000000173472L,
     2.367255345781421261252075e-19L},
    {4, 13, 225113020000000000.0053494L, 2.367255345781421261252075e-16L,
     246186592300962379.7083874L},
    {4, 14, 6.675120000000000000158623L, 7.983377077865266841834506L, 6.675120000000000000158623L},
    {5, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 36500.00000000000000086736L},
    {5, 2, 0.001460000000000000000034694L, 36500.00000000000000086736L,
     22.53124319529448875042334L},
    {5, 3, 0.0004730320430000000000112408L, 112656.2159764724437521167L,
     0.4730320430000000000112408L},
    {5, 4, 0.007300000000000000000173472L, 7300.000000000000000173472L,
     0.01609374584910878677776085L},
    {5, 5, 3.311224155000000000078686L, 16.09374584910878677776085L, 8.871527900017602534975823L},
    {5, 6, 2.724664410000000000064747L, 19.55837196111795654176227L, 96.10970236714724497376048L},
    {5, 7, 0.2069515325000000000049179L, 257.4999052012335303739118L, 6.653646658452150443155238L},
    {5, 8, 0.2270553675000000000053956L, 234.7004635334154785011473L,
     0.0002270553675000000000053956L},
    {5, 9, 7300.000000000000000173472L, 0.007300000000000000000173472L,
     7.184707968352136954357523L},
    {5, 10, 7417.142107200000000176256L, 0.007184707968352136954357523L,
     8.176000000000000000194289L},
    {5, 11, 6622.448310000000000157371L, 0.008046872924554393388880426L,
     6622.448310000000000157371L},
    {6, 1, 7.300000000000000000173472L, 7.300000000000000000173472L, 19383.13311618913795818467L},
    {6, 2, 0.002749297530000000000065332L, 19383.13311618913795818467L,
     0.002027777777777777777825965L},
    {6, 3, 9.897471108000000000235197L, 5.384203643385871655051296L, 0.01327272738696138605208860L},
    {6, 4, 5443.609062548600000129358L, 0.009789461254047251337553164L,
     7.401246041868989624906843L},
    {6, 5, 5369.142700000000000127589L, 0.009925234432677678691845227L,
     1971000.669953551926545693L},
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
     215.5689088089802433056864L},
    {7, 5, 24720.63355259700000058744L, 0.002155689088089802433056864L,
     99.34348799468333065659639L},
    {7, 6, 1816.532000000000000043167L, 0.02933611959492043079960405L, 13.62511048606508763338021L},
    {7, 7, 973.2532894733000000231277L, 0.05475450283742600720696113L,
     0.1411584613458168286457562L},
    {7, 8, 50331.72610000000000119605L, 0.001058775530450166699156108L,
     377.5189022999885990740944L},
    {7, 9, 973.2535200000000000231277L, 0.05475448986816918987487078L, 973.2535200000000000231277L},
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
    {11, 2, 1.160607252974400000027580L, 45.91561862415436743616895L, 32.93524071362836760526257L},
    {11, 3, 0.2572452110000000000061130L, 207.1564317673536787484310L, 15698.06592565941037431190L},
    {11, 4, 0.0001196255672000000000028427L, 445473.3318915456728657112L,
     0.004224537037037037037137426L},
    {11, 5, 0.2067129801216000000049122L, 257.7970670668667088343236L, 54.60779486214920459505967L},
    {11, 6, 0.02763350468000000000065666L, 1928.456075952216134217339L,
     6.078518578154599599096689L},
    {11, 7, 0.03318647160000000000078862L, 1605.774806141186760006941L,
     33.18647160000000000078862L},
    {11, 8, 0.007300000000000000000173472L, 7300.000000000000000173472L,
     256.9239689825898816011105L},
    {11, 9, 0.0002074154475000000000049289L, 256923.9689825898816011105L,
     7.013550991390209720029097L},
    {11, 10, 0.0002158867553125000000051302L, 246842.3777218836651798194L,
     0.3920861576604514443606328L},
    {11, 11, 0.004019456650000000000095516L, 13258.01088064975150341934L,
     8.494625313664701614155810L},
    {11, 12, 0.003454188085000000000082083L, 15427.64860761772907373871L,
     3.136689261283611554885062L},
    {11, 13, 0.008038913300000000000191031L, 6629.005440324875751709668L,
     8.494625313664701614155810L},
    {11, 14, 0.006908376170000000000164166L, 7713.824303808864536869356L,
     0.006908376170000000000164166L},
};

// Two roundings of the product and quotient and the rounded factors give at most a few units
// of the last place; the temperature offsets add roundings at the scale of the offsets.
void ExpectClose(Real80 got, Real80 expected, int category) {
  const Real80 scale = std::fabs(expected) + (category == kTemperature ? 460 : 0);
  EXPECT_LE(std::fabs(got - expected), 4 * kEps * scale) << got << " vs " << expected;
}

TEST(UnitConversion, AgreesWithTheExactConversionForEveryUnit) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(UnitName(c.category, c.unit));
    const int next = c.unit % UnitCount(c.category) + 1;
    ExpectClose(ConvertUnit(c.category, c.unit, 1, 7.3L), c.toBase, c.category);
    ExpectClose(ConvertUnit(c.category, 1, c.unit, 7.3L), c.fromBase, c.category);
    ExpectClose(ConvertUnit(c.category, c.unit, next, 7.3L), c.toNext, c.category);
  }
}

TEST(UnitConversion, TemperaturesGoThroughTheirOffsets) {
  const int celsius = 1, kelvins = 2, fahrenheit = 3;
  EXPECT_NEAR(ConvertUnit(kTemperature, celsius, fahrenheit, 100), 212, 4 * kEps * 212);
  EXPECT_EQ(ConvertUnit(kTemperature, fahrenheit, kelvins, 32), 273.15L);
  EXPECT_EQ(ConvertUnit(kTemperature, kelvins, celsius, 273.15L), 0);
  EXPECT_NEAR(ConvertUnit(kTemperature, fahrenheit, celsius, -40), -40, 4 * kEps * 40);
  EXPECT_EQ(ConvertUnit(kTemperature, celsius, celsius, 21.5L), 21.5L);
}

TEST(UnitConversion, OneMileIsOnePointSixKilometers) {
  const int length = static_cast<int>(UnitCategory::Length);
  const Real80 km =
      ConvertUnit(length, *FindUnit(length, "miles"), *FindUnit(length, "kilometers"), 1);
  EXPECT_NEAR(km, 1.609344L, 2 * kEps * 1.609344L);
}

TEST(UnitConversion, EveryPairOfEveryCategoryConvertsBackToTheValue) {
  const Real80 values[] = {1, 7.3L, -2.5E-5L, 12345.678L, 6.02E23L, 1E-300L, -1E300L};
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
    const int n = UnitCount(c);
    for (int f = 1; f <= n; ++f) {
      for (int g = 1; g <= n; ++g) {
        for (Real80 v : values) {
          const Real80 back = ConvertUnit(c, g, f, ConvertUnit(c, f, g, v));
          // Temperatures are compared at the scale of their offsets (0 degrees is 273.15 K).
          const Real80 scale = std::fabs(v) + (c == kTemperature ? 460 : 0);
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
  EXPECT_THROW((void)ConvertUnit(length, parsecs, angstroms, 1E4920L), ArithmeticFault);
  EXPECT_THROW((void)ConvertUnit(length, 1, 2, std::numeric_limits<Real80>::quiet_NaN()),
               ArithmeticFault);
  EXPECT_THROW((void)ConvertUnit(length, 1, 2, std::numeric_limits<Real80>::infinity()),
               ArithmeticFault);
  EXPECT_THROW((void)ConvertUnit(length, 1, 2, BadValue()), ArithmeticFault);
  EXPECT_EQ(ConvertUnit(length, angstroms, parsecs, 1E-4930L), 0);  // underflow is silent
}

TEST(UnitNames, CategoriesAndUnitsAreFoundWithoutRegardToCase) {
  EXPECT_EQ(FindCategory("area"), 1);
  EXPECT_EQ(FindCategory("TEMPERATURE"), kTemperature);
  EXPECT_EQ(FindCategory("Volume"), 11);
  EXPECT_EQ(FindCategory("Areas"), std::nullopt);
  EXPECT_EQ(FindCategory(""), std::nullopt);
  EXPECT_EQ(FindUnit(4, "LIGHT years"), 9);
  EXPECT_EQ(FindUnit(7, "torrs (0\\c)"), 9);
  EXPECT_EQ(FindUnit(kTemperature, "\\celsius"), 1);
  EXPECT_EQ(FindUnit(kTemperature, "\u00B0Fahrenheit"), 3);  // the degree sign as drawn
  EXPECT_EQ(FindUnit(4, "sq.meters"), std::nullopt);         // a unit of another category
  EXPECT_EQ(FindUnit(4, "light  years"), std::nullopt);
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
  const Real80 values[] = {
      0x1F221C35BE9375CFp28L,    // 6.022045E26
      0x2161E24429F7DED1p-137L,  // 1.380662E-23
      0xBD273281E7ACB75Dp-126L,  // 1.6021892E-19
      0x93CF8618DA792B53p-163L,  // 9.109534E-31
      0x125700AB264403BFp-94L,   // 6.672E-11
      0x6E18A2BAB52E2985p-173L,  // 6.626176E-34
      0x8485578D4EC1E1p-144L,    // 1.6726485E-27
      0x29DC88F147AE147Bp-38L,   // 1.097373177E7
      0x8EF3C25p1L,              // 299792458
  };
  for (int i = 0; i < kPhysicalConstantCount; ++i) {
    EXPECT_EQ(kPhysicalConstants[i].name, names[i]);
    EXPECT_EQ(kPhysicalConstants[i].value, values[i]) << names[i];
  }
  EXPECT_EQ(kPhysicalConstants[8].value, 299792458.0L);
}

TEST(PhysicalConstants, AreFoundByNameWithoutRegardToCase) {
  EXPECT_EQ(FindConstant("speed of light [m/s]"), 8);
  EXPECT_EQ(FindConstant("AVOGADRO CONST. [1/KMOL]"), 0);
  EXPECT_EQ(FindConstant("Gravity constant [N\u00B7m\u00B2/kg\u00B2]"), 4);
  EXPECT_EQ(FindConstant("gravity constant [n\x7Fm{/kg{]"), 4);  // the ASCII stand-ins
  EXPECT_EQ(FindConstant("Speed of lights"), std::nullopt);      // not a prefix of a name
}

TEST(ConversionChoices, StartWithTheInitialFromAndToOfEachCategory) {
  const ConversionChoices choices;
  EXPECT_EQ(choices.Category(), 1);
  for (int c = 1; c <= kUnitCategoryCount; ++c) {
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
  EXPECT_EQ(choices.Category(), length);
  EXPECT_EQ(UnitName(length, choices.From(length)), "feet");
  EXPECT_EQ(UnitName(length, choices.To(length)), "inches");
  EXPECT_EQ(UnitName(1, choices.From(1)), "sq.feet");  // other categories keep theirs
  EXPECT_THROW(choices.Remember(kTemperature, 1, 4), Error);
  EXPECT_THROW(choices.Remember(12, 1, 1), Error);
  EXPECT_EQ(choices.Category(), length);
  EXPECT_EQ(choices.From(kTemperature), 1);
}

TEST(UnitNames, AnUnambiguousPrefixWithoutBracketsOrGlyphsNamesOneEntry) {
  const int length = static_cast<int>(UnitCategory::Length);
  struct Case {
    const char* name;
    std::optional<int> constant;
  };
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

  EXPECT_EQ(LookUpConstant("electron").choices, (std::vector<int>{2, 3}));
  EXPECT_EQ(FindCategory("temp"), kTemperature);
  EXPECT_EQ(LookUpCategory("p").choices, (std::vector<int>{6, 7}));  // Power, Pressure
  EXPECT_EQ(FindUnit(length, "miles"), 10);  // a whole name beats the longer "miles (naut)"
  EXPECT_EQ(FindUnit(length, "miles naut"), 11);
  EXPECT_EQ(LookUpUnit(length, "mil").choices, (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(FindUnit(length, "light"), 9);
  EXPECT_EQ(FindUnit(kTemperature, "celsius"), 1);
  EXPECT_EQ(FindUnit(kTemperature, "fahr"), 3);
  EXPECT_EQ(FindUnit(7, "torrs 0c"), 9);
  EXPECT_TRUE(LookUpUnit(length, "furlongs").choices.empty());
}

}  // namespace
}  // namespace pentro
