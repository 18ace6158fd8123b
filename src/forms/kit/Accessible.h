// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace pentro {

// Gives a control the name and the description that a screen reader speaks for it; an empty
// description leaves the control's own (its hint, when it shows one).
void SetAccessibleText(QWidget* control, const QString& name,
                       const QString& description = QString());

}  // namespace pentro
