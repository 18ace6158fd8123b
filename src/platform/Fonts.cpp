// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace pentro {

namespace {

struct FaceEntry {
  const char* name;
  const char* resource;
};

// In the order of Face.
constexpr std::array<FaceEntry, 4> kFaces = {{
    {"P Mono", ":/fonts/PENTROM.TTF"},
    {"P Prop", ":/fonts/PENTROP.TTF"},
    {"P Thick", ":/fonts/PENTROT.TTF"},
    {"P LED", ":/fonts/PENTROD.TTF"},
}};

const FaceEntry& EntryOf(Face face) {
  return kFaces[static_cast<std::size_t>(face)];
}

// A font file of the resources, its bytes read in place when stored uncompressed. Registered by
// its name instead, a font would be copied once by the font database and once more by each
// FreeType face made from it; registered from these bytes, nothing is copied and only the
// pages that FreeType reads are loaded.
QByteArray FontBytes(const char* resourcePath) {
  const QResource resource(QString::fromLatin1(resourcePath));
  if (!resource.isValid()) return {};
  if (resource.compressionAlgorithm() == QResource::NoCompression)
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
  return resource.uncompressedData();
}

}  // namespace

QString FaceName(Face face) {
  return QString::fromLatin1(EntryOf(face).name);
}

QFont FaceFont(Face face, int pixelSize) {
  QFont font(FaceName(face));
  font.setPixelSize(pixelSize);
  if (face == Face::Mono || face == Face::Thick) font.setStyleHint(QFont::Monospace);
  // Kerning and ligatures would move the symbol glyphs of a line away from the caret positions.
  font.setKerning(false);
  return font;
}

FontRegistry::FontRegistry() {
  int registered = 0;
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const QByteArray bytes = FontBytes(kFaces[i].resource);
    if (bytes.isEmpty()) continue;
    ids_[i] = QFontDatabase::addApplicationFontFromData(bytes);
    if (ids_[i] < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(ids_[i]);
    if (families.contains(QString::fromLatin1(kFaces[i].name))) ++registered;
  }
  loaded_ = registered == static_cast<int>(kFaces.size());
}

FontRegistry::~FontRegistry() {
  for (int id : ids_)
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
}

}  // namespace pentro
