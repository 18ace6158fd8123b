// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

namespace pentro {

namespace {

// The text drawn in black on white.
QImage Drawn(const QFont& font, const QString& text) {
  QImage image(48, 48, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so without the fill two drawings of the same glyph could
  // differ.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The point is the left end of the baseline, not the top left corner; 34 leaves room above for a
  // 24 pixel glyph and below for descenders.
  painter.drawText(QPoint(8, 34), text);
  return image;
}

// One pixel that is not pure white is enough, so even a faint antialiased edge counts as drawn.
bool Blank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

}  // namespace

// Checks the registered faces mostly by drawing: two characters have the same glyph when their
// images are equal pixel by pixel. Such a comparison is paired with a Blank check where two
// missing glyphs could otherwise pass as equal.
class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void TheFourFacesAreRegistered() {
    QVERIFY(fonts_.FontsLoaded());
    const QStringList families = QFontDatabase::families();
    for (Face face : {Face::Mono, Face::Prop, Face::Thick, Face::Led}) {
      QVERIFY2(families.contains(FaceName(face)), qPrintable(FaceName(face)));
      // QFontInfo reports the font really used, so a silent substitution by another family fails
      // here.
      QCOMPARE(QFontInfo(FaceFont(face, 16)).family(), FaceName(face));
    }
    QCOMPARE(FaceName(Face::Mono), QStringLiteral("P Mono"));
    QCOMPARE(FaceName(Face::Prop), QStringLiteral("P Prop"));
    QCOMPARE(FaceName(Face::Thick), QStringLiteral("P Thick"));
    QCOMPARE(FaceName(Face::Led), QStringLiteral("P LED"));
  }

  // The fonts are cut down to the characters the program can show: the calculator's Latin-1,
  // the letters of the translations and the symbols of captions and lines are all kept.
  void TheFacesHoldEveryCharacterThatTheProgramShows() {
    // The list comes to 200 characters: 95 from 0x20 to 0x7e, 96 from 0xa0 to 0xff and the nine
    // added below. 0x7f is left out and has its own test.
    QList<char32_t> shown;
    for (char32_t c = 0x20; c < 0x7f; ++c)
      shown << c;
    for (char32_t c = 0xa0; c <= 0xff; ++c)
      shown << c;
    shown << 0x0153   // oe of the French translation
          << 0x03c0   // pi
          << 0x201c   // the German quotation marks
          << 0x201e   //
          << 0x2032   // minutes
          << 0x2033   // seconds
          << 0x2190   // the backspace and back keys
          << 0x2212   // the minus key
          << 0x2572;  // the solve key of linear algebra
    for (Face face : {Face::Mono, Face::Prop, Face::Thick}) {
      // QRawFont looks at this one physical font, whereas drawing through QFont could borrow a
      // lacking glyph from another family and hide the gap.
      const QRawFont font = QRawFont::fromFont(FaceFont(face, 16));
      QCOMPARE(font.familyName(), FaceName(face));
      for (char32_t c : shown)
        QVERIFY2(font.supportsCharacter(c),
                 qPrintable(FaceName(face) +
                            QStringLiteral(" lacks U+%1").arg(c, 4, 16, QLatin1Char('0'))));
    }
  }

  // The narrowest and the widest letters must advance equally, and so must the character drawn as
  // pi and a digit, or columns of text would not line up.
  void TheFixedPitchFacesAreFixedPitch() {
    for (Face face : {Face::Mono, Face::Thick}) {
      const QFontMetrics metrics(FaceFont(face, 16));
      QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
               metrics.horizontalAdvance(QStringLiteral("WWWW")));
      QCOMPARE(metrics.horizontalAdvance(QStringLiteral("~")),
               metrics.horizontalAdvance(QStringLiteral("0")));
    }
  }

  void TheGlyphCharactersDrawAsTheirSymbols() {
    struct Case {
      QString ascii;
      QString symbol;
    };
    const Case cases[] = {
        {QStringLiteral("~"), QStringLiteral("\u03c0")},   // pi
        {QStringLiteral("{"), QStringLiteral("\u00b2")},   // square
        {QStringLiteral("}"), QStringLiteral("\u00b3")},   // cube
        {QStringLiteral("\\"), QStringLiteral("\u00b0")},  // degrees
        {QStringLiteral("'"), QStringLiteral("\u2032")},   // minutes
        {QStringLiteral("\""), QStringLiteral("\u2033")},  // seconds
    };
    for (Face face : {Face::Mono, Face::Prop, Face::Thick}) {
      const QFont font = FaceFont(face, 24);
      for (const Case& c : cases) {
        const QImage ascii = Drawn(font, c.ascii);
        // Checked before the comparison, since two empty images would be equal as well.
        QVERIFY(!Blank(ascii));
        QVERIFY2(ascii == Drawn(font, c.symbol), qPrintable(FaceName(face) + c.ascii));
      }
    }
  }

  // 0x7f is a control character that normally has no visible shape, so the font itself has to
  // supply the dot.
  void CodeOneTwentySevenDrawsAsAMiddleDot() {
    for (Face face : {Face::Mono, Face::Prop, Face::Thick}) {
      const QFont font = FaceFont(face, 24);
      const QImage dot = Drawn(font, QStringLiteral("\u00b7"));
      QVERIFY(!Blank(dot));
      QVERIFY2(Drawn(font, QString(QChar(0x7f))) == dot, qPrintable(FaceName(face)));
    }
  }

  void ALineEditShowsTheSymbolsOfALine() {
    QLineEdit line;
    line.setFont(FaceFont(Face::Mono, 20));
    line.resize(200, 30);
    // The hex escape ends at the tilde, which is no hex digit, so the text has four characters: 2,
    // 0x7f, ~ and {.
    line.setText(QStringLiteral("2\x7f~{"));
    // The cursor is put at the start for both grabs, as it is part of the picture and would
    // otherwise decide how the line is scrolled.
    line.setCursorPosition(0);
    const QImage ascii = line.grab().toImage();
    line.setText(QStringLiteral("2\u00b7\u03c0\u00b2"));
    line.setCursorPosition(0);
    QVERIFY(line.grab().toImage() == ascii);
  }

  void TheGraveAccentDrawsAsAnItalicE() {
    // The accent as an ordinary font draws it, for comparison with the replaced glyph.
    QFont plain(QStringLiteral("DejaVu Sans Mono"));
    plain.setPixelSize(24);
    for (Face face : {Face::Mono, Face::Prop, Face::Thick}) {
      const QFont font = FaceFont(face, 24);
      const QImage euler = Drawn(font, QStringLiteral("`"));
      QVERIFY(!Blank(euler));
      // Neither the accent nor the upright letter e.
      QVERIFY(euler != Drawn(font, QStringLiteral("e")));
      QVERIFY(euler != Drawn(plain, QStringLiteral("`")));
    }
  }

  // Samples a digit, a letter and an operator: apart from the replaced characters, P Mono must
  // match DejaVu Sans Mono at the same pixel size.
  void TheOtherCharactersKeepTheirShapes() {
    QFont dejaVu(QStringLiteral("DejaVu Sans Mono"));
    dejaVu.setPixelSize(24);
    const QFont mono = FaceFont(Face::Mono, 24);
    for (const QString& text : {QStringLiteral("7"), QStringLiteral("e"), QStringLiteral("+")})
      QVERIFY2(Drawn(mono, text) == Drawn(dejaVu, text), qPrintable(text));
  }

  void TheLedFaceDrawsTheClockDigits() {
    const QFont led = FaceFont(Face::Led, 24);
    for (const QString& text : {QStringLiteral("0"), QStringLiteral("8"), QStringLiteral(":")})
      QVERIFY(!Blank(Drawn(led, text)));
  }

  void TheSixSoundsAreWaveFiles() {
    const char* names[] = {"pent_err.wav", "pent_don.wav", "pent_ok.wav",
                           "pent_sho.wav", "pent_que.wav", "pent_inp.wav"};
    for (const char* name : names) {
      QFile file(QStringLiteral(":/sounds/") + QString::fromLatin1(name));
      QVERIFY2(file.open(QIODevice::ReadOnly), name);
      // A wave file starts with RIFF, four bytes of length and then WAVE, so 12 bytes are enough
      // to recognise it.
      const QByteArray header = file.read(12);
      QCOMPARE(header.left(4), QByteArray("RIFF"));
      QCOMPARE(header.mid(8, 4), QByteArray("WAVE"));
      // Refuses a file that has a proper header but next to no samples.
      QVERIFY(file.size() > 1000);
    }
  }

  void PlaySoundTakesTheNumbersOneToSixWhileSoundsAreOn() {
    SoundBank bank;
    QSignalSpy played(&bank, &SoundBank::played);
    // Of these five numbers only 1 and 6, the ends of the range, may be played; 0, 7 and -1 must
    // be ignored without a signal.
    for (int n : {0, 1, 6, 7, -1})
      PlaySound(n);
    QCOMPARE(played.count(), 2);
    QCOMPARE(played.at(0).at(0).toInt(), 1);
    QCOMPARE(played.at(1).at(0).toInt(), 6);
    SetSoundsEnabled(false);
    PlaySound(Sound::Done);
    QCOMPARE(played.count(), 2);
    // The switch is not part of the local bank, so it is turned on again rather than left off for
    // later tests.
    SetSoundsEnabled(true);
    PlaySound(Sound::Done);
    QCOMPARE(played.count(), 3);
  }

  void WithoutABankPlaySoundDoesNothing() {
    // The bank of the test above was local and is gone by now, so this also shows that a destroyed
    // bank no longer counts as installed.
    QVERIFY(SoundBank::Installed() == nullptr);
    PlaySound(Sound::Error);
  }

 private:
  // Lives as long as the test object, so the faces stay registered for every test.
  FontRegistry fonts_;
};

}  // namespace pentro

QTEST_MAIN(pentro::FontsTest)
#include "FontsTest.moc"
