#pragma once

#include "expr/FunctionEngines.h"
#include "linalg/LinearAlgebra.h"

namespace pentro {

// The engines of a calculator: the objects behind the element fetches and the special and random
// functions of the function table.
class CoreEngines : public FunctionEngines {
 public:
  Real80 Fetch(int code, Real80 a, Real80 b) override;
  Real80 Poly(Real80 x) override;

  LinearAlgebra& Linear() { return linear_; }
  const LinearAlgebra& Linear() const { return linear_; }

 private:
  LinearAlgebra linear_;
};

}  // namespace pentro
