// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/Accessible.h"

#include <QWidget>

namespace pentro {

// Replaces the name on each call, but a description already set survives an empty one.
void SetAccessibleText(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  if (!description.isEmpty()) control->setAccessibleDescription(description);
}

}  // namespace pentro
