// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QImage>
#include <QTest>

namespace pentro {

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  // Each size is a rendering of its own in the resources, drawn (not transparent) at its centre.
  void EverySizeIsARenderingInTheResources() {
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    for (const int size : kProgramIconSizes) {
      const QImage image(QStringLiteral(":/icons/pentrovane-%1.png").arg(size));
      QCOMPARE(image.size(), QSize(size, size));
      // Stored again with other rows' encoding, the rendering keeps the rasterizer's pixels.
      const QImage rendered(
          QStringLiteral(PENTRO_ASSET_DIR "/icons/pentrovane-%1.png.rendered").arg(size), "PNG");
      QVERIFY(!rendered.isNull());
      QCOMPARE(image, rendered);
      QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) == 255);
      QVERIFY(icon.availableSizes().contains(QSize(size, size)));
      // The icon shows the rendering's own pixels at its size (as a pixmap holds them,
      // premultiplied).
      constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
      QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(kFormat),
               image.convertToFormat(kFormat));
    }
  }
};

}  // namespace pentro

QTEST_MAIN(pentro::ProgramIconTest)
#include "ProgramIconTest.moc"
