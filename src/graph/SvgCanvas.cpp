// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/SvgCanvas.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Exceptions.h"
#include "base/SafeFileWrite.h"

namespace pentro {

namespace {

// DejaVu Sans: units per em and the advance widths of the characters 32 .. 126.
constexpr int kUnitsPerEm = 2048;
constexpr int kAdvance[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716,  // space .. +
    651,  739,  651,  690,  1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303,  // , .. 7
    1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430,  // 8 .. C
    1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,  // D .. O
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,   // P .. [
    690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300,  // \ .. g
    1298, 569,  569,  1186, 569,  1995, 1298, 1253, 1300, 1300, 842,  1067,  // h .. s
    803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,        // t .. ~
};
// The 8-point graph font on a 96-dpi picture.
constexpr double kFontPixels = 8.0 * 96.0 / 72.0;
// Ascent and descent of DejaVu Sans, taken rounded up to whole pixels at the size of the font.
constexpr int kAscentUnits = 1901;
constexpr int kDescentUnits = 483;

// The weight of a line beside the texts: the width of a line per unit of the scale.
constexpr double kLineWeight = 0.7;

int FontUnitsInPixels(int units, double fontPixels) {
  return static_cast<int>(std::ceil(units * fontPixels / kUnitsPerEm));
}

// The program's glyph characters, drawn by its fonts as symbols, with the symbol's UTF-8 text
// and its advance width.
struct Glyph {
  // The character as it stands in the program's texts; text goes into the document unescaped, so
  // it has to be valid SVG content by itself.
  char key;
  const char* text;
  int advance;
};
constexpr Glyph kGlyphs[] = {
    {'~', "\u03C0", 1233},                                  // pi
    {'`', "<tspan font-style=\"italic\">e</tspan>", 1260},  // Euler's e
    {'{', "\u00B2", 821},                                   // superscript two
    {'}', "\u00B3", 821},                                   // superscript three
    {'\\', "\u00B0", 1024},                                 // degree sign
    {'\'', "\u2032", 465},                                  // prime
    {'"', "\u2033", 765},                                   // double prime
    {'\x7f', "\u00B7", 651},                                // middle dot
};
// Anything else outside printable ASCII is shown as a question mark.
constexpr char kUnknown = '?';

// Gives null for a character that stands for itself. Callers ask here first, because most of the
// keys are also printable ASCII and would otherwise be drawn as such.
const Glyph* FindGlyph(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.key == c) return &g;
  return nullptr;
}

// Bytes above 126 fail whether char is signed (they are negative or 127) or unsigned, so a UTF-8
// character of two bytes becomes two question marks.
bool IsPrintable(char c) {
  return c >= ' ' && c <= '~';
}

int Advance(char c) {
  if (const Glyph* g = FindGlyph(c)) return g->advance;
  // The replacement must come before the lookup, which would otherwise leave the table. It also
  // keeps the measured width equal to that of the question mark drawn.
  if (!IsPrintable(c)) c = kUnknown;
  return kAdvance[c - ' '];
}

// Glyph markup is copied as it is, while &, < and > are escaped so that they cannot be read as
// markup.
void AppendTextContent(std::string& out, std::string_view text) {
  for (char c : text) {
    if (const Glyph* g = FindGlyph(c)) {
      out += g->text;
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += IsPrintable(c) ? c : kUnknown;
    }
  }
}

// The centre of pixel x: x + 0.5, written exactly.
void AppendCentre(std::string& out, int x) {
  if (x >= 0) {
    out += std::to_string(x);
  } else {
    out += '-';
    // Below 0 the half counts towards zero: -3 has its centre at -2.5, written from -(-3 + 1) = 2,
    // and -1 gives -0.5. Adding 1 before negating also keeps the lowest int from overflowing.
    out += std::to_string(-(x + 1));
  }
  out += ".5";
}

void AppendColour(std::string& out, Rgb c) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '#';
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    // High digit first, always two digits: 200 is 12 * 16 + 8 and gives c8.
    out += kHex[v >> 4];
    out += kHex[v & 0xF];
  }
}

void AppendAttribute(std::string& out, const char* name, int value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += std::to_string(value);
  out += '"';
}

// The width of the lines: on the panel's scale one pixel; on a larger one about 0.7 times the
// scale, so that lines keep their weight beside the texts, and odd, so that a line on a pixel's
// centre covers whole pixels.
int LineWidth(double scale) {
  const long half = std::lround((kLineWeight * scale - 1) / 2);
  return half > 0 ? static_cast<int>(2 * half + 1) : 1;
}

// The font size attribute: the panel's 8 points, or the size in pixels of a scaled font, with the
// digits that MeasureText's widths depend on.
std::string FontSizeText(double scale, double fontPixels) {
  if (scale == 1) return "8pt";
  // to_chars writes a point whatever the locale.
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, fontPixels, std::chars_format::fixed, 3);
  return std::string(text, written.ptr) + "px";
}

}  // namespace

// The clip in force is not part of the snapshot; clips is, because the items refer to it by index.
class SvgCanvas::Picture : public CanvasPicture {
 public:
  const SvgCanvas* owner = nullptr;
  bool filled = false;
  Rgb background;
  std::vector<PixelRect> clips;
  std::vector<Item> items;
};

SvgCanvas::SvgCanvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      scale_(scale),
      fontPixels_(kFontPixels * scale),
      ascent_(FontUnitsInPixels(kAscentUnits, fontPixels_)),
      descent_(FontUnitsInPixels(kDescentUnits, fontPixels_)),
      line_(LineWidth(scale)) {}

// Stamps the new item with the clip now in force. The reference is valid only until the next item
// is added, as the vector may then move its items.
SvgCanvas::Item& SvgCanvas::Add(Item::Kind kind, Rgb colour) {
  Item& item = items_.emplace_back();
  item.kind = kind;
  item.clip = clip_;
  item.colour = colour;
  return item;
}

void SvgCanvas::Fill(Rgb colour) {
  // Everything drawn so far is covered.
  items_.clear();
  filled_ = true;
  background_ = colour;
  // With the items gone, only the clip in force is still needed, and it moves to index 0: with
  // clip_ 2 of three clips, one clip remains and clip_ becomes 0. The braces copy the rectangle
  // before the list is overwritten.
  if (clip_ >= 0) {
    clips_ = {clips_[static_cast<std::size_t>(clip_)]};
    clip_ = 0;
  } else {
    clips_.clear();
  }
}

void SvgCanvas::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  const Point from{x0, y0};
  const Point to{x1, y1};
  // A curve arrives as many short lines, each starting where the last one ended.
  if (!items_.empty()) {
    // Only the last item is tried, so merging never changes the drawing order. (0,0)-(3,2)
    // followed by (3,2)-(5,2) in the same colour and clip becomes one polyline of three points. A
    // polyline has at least two points from the start, so back() is valid.
    Item& last = items_.back();
    if (last.kind == Item::Kind::Polyline && last.clip == clip_ && last.colour == colour &&
        last.points.back() == from) {
      last.points.push_back(to);
      return;
    }
  }
  Add(Item::Kind::Polyline, colour).points = {from, to};
}

void SvgCanvas::Frame(const PixelRect& rect, Rgb colour) {
  // Sorted corners keep the width and height written later from being negative: Left 9 and Right 4
  // become 4 .. 9.
  const Point a{std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom)};
  const Point b{std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)};
  // An outline without an inside is a line, which a rectangle of no width would not show.
  if (a.x == b.x || a.y == b.y) {
    Add(Item::Kind::Polyline, colour).points = {a, b};
    return;
  }
  Add(Item::Kind::Outline, colour).points = {a, b};
}

void SvgCanvas::Pixel(int x, int y, Rgb colour) {
  Add(Item::Kind::Pixel, colour).points = {{x, y}};
}

void SvgCanvas::Text(int left, int top, std::string_view text, Rgb colour) {
  Item& item = Add(Item::Kind::Text, colour);
  item.points = {{left, top}};
  item.text = std::string(text);
}

TextExtent SvgCanvas::MeasureText(std::string_view text) const {
  long units = 0;
  for (char c : text)
    units += Advance(c);
  const int width = static_cast<int>(std::lround(units * fontPixels_ / kUnitsPerEm));
  return {width, ascent_ + descent_};
}

void SvgCanvas::SetClip(const PixelRect& rect) {
  // An equal rectangle is used again, so setting the same clip for every drawing adds a single
  // clipPath to the document.
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i] == rect) {
      clip_ = static_cast<int>(i);
      return;
    }
  }
  clips_.push_back(rect);
  clip_ = static_cast<int>(clips_.size()) - 1;
}

void SvgCanvas::ClearClip() {
  // The rectangle stays in clips_, since items already drawn may refer to it.
  clip_ = -1;
}

std::unique_ptr<CanvasPicture> SvgCanvas::SavePicture() const {
  auto picture = std::make_unique<Picture>();
  picture->owner = this;
  picture->filled = filled_;
  picture->background = background_;
  picture->clips = clips_;
  picture->items = items_;
  return picture;
}

void SvgCanvas::RestorePicture(const CanvasPicture& picture) {
  const auto* saved = dynamic_cast<const Picture*>(&picture);
  // A picture saved by another canvas is ignored and this one stays unchanged.
  if (saved == nullptr || saved->owner != this) return;
  filled_ = saved->filled;
  background_ = saved->background;
  clips_ = saved->clips;
  items_ = saved->items;
  // The old index belonged to the list just replaced and might point to another rectangle or past
  // the end.
  clip_ = -1;
}

std::string SvgCanvas::Document() const {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  AppendAttribute(out, "width", width_);
  AppendAttribute(out, "height", height_);
  out += " viewBox=\"0 0 " + std::to_string(width_) + ' ' + std::to_string(height_) + "\">\n";
  if (!clips_.empty()) {
    out += "<defs>\n";
    for (std::size_t i = 0; i < clips_.size(); ++i) {
      const PixelRect& r = clips_[i];
      out += "<clipPath id=\"clip" + std::to_string(i) + "\"><rect";
      AppendAttribute(out, "x", r.Left);
      AppendAttribute(out, "y", r.Top);
      AppendAttribute(out, "width", std::max(r.Right - r.Left + 1, 0));
      AppendAttribute(out, "height", std::max(r.Bottom - r.Top + 1, 0));
      out += "/></clipPath>\n";
    }
    out += "</defs>\n";
  }
  if (filled_) {
    out += "<rect";
    AppendAttribute(out, "width", width_);
    AppendAttribute(out, "height", height_);
    out += " fill=\"";
    AppendColour(out, background_);
    out += "\"/>\n";
  }
  out += "<g fill=\"none\" stroke-width=\"" + std::to_string(line_) +
         "\" stroke-linecap=\"square\" "
         "shape-rendering=\"crispEdges\" font-family=\"'P Prop', 'DejaVu Sans', sans-serif\" "
         "font-size=\"" +
         FontSizeText(scale_, fontPixels_) + "\">\n";
  int group = -1;
  for (const Item& item : items_) {
    if (item.clip != group) {
      if (group >= 0) out += "</g>\n";
      group = item.clip;
      if (group >= 0) out += "<g clip-path=\"url(#clip" + std::to_string(group) + ")\">\n";
    }
    switch (item.kind) {
      case Item::Kind::Polyline: {
        out += "<polyline stroke=\"";
        AppendColour(out, item.colour);
        out += "\" points=\"";
        bool first = true;
        for (const Point& p : item.points) {
          if (!first) out += ' ';
          first = false;
          AppendCentre(out, p.x);
          out += ',';
          AppendCentre(out, p.y);
        }
        out += "\"/>\n";
        break;
      }
      case Item::Kind::Outline: {
        const Point& a = item.points[0];
        const Point& b = item.points[1];
        out += "<rect x=\"";
        AppendCentre(out, a.x);
        out += "\" y=\"";
        AppendCentre(out, a.y);
        out += '"';
        AppendAttribute(out, "width", b.x - a.x);
        AppendAttribute(out, "height", b.y - a.y);
        out += " stroke=\"";
        AppendColour(out, item.colour);
        out += "\"/>\n";
        break;
      }
      case Item::Kind::Pixel:
        out += "<rect";
        // A pixel is a square as wide as a line, around the pixel's centre.
        AppendAttribute(out, "x", item.points[0].x - line_ / 2);
        AppendAttribute(out, "y", item.points[0].y - line_ / 2);
        AppendAttribute(out, "width", line_);
        AppendAttribute(out, "height", line_);
        out += " fill=\"";
        AppendColour(out, item.colour);
        out += "\"/>\n";
        break;
      case Item::Kind::Text:
        out += "<text";
        AppendAttribute(out, "x", item.points[0].x);
        AppendAttribute(out, "y", item.points[0].y + ascent_);
        out += " fill=\"";
        AppendColour(out, item.colour);
        out += "\">";
        AppendTextContent(out, item.text);
        out += "</text>\n";
        break;
    }
  }
  if (group >= 0) out += "</g>\n";
  out += "</g>\n</svg>\n";
  return out;
}

void SaveSvgFile(const std::filesystem::path& path, const SvgCanvas& canvas) {
  // The document is built in full before any writing starts; a write that reports failure becomes
  // an exception, so a normal return means that it succeeded.
  if (!SafeFileWrite(path, canvas.Document())) throw Error(ErrorCode::WriteError);
}

}  // namespace pentro
