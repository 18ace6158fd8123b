// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "special/ExpPair.h"

namespace pentro {
namespace {

struct ExpCase {
  Real80 x;
  ExtendedPair e;  // mpmath: the extended value nearest to e^x and the one nearest to the rest
};

// e^x as a pair within 2^-85 of mpmath's, over the whole range it is made for: both ends, a
// step of the table away from 0, a point next to a multiple of ln 2 / 64 (4 ln 2, rounded), a
// value that leaves the smallest table entry and the reduced argument next to its bound.
TEST(ExpPair, IsWithin2ToTheMinus85OfTheExponentialOverItsRange) {
  const ExpCase cases[] = {
      {-11300, {0xBAE3966C2032FAB9p-16366L, -0xD4C3EC4C5F7A5B84p-16431L}},
      {-745.25L, {0xE3C8A156C20AEDC7p-1139L, -0xCE246E38C8C895C9p-1206L}},
      {-1, {0xBC5AB1B16779BE35p-65L, 0xEB7B1E0A4153E437p-130L}},
      {-0.0054L, {0xFE9F0F34A8DF56D0p-64L, -0x91F6102AD01C3FAFp-129L}},
      {1E-30L, {0x8000000000000000p-63L, 0xA2425FF75E14FC32p-163L}},
      {0.5L, {0xD3094C70F034DE4Cp-63L, -0xD201054920CC064Ep-128L}},
      {1, {0xADF85458A2BB4A9Bp-62L, -0xA04753BFB185861Cp-127L}},
      {2.7725887222397812377L, {0x8000000000000000p-59L, 0xD871319FF0342543p-124L}},
      {11300, {0xAF5581974E24DAF4p16239L, -0xC54653A7C9F9619Ap16173L}},
  };
  for (const ExpCase& c : cases) {
    const ExtendedPair e = ExpPair(ExtendedPair{c.x, 0});
    const Real80 error = ((e.hi - c.e.hi) + (e.lo - c.e.lo)) / c.e.hi;
    EXPECT_LE(std::fabs(error), 0x1p-85L) << c.x;
  }
  // The trailing part of the argument counts: e^(1 + 2^-70) = e (1 + 2^-70).
  const ExtendedPair e = ExpPair(ExtendedPair{1, 0x1p-70L});
  const ExtendedPair ref = {0xADF85458A2BB4A9Bp-62L, -0xA04753BFB185861Cp-127L};
  const Real80 shift = ((e.hi - ref.hi) + (e.lo - ref.lo)) / ref.hi;
  EXPECT_LE(std::fabs(shift - 0x1p-70L), 0x1p-85L);
}

}  // namespace
}  // namespace pentro
