// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "graph/RecordingCanvas.h"

namespace pentro {
namespace {

using Kind = CanvasOp::Kind;

constexpr Rgb kRed{0xFF, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

std::vector<Kind> Kinds(const RecordingCanvas& canvas) {
  std::vector<Kind> kinds;
  for (const CanvasOp& op : canvas.Ops())
    kinds.push_back(op.kind);
  return kinds;
}

TEST(RecordingCanvas, InFrontOfATargetPassesEveryCallOnAndMeasuresWithIt) {
  RecordingCanvas target(100, 50, 7, 13);
  // Built without a size or metrics of its own, the recorder answers with the target's: two
  // characters of 7 pixels are 14.
  RecordingCanvas recorder(&target);
  EXPECT_EQ(recorder.Width(), 100);
  EXPECT_EQ(recorder.Height(), 50);
  EXPECT_EQ(recorder.MeasureText("00").Width, 14);
  EXPECT_EQ(recorder.MeasureText("00").Height, 13);
  // Nothing recorded yet accounts for what the target already shows; the Fill below covers that.
  EXPECT_FALSE(recorder.IsComplete());
  recorder.Fill(kBlack);
  recorder.SetClip({1, 2, 3, 4});
  recorder.Line(1, 2, 3, 4, kRed);
  recorder.Frame({5, 6, 7, 8}, kRed);
  recorder.Pixel(9, 10, kRed);
  recorder.Text(11, 12, "ab", kRed);
  recorder.ClearClip();
  // Compares whole calls, with coordinates, colours and texts, not just their kinds.
  EXPECT_EQ(recorder.Ops(), target.Ops());
  EXPECT_EQ(Kinds(recorder), (std::vector<Kind>{Kind::Fill, Kind::SetClip, Kind::Line, Kind::Frame,
                                                Kind::Pixel, Kind::Text, Kind::ClearClip}));
  EXPECT_TRUE(recorder.IsComplete());
}

TEST(RecordingCanvas, AFillCoversEverythingBeforeItButNotTheClip) {
  RecordingCanvas canvas(100, 50, 6, 12);
  canvas.Line(0, 0, 5, 5, kRed);
  canvas.SetClip({10, 10, 20, 20});
  canvas.Fill(kBlack);
  // The line is dropped, and the clip now follows the fill although it was set before it. Without
  // the clip in the list, a replay would draw later calls unclipped.
  ASSERT_EQ(canvas.Ops().size(), 2u);
  EXPECT_EQ(canvas.Ops()[0].kind, Kind::Fill);
  EXPECT_EQ(canvas.Ops()[1].kind, Kind::SetClip);
  EXPECT_EQ(canvas.Ops()[1].x1, 20);
  EXPECT_TRUE(canvas.IsComplete());
  // The target's picture changed behind the recorder's back.
  canvas.MarkIncomplete();
  EXPECT_FALSE(canvas.IsComplete());
  // A new fill makes the earlier content irrelevant, so the recording is complete again.
  canvas.Fill(kBlack);
  EXPECT_TRUE(canvas.IsComplete());
}

TEST(RecordingCanvas, RestoringAPicturePutsBackTheRecordingAndTheTargets) {
  RecordingCanvas target(100, 50, 6, 12);
  RecordingCanvas recorder(&target);
  recorder.Fill(kBlack);
  recorder.Line(0, 0, 5, 5, kRed);
  // Taken while no clip is set; the clip and the pixel that follow must both disappear on
  // restoring.
  const auto saved = recorder.SavePicture();
  const std::vector<CanvasOp> before = recorder.Ops();
  recorder.SetClip({1, 1, 9, 9});
  recorder.Pixel(3, 3, kRed);
  recorder.RestorePicture(*saved);
  std::vector<CanvasOp> expected = before;
  // Restoring also lifts the clip, and this call is recorded as well, on the recorder and on the
  // target alike.
  expected.push_back({Kind::ClearClip, 0, 0, 0, 0, Rgb(), {}});
  EXPECT_EQ(recorder.Ops(), expected);
  EXPECT_EQ(target.Ops(), expected);
  // A picture of another canvas is not taken.
  RecordingCanvas other(10, 10, 6, 12);
  other.Pixel(1, 1, kRed);
  // The foreign picture holds one pixel call; neither it nor another ClearClip may show up in the
  // recording.
  recorder.RestorePicture(*other.SavePicture());
  EXPECT_EQ(recorder.Ops(), expected);
}

TEST(RecordingCanvas, AReplayDrawsTheSameCalls) {
  RecordingCanvas canvas(100, 50, 6, 12);
  // The fill comes first, so it discards nothing and all six calls are there to replay.
  canvas.Fill(kBlack);
  canvas.SetClip({1, 2, 30, 40});
  canvas.Line(1, 2, 3, 4, kRed);
  canvas.Text(5, 6, "x", kRed);
  canvas.ClearClip();
  canvas.Frame({1, 1, 8, 8}, kRed);
  RecordingCanvas copy(100, 50, 6, 12);
  // Clip calls are replayed in their place among the drawing calls, so the frame after ClearClip
  // stays unclipped on the copy too.
  canvas.ReplayOn(copy);
  EXPECT_EQ(copy.Ops(), canvas.Ops());
}

}  // namespace
}  // namespace pentro
