// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace pentro {

// Tooltips appear after this many milliseconds.
inline constexpr int kHintPause = 1600;

// The application style with the program's tooltip pause.
class HintStyle : public QProxyStyle {
 public:
  // The default style of the platform with the tooltip pause.
  HintStyle();

  // The tooltip pause; every other hint from the base style.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

}  // namespace pentro
