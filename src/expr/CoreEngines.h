#pragma once

#include "expr/FunctionEngines.h"
#include "linalg/LinearAlgebra.h"
#include "stats/DataBuffer.h"

namespace pentro {

// The engines of a calculator: the objects behind the element fetches and the special and random
// functions of the function table.
class CoreEngines : public FunctionEngines {
 public:
  CoreEngines();

  Real80 Fetch(int code, Real80 a, Real80 b) override;
  bool DataIsXY() const override { return data_.IsXY(); }
  Real80 Poly(Real80 x) override;

  LinearAlgebra& Linear() { return linear_; }
  const LinearAlgebra& Linear() const { return linear_; }
  TDataBuffer& Data() { return data_; }
  const TDataBuffer& Data() const { return data_; }

 private:
  LinearAlgebra linear_;
  TDataBuffer data_;
};

}  // namespace pentro
