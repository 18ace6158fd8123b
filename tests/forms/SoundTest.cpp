// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds through ALSA's default device, which here is a file: ALSA's configuration of the
// test points the default device at its file plugin, which writes the samples it is given.
#include "platform/Sound.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace pentro {

namespace {

// Far beyond what a sound takes on a busy machine; a test waits this long only when it fails.
constexpr int kDeadlineMs = 8000;

// True when a library whose file name contains name is mapped into this process.
bool Mapped(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The size of the samples of a WAV file of the resources: its data chunk's.
qint64 SampleBytes(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  const qsizetype data = bytes.indexOf("data");
  if (data < 0 || data + 8 > bytes.size()) return -1;
  const auto* size = reinterpret_cast<const unsigned char*>(bytes.constData() + data + 4);
  return size[0] | size[1] << 8 | size[2] << 16 | static_cast<qint64>(size[3]) << 24;
}

}  // namespace

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    output_ = folder_.filePath(QStringLiteral("played.raw"));
    const QString config = folder_.filePath(QStringLiteral("asound.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" +
               QFile::encodeName(output_) + "\"\n  format \"raw\"\n}\n");
    file.close();
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config));
  }

  void ASoundReachesTheDefaultDeviceAndAtRestNoneOfAlsaIsHeld() {
    // The program does not link ALSA: it is loaded for the sounds.
    QVERIFY(!Mapped("libasound.so"));
    SoundBank bank;
    PlaySound(Sound::Ok);
    const qint64 expected = SampleBytes(QStringLiteral(":/sounds/pent_ok.wav"));
    QVERIFY(expected > 0);
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(output_).size(), expected, kDeadlineMs);
    // With no sound left waiting, ALSA and its configuration are closed again.
    QTRY_VERIFY_WITH_TIMEOUT(!Mapped("libasound.so"), kDeadlineMs);

    // The next sound loads it anew.
    QVERIFY(QFile::remove(output_));
    PlaySound(Sound::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(output_).size(), expected, kDeadlineMs);
  }

 private:
  QTemporaryDir folder_;
  QString output_;
};

}  // namespace pentro

QTEST_MAIN(pentro::SoundTest)
#include "SoundTest.moc"
