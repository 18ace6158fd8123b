// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "CliRunner.h"

namespace {

using cli_test::Cli;
using cli_test::ReadFile;

// Runs the command-line program on plot and histogram lines and checks both what it prints and the
// SVG files it leaves behind. Pictures are judged by text searched for in the file and by counts
// of repeated parts, not by comparing whole drawings. Each run begins without data, so a test that
// needs some puts the load command before the others in the same argument string. File names carry
// the process id and a name for each use, which keeps test processes running side by side apart.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "pentro_graph_cli_" + std::to_string(getpid()) + "_" + name;
}

// The search resumes one character after the start of a match, so overlapping matches count: "aa"
// is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

TEST(GraphCli, PlotDrawsThePreviousLineAtThePanelsSize) {
  const std::string svg = TempPath("sin.svg");
  // Without y limits the range is found and rounded, as Find and Round do.
  const auto r = Cli("'sin t' ':plot " + svg + " -10 10'");
  EXPECT_EQ(r.out, "x -10 .. 10, y -1 .. 1\n");
  const std::string doc = ReadFile(svg);
  // Without a size the picture is 377 x 211, the base the scaling in the next test is worked out
  // from.
  EXPECT_NE(doc.find("width=\"377\" height=\"211\""), std::string::npos);
  EXPECT_GE(Count(doc, "<polyline"), 1);
  // Given limits are used as they are; a pole leaves gaps in the curve.
  const auto pole = Cli("'1/t' ':plot " + svg + " -1 1 -10 10'");
  EXPECT_EQ(pole.out, "x -1 .. 1, y -10 .. 10\n");
  std::remove(svg.c_str());
}

// The size fields are expressions like the limits, so 4*100 asks for a width of 400. Both pictures
// come from one run, and the curve line before them serves both.
TEST(GraphCli, PlotDrawsAPictureOfTheSizeAskedAndFineDetailWhenAsked) {
  const std::string svg = TempPath("size.svg");
  const auto r = Cli("'sin t' ':plot " + svg + " -10 10 size 1600 900' ':plot " + svg +
                     ".fine -10 10 fine size 4*100 300'");
  EXPECT_EQ(r.out, "x -10 .. 10, y -1 .. 1\nx -10 .. 10, y -1 .. 1\n");
  // 1600 / 377 is about 4.244 and 900 / 211 about 4.265, so the width decides the scale here.
  const std::string large = ReadFile(svg);
  EXPECT_NE(large.find("width=\"1600\" height=\"900\""), std::string::npos);
  // Texts and lines as the panel's, times 1600 / 377 (the smaller ratio of the sides).
  EXPECT_NE(large.find("font-size=\"45.270px\""), std::string::npos);
  EXPECT_NE(large.find("stroke-width=\"3\""), std::string::npos);
  const std::string fine = ReadFile(svg + ".fine");
  EXPECT_NE(fine.find("width=\"400\" height=\"300\""), std::string::npos);
  // Replaces the 1600 x 900 picture with a plain one of the same size as the fine one, so that the
  // comma counts, which stand for points, differ by the sampling and not by the size.
  Cli("'sin t' ':plot " + svg + " -10 10 size 400 300'");
  // Fine Detail samples each of twice as many steps more deeply: more points on the curve.
  EXPECT_GT(Count(fine, ","), Count(ReadFile(svg), ",") * 3 / 2);
  // Fine Detail of a picture does not stay: the next picture is drawn as the options say.
  Cli("'sin t' ':plot " + svg + ".again -10 10 fine size 400 300' ':plot " + svg +
      ".after -10 10 size 400 300'");
  // The plain 400 x 300 picture drawn earlier is still in the first file and serves as the
  // reference. The picture compared with it was drawn right after a fine one in the same run,
  // where a setting that stayed would add points.
  EXPECT_EQ(Count(ReadFile(svg + ".after"), ","), Count(ReadFile(svg), ","));
  struct Case {
    const char* words;
    const char* message;
  };
  // 99 and 4001 lie just outside the range and 500.5 is no whole number, so these get the message
  // about sizes. One number or three after the word is a wrong form and gets the usage.
  const Case refused[] = {
      {"size 99 500", "A picture is 100 to 4000 pixels wide and high: size W H"},
      {"size 500 4001", "A picture is 100 to 4000 pixels wide and high: size W H"},
      {"size 500.5 500", "A picture is 100 to 4000 pixels wide and high: size W H"},
      {"size 500", "usage: :plot"},
      {"size 500 500 1", "usage: :plot"},
  };
  for (const Case& c : refused) {
    const auto failed = Cli("'sin t' ':plot " + svg + " -10 10 " + c.words + "'");
    EXPECT_NE(failed.err.find(c.message), std::string::npos) << c.words << failed.err;
    EXPECT_EQ(failed.status, 1) << c.words;
  }
  // A histogram takes a size, but no limits and no Fine Detail.
  const std::string data = TempPath("size.x");
  std::ofstream(data) << "1\n2\n2\n3\n";
  // The trailing space lets a plot command be appended. The bins have to be set in the same run,
  // before the histogram is drawn.
  const std::string load = "':data load " + data + "' ':histogram 0 4 4' ";
  EXPECT_EQ(Cli(load + "':plot histogram " + svg + " size 800 450'").status, 0);
  EXPECT_NE(ReadFile(svg).find("width=\"800\" height=\"450\""), std::string::npos);
  EXPECT_EQ(Cli(load + "':plot histogram " + svg + " fine'").status, 1);
  EXPECT_EQ(Cli(load + "':plot histogram " + svg + " 0 1'").status, 1);
  for (const std::string& file : {svg, svg + ".fine", svg + ".again", svg + ".after", data})
    std::remove(file.c_str());
}

// Each line breaks one rule: equal x limits, a lower limit of 0 on a logarithmic axis, limits only
// 1E-10 apart, one limit without its partner, and a folder that does not exist.
TEST(GraphCli, PlotRefusesTheLimitsTheRangeDialogRefuses) {
  const std::string svg = TempPath("bad.svg");
  EXPECT_NE(Cli("'t' ':plot " + svg + " 1 1 0 1'").err.find("Illegal plot limits"),
            std::string::npos);
  EXPECT_NE(Cli("'t' ':plot " + svg + " 0 1 0 1 logx'").err.find("Non-positive limits in log"),
            std::string::npos);
  EXPECT_NE(Cli("'t' ':plot " + svg + " 1 1.0000000001 0 1'").err.find("Plot limits too narrow"),
            std::string::npos);
  EXPECT_NE(Cli("'t' ':plot " + svg + " 1'").err.find("usage"), std::string::npos);
  EXPECT_NE(Cli("'t' ':plot /nonexistent/dir/x.svg 0 1 0 1'").err.find("Write error"),
            std::string::npos);
  EXPECT_EQ(Cli("'t' ':plot " + svg + " 1 1 0 1'").status, 1);
}

// With bins 0 .. 1 and 1 .. 2, the value 0.5 falls into the first and 1.5 and 1.7 into the second.
// The point count still says 4, as it covers the data and not the bins.
TEST(GraphCli, HistogramPrintsTheCountsItDraws) {
  const std::string data = TempPath("h.x");
  const std::string svg = TempPath("h.svg");
  std::ofstream(data) << "0.5\n1.5\n1.7\n2.0\n";
  const std::string load = "':data load " + data + "' ";
  // 2.0 is the upper limit and not counted.
  EXPECT_EQ(Cli(load + "':histogram 0 2 2'").out, "4 points\n1: 0 .. 1  1\n2: 1 .. 2  2\n");
  // The number of bins is checked before it is rounded.
  EXPECT_NE(Cli(load + "':histogram 0 2 1.6'").err.find("Wrong bin parameters"), std::string::npos);
  // 2.4 passes and gives two bins. 1.6 would round to two as well, yet it is refused above.
  EXPECT_EQ(Cli(load + "':histogram 0 2 2.4'").out, "4 points\n1: 0 .. 1  1\n2: 1 .. 2  2\n");
  const auto drawn = Cli(load + "':histogram 0 2 2' ':plot histogram " + svg + "'");
  EXPECT_NE(drawn.out.find("2 bins of 0 .. 2\n"), std::string::npos);
  EXPECT_NE(ReadFile(svg).find("<svg"), std::string::npos);
  // All four values lie below 5, so both bins stay empty and there is nothing to draw.
  EXPECT_NE(Cli(load + "':histogram 5 6 2' ':plot histogram " + svg + "'")
                .err.find("No data in histogram"),
            std::string::npos);
  // The file holds single values, while a data plot needs x and y pairs.
  EXPECT_NE(Cli(load + "':plot data " + svg + "'").err.find("Wrong statistical mode"),
            std::string::npos);
  std::remove(data.c_str());
  std::remove(svg.c_str());
}

// The x values run from 0.3 to 7.2 and are widened to 0 .. 8; the y values already end on 1 and 5
// and keep them. The points are not in x order, so the range cannot come from the first and last
// line.
TEST(GraphCli, DataPlotTakesTheRoundedRangeOfThePoints) {
  const std::string data = TempPath("p.xy");
  const std::string svg = TempPath("p.svg");
  std::ofstream(data) << "0.3 1\n7.2 3\n2 5\n";
  const auto r = Cli("':data load " + data + "' ':plot data " + svg + "'");
  EXPECT_EQ(r.out, "3 points\nx 0 .. 8, y 1 .. 5\n");
  // Three points: 5 x 5 squares.
  EXPECT_EQ(Count(ReadFile(svg), "width=\"4\" height=\"4\""), 3);
  std::remove(data.c_str());
  std::remove(svg.c_str());
}

}  // namespace
