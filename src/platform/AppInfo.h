// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pentro {

// The application title: the main window's caption and the caption of every question box.
inline constexpr const char* kAppTitle = "Pentrovane";

// The version text.
inline constexpr const char* kVersionText = "1.42";

}  // namespace pentro
