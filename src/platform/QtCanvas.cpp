// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtCanvas.h"

#include "platform/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace pentro {

namespace {

// Draws the graph into a QImage whose device pixel ratio lets QPainter take logical coordinates.
// Frames, single pixels and upright or level lines all end in FillCells, while slanted lines and
// texts use painters of their own; each of these painters applies the current clip. The ratio
// stored in the image and ratio_ have to agree, so the methods that replace the image bring the
// two together again.
constexpr int kTextPoints = 8;

QColor ColourOf(Rgb rgb) {
  return {rgb.r, rgb.g, rgb.b};
}

QImage BlankImage(int width, int height, qreal ratio) {
  // The minimum of 1 keeps the image from being null at size zero; a width of 101 at ratio 1.5
  // gives qRound(151.5) = 152 device pixels.
  QImage image(std::max(1, qRound(width * ratio)), std::max(1, qRound(height * ratio)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  return image;
}

QFont CanvasFont() {
  QFont font(FaceName(Face::Prop));
  font.setPointSize(kTextPoints);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

// A copy of the image with the canvas that saved it; the owner pointer is only compared, never
// followed.
class QtCanvas::Picture : public CanvasPicture {
 public:
  Picture(const QtCanvas* owner, QImage image) : owner_(owner), image_(std::move(image)) {}
  const QtCanvas* owner_;
  QImage image_;
};

// The members are initialised in the order of their declaration: ratio_ has to come before image_
// and font_ before metrics_, since the later one is built from the earlier.
QtCanvas::QtCanvas(int width, int height, qreal ratio)
    : width_(width),
      height_(height),
      ratio_(std::max<qreal>(1, ratio)),
      image_(BlankImage(width, height, ratio_)),
      font_(CanvasFont()),
      metrics_(font_) {}

void QtCanvas::SetRatio(qreal ratio) {
  ratio = std::max<qreal>(1, ratio);
  if (ratio == ratio_) return;
  // The new size comes from the logical size, not from the old image, so rounding does not build
  // up over several changes.
  QImage scaled = image_.scaled(qRound(width_ * ratio), qRound(height_ * ratio),
                                Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(ratio);
  ratio_ = ratio;
  image_ = std::move(scaled);
}

bool QtCanvas::LoadImage(const QImage& image) {
  if (image.isNull()) return false;
  QImage scaled = image.convertToFormat(QImage::Format_RGB32)
                      .scaled(qRound(width_ * ratio_), qRound(height_ * ratio_),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio_);
  image_ = std::move(scaled);
  // The clip goes with the old picture here, whereas SetRatio keeps it, as it is held in logical
  // pixels.
  clip_.reset();
  return true;
}

void QtCanvas::Fill(Rgb colour) {
  // Fills the image without a painter, so the clip does not limit it.
  image_.fill(ColourOf(colour));
}

void QtCanvas::FillCells(int left, int top, int right, int bottom, Rgb colour) {
  // Corners may come in either order and both edges count: columns 5 to 2 become 2 to 5 and fill 5
  // - 2 + 1 = 4.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  QPainter painter(&image_);
  if (clip_)
    painter.setClipRect(QRect(clip_->Left, clip_->Top, clip_->Right - clip_->Left + 1,
                              clip_->Bottom - clip_->Top + 1));
  painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), ColourOf(colour));
}

void QtCanvas::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  if (x0 == x1 || y0 == y1) {
    FillCells(x0, y0, x1, y1, colour);
    return;
  }
  QPainter painter(&image_);
  if (clip_)
    painter.setClipRect(QRect(clip_->Left, clip_->Top, clip_->Right - clip_->Left + 1,
                              clip_->Bottom - clip_->Top + 1));
  // One logical pixel wide through the centres of the end pixels, so that the ends are covered;
  // at a ratio above 1 the line is drawn at the device's resolution.
  QPen pen(ColourOf(colour));
  pen.setWidthF(1);
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

void QtCanvas::Frame(const PixelRect& rect, Rgb colour) {
  FillCells(rect.Left, rect.Top, rect.Right, rect.Top, colour);
  FillCells(rect.Left, rect.Bottom, rect.Right, rect.Bottom, colour);
  FillCells(rect.Left, rect.Top, rect.Left, rect.Bottom, colour);
  FillCells(rect.Right, rect.Top, rect.Right, rect.Bottom, colour);
}

void QtCanvas::Pixel(int x, int y, Rgb colour) {
  FillCells(x, y, x, y, colour);
}

void QtCanvas::Text(int left, int top, std::string_view text, Rgb colour) {
  QPainter painter(&image_);
  if (clip_)
    painter.setClipRect(QRect(clip_->Left, clip_->Top, clip_->Right - clip_->Left + 1,
                              clip_->Bottom - clip_->Top + 1));
  painter.setFont(font_);
  painter.setPen(ColourOf(colour));
  // drawText places the baseline, so the ascent is added to turn the given top into it.
  painter.drawText(QPoint(left, top + metrics_.ascent()),
                   QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

TextExtent QtCanvas::MeasureText(std::string_view text) const {
  const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  return {metrics_.horizontalAdvance(s), metrics_.height()};
}

void QtCanvas::SetClip(const PixelRect& rect) {
  clip_ = rect;
}

void QtCanvas::ClearClip() {
  clip_.reset();
}

std::unique_ptr<CanvasPicture> QtCanvas::SavePicture() const {
  return std::make_unique<Picture>(this, image_.copy());
}

void QtCanvas::RestorePicture(const CanvasPicture& picture) {
  const auto* mine = dynamic_cast<const Picture*>(&picture);
  // A picture of another canvas or another class is ignored, leaving image and clip as they were.
  if (mine == nullptr || mine->owner_ != this) return;
  QImage copy = mine->image_.copy();
  copy.setDevicePixelRatio(mine->image_.devicePixelRatio());
  image_ = std::move(copy);
  if (image_.devicePixelRatio() != ratio_) {
    const qreal ratio = ratio_;
    // SetRatio returns early when the ratio equals ratio_, so ratio_ first takes the saved image's
    // value: a picture saved at 1 and restored at 2 is then scaled from 1 to 2.
    ratio_ = image_.devicePixelRatio();
    SetRatio(ratio);
  }
  clip_.reset();
}

}  // namespace pentro
