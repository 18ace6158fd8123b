// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/FunctionEngines.h"
#include "linalg/LinearAlgebra.h"
#include "special/RandomGenerator.h"
#include "special/SpecialFunctions.h"
#include "stats/DataBuffer.h"

namespace pentro {

// The engines of a calculator: the objects behind the element fetches and the special and random
// functions of the function table.
class CoreEngines : public FunctionEngines {
 public:
  // Allocates the data buffer in X-Y mode, so it has its storage before any fill or fetch.
  CoreEngines();

  // Codes outside the gamma family and the distributions go on to the base class.
  Real80 Special(int code, Real80 a, Real80 b, Real80 c) override;
  // The result points at special_, so it must not be used after this object is gone.
  DirectSpecial DirectSpecialOf(int code) override;
  Real80 Random(int code, Real80 a, Real80 b) override;
  // There is one slot: a second save overwrites the first, while a restore leaves it filled and
  // can be repeated.
  void SaveRandom() override { savedRandom_ = random_; }
  void RestoreRandom() override { random_ = savedRandom_; }
  // Throws IllegalValue when the element fetched here is not finite.
  Real80 Fetch(int code, Real80 a, Real80 b) override;
  bool DataIsXY() const override { return data_.IsXY(); }
  Real80 Poly(Real80 x) override;
  void SetPoll(PollCallback poll) override { special_.SetPoll(std::move(poll)); }

  SpecialFunctions& Specials() { return special_; }
  RandomGenerator& Generator() { return random_; }
  const RandomGenerator& Generator() const { return random_; }

  LinearAlgebra& Linear() { return linear_; }
  const LinearAlgebra& Linear() const { return linear_; }
  TDataBuffer& Data() { return data_; }
  const TDataBuffer& Data() const { return data_; }

 private:
  LinearAlgebra linear_;
  TDataBuffer data_;
  SpecialFunctions special_;
  RandomGenerator random_;
  RandomGenerator savedRandom_;
};

}  // namespace pentro
