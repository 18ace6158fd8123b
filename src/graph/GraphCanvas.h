// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// The picture the graph engine draws on. Coordinates are logical pixels with the origin at the
// top left, columns growing to the right and rows downward; every primitive is one pixel wide
// and covers the pixels it names, ends and edges included, so that the engine's geometry is the
// same on every canvas (a screen image at any device pixel ratio, an SVG document, a recording).
namespace pentro {

// A colour of the picture.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Rgb&) const = default;
};

// A rectangle of pixels, edges included: columns Left .. Right, rows Top .. Bottom.
struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const PixelRect&) const = default;
};

// The size of a text as the canvas draws it, in pixels.
struct TextExtent {
  int Width = 0;
  int Height = 0;
};

// A copy of a canvas's picture, kept for Undo. Only the canvas that made it can put it back.
class CanvasPicture {
 public:
  virtual ~CanvasPicture() = default;
};

// The drawing surface of the graph engine. The engine keeps no display list: what is drawn stays
// on the picture until it is filled over or an earlier picture is restored.
class GraphCanvas {
 public:
  virtual ~GraphCanvas() = default;

  // Size of the picture in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // How many times larger than on the panel's canvas the texts (in MeasureText) and the marks of
  // the graph (ticks, point markers, the gaps around labels) are: 1 but for larger pictures.
  virtual double Scale() const { return 1; }

  // Fills the whole picture with colour, whatever the clip (the clip stays as it is).
  virtual void Fill(Rgb colour) = 0;
  // A straight line from (x0, y0) to (x1, y1), both end pixels included.
  virtual void Line(int x0, int y0, int x1, int y1, Rgb colour) = 0;
  // The outline of rect through its edge pixels; the pixels inside are left as they are.
  virtual void Frame(const PixelRect& rect, Rgb colour) = 0;
  // The single pixel (x, y).
  virtual void Pixel(int x, int y, Rgb colour) = 0;
  // text in the graph font (the face "P Prop" at 8 points times Scale) with the top left corner of
  // its box at (left, top), on a transparent background.
  virtual void Text(int left, int top, std::string_view text, Rgb colour) = 0;
  // Width and height of text's box in the graph font, as Text draws it.
  virtual TextExtent MeasureText(std::string_view text) const = 0;

  // Confines the drawing that follows, but Fill, to rect until the clip changes.
  virtual void SetClip(const PixelRect& rect) = 0;
  // Lets the drawing that follows reach the whole picture.
  virtual void ClearClip() = 0;

  // A copy of the picture as it stands.
  virtual std::unique_ptr<CanvasPicture> SavePicture() const = 0;
  // Puts back a picture that SavePicture of this canvas made (any other is ignored), and lifts
  // the clip.
  virtual void RestorePicture(const CanvasPicture& picture) = 0;
};

}  // namespace pentro
