/*
 * Maps page mils to canvas pixels and draws figures there, leaving out what is wholly beyond one
 * side of the view. Lengths go from mils to device units and then to pixels, and Show sets the
 * clip, zoom and canvas height that these conversions read. Figures are drawn with the pen
 * selected last, whose copy in pen_ helps to decide between two routes: small thin figures are
 * collected in figure_ and set as pixels, and the others go to the canvas. SetPixels empties
 * figure_ after each use, so a fill and its outline can share it.
 */
#include "objecteditor/drawing/edit_view.h"

namespace objecteditor {
namespace {

using libstore::kUnitScale;
using platform::kPixelsPerInch;

constexpr int kDeviceUnitsPerInch = 1000;
// Across, in pixels. Larger figures are few, and the canvas fills them faster.
constexpr int kLargestPixelFigure = 512;
constexpr int kWidestSquarePen = 2;

enum Side : unsigned { kLeftOf = 1, kRightOf = 2, kBelow = 4, kAbove = 8 };

// To the nearest, halves away from zero.
constexpr int64_t Proportion(int64_t value, int times, int over) {
  // Division cuts towards zero, so half the divisor is added with the sign of the value. Three
  // mils at zoom 512 give (1536 + 512) / 1024 = 2 device units, and -3 gives -2.
  return (value * times + SignOf(value) * (over / 2)) / over;
}

platform::PenStyle PenStyleOf(int line_style) {
  // The cast relies on both enumerations numbering the styles alike. A style outside the range is
  // drawn solid.
  const bool known = line_style >= libstore::SOLID && line_style <= libstore::DASH_DOT_DOT;
  return known ? platform::PenStyle(line_style) : platform::PenStyle::Solid;
}

}  // namespace

int PixelsToDevice(int pixels) {
  return static_cast<int>(Proportion(pixels, kDeviceUnitsPerInch, kPixelsPerInch));
}

// The far sides are counted from the corner after it was stopped at 0, so the view keeps its
// extent. The canvas height is read here, so a resized canvas needs a new call before points are
// converted. The zoom must not be 0, as ZoomToPage divides by it.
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

// Cuts the fraction off instead of rounding: 5 device units at zoom 2048 are 2 mils. A length
// converted there and back may therefore change.
int64_t EditView::ZoomToPage(int64_t length) const { return length * kUnitScale / zoom_; }

int EditView::LengthToPixels(int64_t length) const {
  return static_cast<int>(Proportion(ZoomToDevice(length), kPixelsPerInch, kDeviceUnitsPerInch));
}

// Page y grows upwards and canvas y downwards, hence the subtraction from the height.
platform::Point EditView::PageToPixel(LongPoint point) const {
  return {LengthToPixels(point.x - clip_.left),
          canvas_height_ - LengthToPixels(point.y - clip_.bottom)};
}

LongPoint EditView::PixelToPage(platform::Point pixel) const {
  return {clip_.left + ZoomToPage(PixelsToDevice(pixel.x)),
          clip_.bottom + ZoomToPage(PixelsToDevice(canvas_height_ - pixel.y))};
}

// A point on an edge counts as inside, so an end that ClipSegment has moved onto an edge is no
// longer beyond it.
unsigned EditView::Outcode(LongPoint point) const {
  return (point.x < clip_.left) * kLeftOf | (point.x > clip_.right) * kRightOf |
         (point.y < clip_.bottom) * kBelow | (point.y > clip_.top) * kAbove;
}

// Moves one outside end at a time onto an edge that it lies beyond. With a clip of 0 to 100 both
// ways, (-50,20) to (150,120) first becomes (0,45) to (150,120) and then (0,45) to (100,95). The
// ends may have been moved even when the result is false.
bool EditView::ClipSegment(LongPoint& from, LongPoint& to) const {
  while (const unsigned outside = Outcode(from) | Outcode(to)) {
    // Past this test the other end is not beyond the side chosen below, so the two ends differ
    // along that axis and the divisor cannot be 0.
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

// Opposite corners of the bounding square share a side only when the whole square lies beyond it.
bool EditView::IsCulled(LongPoint centre, int radius) const {
  return Outcode({centre.x - radius, centre.y - radius}) &
         Outcode({centre.x + radius, centre.y + radius});
}

Color EditView::InkFor(Color color, DrawMode mode) const {
  if (mode == DrawMode::kErase) return preferences_.background_color;
  // An object in the background colour would not be seen, so its colour is inverted.
  return color == preferences_.background_color ? color ^ kWhite : color;
}

Color EditView::SelectObjectPen(const ObjectPen& pen, DrawMode mode) {
  // White under exclusive-or inverts what is there, so drawing the same figure again restores it.
  const Color color = canvas_.CurrentMix() == platform::Mix::Xor ? kWhite : InkFor(pen.color, mode);
  // Rounded up, or bold text would look plain at full size.
  const int64_t width = (ZoomToDevice(pen.width) * kPixelsPerInch - 1) / kDeviceUnitsPerInch + 1;
  SetCanvasPen({color, std::max(static_cast<int>(width), 1), PenStyleOf(pen.style)});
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

// Pens are changed through here, or pen_ would no longer tell the drawing methods what the canvas
// has.
void EditView::SetCanvasPen(const platform::Pen& pen) {
  canvas_.SetPen(pen);
  pen_ = pen;
}

bool EditView::SetsPixels() const { return canvas_.PixelRatio() == 1; }

bool EditView::SetsPixelsOf(int width, int height, bool breaks) const {
  const bool solid = pen_.style == platform::PenStyle::Solid;
  return SetsPixels() && pen_.width == 1 && (solid || breaks) && width <= kLargestPixelFigure &&
         height <= kLargestPixelFigure;
}

void EditView::SetPixels(Color color) {
  canvas_.SetPixels(figure_.Runs(), color);
  figure_.Clear();
}

void EditView::DrawSegment(LongPoint from, LongPoint to) {
  if (!ClipSegment(from, to)) return;
  const platform::Point start = PageToPixel(from);
  const platform::Point end = PageToPixel(to);
  // A clipped segment lies within the view. Wider pens have round ends, which the canvas draws.
  const bool thin = pen_.width == 1;
  const bool square = pen_.width <= kWidestSquarePen && pen_.style == platform::PenStyle::Solid;
  if (!SetsPixels() || !(thin || square)) return canvas_.Line(start, end);
  if (thin) {
    AddLine(figure_, start, end, pen_.style);
  } else {
    AddWideLine(figure_, start, end, pen_.width);
  }
  SetPixels(pen_.color);
}

void EditView::DrawPolygon(std::span<const LongPoint> corners, std::optional<Color> fill) {
  unsigned shared_sides = ~0u;
  for (const LongPoint corner : corners) shared_sides &= Outcode(corner);
  // An empty list leaves every bit set and returns here, so front() below has a corner to give.
  if (shared_sides) return;
  // There and back again would take itself away under exclusive-or.
  if (corners.size() <= 2) return DrawSegment(corners.front(), corners.back());
  pixels_.clear();
  for (const LongPoint corner : corners) pixels_.push_back(PageToPixel(corner));
  const auto [left, right] = std::ranges::minmax(pixels_, {}, &platform::Point::x);
  const auto [top, bottom] = std::ranges::minmax(pixels_, {}, &platform::Point::y);
  if (!SetsPixelsOf(right.x - left.x, bottom.y - top.y, true)) {
    return canvas_.Polygon(pixels_, fill);
  }
  // The fill goes first, so that the outline lies over it.
  if (fill) {
    AddInside(figure_, pixels_);
    SetPixels(*fill);
  }
  AddOutline(figure_, pixels_, pen_.style);
  SetPixels(pen_.color);
}

void EditView::DrawCircle(LongPoint centre, int radius, std::optional<Color> fill) {
  if (IsCulled(centre, radius)) return;
  const platform::Point middle = PageToPixel(centre);
  const int pixels = std::abs(LengthToPixels(radius));
  if (!SetsPixelsOf(2 * pixels, 2 * pixels)) return canvas_.Circle(middle, pixels, fill);
  if (fill) {
    AddDisc(figure_, middle, pixels);
    SetPixels(*fill);
  }
  AddCircle(figure_, middle, pixels);
  SetPixels(pen_.color);
}

void EditView::DrawArc(LongPoint centre, int radius, int start_angle, int sweep) {
  if (IsCulled(centre, radius)) return;
  const platform::Point middle = PageToPixel(centre);
  const int pixels = std::abs(LengthToPixels(radius));
  if (!SetsPixelsOf(2 * pixels, 2 * pixels)) {
    return canvas_.Arc(middle, pixels, start_angle, sweep);
  }
  AddArc(figure_, middle, pixels, start_angle, sweep);
  SetPixels(pen_.color);
}

void EditView::DrawText(std::string_view text, const TextLayout& layout) {
  strokes_.clear();
  DrawStrokeText(text, layout, strokes_);
  for (const Stroke& stroke : strokes_) DrawSegment(stroke.from, stroke.to);
}

}  // namespace objecteditor
