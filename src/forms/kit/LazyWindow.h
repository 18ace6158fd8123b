// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pentro {

// A window made at its first use rather than at start: Get() makes it through the maker given
// here once, then hands out the same window.
template <typename Window>
class LazyWindow {
 public:
  using Maker = std::function<std::unique_ptr<Window>()>;

  explicit LazyWindow(Maker make) : make_(std::move(make)) {}
  LazyWindow(const LazyWindow&) = delete;
  LazyWindow& operator=(const LazyWindow&) = delete;

  // The window, made now when it was not yet.
  Window& Get() {
    if (!window_) window_ = make_();
    return *window_;
  }
  // True once the window was made.
  bool Made() const { return window_ != nullptr; }

 private:
  Maker make_;
  std::unique_ptr<Window> window_;
};

}  // namespace pentro
