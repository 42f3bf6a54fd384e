/*
 * Scrolling, zooming and resizing all end in Show, which sets the ranges of the two bars, lets
 * them clamp the centre and hands the outcome to the EditView. The bars hold the centre, the
 * EditView the zoom and extent, so Current gathers a view from both.
 */
#include "objecteditor/drawing/view_control.h"

namespace objecteditor {
namespace {

using libstore::kUnitScale;
using platform::Scrolled;

constexpr int kLineStep = 40;
constexpr int kPageStep = 256;
constexpr size_t kViewsKept = 15;

}  // namespace

void EditScrollBar::ScrollBarSetRange(int view_extent) {
  // Half the view must fit on each side of the centre. The cap keeps the minimum from passing the
  // maximum, which std::clamp does not allow; a view larger than the page is held at the middle.
  minimum_ = std::min(view_extent, kPageSize) / 2;
  MoveTo(position_);
}

void EditScrollBar::ScrollBarStep(Scrolled::Action action, int thumb_position) {
  switch (action) {
    case Scrolled::kLineBack: return MoveTo(position_ - kLineStep);
    case Scrolled::kLineOn: return MoveTo(position_ + kLineStep);
    case Scrolled::kPageBack: return MoveTo(position_ - kPageStep);
    case Scrolled::kPageOn: return MoveTo(position_ + kPageStep);
    case Scrolled::kToStart: return MoveTo(Minimum());
    case Scrolled::kToEnd: return MoveTo(Maximum());
    case Scrolled::kThumb: return MoveTo(thumb_position);
  }
}

ViewControl::View ViewControl::Current() const {
  return {horizontal_.Centre(), vertical_.Centre(), view_.Zoom(), view_.ViewExtent()};
}

void ViewControl::Show(const View& view) {
  // The ranges come first, because CentreOn clamps to them and would otherwise use those of the
  // previous view.
  horizontal_.ScrollBarSetRange(view.extent.x);
  vertical_.ScrollBarSetRange(view.extent.y);
  horizontal_.CentreOn(view.centre_x);
  vertical_.CentreOn(view.centre_y);
  view_.Show({horizontal_.Centre() - view.extent.x / 2, vertical_.Centre() - view.extent.y / 2},
             view.extent, view.zoom);
}

Extent ViewControl::ExtentAt(int zoom) const {
  return {window_extent_.x * kUnitScale / zoom, window_extent_.y * kUnitScale / zoom};
}

int ViewControl::ZoomToFit(Extent extent) const {
  // The smaller factor lets both sides fit. A window of 1000 by 800 and an extent of 500 by 200
  // allow 2 and 4 times, so 2 is taken. Neither side of the extent may be 0.
  const int zoom =
      std::min(window_extent_.x * kUnitScale / extent.x, window_extent_.y * kUnitScale / extent.y);
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

void ViewControl::Resize(platform::Size canvas) {
  window_extent_ = {PixelsToDevice(canvas.width), PixelsToDevice(canvas.height)};
  // The kept extents were worked out for the old window size; centre and zoom remain valid.
  for (View& earlier : history_) earlier.extent = ExtentAt(earlier.zoom);
  SetZoom(view_.Zoom());
}

void ViewControl::Scroll(Axis axis, Scrolled::Action action, int thumb_position) {
  (axis == Axis::kHorizontal ? horizontal_ : vertical_).ScrollBarStep(action, thumb_position);
  Show(Current());
}

void ViewControl::ScrollBy(LongPoint by) {
  View view = Current();
  // To move the drawing one way, the centre of the view goes the other way.
  view.centre_x -= static_cast<int>(by.x);
  view.centre_y -= static_cast<int>(by.y);
  Show(view);
}

void ViewControl::SetZoom(int zoom) {
  Show({horizontal_.Centre(), vertical_.Centre(), zoom, ExtentAt(zoom)});
}

void ViewControl::ZoomToWindow(Point corner, Point opposite) {
  const Extent wanted{std::abs(opposite.x - corner.x), std::abs(opposite.y - corner.y)};
  if (wanted.x == 0 || wanted.y == 0) return;
  const int zoom = ZoomToFit(wanted);
  Show({RoundToMultiple((corner.x + opposite.x) / 2, 10),
        RoundToMultiple((corner.y + opposite.y) / 2, 10), zoom, ExtentAt(zoom)});
}

void ViewControl::ViewEntirePage() {
  constexpr Extent kPage{kPageSize, kPageSize};
  // The centre given as 0, 0 ends in the middle of the page, since an extent of the whole page
  // leaves the bars no room to move.
  Show({0, 0, ZoomToFit(kPage), kPage});
  history_.clear();
}

void ViewControl::PushView() {
  if (history_.size() == kViewsKept) history_.pop_front();
  history_.push_back(Current());
}

void ViewControl::ZoomToPrevious() {
  if (history_.empty()) return;
  Show(history_.back());
  history_.pop_back();
}

}  // namespace objecteditor
