// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Bytes.h"

#include <cstring>

namespace pentro {

// Low byte first, whatever the machine's byte order: 0x1234 is stored as 34 12.
void ByteWriter::U16(std::uint16_t v) {
  U8(static_cast<std::uint8_t>(v & 0xFF));
  U8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    U8(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void ByteWriter::Real(Real80 x) {
  std::uint8_t image[kReal80Bytes];
  WriteReal80(x, image);
  Raw(image, kReal80Bytes);
}

void ByteWriter::Raw(const std::uint8_t* data, std::size_t n) {
  // An empty source may have a null pointer, which memcpy must not get even for zero bytes.
  if (n == 0) return;
  const std::size_t at = bytes_.size();
  bytes_.resize(at + n);
  std::memcpy(bytes_.data() + at, data, n);
}

// The field takes capacity + 1 bytes whatever the text's length: "abc" with capacity 5 gives 3, a,
// b, c and two fill bytes. Longer text is cut. The length is one byte, so capacity must not exceed
// 255.
void ByteWriter::ShortString(std::string_view text, std::size_t capacity) {
  const std::size_t n = text.size() < capacity ? text.size() : capacity;
  U8(static_cast<std::uint8_t>(n));
  Raw(reinterpret_cast<const std::uint8_t*>(text.data()), n);
  Zeros(capacity - n);
}

const std::uint8_t* ByteReader::Take(std::size_t n) {
  // Comparing with the bytes left avoids the overflow that offset_ + n could have. The throw comes
  // before offset_ moves, so a failed read consumes nothing.
  if (n > size_ - offset_) throw ShortRecord();
  const std::uint8_t* p = data_ + offset_;
  offset_ += n;
  return p;
}

std::uint8_t ByteReader::U8() {
  return *Take(1);
}

std::uint16_t ByteReader::U16() {
  const std::uint8_t* p = Take(2);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::U32() {
  const std::uint8_t* p = Take(4);
  std::uint32_t v = 0;
  // Starts at the highest byte, p[3], to undo the order that U32 of the writer stores.
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | p[i];
  return v;
}

Real80 ByteReader::Real() {
  return ReadReal80(Take(kReal80Bytes));
}

std::string ByteReader::ShortString(std::size_t capacity, bool& ok) {
  const std::size_t n = U8();
  // The whole field is taken before the length is judged, so the reader stands at the next field
  // even when ok is false.
  const std::uint8_t* p = Take(capacity);
  ok = n <= capacity;
  return std::string(reinterpret_cast<const char*>(p), ok ? n : 0);
}

void ByteReader::Skip(std::size_t n) {
  Take(n);
}

void ByteReader::Raw(std::uint8_t* out, std::size_t n) {
  const std::uint8_t* p = Take(n);
  if (n != 0) std::memcpy(out, p, n);
}

}  // namespace pentro
