// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// The picture that goes with a status file: its name, and the mark that ties it to the status
// file it was saved with. The mark lives in the two reserved 16-bit fields of the BMP file
// header (bytes 6 to 9, little-endian), which readers of BMP files pass over; a picture made
// elsewhere (an older version of the program, "Save picture...") has zeros there.
namespace pentro {

// The most bytes a companion picture may have; a larger file is no picture the canvas made.
inline constexpr std::size_t kMaxPictureBytes = 64u << 20;
// The BMP file header, which holds the mark: "BM", the file size (4 bytes), the two reserved
// 16-bit fields, the offset of the pixels (4 bytes).
inline constexpr std::size_t kPictureHeaderBytes = 14;

// The name of the picture that goes with a status file, in the same directory: the file's name
// with its three-character extension replaced by "bmp" (pentro.pnv goes with pentro.bmp), or
// with ".bmp" appended when the name has no three-character extension. Nothing when that would
// be the status file's own name (a status file called "x.bmp"), since the picture would then
// be written over the file just saved.
std::optional<std::filesystem::path> CompanionPictureName(const std::filesystem::path& status);

// The mark of the bytes of a status file: a 32-bit hash of them (FNV-1a), never 0.
std::uint32_t StatusMark(std::span<const std::uint8_t> status);

// The mark a picture carries: 0 for none; nothing when the bytes are no BMP file (shorter than
// its 14-byte file header, or not starting with "BM").
std::optional<std::uint32_t> PictureMark(std::span<const std::uint8_t> picture);

// Puts the mark into a picture's file header; false when the bytes are no BMP file.
bool MarkPicture(std::vector<std::uint8_t>& picture, std::uint32_t mark);

// Whether a picture may be shown with a status file: a BMP file of at most kMaxPictureBytes
// that carries the status file's mark, or no mark at all (it was made before pictures had one).
bool PictureBelongsTo(std::span<const std::uint8_t> picture, std::span<const std::uint8_t> status);

}  // namespace pentro
