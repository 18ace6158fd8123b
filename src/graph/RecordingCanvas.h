// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphCanvas.h"

namespace pentro {

// One drawing call as a RecordingCanvas keeps it.
struct CanvasOp {
  enum class Kind : std::uint8_t {
    Fill,       // colour
    Line,       // from (x0, y0) to (x1, y1)
    Frame,      // rect (x0, y0) .. (x1, y1): Left, Top, Right, Bottom
    Pixel,      // (x0, y0)
    Text,       // text with its top left corner at (x0, y0)
    SetClip,    // rect (x0, y0) .. (x1, y1)
    ClearClip,  //
  };
  Kind kind = Kind::Fill;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  Rgb colour;
  std::string text;

  bool operator==(const CanvasOp&) const = default;
};

// A canvas that records the drawing calls that make up its picture, so that tests can read the
// geometry and the picture can be replayed on another canvas (an SVG document of what the screen
// shows). It works alone, measuring texts by fixed metrics, or in front of a target canvas,
// passing every call on and measuring with the target. A fill of the whole picture covers
// everything before it, so the recording keeps only the calls since the last fill.
class RecordingCanvas : public GraphCanvas {
 public:
  // A canvas of its own, width x height pixels, on which every character of a text is charWidth
  // pixels wide and every text textHeight pixels high.
  RecordingCanvas(int width, int height, int charWidth, int textHeight);
  // A recorder in front of *target (not null), of its size and metrics.
  explicit RecordingCanvas(GraphCanvas* target);
  RecordingCanvas(const RecordingCanvas&) = delete;
  RecordingCanvas& operator=(const RecordingCanvas&) = delete;

  // The calls since the last fill (and the clip then in force).
  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // True when the recording holds the whole picture: it starts with a fill. A recorder in front
  // of a target starts without one, and after MarkIncomplete.
  bool IsComplete() const { return complete_; }
  // The target's picture was changed behind the recorder (a picture read from a file): the
  // recording no longer shows it, until the next fill.
  void MarkIncomplete();
  // Draws the recorded calls on canvas, in order.
  void ReplayOn(GraphCanvas& canvas) const;

  // The canvas operations: each is recorded, and passed on to the target when there is one.
  int Width() const override;
  int Height() const override;
  double Scale() const override;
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

  GraphCanvas* target_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int charWidth_ = 0;
  int textHeight_ = 0;
  std::vector<CanvasOp> ops_;
  bool complete_ = false;
  bool clipped_ = false;
  PixelRect clip_;
};

}  // namespace pentro
