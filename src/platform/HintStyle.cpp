// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HintStyle.h"

namespace pentro {

HintStyle::HintStyle() = default;

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace pentro
