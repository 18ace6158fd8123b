// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphCanvas.h"

namespace pentro {

// A canvas that makes an SVG document of its picture, pixel for pixel in the geometry of the
// graph: lines and outlines on pixel centres with square ends and crisp edges, so that a viewer
// at 100 % shows the same pixels as the screen; on a larger scale lines and pixels are some
// pixels wide around those centres. Texts are set in "P Prop" (falling back to
// DejaVu Sans, from which that face is made) at 8 points times the scale and measured with DejaVu
// Sans's advance widths; the program's glyph characters are written as the symbols they stand
// for.
class SvgCanvas : public GraphCanvas {
 public:
  // An empty (transparent) picture of width x height pixels whose texts and marks are scale times
  // as large as the panel's (see CanvasScale).
  SvgCanvas(int width, int height, double scale = 1);

  // The SVG document of the picture as it stands.
  std::string Document() const;

  // The canvas operations, as parts of the document.
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Scale() const override { return scale_; }
  void Fill(Rgb colour) override;
  void Line(int x0, int y0, int x1, int y1, Rgb colour) override;
  void Frame(const PixelRect& rect, Rgb colour) override;
  void Pixel(int x, int y, Rgb colour) override;
  void Text(int left, int top, std::string_view text, Rgb colour) override;
  TextExtent MeasureText(std::string_view text) const override;
  void SetClip(const PixelRect& rect) override;
  void ClearClip() override;
  std::unique_ptr<CanvasPicture> SavePicture() const override;
  void RestorePicture(const CanvasPicture& picture) override;

 private:
  struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
  };
  struct Item {
    enum class Kind : std::uint8_t { Polyline, Outline, Pixel, Text };
    Kind kind = Kind::Polyline;
    int clip = -1;  // index into clips_, or -1
    Rgb colour;
    std::vector<Point> points;  // a polyline; an outline's two corners; a pixel; a text's corner
    std::string text;
  };
  class Picture;

  Item& Add(Item::Kind kind, Rgb colour);

  int width_;
  int height_;
  double scale_;
  double fontPixels_;  // the size of the font
  int ascent_;         // of the font, in whole pixels
  int descent_;
  int line_;  // the width of a line, odd
  bool filled_ = false;
  Rgb background_;
  std::vector<PixelRect> clips_;
  int clip_ = -1;
  std::vector<Item> items_;
};

// Writes canvas's document to path, replacing the file whole; Error 57 "Write error, file not
// saved" when it cannot, path then unchanged.
void SaveSvgFile(const std::filesystem::path& path, const SvgCanvas& canvas);

}  // namespace pentro
