// The part of the page that an editing window shows, and the drawing of page figures into it.
// A page mil is zoom / 1024 device units, which are thousandths of an inch on the screen, counted
// from the bottom left corner of the canvas.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "objecteditor/drawing/pixels.h"
#include "objecteditor/drawing/stroke_font.h"
#include "objecteditor/model/graphic_object.h"
#include "platform/desktop/canvas.h"

namespace objecteditor {

inline constexpr int kPageSize = 16000;

// A width and a height, in mils or in device units.
struct Extent {
  int x = 0;
  int y = 0;
  bool operator==(const Extent&) const = default;
};

int PixelsToDevice(int pixels);

class EditView {
 public:
  EditView(platform::Canvas& canvas, const EditorPreferences& preferences)
      : canvas_(canvas), preferences_(preferences) {}

  const EditorPreferences& Preferences() const { return preferences_; }

  // Shows `extent` mils from `origin`, the lower left corner, which stops at 0.
  void Show(LongPoint origin, Extent extent, int zoom);
  const PageRect& Clip() const { return clip_; }
  Extent ViewExtent() const { return {clip_.right - clip_.left, clip_.top - clip_.bottom}; }
  int Zoom() const { return zoom_; }

  int64_t ZoomToDevice(int64_t length) const;
  int64_t ZoomToPage(int64_t length) const;
  platform::Point PageToPixel(LongPoint point) const;
  // Zoomed far out, the view shows more than can be stored, and so may the point.
  LongPoint PixelToPage(platform::Point pixel) const;

  // False when nothing of the segment is in view. Otherwise its ends are moved into the view.
  bool ClipSegment(LongPoint& from, LongPoint& to) const;

  // The colour that shows an object of this colour against the background, or takes it away.
  Color InkFor(Color color, DrawMode mode) const;
  // Gives the colour of the pen: white under exclusive-or, else the ink.
  Color SelectObjectPen(const ObjectPen& pen, DrawMode mode);
  // A thin solid pen of exactly this colour.
  void SelectPen(Color color) { SetCanvasPen({color}); }
  // What a filled shape is filled with: nothing while the fill mode is off.
  std::optional<Color> Brush(Color color) const;
  void SetMix(platform::Mix mix) { canvas_.SetMix(mix); }

  void Clear();
  void DrawPixel(LongPoint point, Color color);
  void DrawPixels(const PageRect& area, platform::Size size, std::span<const Color> pixels);
  // With the selected pen.
  void DrawSegment(LongPoint from, LongPoint to);
  void DrawPolygon(std::span<const LongPoint> corners, std::optional<Color> fill = {});
  void DrawCircle(LongPoint centre, int radius, std::optional<Color> fill = {});
  void DrawArc(LongPoint centre, int radius, int start_angle, int sweep);
  void DrawText(std::string_view text, const TextLayout& layout);

 private:
  unsigned Outcode(LongPoint point) const;
  bool IsCulled(LongPoint centre, int radius) const;
  int LengthToPixels(int64_t length) const;
  // On a scaled screen the canvas draws every figure, in the screen's finer pixels.
  bool SetsPixels() const;
  // Small figures of a thin pen are set as pixels, and the rest the canvas draws. Only straight
  // lines are broken here for a pen that is not solid.
  bool SetsPixelsOf(int width, int height, bool breaks = false) const;
  void SetPixels(Color color);
  void SetCanvasPen(const platform::Pen& pen);

  platform::Canvas& canvas_;
  const EditorPreferences& preferences_;
  PageRect clip_{0, kPageSize, kPageSize, 0};
  int zoom_ = libstore::kUnitScale;
  int canvas_height_ = 0;

  // The pen of the canvas.
  platform::Pen pen_;

  // Kept between figures for their memory.
  std::vector<platform::Point> pixels_;
  Pixels figure_;
  std::vector<Stroke> strokes_;
};

}  // namespace objecteditor
