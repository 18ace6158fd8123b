// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/Distributions.h"

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"

namespace pentro {

bool IsDistributionCode(int code) {
  return code >= kFirstDistributionCode && code <= kLastDistributionCode;
}

int DistributionArity(int code) {
  using C = DistributionCode;
  switch (static_cast<C>(code)) {
    case C::Fbet:
    case C::Fbin:
    case C::Fgau:
    case C::Fsne:
    case C::Pbet:
    case C::Pbin:
    case C::Pgau:
    case C::Psne:
    case C::Qbet:
    case C::Qbin:
    case C::Qgau:
    case C::Qsne:
    case C::Agau:
    case C::Ipbet:
    case C::Ipbin:
    case C::Ipgau:
    case C::Ipsne:
    case C::Iqbet:
    case C::Iqbin:
    case C::Iqgau:
    case C::Iqsne:
    case C::Iagau:
      return 3;
    default:
      return 2;
  }
}

Real80 Distribution(SpecialFunctions& sf, int code, Real80 x, Real80 p1, Real80 p2) {
  using C = DistributionCode;
  if (!IsDistributionCode(code)) throw Error(ErrorCode::NotImplemented);
  switch (static_cast<C>(code)) {
    case C::Fbet:
      return Fbet(x, p1, p2);
    case C::Fbin:
      return Fbin(x, p1, p2);
    case C::Fchi:
      return Fchi(x, p1);
    case C::Fgam:
      return Fgam(x, p1);
    case C::Fgau:
      return Fgau(x, p1, p2);
    case C::Fpoi:
      return Fpoi(x, p1);
    case C::Fsne:
      return Fsne(sf, x, p1, p2);
    case C::Fstu:
      return Fstu(sf, x, p1);
    case C::Pbet:
      return Pbet(sf, x, p1, p2);
    case C::Pbin:
      return Pbin(sf, x, p1, p2);
    case C::Pchi:
      return Pchi(sf, x, p1);
    case C::Pgam:
      return Pgam(sf, x, p1);
    case C::Pgau:
      return Pgau(x, p1, p2);
    case C::Ppoi:
      return Ppoi(sf, x, p1);
    case C::Psne:
      return Psne(sf, x, p1, p2);
    case C::Pstu:
      return Pstu(sf, x, p1);
    case C::Qbet:
      return Qbet(sf, x, p1, p2);
    case C::Qbin:
      return Qbin(sf, x, p1, p2);
    case C::Qchi:
      return Qchi(sf, x, p1);
    case C::Qgam:
      return Qgam(sf, x, p1);
    case C::Qgau:
      return Qgau(x, p1, p2);
    case C::Qpoi:
      return Qpoi(sf, x, p1);
    case C::Qsne:
      return Qsne(sf, x, p1, p2);
    case C::Qstu:
      return Qstu(sf, x, p1);
    case C::Agau:
      return Agau(x, p1, p2);
    case C::Astu:
      return Astu(sf, x, p1);
    case C::Ipbet:
      return Ipbet(sf, x, p1, p2);
    case C::Ipbin:
      return Ipbin(sf, x, p1, p2);
    case C::Ipchi:
      return Ipchi(sf, x, p1);
    case C::Ipgam:
      return Ipgam(sf, x, p1);
    case C::Ipgau:
      return Ipgau(x, p1, p2);
    case C::Ippoi:
      return Ippoi(sf, x, p1);
    case C::Ipsne:
      return Ipsne(sf, x, p1, p2);
    case C::Ipstu:
      return Ipstu(sf, x, p1);
    case C::Iqbet:
      return Iqbet(sf, x, p1, p2);
    case C::Iqbin:
      return Iqbin(sf, x, p1, p2);
    case C::Iqchi:
      return Iqchi(sf, x, p1);
    case C::Iqgam:
      return Iqgam(sf, x, p1);
    case C::Iqgau:
      return Iqgau(x, p1, p2);
    case C::Iqpoi:
      return Iqpoi(sf, x, p1);
    case C::Iqsne:
      return Iqsne(sf, x, p1, p2);
    case C::Iqstu:
      return Iqstu(sf, x, p1);
    case C::Iagau:
      return Iagau(x, p1, p2);
    case C::Iastu:
      return Iastu(sf, x, p1);
  }
  throw Error(ErrorCode::NotImplemented);
}

}  // namespace pentro
