#pragma once

#include <QProxyStyle>

namespace pentro {

// Tooltips appear after this many milliseconds.
inline constexpr int kHintPause = 1600;

// The application style with the program's tooltip pause.
class HintStyle : public QProxyStyle {
 public:
  HintStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

}  // namespace pentro
