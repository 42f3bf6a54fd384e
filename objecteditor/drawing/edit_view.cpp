#include "objecteditor/drawing/edit_view.h"

namespace objecteditor {
namespace {

using libstore::kUnitScale;
using platform::kPixelsPerInch;

constexpr int kDeviceUnitsPerInch = 1000;

enum Side : unsigned { kLeftOf = 1, kRightOf = 2, kBelow = 4, kAbove = 8 };

// To the nearest, halves away from zero.
constexpr int64_t Proportion(int64_t value, int times, int over) {
  return (value * times + SignOf(value) * (over / 2)) / over;
}

platform::PenStyle PenStyleOf(int line_style) {
  const bool known = line_style >= libstore::SOLID && line_style <= libstore::DASH_DOT_DOT;
  return known ? platform::PenStyle(line_style) : platform::PenStyle::Solid;
}

}  // namespace

int PixelsToDevice(int pixels) {
  return static_cast<int>(Proportion(pixels, kDeviceUnitsPerInch, kPixelsPerInch));
}

void EditView::Show(LongPoint origin, Extent extent, int zoom) {
  const int left = static_cast<int>(std::max<int64_t>(origin.x, 0));
  const int bottom = static_cast<int>(std::max<int64_t>(origin.y, 0));
  clip_ = {left, bottom + extent.y, left + extent.x, bottom};
  zoom_ = zoom;
  canvas_height_ = canvas_.Extent().height;
}

int64_t EditView::ZoomToDevice(int64_t length) const {
  return Proportion(length, zoom_, kUnitScale);
}

int64_t EditView::ZoomToPage(int64_t length) const { return length * kUnitScale / zoom_; }

int EditView::LengthToPixels(int64_t length) const {
  return static_cast<int>(Proportion(ZoomToDevice(length), kPixelsPerInch, kDeviceUnitsPerInch));
}

platform::Point EditView::PageToPixel(LongPoint point) const {
  return {LengthToPixels(point.x - clip_.left),
          canvas_height_ - LengthToPixels(point.y - clip_.bottom)};
}

Point EditView::PixelToPage(platform::Point pixel) const {
  return Narrow(LongPoint{clip_.left + ZoomToPage(PixelsToDevice(pixel.x)),
                          clip_.bottom + ZoomToPage(PixelsToDevice(canvas_height_ - pixel.y))});
}

unsigned EditView::Outcode(LongPoint point) const {
  return (point.x < clip_.left) * kLeftOf | (point.x > clip_.right) * kRightOf |
         (point.y < clip_.bottom) * kBelow | (point.y > clip_.top) * kAbove;
}

bool EditView::ClipSegment(LongPoint& from, LongPoint& to) const {
  while (const unsigned outside = Outcode(from) | Outcode(to)) {
    if (Outcode(from) & Outcode(to)) return false;
    const bool from_is_inside = Outcode(from) == 0;
    LongPoint& end = from_is_inside ? to : from;
    const LongPoint other = from_is_inside ? from : to;
    const unsigned side = from_is_inside ? outside : Outcode(from);
    if (side & (kLeftOf | kRightOf)) {
      const int x = side & kLeftOf ? clip_.left : clip_.right;
      end = {x, end.y + (other.y - end.y) * (x - end.x) / (other.x - end.x)};
    } else {
      const int y = side & kBelow ? clip_.bottom : clip_.top;
      end = {end.x + (other.x - end.x) * (y - end.y) / (other.y - end.y), y};
    }
  }
  return true;
}

bool EditView::IsCulled(LongPoint centre, int radius) const {
  return Outcode({centre.x - radius, centre.y - radius}) &
         Outcode({centre.x + radius, centre.y + radius});
}

Color EditView::InkFor(Color color, DrawMode mode) const {
  if (mode == DrawMode::kErase) return preferences_.background_color;
  return color == preferences_.background_color ? color ^ kWhite : color;
}

Color EditView::SelectObjectPen(const ObjectPen& pen, DrawMode mode) {
  const Color color = canvas_.CurrentMix() == platform::Mix::Xor ? kWhite : InkFor(pen.color, mode);
  // Rounded up, or bold text would look plain at full size.
  const int64_t width = (ZoomToDevice(pen.width) * kPixelsPerInch - 1) / kDeviceUnitsPerInch + 1;
  canvas_.SetPen({color, std::max(static_cast<int>(width), 1), PenStyleOf(pen.style)});
  return color;
}

std::optional<Color> EditView::Brush(Color color) const {
  if (!preferences_.polygon_fill) return std::nullopt;
  return color;
}

void EditView::Clear() {
  const platform::Size size = canvas_.Extent();
  canvas_.Fill({0, 0, size.width, size.height}, preferences_.background_color);
}

void EditView::DrawPixel(LongPoint point, Color color) {
  canvas_.SetPixel(PageToPixel(point), color);
}

void EditView::DrawPixels(const PageRect& area, platform::Size size,
                          std::span<const Color> pixels) {
  if (Outcode({area.left, area.top}) & Outcode({area.right, area.bottom})) return;
  const platform::Point first = PageToPixel({area.left, area.top});
  const platform::Point last = PageToPixel({area.right, area.bottom});
  canvas_.DrawPixels({first.x, first.y, last.x - first.x, last.y - first.y}, size, pixels);
}

void EditView::DrawSegment(LongPoint from, LongPoint to) {
  if (ClipSegment(from, to)) canvas_.Line(PageToPixel(from), PageToPixel(to));
}

void EditView::DrawPolygon(std::span<const LongPoint> corners, std::optional<Color> fill) {
  unsigned shared_sides = ~0u;
  for (const LongPoint corner : corners) shared_sides &= Outcode(corner);
  if (shared_sides) return;
  // There and back again would take itself away under exclusive-or.
  if (corners.size() <= 2) return DrawSegment(corners.front(), corners.back());
  pixels_.clear();
  for (const LongPoint corner : corners) pixels_.push_back(PageToPixel(corner));
  canvas_.Polygon(pixels_, fill);
}

void EditView::DrawCircle(LongPoint centre, int radius, std::optional<Color> fill) {
  if (!IsCulled(centre, radius)) canvas_.Circle(PageToPixel(centre), LengthToPixels(radius), fill);
}

void EditView::DrawArc(LongPoint centre, int radius, int start_angle, int sweep) {
  if (IsCulled(centre, radius)) return;
  canvas_.Arc(PageToPixel(centre), LengthToPixels(radius), start_angle, sweep);
}

void EditView::DrawText(std::string_view text, const TextLayout& layout) {
  strokes_.clear();
  DrawStrokeText(text, layout, strokes_);
  for (const Stroke& stroke : strokes_) DrawSegment(stroke.from, stroke.to);
}

}  // namespace objecteditor
