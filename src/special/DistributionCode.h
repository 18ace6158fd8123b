// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pentro {

// Token codes of the distribution functions: "i" for an inverse, a mode letter (f density,
// p left integral, q right integral, a central integral) and the distribution.
enum class DistributionCode : int {
  Fbet = 96,
  Fbin = 97,
  Fchi = 98,
  Fgam = 99,
  Fgau = 100,
  Fpoi = 101,
  Fsne = 102,
  Fstu = 103,
  Pbet = 104,
  Pbin = 105,
  Pchi = 106,
  Pgam = 107,
  Pgau = 108,
  Ppoi = 109,
  Psne = 110,
  Pstu = 111,
  Qbet = 112,
  Qbin = 113,
  Qchi = 114,
  Qgam = 115,
  Qgau = 116,
  Qpoi = 117,
  Qsne = 118,
  Qstu = 119,
  Agau = 120,
  Astu = 121,
  Ipbet = 122,
  Ipbin = 123,
  Ipchi = 124,
  Ipgam = 125,
  Ipgau = 126,
  Ippoi = 127,
  Ipsne = 128,
  Ipstu = 129,
  Iqbet = 130,
  Iqbin = 131,
  Iqchi = 132,
  Iqgam = 133,
  Iqgau = 134,
  Iqpoi = 135,
  Iqsne = 136,
  Iqstu = 137,
  Iagau = 138,
  Iastu = 139,
};

// First and last code of the distribution functions.
inline constexpr int kFirstDistributionCode = 96;
inline constexpr int kLastDistributionCode = 139;

}  // namespace pentro
