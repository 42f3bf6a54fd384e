// Which part of the page a window shows: scrolling, zooming, and the way back to earlier views.
// Nothing here paints.
#pragma once

#include <deque>

#include "objecteditor/drawing/edit_view.h"
#include "platform/desktop/events.h"

namespace objecteditor {

// The factors 0.01 and 100.
inline constexpr int kMinZoom = libstore::kUnitScale / 100;
inline constexpr int kMaxZoom = libstore::kUnitScale * 100;

enum class Axis { kHorizontal, kVertical };

// Its position is the centre of the view, measured from the left or from the top of the page.
class EditScrollBar {
 public:
  explicit EditScrollBar(Axis axis) : axis_(axis) {}

  int Position() const { return position_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return kPageSize - minimum_; }
  int Centre() const { return FromEdge(position_); }

  void ScrollBarSetRange(int view_extent);
  void ScrollBarStep(platform::Scrolled::Action action, int thumb_position);
  void CentreOn(int coordinate) { MoveTo(FromEdge(coordinate)); }

 private:
  int FromEdge(int value) const { return axis_ == Axis::kHorizontal ? value : kPageSize - value; }
  void MoveTo(int position) { position_ = std::clamp(position, Minimum(), Maximum()); }

  Axis axis_;
  int position_ = 0;
  int minimum_ = 0;
};

// The view starts at the top left corner of the page.
class ViewControl {
 public:
  explicit ViewControl(EditView& view) : view_(view) {}

  const EditScrollBar& Bar(Axis axis) const {
    return axis == Axis::kHorizontal ? horizontal_ : vertical_;
  }

  void Resize(platform::Size canvas);
  void Scroll(Axis axis, platform::Scrolled::Action action, int thumb_position = 0);
  // The drawing follows by this many mils.
  void ScrollBy(LongPoint by);

  void SetZoom(int zoom);
  // Changes nothing unless the corners differ both ways.
  void ZoomToWindow(Point corner, Point opposite);
  // Also forgets the earlier views.
  void ViewEntirePage();

  void PushView();
  void ZoomToPrevious();

 private:
  struct View {
    int centre_x;
    int centre_y;
    int zoom;
    Extent extent;
  };
  using ViewHistory = std::deque<View>;

  View Current() const;
  void Show(const View& view);
  Extent ExtentAt(int zoom) const;
  int ZoomToFit(Extent extent) const;

  EditView& view_;
  Extent window_extent_{256, 256};  // in device units
  EditScrollBar horizontal_{Axis::kHorizontal};
  EditScrollBar vertical_{Axis::kVertical};
  ViewHistory history_;
};

}  // namespace objecteditor
