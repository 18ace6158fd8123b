// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HintStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

#include <initializer_list>

namespace pentro {

namespace {

// Fusion's renderings of the extension arrows, among Qt's own resources.
QIcon ArrowIcon(const char* stem, std::initializer_list<int> sizes) {
  QIcon icon;
  // Stem "toolbar-ext-v" with size 5 reads "toolbar-ext-v-5.png"; the icon gathers one pixmap per
  // size, from which Qt picks by the size asked for.
  for (const int size : sizes) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                            .arg(QLatin1String(stem))
                            .arg(size),
                        "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A rendering that cannot be read is left out; if none can, the icon returned is null.
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

HintStyle::HintStyle() = default;

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return kHintPause;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon HintStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
  const bool arrow =
      icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
  // The renderings match Fusion's look alone, so under another base style even the arrows come
  // from that style.
  if (!arrow || baseStyle()->name() != QLatin1String("fusion"))
    return QProxyStyle::standardIcon(icon, option, widget);
  if (icon == SP_ToolBarVerticalExtensionButton) return ArrowIcon("toolbar-ext-v", {5, 10, 20});
  // Only the horizontal arrow depends on the layout direction; without an option to tell it, the
  // application's own direction decides.
  const bool rightToLeft =
      option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  return ArrowIcon(rightToLeft ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {8, 16, 32});
}

}  // namespace pentro
