// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace pentro {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kProgramIconSizes) {
    // Read by the built-in PNG reader alone: a reader left to find the format itself first asks
    // every image plugin whether it reads the file, loading each of them.
    QImageReader reader(QStringLiteral(":/icons/pentrovane-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace pentro
