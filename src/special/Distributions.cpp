// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/Distributions.h"

#include <iterator>

#include "base/Exceptions.h"
#include "special/DistributionFamilies.h"

namespace pentro {

namespace {

// Maps the integer code of a distribution function to the function itself through one constant
// table indexed by the code's offset from the first code. Distribution calls the entry at once,
// while DistributionEntryOf hands out the same pointer for later calls, so both routes compute the
// same value. The table gives functions of different signatures one shape: the engine travels as
// an untyped pointer, which Sf turns back into a reference without any check, and an unused second
// parameter is dropped. Compile-time checks tie the table to the code range, so the lookups only
// have to test that range.
SpecialFunctions& Sf(void* sf) {
  return *static_cast<SpecialFunctions*>(sf);
}

// The distribution functions in the order of their codes.
struct Entry {
  // Read only by the compile-time order check; a lookup goes by position and never compares it.
  DistributionCode code;
  // Holds a lambda without captures, which converts to a plain function pointer, so the table can
  // be constexpr.
  DistributionEntry function;
};

using C = DistributionCode;

// Entries with an unnamed first parameter ignore the engine: the Gaussian functions and the
// densities other than Fsne and Fstu. An unnamed last parameter marks a function of one parameter,
// which DistributionArity must report as 2. For the inverses x carries the probability.
constexpr Entry kEntries[] = {
    {C::Fbet, [](void*, Real80 x, Real80 p1, Real80 p2) { return Fbet(x, p1, p2); }},
    {C::Fbin, [](void*, Real80 x, Real80 p1, Real80 p2) { return Fbin(x, p1, p2); }},
    {C::Fchi, [](void*, Real80 x, Real80 p1, Real80) { return Fchi(x, p1); }},
    {C::Fgam, [](void*, Real80 x, Real80 p1, Real80) { return Fgam(x, p1); }},
    {C::Fgau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Fgau(x, p1, p2); }},
    {C::Fpoi, [](void*, Real80 x, Real80 p1, Real80) { return Fpoi(x, p1); }},
    {C::Fsne, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Fsne(Sf(sf), x, p1, p2); }},
    {C::Fstu, [](void* sf, Real80 x, Real80 p1, Real80) { return Fstu(Sf(sf), x, p1); }},
    {C::Pbet, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Pbet(Sf(sf), x, p1, p2); }},
    {C::Pbin, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Pbin(Sf(sf), x, p1, p2); }},
    {C::Pchi, [](void* sf, Real80 x, Real80 p1, Real80) { return Pchi(Sf(sf), x, p1); }},
    {C::Pgam, [](void* sf, Real80 x, Real80 p1, Real80) { return Pgam(Sf(sf), x, p1); }},
    {C::Pgau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Pgau(x, p1, p2); }},
    {C::Ppoi, [](void* sf, Real80 x, Real80 p1, Real80) { return Ppoi(Sf(sf), x, p1); }},
    {C::Psne, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Psne(Sf(sf), x, p1, p2); }},
    {C::Pstu, [](void* sf, Real80 x, Real80 p1, Real80) { return Pstu(Sf(sf), x, p1); }},
    {C::Qbet, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Qbet(Sf(sf), x, p1, p2); }},
    {C::Qbin, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Qbin(Sf(sf), x, p1, p2); }},
    {C::Qchi, [](void* sf, Real80 x, Real80 p1, Real80) { return Qchi(Sf(sf), x, p1); }},
    {C::Qgam, [](void* sf, Real80 x, Real80 p1, Real80) { return Qgam(Sf(sf), x, p1); }},
    {C::Qgau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Qgau(x, p1, p2); }},
    {C::Qpoi, [](void* sf, Real80 x, Real80 p1, Real80) { return Qpoi(Sf(sf), x, p1); }},
    {C::Qsne, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Qsne(Sf(sf), x, p1, p2); }},
    {C::Qstu, [](void* sf, Real80 x, Real80 p1, Real80) { return Qstu(Sf(sf), x, p1); }},
    {C::Agau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Agau(x, p1, p2); }},
    {C::Astu, [](void* sf, Real80 x, Real80 p1, Real80) { return Astu(Sf(sf), x, p1); }},
    {C::Ipbet, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Ipbet(Sf(sf), x, p1, p2); }},
    {C::Ipbin, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Ipbin(Sf(sf), x, p1, p2); }},
    {C::Ipchi, [](void* sf, Real80 x, Real80 p1, Real80) { return Ipchi(Sf(sf), x, p1); }},
    {C::Ipgam, [](void* sf, Real80 x, Real80 p1, Real80) { return Ipgam(Sf(sf), x, p1); }},
    {C::Ipgau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Ipgau(x, p1, p2); }},
    {C::Ippoi, [](void* sf, Real80 x, Real80 p1, Real80) { return Ippoi(Sf(sf), x, p1); }},
    {C::Ipsne, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Ipsne(Sf(sf), x, p1, p2); }},
    {C::Ipstu, [](void* sf, Real80 x, Real80 p1, Real80) { return Ipstu(Sf(sf), x, p1); }},
    {C::Iqbet, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Iqbet(Sf(sf), x, p1, p2); }},
    {C::Iqbin, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Iqbin(Sf(sf), x, p1, p2); }},
    {C::Iqchi, [](void* sf, Real80 x, Real80 p1, Real80) { return Iqchi(Sf(sf), x, p1); }},
    {C::Iqgam, [](void* sf, Real80 x, Real80 p1, Real80) { return Iqgam(Sf(sf), x, p1); }},
    {C::Iqgau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Iqgau(x, p1, p2); }},
    {C::Iqpoi, [](void* sf, Real80 x, Real80 p1, Real80) { return Iqpoi(Sf(sf), x, p1); }},
    {C::Iqsne, [](void* sf, Real80 x, Real80 p1, Real80 p2) { return Iqsne(Sf(sf), x, p1, p2); }},
    {C::Iqstu, [](void* sf, Real80 x, Real80 p1, Real80) { return Iqstu(Sf(sf), x, p1); }},
    {C::Iagau, [](void*, Real80 x, Real80 p1, Real80 p2) { return Iagau(x, p1, p2); }},
    {C::Iastu, [](void* sf, Real80 x, Real80 p1, Real80) { return Iastu(Sf(sf), x, p1); }},
};

// Each code at its place, so that a code finds its entry by its offset.
constexpr bool InCodeOrder() {
  // The offset must equal the code's distance from the first one: with codes from 96, Fgau at
  // offset 4 must have code 100.
  for (std::size_t k = 0; k < std::size(kEntries); ++k)
    if (static_cast<int>(kEntries[k].code) != kFirstDistributionCode + static_cast<int>(k))
      return false;
  return true;
}
// The order check alone would still pass if the last entry were dropped, and code 139 would then
// read past the end of the table.
static_assert(std::size(kEntries) == kLastDistributionCode - kFirstDistributionCode + 1);
// The count alone would miss two swapped entries, which would silently compute each other's
// function.
static_assert(InCodeOrder());

}  // namespace

bool IsDistributionCode(int code) {
  // Both ends are included, matching the + 1 in the table's size check.
  return code >= kFirstDistributionCode && code <= kLastDistributionCode;
}

// Counts x as an argument, so 3 means that p2 is used. The list repeats by hand what the table's
// lambdas show, and no compile-time check compares them: a new function with two parameters must
// be added in both places.
int DistributionArity(int code) {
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
      // Also the answer for a code outside the range, so a result of 2 doesn't show that the code
      // is valid; IsDistributionCode tells that.
      return 2;
  }
}

Real80 Distribution(SpecialFunctions& sf, int code, Real80 x, Real80 p1, Real80 p2) {
  // Must come before the lookup, since a code below the first would give a negative index.
  if (!IsDistributionCode(code)) throw Error(ErrorCode::NotImplemented);
  return kEntries[code - kFirstDistributionCode].function(&sf, x, p1, p2);
}

// Unlike Distribution, reports an unknown code by null instead of throwing, so the caller must
// test the pointer before calling it. The first argument of such a call must point to a live
// SpecialFunctions object for the entries that use the engine.
DistributionEntry DistributionEntryOf(int code) {
  if (!IsDistributionCode(code)) return nullptr;
  return kEntries[code - kFirstDistributionCode].function;
}

}  // namespace pentro
