// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace pentro {

// The sizes at which the program's icon is rendered into the resources.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon for its windows, from the renderings in the resources.
QIcon ProgramIcon();

}  // namespace pentro
