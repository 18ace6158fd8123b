#pragma once

#include <functional>

#include "base/Exceptions.h"

namespace pentro::test {

// The catalogue code of the Error that run throws, 0 when it throws none.
inline int CodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const Error& e) {
    return e.Code();
  }
  return 0;
}

}  // namespace pentro::test
