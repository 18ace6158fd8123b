// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace pentro {

// Tooltips appear after this many milliseconds.
inline constexpr int kHintPause = 1600;

// The application style with the program's tooltip pause. Over Fusion it reads the toolbar
// extension arrows (the menu bar asks for one when it is made) with the built-in PNG reader, so
// that the image plugins are not loaded to find their format.
class HintStyle : public QProxyStyle {
 public:
  // The default style of the platform with the tooltip pause.
  HintStyle();

  // The tooltip pause; every other hint from the base style.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  // The toolbar extension arrows read in place; every other icon from the base style.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace pentro
