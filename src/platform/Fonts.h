// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <array>

namespace pentro {

// The four faces of the program: fixed pitch, proportional, thick fixed pitch and the LED clock.
enum class Face { Mono, Prop, Thick, Led };

// The family name of a face ("P Mono", "P Prop", "P Thick", "P LED").
QString FaceName(Face face);

// A font of a face with the given character height in pixels.
QFont FaceFont(Face face, int pixelSize);

// The message shown at the first showing of the main panel when a font is missing.
inline constexpr const char* kFontsMissingMessage = "Error finding or loading .FON files";

// Registers the program's fonts for the run and removes them again when destroyed.
class FontRegistry {
 public:
  // Registers the four fonts from the program's resources.
  FontRegistry();
  // Removes the fonts that were registered.
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // True when all four fonts were registered and provide their faces.
  bool FontsLoaded() const { return loaded_; }

 private:
  std::array<int, 4> ids_{-1, -1, -1, -1};
  bool loaded_ = false;
};

}  // namespace pentro
