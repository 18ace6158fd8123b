// SPDX-License-Identifier: GPL-3.0-or-later
#include "special/RandomGenerator.h"

#include <cmath>

#include "base/Exceptions.h"
#include "special/GammaFunctions.h"
#include "special/Prefactors.h"

namespace pentro {

namespace {

constexpr std::int64_t kMultiplier = 1366;
constexpr std::int64_t kIncrement = 150889;
// Means up to this use the product method, larger ones the rejection method.
constexpr Real80 kProductLimit = 12;
// The generator runs through at most this many states, so a rejection loop that has not
// accepted after as many trials never will.
constexpr long kMaxTrials = RandomGenerator::kModulus;

}  // namespace

Real80 RandomGenerator::Uniform() {
  // With the state below 714025 the product and sum stay below 2^31.
  state_ = static_cast<std::int32_t>((kMultiplier * state_ + kIncrement) % kModulus);
  return (state_ + 0.5L) / kModulus;
}

Real80 RandomGenerator::Ran(Real80 x) {
  return x * Uniform();
}

Real80 RandomGenerator::Gauss(Real80 mean, Real80 sd) {
  Real80 z = 0;
  if (hasSpare_) {
    z = spare_;
  } else {
    Real80 g1 = 0;
    Real80 g2 = 0;
    Real80 w = 1;
    for (long trial = 0; w >= 1; ++trial) {
      if (trial >= kMaxTrials) throw ArithmeticFault();
      g1 = 2 * Uniform() - 1;
      g2 = 2 * Uniform() - 1;
      w = g1 * g1 + g2 * g2;
    }
    // w > 0: the state after the one that gives 0 is never that state again.
    const Real80 f = std::sqrt(-2 * std::log(w) / w);
    spare_ = g1 * f;
    z = g2 * f;
  }
  hasSpare_ = !hasSpare_;
  return mean + sd * z;
}

Real80 RandomGenerator::Poisson(Real80 mean) {
  if (mean <= kProductLimit) {
    if (!poisson_.valid || poisson_.keyLambda != mean) {
      const Real80 g1 = std::exp(-mean);
      poisson_.keyLambda = mean;
      poisson_.g1 = g1;
      poisson_.valid = true;
    }
    Real80 k = -1;
    Real80 t = 1;
    do {
      k += 1;
      t *= Uniform();
    } while (t > poisson_.g1);
    return k;
  }

  if (mean + 1 > kLnGammaLimit) throw Arg_Exception();
  if (!poisson_.valid || poisson_.keyLambda != mean) {
    const Real80 lnLambda = std::log(mean);
    const Real80 g2 = PairValue(LnGammaPrefix(GammaShape(mean + 1), mean + 1, mean, PairLog(mean)));
    poisson_.keyLambda = mean;
    poisson_.sq = std::sqrt(2 * mean);
    poisson_.lnLambda = lnLambda;
    poisson_.g2 = g2;
    poisson_.valid = true;
  }
  for (long trial = 0;; ++trial) {
    if (trial >= kMaxTrials) throw ArithmeticFault();
    Real80 y = 0;
    Real80 k = -1;
    while (k < 0) {
      y = std::tan(kPi * Uniform());
      k = poisson_.sq * y + mean;
    }
    // The integer part in floating point: a deviate may be far beyond the 32-bit range.
    k = std::trunc(k);
    // ln of the ratio of the Poisson probabilities of k and of the mean, each taken as the
    // prefactor of the incomplete gamma function so that a large mean keeps its digits.
    const Real80 l =
        PairValue(LnGammaPrefix(GammaShape(k + 1), k + 1, mean, PairLog(mean))) - poisson_.g2;
    if (l >= std::log(Uniform() / (0.9L * (1 + y * y)))) return k;
  }
}

void RandomGenerator::ReseedWhole(Real80 seed) {
  if (!std::isfinite(seed) || seed != std::trunc(seed)) throw Error(ErrorCode::WrongNumberFormat);
  // fmod is exact, so even a seed beyond the 64-bit range keeps its true residue.
  Real80 r = std::fmod(seed, static_cast<Real80>(kModulus));
  if (r < 0) r += kModulus;
  state_ = static_cast<std::int32_t>(r);
}

void RandomGenerator::Reseed(long long seed) {
  long long r = seed % kModulus;
  if (r < 0) r += kModulus;
  state_ = static_cast<std::int32_t>(r);
}

}  // namespace pentro
