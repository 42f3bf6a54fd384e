// A drawing surface that keeps its picture. Nothing is antialiased but text and artwork, so drawing
// a figure twice with exclusive-or, or once more in the background colour, takes it away exactly.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/desktop/artwork.h"
#include "platform/desktop/geometry.h"

namespace platform {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct Pen {
  Color color = 0;
  int width = 1;  // anything less is 1
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

// Pixels side by side, from `start` to the right.
struct PixelRun {
  Point start;
  int length = 1;
  bool operator==(const PixelRun&) const = default;
};

// How what is drawn joins what is there.
enum class Mix { Copy, Xor };

class Canvas {
 public:
  virtual Size Extent() const = 0;
  // The screen's pixels along each side of one of ours: 2 on a screen scaled by two, where the
  // figures that the canvas draws are finer than pixels set one by one.
  virtual int PixelRatio() const = 0;

  virtual void SetPen(const Pen& pen) = 0;
  virtual void SetMix(Mix mix) = 0;
  virtual Mix CurrentMix() const = 0;

  // Outlined with the pen.
  virtual void Line(Point from, Point to) = 0;
  virtual void Polyline(std::span<const Point> points) = 0;
  virtual void Polygon(std::span<const Point> points, std::optional<Color> fill = {}) = 0;
  virtual void Circle(Point centre, int radius, std::optional<Color> fill = {}) = 0;
  // Degrees run counterclockwise on the screen, from three o'clock.
  virtual void Arc(Point centre, int radius, double start_angle, double sweep) = 0;

  virtual void Fill(Rect area, Color color) = 0;
  virtual void SetPixel(Point point, Color color) = 0;
  // The same for rows of pixels, many at once, at a fraction of the cost of drawing figures.
  virtual void SetPixels(std::span<const PixelRun> runs, Color color) = 0;
  // Stretches rows of pixels, the top one first, over `area`.
  virtual void DrawPixels(Rect area, Size size, std::span<const Color> pixels) = 0;
  virtual void DrawArtwork(Rect area, const Artwork& artwork) = 0;

  // Black outside the surface.
  virtual Color Pixel(Point point) const = 0;

 protected:
  ~Canvas() = default;
};

}  // namespace platform
