// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Real80.h"

// Little-endian field helpers for the fixed-layout records of the status file.
namespace pentro {

// Thrown when a record read runs past the end of its bytes.
class ShortRecord : public std::exception {
 public:
  const char* what() const noexcept override { return "record ends early"; }
};

// Appends little-endian fields to a byte vector.
class ByteWriter {
 public:
  // Appends one byte.
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  // Appends an unsigned 16-bit field.
  void U16(std::uint16_t v);
  // Appends an unsigned 32-bit field.
  void U32(std::uint32_t v);
  // Appends a signed 32-bit field.
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  // Appends a Real80 as its 10-byte image.
  void Real(Real80 x);
  // Appends a short string: a length byte, then exactly capacity bytes (zeros past the text).
  void ShortString(std::string_view text, std::size_t capacity);
  // Appends n zero bytes.
  void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  // Appends raw bytes.
  void Raw(const std::uint8_t* data, std::size_t n);

  // Bytes written so far.
  std::size_t Size() const { return bytes_.size(); }
  // The written bytes.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads little-endian fields from a byte range; throws ShortRecord past its end.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit ByteReader(const std::vector<std::uint8_t>& bytes)
      : ByteReader(bytes.data(), bytes.size()) {}

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  Real80 Real();
  // Reads a short string of the given capacity; nullopt-like failure is a length above capacity,
  // reported through ok = false (the bytes are consumed either way).
  std::string ShortString(std::size_t capacity, bool& ok);
  // Skips n bytes.
  void Skip(std::size_t n);
  // Copies n raw bytes.
  void Raw(std::uint8_t* out, std::size_t n);

  // Offset of the next field.
  std::size_t Offset() const { return offset_; }
  // Bytes not read yet.
  std::size_t Remaining() const { return size_ - offset_; }

 private:
  const std::uint8_t* Take(std::size_t n);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

}  // namespace pentro
