// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/RecordingCanvas.h"

namespace pentro {

// Keeps the drawing calls made since the last fill as a list that can be replayed on another
// canvas, and forwards each call to a target canvas when there is one. Drawing calls reach the
// target first and are then appended to ops_, while clipped_ and clip_ follow the clip so that a
// fill can carry it over. A saved picture bundles the list, its completeness and the target's own
// picture, and restores only on the recorder that made it.
class RecordingCanvas::Picture : public CanvasPicture {
 public:
  const RecordingCanvas* owner = nullptr;
  std::vector<CanvasOp> ops;
  bool complete = false;
  std::unique_ptr<CanvasPicture> target;
};

RecordingCanvas::RecordingCanvas(int width, int height, int charWidth, int textHeight)
    : width_(width), height_(height), charWidth_(charWidth), textHeight_(textHeight) {}

RecordingCanvas::RecordingCanvas(GraphCanvas* target) : target_(target) {}

void RecordingCanvas::MarkIncomplete() {
  complete_ = false;
}

// The canvas must not be this recorder, whose calls would append to ops_ while the loop walks it.
// A clip left set by the last calls stays in force on canvas afterwards.
void RecordingCanvas::ReplayOn(GraphCanvas& canvas) const {
  for (const CanvasOp& op : ops_) {
    switch (op.kind) {
      case CanvasOp::Kind::Fill:
        canvas.Fill(op.colour);
        break;
      case CanvasOp::Kind::Line:
        canvas.Line(op.x0, op.y0, op.x1, op.y1, op.colour);
        break;
      case CanvasOp::Kind::Frame:
        canvas.Frame({op.x0, op.y0, op.x1, op.y1}, op.colour);
        break;
      case CanvasOp::Kind::Pixel:
        canvas.Pixel(op.x0, op.y0, op.colour);
        break;
      case CanvasOp::Kind::Text:
        canvas.Text(op.x0, op.y0, op.text, op.colour);
        break;
      case CanvasOp::Kind::SetClip:
        canvas.SetClip({op.x0, op.y0, op.x1, op.y1});
        break;
      case CanvasOp::Kind::ClearClip:
        canvas.ClearClip();
        break;
    }
  }
}

int RecordingCanvas::Width() const {
  return target_ ? target_->Width() : width_;
}

double RecordingCanvas::Scale() const {
  return target_ != nullptr ? target_->Scale() : 1;
}

int RecordingCanvas::Height() const {
  return target_ ? target_->Height() : height_;
}

void RecordingCanvas::Fill(Rgb colour) {
  if (target_) target_->Fill(colour);
  // The fill goes first in the list, ahead of any clip, so a replay on an unclipped canvas covers
  // the whole picture.
  ops_.clear();
  ops_.push_back({CanvasOp::Kind::Fill, 0, 0, 0, 0, colour, {}});
  // The clip outlives the fill; a replay must start with it too.
  if (clipped_)
    ops_.push_back(
        {CanvasOp::Kind::SetClip, clip_.Left, clip_.Top, clip_.Right, clip_.Bottom, Rgb(), {}});
  complete_ = true;
}

void RecordingCanvas::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  if (target_) target_->Line(x0, y0, x1, y1, colour);
  ops_.push_back({CanvasOp::Kind::Line, x0, y0, x1, y1, colour, {}});
}

void RecordingCanvas::Frame(const PixelRect& rect, Rgb colour) {
  if (target_) target_->Frame(rect, colour);
  ops_.push_back({CanvasOp::Kind::Frame, rect.Left, rect.Top, rect.Right, rect.Bottom, colour, {}});
}

void RecordingCanvas::Pixel(int x, int y, Rgb colour) {
  if (target_) target_->Pixel(x, y, colour);
  ops_.push_back({CanvasOp::Kind::Pixel, x, y, x, y, colour, {}});
}

void RecordingCanvas::Text(int left, int top, std::string_view text, Rgb colour) {
  if (target_) target_->Text(left, top, text, colour);
  ops_.push_back({CanvasOp::Kind::Text, left, top, left, top, colour, std::string(text)});
}

TextExtent RecordingCanvas::MeasureText(std::string_view text) const {
  if (target_) return target_->MeasureText(text);
  // Counts bytes: with charWidth_ 6, a text of 4 bytes is 24 pixels wide.
  return {static_cast<int>(text.size()) * charWidth_, textHeight_};
}

void RecordingCanvas::SetClip(const PixelRect& rect) {
  if (target_) target_->SetClip(rect);
  clipped_ = true;
  clip_ = rect;
  ops_.push_back(
      {CanvasOp::Kind::SetClip, rect.Left, rect.Top, rect.Right, rect.Bottom, Rgb(), {}});
}

void RecordingCanvas::ClearClip() {
  if (target_) target_->ClearClip();
  clipped_ = false;
  ops_.push_back({CanvasOp::Kind::ClearClip, 0, 0, 0, 0, Rgb(), {}});
}

std::unique_ptr<CanvasPicture> RecordingCanvas::SavePicture() const {
  auto picture = std::make_unique<Picture>();
  picture->owner = this;
  picture->ops = ops_;
  picture->complete = complete_;
  if (target_) picture->target = target_->SavePicture();
  return picture;
}

void RecordingCanvas::RestorePicture(const CanvasPicture& picture) {
  const auto* saved = dynamic_cast<const Picture*>(&picture);
  // A picture from another canvas or recorder is ignored before the target or the list is touched;
  // owner is only compared by address.
  if (saved == nullptr || saved->owner != this) return;
  if (target_ && saved->target) target_->RestorePicture(*saved->target);
  ops_ = saved->ops;
  complete_ = saved->complete;
  // The saved calls may end with a clip still set. The added ClearClip makes a replay end without
  // one too, in step with clipped_.
  clipped_ = false;
  ops_.push_back({CanvasOp::Kind::ClearClip, 0, 0, 0, 0, Rgb(), {}});
}

}  // namespace pentro
