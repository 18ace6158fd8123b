// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HintStyle.h"

#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

namespace pentro {

// Checks HintStyle in two respects: its tooltip delay is the program's kHintPause, and the toolbar
// extension arrows it returns match those of Qt's Fusion style. The arrow test runs once per data
// row, asks both styles for the same icon with the same layout direction, and compares the sizes
// offered and then the pixels of each size.
class HintStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void TheTooltipPauseIsTheProgramsOwn() {
    HintStyle style;
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr),
             kHintPause);
  }

  // The extension arrows read in place are Fusion's own, size for size and pixel for pixel, in
  // both directions.
  void TheExtensionArrowsAreFusionsOwn_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("direction");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton)
                                << int(Qt::LeftToRight);
    QTest::newRow("horizontal, right to left")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::RightToLeft);
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton)
                              << int(Qt::LeftToRight);
  }
  void TheExtensionArrowsAreFusionsOwn() {
    QFETCH(int, icon);
    QFETCH(int, direction);
    HintStyle style;
    // The comparison has a meaning only when HintStyle wraps Fusion; with another base style the
    // row is skipped, not failed.
    if (style.baseStyle()->name() != QLatin1String("fusion"))
      QSKIP("the platform's style is not Fusion");
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QStyleOption option;
    option.direction = static_cast<Qt::LayoutDirection>(direction);
    const auto which = static_cast<QStyle::StandardPixmap>(icon);
    const QIcon ours = style.standardIcon(which, &option, nullptr);
    const QIcon theirs = fusion->standardIcon(which, &option, nullptr);
    // Without this check two icons that offer no sizes would compare equal and the loop below
    // would test nothing.
    QVERIFY(!theirs.availableSizes().isEmpty());
    QCOMPARE(ours.availableSizes(), theirs.availableSizes());
    for (const QSize& size : theirs.availableSizes()) {
      // Both images are brought to one pixel format, so a difference in storage alone cannot fail
      // the comparison.
      const QImage a = ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage b = theirs.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(a.size(), size);
      QCOMPARE(a, b);
    }
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::HintStyleTest)
#include "HintStyleTest.moc"
