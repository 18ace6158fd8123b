// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <memory>
#include <optional>

namespace pentro {

// The graph canvas on the screen: a QImage of the logical size times a device pixel ratio, on
// which every primitive covers the logical pixels it names, so that the geometry of the graph
// stays the same and the lines and texts are sharp on a HiDPI screen. Texts are set in "P Prop"
// at 8 points, measured in logical pixels.
class QtCanvas : public GraphCanvas {
 public:
  // A black picture of width x height logical pixels at the device pixel ratio ratio (>= 1).
  QtCanvas(int width, int height, qreal ratio = 1);

  // The picture, its device pixel ratio set.
  const QImage& Image() const { return image_; }
  // The device pixel ratio.
  qreal Ratio() const { return ratio_; }
  // Draws the picture anew at another device pixel ratio, scaling what it holds.
  void SetRatio(qreal ratio);
  // Replaces the picture by image, scaled to the canvas's size; false for a null image.
  bool LoadImage(const QImage& image);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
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
  class Picture;
  // A rectangle of logical pixels, edges included, filled on the device pixels it covers.
  void FillCells(int left, int top, int right, int bottom, Rgb colour);

  int width_;
  int height_;
  qreal ratio_;
  QImage image_;
  QFont font_;
  QFontMetrics metrics_;
  std::optional<PixelRect> clip_;
};

}  // namespace pentro
