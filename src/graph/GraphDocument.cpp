// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphDocument.h"

namespace pentro {

GraphDocument::GraphDocument(GraphEngine& engine, GraphCanvas& canvas, bool& graphPresent)
    : engine_(engine), canvas_(canvas), graphPresent_(graphPresent) {}

void GraphDocument::BeginNewGraph(const TGraphRange& range) {
  engine_.SetGraphRange(range, canvas_);
  DropUndo();
  engine_.DrawFrame(canvas_);
  graphPresent_ = false;
}

void GraphDocument::BeginAddition() {
  // Without a finished graph there is nothing Undo could bring back: the canvas shows at most
  // the frame and the curves of an interrupted command.
  if (!graphPresent_) {
    DropUndo();
    return;
  }
  undoPicture_ = canvas_.SavePicture();
  undoColour_ = engine_.CurveColour();
}

void GraphDocument::Finish() {
  graphPresent_ = true;
}

void GraphDocument::DrawHistogram(Real80 lower, Real80 upper, Real80 binWidth,
                                  std::span<const std::uint16_t> counts) {
  engine_.DrawHistogram(canvas_, lower, upper, binWidth, counts);
  DropUndo();
  Finish();
}

bool GraphDocument::Undo() {
  if (!undoPicture_) return false;
  canvas_.RestorePicture(*undoPicture_);
  engine_.SetCurveColour(undoColour_);
  undoPicture_.reset();
  return true;
}

void GraphDocument::DropUndo() {
  undoPicture_.reset();
}

void GraphDocument::Clear() {
  engine_.ClearCanvas(canvas_);
  graphPresent_ = false;
  DropUndo();
}

}  // namespace pentro
