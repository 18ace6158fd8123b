// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LineReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/ErrorCatalogue.h"
#include "expr/CalcState.h"

namespace pentro {

namespace {

// Cuts the byte stream of a file descriptor into lines of bounded length. Next takes stretches
// from a buffer between begin_ and end_ and calls Fill when the two meet, so one read may serve
// several lines and one line may span several reads. LongLineError turns a line that was cut into
// the error shown for it.
constexpr std::size_t kChunk = 1 << 16;

}  // namespace

LineReader::LineReader(int fd, std::size_t limit, const volatile std::sig_atomic_t* stop)
    : fd_(fd), limit_(limit), stop_(stop), buffer_(kChunk) {}

bool LineReader::Fill() {
  // Both marks are reset before the read, so a failed read leaves the buffer empty.
  begin_ = 0;
  end_ = 0;
  while (true) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    // An interrupted read is retried unless *stop is set; then the input ends with failure_
    // unchanged.
    if (n < 0 && errno == EINTR && (stop_ == nullptr || *stop_ == 0)) continue;
    if (n < 0 && errno != EINTR) failure_ = errno;
    if (n <= 0) return false;
    end_ = static_cast<std::size_t>(n);
    return true;
  }
}

bool LineReader::Next(std::string& line) {
  line.clear();
  cut_ = false;
  bool any = false;
  while (true) {
    // A last line without a line end still counts: any is true by then, and the next call returns
    // false.
    if (begin_ == end_ && !Fill()) return any;
    any = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* found = std::memchr(start, '\n', available);
    const std::size_t length =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start)
                         : available;
    // Only what fits in limit + 1 characters is kept; the rest of the line is passed over.
    const std::size_t room = limit_ + 1 - line.size();
    // With a limit of 4, "abcdefg" is kept as "abcde"; room is then 0, so later stretches add
    // nothing.
    line.append(start, length < room ? length : room);
    if (line.size() > limit_) cut_ = true;
    begin_ += length;
    if (found != nullptr) {
      ++begin_;  // the line end
      return true;
    }
  }
}

CliError LongLineError(const std::string& line) {
  // The line is the terminal's own text: it is cut before a character, never inside one.
  std::size_t shown = static_cast<std::size_t>(kLineTextCapacity);
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a character's
  // first byte.
  while (shown > 0 && shown < line.size() &&
         (static_cast<unsigned char>(line[shown]) & 0xC0) == 0x80)
    --shown;
  std::size_t columns = 0;
  // Counts characters instead of bytes, to place the caret.
  for (std::size_t i = 0; i < shown; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++columns;
  return CliError(std::string(MessageOfCode(static_cast<int>(ErrorCode::LineTooLong))),
                  line.substr(0, shown) + "...", columns);
}

}  // namespace pentro
