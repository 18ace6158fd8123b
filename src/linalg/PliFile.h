// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "linalg/LinearAlgebra.h"

// Linear-algebra text files (.pli): the common size on the first line; then for u, v, w its size
// on one line and its values on the next; then for a, b, c its order on one line and its rows on
// the next lines. A value is a blank followed by "?" for a value that is not finite, else by its
// compact text with 18 digits, which reads back to a value of the same text. Lines are written
// with "\r\n", as the data files are; "\n" alone is read as well. Numbers are always written and
// read with "." as decimal separator, whatever the process locale.
namespace pentro {

// The file text of the six objects.
std::string PliText(const LinearAlgebra& objects);

// Reads a file text into the six objects, all or nothing. The first integer is the common size,
// brought into 2..16; each object's size (the rest of its line is skipped) must equal it before
// its values are read (error 62 "Matrix/vector size mismatch"); the values are blank-separated
// numbers, lines not counting, and "?" reads as BadValue. A value or size that is not a number
// gives error 53 "Wrong data format", a text that ends too soon error 52 "Unexpected end of
// file". On any error the objects keep their values.
void ReadPliText(std::string_view text, LinearAlgebra& objects);

// Writes the six objects to path through a temporary file in the same folder that replaces the
// file only once it is complete; any failure gives error 57 "Write error, file not saved" and
// leaves an earlier file at path as it was.
void WritePliFile(const std::filesystem::path& path, const LinearAlgebra& objects);

// Reads the file at path as ReadPliText does; error 54 "Error opening file" when it cannot be
// read, error 53 for a file far larger than six objects of size 16 can make.
void ReadPliFile(const std::filesystem::path& path, LinearAlgebra& objects);

}  // namespace pentro
