// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pentro {

// Pages that hold generated machine code. They are writable while the code is copied in and
// executable afterwards, never both at once.
class CodeMemory {
 public:
  CodeMemory() = default;
  CodeMemory(const CodeMemory&) = delete;
  CodeMemory& operator=(const CodeMemory&) = delete;
  CodeMemory(CodeMemory&& other) noexcept;
  CodeMemory& operator=(CodeMemory&& other) noexcept;
  ~CodeMemory();

  // Copies code in and makes it executable; the address of its first byte, or null when the
  // system refuses writable or executable pages (the caller then computes without it).
  const void* Install(const std::vector<std::uint8_t>& code);
  // Returns the pages to the system.
  void Release();

 private:
  void* pages_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace pentro
