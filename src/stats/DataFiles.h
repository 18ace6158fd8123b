// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "base/Real80.h"
#include "stats/DataBuffer.h"

// The data-point text files: ".x" with one value per line, ".xy" with x and y per line, each
// value after a blank, "?" for a bad value. They are read and written with "." as the decimal
// separator whatever the process locale.
namespace pentro {

// Longest number text the reader converts; a longer word is not a number.
inline constexpr std::size_t kMaxDataWord = 127;

// Largest data file read: the buffer's 6400 points as two words of the longest number text
// each, blanks and line end, take under 2 MB; a longer file is refused before anything is read
// into the buffer.
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

// The buffer mode that a file name's extension selects: ".x" X-only, ".xy" X-Y (any case).
std::optional<BufferMode> DataFileMode(std::string_view path);

// Appends the points of a data file to the buffer, in the buffer's mode. Error 54 when the file
// cannot be opened or read, is no regular file (a pipe is never waited on) or is longer than
// kMaxDataFileBytes; Error 56 when the buffer fills up (the points read so far stay);
// Error 36 at the end when some number could not be read (those values are bad).
void ReadDataFile(TDataBuffer& buffer, const std::string& path);

// The same for the contents of a data file given as a stream.
void ReadDataText(TDataBuffer& buffer, std::istream& in);

// Writes the buffer's points to a data file, replacing it as a whole: Error 57 when the file
// cannot be written completely, and then a file that existed before is left untouched.
void WriteDataFile(const TDataBuffer& buffer, const std::string& path);

// The contents of a data file of the buffer's points, lines ending in CR LF as the format
// defines them (the reader takes LF alone as well).
std::string DataFileText(const TDataBuffer& buffer);

// The text of one value: "?" when it is not finite, else the fewest significant digits that
// read back to exactly this value, laid out as the compact number text (".5", "1.2345E4").
std::string DataValueText(Real80 x);

// One word of a data file as a value: a decimal number with an optional sign, such as "-1.5",
// ".5", "2E-3"; nullopt for anything else ("?", "inf", "nan", "0x1p3", "1,5") and for a number
// beyond the extended range.
std::optional<Real80> ParseDataValue(std::string_view word);

}  // namespace pentro
