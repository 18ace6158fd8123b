// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../support/TempDirFixture.h"
#include "../numeric/NumericTestSupport.h"
#include "graph/GraphEngine.h"
#include "graph/RecordingCanvas.h"
#include "graph/SvgCanvas.h"

namespace pentro {
namespace {

constexpr Rgb kRed{0xFF, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// The search resumes one character after each hit, so overlapping hits would be counted too.
int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

TEST(SvgCanvas, DrawsOnPixelCentresAndJoinsTheLinesOfACurve) {
  SvgCanvas svg(200, 100);
  svg.Fill(kBlack);
  svg.Line(0, 0, 10, 5, kRed);
  // This line has the same colour and starts at (10,5), where the previous one ended, so both
  // share one polyline. The next line starts at (30,30) and opens a new one.
  svg.Line(10, 5, 20, -3, kRed);
  svg.Line(30, 30, 40, 40, kRed);
  // Width and height are the plain differences, 15 - 5 = 10 and 26 - 6 = 20, because the outline
  // runs from pixel centre to pixel centre.
  svg.Frame({5, 6, 15, 26}, kRed);
  svg.Frame({5, 50, 15, 50}, kRed);
  svg.Pixel(7, 8, kRed);
  const std::string doc = svg.Document();
  EXPECT_NE(doc.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"200\" "
                     "height=\"100\" viewBox=\"0 0 200 100\">"),
            std::string::npos);
  EXPECT_NE(doc.find("<rect width=\"200\" height=\"100\" fill=\"#000000\"/>"), std::string::npos);
  // Row -3 has its centre at -2.5.
  EXPECT_NE(doc.find("<polyline stroke=\"#ff0000\" points=\"0.5,0.5 10.5,5.5 20.5,-2.5\"/>"),
            std::string::npos);
  EXPECT_NE(doc.find("<polyline stroke=\"#ff0000\" points=\"30.5,30.5 40.5,40.5\"/>"),
            std::string::npos);
  EXPECT_NE(doc.find("<rect x=\"5.5\" y=\"6.5\" width=\"10\" height=\"20\" stroke=\"#ff0000\"/>"),
            std::string::npos);
  // An outline without an inside is a line.
  EXPECT_NE(doc.find("<polyline stroke=\"#ff0000\" points=\"5.5,50.5 15.5,50.5\"/>"),
            std::string::npos);
  EXPECT_NE(doc.find("<rect x=\"7\" y=\"8\" width=\"1\" height=\"1\" fill=\"#ff0000\"/>"),
            std::string::npos);
  EXPECT_NE(doc.find("stroke-linecap=\"square\""), std::string::npos);
  EXPECT_NE(doc.find("shape-rendering=\"crispEdges\""), std::string::npos);
  // The pixel was drawn last, so its element must stand directly before the closing tags, with no
  // clip group left open.
  EXPECT_TRUE(doc.ends_with("\"/>\n</g>\n</svg>\n"));
}

TEST(SvgCanvas, TextsAreEscapedAndGlyphCharactersBecomeTheirSymbols) {
  SvgCanvas svg(200, 100);
  // The characters after the tilde map one by one to the expected symbols: the braces give the
  // squares and cubes, the backslash the degree sign, the quotes the primes, the backtick an
  // italic e and 0x7F the middle dot. The control character 0x01 has no symbol and becomes a
  // question mark. The top of 4 plus an ascent of 10 gives y = 14.
  svg.Text(3, 4, "a<b&c>~{}\\'\"`\x7f\x01", kRed);
  const std::string doc = svg.Document();
  // The baseline lies the font's ascent below the top.
  EXPECT_NE(doc.find("<text x=\"3\" y=\"14\" fill=\"#ff0000\">a&lt;b&amp;c&gt;\u03C0\u00B2\u00B3"
                     "\u00B0\u2032\u2033<tspan font-style=\"italic\">e</tspan>\u00B7?</text>"),
            std::string::npos);
  EXPECT_NE(doc.find("font-family=\"'P Prop', 'DejaVu Sans', sans-serif\" font-size=\"8pt\""),
            std::string::npos);
  // No picture was filled: the background stays transparent.
  EXPECT_EQ(doc.find("<rect width"), std::string::npos);
}

TEST(SvgCanvas, MeasuresWithTheAdvanceWidthsOfTheFont) {
  SvgCanvas svg(10, 10);
  // DejaVu Sans: "0" advances 1303 of 2048 units; at 8 points on 96 dpi (10.67 pixels) that is
  // 6.8 pixels. "-1.5": 739 + 1303 + 651 + 1303 units, 20.8 pixels.
  EXPECT_EQ(svg.MeasureText("0").Width, 7);
  EXPECT_EQ(svg.MeasureText("0").Height, 13);
  EXPECT_EQ(svg.MeasureText("-1.5").Width, 21);
  EXPECT_EQ(svg.MeasureText("").Width, 0);
}

TEST(SvgCanvas, ALargerScaleSetsLargerTextsAndWiderLines) {
  SvgCanvas svg(1600, 900, 4);
  EXPECT_EQ(svg.Scale(), 4);
  // DejaVu Sans at 32 points, 42.67 pixels: "0" advances 27.1 pixels; ascent 1901 and descent
  // 483 of 2048 units are 39.6 and 10.1 pixels, each rounded up.
  EXPECT_EQ(svg.MeasureText("0").Width, 27);
  EXPECT_EQ(svg.MeasureText("0").Height, 40 + 11);
  svg.Line(10, 20, 30, 20, Rgb{255, 0, 0});
  svg.Pixel(7, 8, Rgb{255, 0, 0});
  svg.Text(5, 6, "1", Rgb{255, 0, 0});
  const std::string doc = svg.Document();
  // Lines 3 pixels wide around the pixels' centres, a pixel a square as wide, the text's
  // baseline an ascent below its top.
  EXPECT_NE(doc.find("stroke-width=\"3\""), std::string::npos) << doc;
  EXPECT_NE(doc.find("font-size=\"42.667px\""), std::string::npos) << doc;
  EXPECT_NE(doc.find("<rect x=\"6\" y=\"7\" width=\"3\" height=\"3\" fill=\"#ff0000\"/>"),
            std::string::npos)
      << doc;
  EXPECT_NE(doc.find("<text x=\"5\" y=\"46\""), std::string::npos) << doc;
  // The panel's scale keeps its 8 points and lines of one pixel.
  const std::string panel = SvgCanvas(377, 211).Document();
  EXPECT_NE(panel.find("stroke-width=\"1\""), std::string::npos);
  EXPECT_NE(panel.find("font-size=\"8pt\""), std::string::npos);
}

TEST(SvgCanvas, ClippedDrawingIsGroupedUnderItsClipPath) {
  SvgCanvas svg(200, 100);
  svg.Fill(kBlack);
  // Both edges of a clip belong to it, so its width is 110 - 10 + 1 = 101 and its height 70 - 20 +
  // 1 = 51, one more than a Frame of the same rectangle would get.
  svg.SetClip({10, 20, 110, 70});
  svg.Line(0, 0, 5, 5, kRed);
  svg.Line(5, 5, 9, 9, kRed);
  svg.ClearClip();
  svg.Line(9, 9, 12, 12, kRed);
  // Setting the same rectangle again reuses clip0: two groups refer to a single definition.
  svg.SetClip({10, 20, 110, 70});
  svg.Pixel(1, 1, kRed);
  const std::string doc = svg.Document();
  EXPECT_NE(doc.find("<clipPath id=\"clip0\"><rect x=\"10\" y=\"20\" width=\"101\" "
                     "height=\"51\"/></clipPath>"),
            std::string::npos);
  EXPECT_EQ(Occurrences(doc, "<clipPath"), 1);
  EXPECT_EQ(Occurrences(doc, "<g clip-path=\"url(#clip0)\">"), 2);
  // The line after the clip was lifted is not joined to the clipped ones.
  EXPECT_NE(doc.find("<g clip-path=\"url(#clip0)\">\n<polyline stroke=\"#ff0000\" "
                     "points=\"0.5,0.5 5.5,5.5 9.5,9.5\"/>\n</g>\n<polyline stroke=\"#ff0000\" "
                     "points=\"9.5,9.5 12.5,12.5\"/>"),
            std::string::npos);
}

TEST(SvgCanvas, AFillCoversWhatCameBeforeAndPicturesComeBack) {
  SvgCanvas svg(200, 100);
  svg.Line(0, 0, 5, 5, kRed);
  svg.Fill({0xFF, 0xFF, 0xFF});
  EXPECT_EQ(svg.Document().find("polyline"), std::string::npos);
  const auto saved = svg.SavePicture();
  const std::string before = svg.Document();
  svg.Pixel(1, 1, kRed);
  EXPECT_NE(svg.Document(), before);
  svg.RestorePicture(*saved);
  EXPECT_EQ(svg.Document(), before);
}

// The graph of a curve drawn on an SVG canvas directly, through a recorder in front of it, and
// replayed from the recording: three times the same document.
TEST(SvgCanvas, AReplayedRecordingGivesTheSameDocumentAsDrawingDirectly) {
  // The context, colour and engine are created anew on each call, so the three drawings start from
  // equal state and differ only in the canvas they receive.
  auto draw = [](GraphCanvas& canvas) {
    TGraphContext context;
    context.Axes = true;
    std::uint8_t colour = 2;
    GraphEngine engine(context, colour);
    TGraphRange range;
    range.XMin = -10;
    range.XMax = 10;
    range.YMin = -1.5L;
    range.YMax = 1.5L;
    engine.SetGraphRange(range, canvas);
    engine.DrawFrame(canvas);
    engine.PlotFunction(canvas, [](Real80 x) { return std::sin(x); }, {});
  };
  SvgCanvas direct(640, 400);
  draw(direct);
  SvgCanvas behind(640, 400);
  RecordingCanvas recorder(&behind);
  draw(recorder);
  // A replay onto an empty canvas can match only if the recording holds the whole picture, so this
  // is checked before replaying.
  ASSERT_TRUE(recorder.IsComplete());
  SvgCanvas replayed(640, 400);
  recorder.ReplayOn(replayed);
  EXPECT_EQ(behind.Document(), direct.Document());
  EXPECT_EQ(replayed.Document(), direct.Document());
  // The curve is one polyline, the labels are there.
  EXPECT_EQ(Occurrences(direct.Document(), "stroke=\"#00ffff\""), 1);
  EXPECT_NE(direct.Document().find(">-10</text>"), std::string::npos);
}

// The base class provides dir_, the temporary directory the test writes into.
class SvgFile : public TempDirFixture {
 protected:
  SvgFile() : TempDirFixture("pentro-svg-") {}
};

TEST_F(SvgFile, IsWrittenWholeOrRefusedWithTheCatalogueMessage) {
  SvgCanvas svg(20, 10);
  svg.Fill(kBlack);
  svg.Line(1, 1, 5, 5, kRed);
  const std::filesystem::path path = dir_ / "graph.svg";
  SaveSvgFile(path, svg);
  EXPECT_EQ(Contents(path), svg.Document());
  EXPECT_EQ(ErrorCodeOf([&] { SaveSvgFile(dir_ / "missing" / "graph.svg", svg); }), 57);
  EXPECT_EQ(EntriesInDir(), 1);
}

}  // namespace
}  // namespace pentro
