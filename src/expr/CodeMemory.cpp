// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CodeMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace pentro {

// Owns one mapping of whole pages and switches it between writable and executable as code is
// installed. Moves hand the mapping over and leave the source empty, so that a single owner unmaps
// it. An address from Install holds only until the next Install or Release.
CodeMemory::CodeMemory(CodeMemory&& other) noexcept
    : pages_(std::exchange(other.pages_, nullptr)), size_(std::exchange(other.size_, 0)) {}

CodeMemory& CodeMemory::operator=(CodeMemory&& other) noexcept {
  if (this != &other) {
    Release();
    pages_ = std::exchange(other.pages_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

CodeMemory::~CodeMemory() {
  Release();
}

const void* CodeMemory::Install(const std::vector<std::uint8_t>& code) {
  const long page = sysconf(_SC_PAGESIZE);
  const std::size_t pageSize = page > 0 ? static_cast<std::size_t>(page) : 4096;
  // Rounds up to whole pages: with pages of 4096 bytes, 5000 bytes need 8192, and empty code needs
  // 0 and gives null.
  const std::size_t needed = (code.size() + pageSize - 1) / pageSize * pageSize;
  if (needed == 0) return nullptr;
  if (pages_ != nullptr && size_ >= needed) {
    // The pages are still executable from the last Install and have to be made writable before the
    // copy.
    if (mprotect(pages_, size_, PROT_READ | PROT_WRITE) != 0) {
      Release();
      return nullptr;
    }
  } else {
    Release();
    void* p = mmap(nullptr, needed, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    pages_ = p;
    size_ = needed;
  }
  std::memcpy(pages_, code.data(), code.size());
  if (mprotect(pages_, size_, PROT_READ | PROT_EXEC) != 0) {
    Release();
    return nullptr;
  }
  return pages_;
}

void CodeMemory::Release() {
  if (pages_ != nullptr) munmap(pages_, size_);
  pages_ = nullptr;
  size_ = 0;
}

}  // namespace pentro
