// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QString>

namespace pentro {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kProgramIconSizes)
    icon.addFile(QStringLiteral(":/icons/pentrovane-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace pentro
