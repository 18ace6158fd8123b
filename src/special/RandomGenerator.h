// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "base/Real80.h"

namespace pentro {

// The uniform, Gaussian and Poisson random numbers of the expression language, drawn from one
// linear congruential generator (multiplier 1366, increment 150889, modulus 714025). Copying the
// generator copies its whole state, so an evaluation can be retried with the same numbers.
class RandomGenerator {
 public:
  // Modulus of the uniform generator; the state lies in 0 .. kModulus - 1.
  static constexpr std::int32_t kModulus = 714025;

  // Advances the state and returns (state + 0.5) / 714025, strictly inside (0, 1).
  Real80 Uniform();
  // x times a uniform draw ("ran").
  Real80 Ran(Real80 x);
  // A Gaussian deviate with the given mean and standard deviation ("rgau"), by the polar method
  // with one spare kept for the next call.
  Real80 Gauss(Real80 mean, Real80 sd);
  // A Poisson deviate with the given mean, a whole number ("rpoi").
  Real80 Poisson(Real80 mean);

  // Sets the state to the residue of seed modulo 714025 in 0 .. 714024.
  void Reseed(long long seed);
  // The same for a whole number of any magnitude held as a value (the residue is exact); a value
  // that is not a whole number is the error "Wrong number format".
  void ReseedWhole(Real80 seed);
  // The state of the uniform generator, as saved with the calculator state.
  std::int32_t State() const { return state_; }
  // Restores a saved state, reduced as Reseed does.
  void SetState(std::int32_t state) { Reseed(state); }

 private:
  // The product method's e^-mean and the rejection method's constants, for the last mean.
  struct PoissonMemo {
    bool valid = false;
    Real80 keyLambda = 0;
    Real80 g1 = 0;        // e^-lambda
    Real80 g2 = 0;        // ln(lambda^(lambda+1) e^-lambda / gamma(lambda + 1))
    Real80 lnLambda = 0;  // ln lambda
    Real80 sq = 0;        // sqrt(2 lambda)
  };

  std::int32_t state_ = 0;
  bool hasSpare_ = false;
  Real80 spare_ = 0;
  PoissonMemo poisson_;
};

}  // namespace pentro
