// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the status-file fuzz target into the directory given as argument:
// valid status files of several kinds, made through the program's own save, so that the
// fuzzer starts from files the loader takes whole.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzProgram.h"

namespace {

using pentro::fuzz::ComputeText;
using pentro::fuzz::FuzzProgram;

// Builds sample program states and writes the status image of each to its own .pnv file. The
// filler functions each set up one area of a program: lines and user functions, panel and graph
// records, linear-algebra objects, or data points. The writer gives every file a fresh program, so
// no state carries over between seeds, while some seeds run several fillers on the same program.
// The writes are chained, so the first one that fails stops the rest.
void Define(FuzzProgram& p, int code, const std::string& name, const std::string& body) {
  pentro::CalcState& s = p.calc.State();
  s.SetUserFunctionName(code, name);
  p.calc.StoreEdit({body, static_cast<int>(body.size())});
  s.DefineUserFunction(code);
}

// Lines in every processing state, user functions calling one another, degrees.
void Expressions(FuzzProgram& p) {
  pentro::CalcState& s = p.calc.State();
  Define(p, pentro::tok::kFirstUser, "sq2", "t^2+1");
  Define(p, pentro::tok::kFirstUser + 1, "g1", "sq2(t)*sin t");
  const char* lines[] = {"2+3*4", "sq2(3)", "g1(30)-max(1,2,3)", "30\\15'", "-2^2", "2~`"};
  for (int k = 0; k < 6; ++k) {
    s.SetCurrentLine(k + 1);
    ComputeText(p.calc, lines[k]);
  }
  s.SetCurrentLine(8);
  // Stored without being computed, unlike the lines above; its parenthesis is left open and the
  // caret stands after the plus sign.
  p.calc.StoreEdit({"1+(2", 2});
  s.angleMode = 1;
  s.seed = 12345;
}

// Settings away from their defaults, a drawn graph, roots, an integer stack.
void Records(FuzzProgram& p) {
  pentro::TPanelState& panel = p.ws.panel;
  panel.ListKind = pentro::ListFormat::Exponential;
  panel.ResultKind = pentro::FormatKind::Fixed;
  panel.ResultDigits = 4;
  panel.IntegralInput = {{0, 1, 1.0E-12L}, true};
  panel.GraphRange = {-1, 1, -2, 2, false, false, true};
  panel.GraphShown = true;
  panel.MultiSelection = 0x6;
  panel.Operation = 9;
  panel.MainPos = {120, 80};
  panel.Layout = pentro::PanelLayout::Advanced;
  pentro::TGraphContext& g = p.ws.graph;
  // Copied from the panel, so that both records describe the same range.
  g.Range = panel.GraphRange;
  g.Width = 320;
  g.Height = 200;
  g.Left = 40;
  g.Top = 6;
  g.Right = 312;
  g.Bottom = 184;
  // Range divided by plot size, in step with the fields above: x spans 2 over 312 - 40 = 272, and
  // y spans 4 over 184 - 6 = 178. Change the edges or the range and these two must follow.
  g.XScale = 2.0L / 272;
  g.YScale = 4.0L / 178;
  g.BandLow = -6;
  g.BandHigh = 6;
  p.ws.roots.Degree = 2;
  p.ws.roots.RootRows = 2;
  // With degree 2 these stand for x^2 + 1, whose roots are the complex pair i and -i.
  p.ws.roots.Coefficients = {1, 0, 1, 0, 0};
  p.ws.roots.Roots = {0, 1, 0, 0};
  p.ws.hex.Push(0xFFFF);
  p.ws.hex.Push(0x12);
  p.ws.hex.StoreMemory(0);
}

void Objects(FuzzProgram& p, int order) {
  p.session.Engines().Linear().SetAllSizes(order);
  for (int i = 1; i <= order; ++i) {
    p.session.Engines().Linear().Vector(pentro::LinObject::V).At(i) = i;
    // Fills the diagonal from top right to bottom left: for order 2, B(1,2) = -0.5 and B(2,1) =
    // -1.
    p.session.Engines().Linear().Matrix(pentro::LinObject::B).At(i, order + 1 - i) = -0.5L * i;
  }
}

// The mode and the count are set first, then each position is given its value. Every seventh point
// gets a bad value as its y, so 12 points hold one, at 7, and 40 points hold five.
void Points(FuzzProgram& p, pentro::BufferMode mode, int count) {
  p.session.Engines().Data().SetBufferMode(mode);
  p.session.Engines().Data().SetPointCount(count);
  for (int i = 1; i <= count; ++i)
    p.session.Engines().Data().PutPoint(i, i, i % 7 == 0 ? pentro::BadValue() : 1.0L / i);
}

bool Write(const std::filesystem::path& path, const std::function<void(FuzzProgram&)>& fill) {
  auto p = std::make_unique<FuzzProgram>();
  fill(*p);
  const std::vector<std::uint8_t> image = pentro::StatusImage(p->blocks);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
  // A stream that failed to open stays failed, so the write does nothing and the result is false.
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_status_corpus DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  // A directory that already exists is accepted, and missing parents are made too.
  std::filesystem::create_directories(dir);
  using pentro::BufferMode;
  const bool ok =
      Write(dir / "empty.pnv", [](FuzzProgram&) {}) &&
      Write(dir / "expressions.pnv", Expressions) && Write(dir / "records.pnv", Records) &&
      Write(dir / "order2.pnv", [](FuzzProgram& p) { Objects(p, 2); }) &&
      Write(dir / "order16-xy.pnv",
            [](FuzzProgram& p) {
              Expressions(p);
              Objects(p, 16);
              Points(p, BufferMode::XY, 40);
            }) &&
      Write(dir / "x-only.pnv", [](FuzzProgram& p) { Points(p, BufferMode::XOnly, 300); }) &&
      Write(dir / "everything.pnv", [](FuzzProgram& p) {
        Expressions(p);
        Records(p);
        Objects(p, 5);
        Points(p, BufferMode::XY, 12);
      });
  // Exit code 1 means a seed could not be written; 2, above, means a wrong number of arguments.
  if (!ok) {
    std::cerr << "make_status_corpus: cannot write into " << dir << '\n';
    return 1;
  }
  return 0;
}
