#include "units/PhysicalConstants.h"

#include "units/NameMatch.h"

namespace pentro {

std::optional<int> FindConstant(std::string_view name) {
  for (int i = 0; i < kPhysicalConstantCount; ++i)
    if (SameName(kPhysicalConstants[i].name, name)) return i;
  return std::nullopt;
}

}  // namespace pentro
