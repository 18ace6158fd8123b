// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "graph/GraphCanvas.h"
#include "graph/GraphEngine.h"
#include "graph/GraphRecords.h"

namespace pentro {

// The graph on a canvas as the graph commands keep it: whether the canvas holds a finished graph
// (GraphPresent, which the caller keeps with its settings), and one level of Undo for the last
// drawing added to it. A command starts a new graph or an addition, draws through the engine,
// and calls Finish when the drawing ended well; a refused or interrupted command never calls
// Finish, so GraphPresent keeps the value the start left it, and Undo offers only a picture
// that was on the canvas.
class GraphDocument {
 public:
  // A document drawing with engine on canvas, its GraphPresent flag kept in graphPresent.
  GraphDocument(GraphEngine& engine, GraphCanvas& canvas, bool& graphPresent);

  // Starts a new graph over range: SetGraphRange (whose errors change nothing), then the undo
  // copy is dropped, the frame drawn and GraphPresent cleared until Finish.
  void BeginNewGraph(const TGraphRange& range);
  // Before drawing is added to the picture: when it holds a graph, keeps a copy of it and of
  // the remembered curve colour for Undo, replacing the copy kept before.
  void BeginAddition();
  // The drawing of the command ended well: the canvas holds a graph.
  void Finish();
  // Draws a histogram as a new graph (GraphEngine::DrawHistogram) and finishes it; its errors
  // ("No data in histogram", those of the range) change nothing.
  void DrawHistogram(Real80 lower, Real80 upper, Real80 binWidth,
                     std::span<const std::uint16_t> counts);

  // True while Undo has a picture to put back.
  bool UndoAvailable() const { return undoPicture_ != nullptr; }
  // Puts back the picture and the curve colour from before the last addition, once; false when
  // there is none.
  bool Undo();
  // Forgets the undo copy (the canvas got a picture from elsewhere, such as a status file).
  void DropUndo();
  // Clear all: the canvas filled with the background, no graph, no undo copy.
  void Clear();

  // True while the canvas holds a finished graph (GraphPresent).
  bool GraphPresent() const { return graphPresent_; }
  // The engine and the canvas the document draws with, for the curves of a command.
  GraphEngine& Engine() { return engine_; }
  GraphCanvas& Canvas() { return canvas_; }

 private:
  GraphEngine& engine_;
  GraphCanvas& canvas_;
  bool& graphPresent_;
  std::unique_ptr<CanvasPicture> undoPicture_;
  std::uint8_t undoColour_ = 0;
};

}  // namespace pentro
