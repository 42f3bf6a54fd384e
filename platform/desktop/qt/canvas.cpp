/*
 * A drawing surface that keeps its picture in an image in memory. Drawing goes to the image,
 * through a painter that stays open or straight into the pixels, and marks the area it touched.
 * The first mark posts one update, and paintEvent then copies that part of the image to the
 * screen. A resize starts a blank white image and reports the new extent. Callers use logical
 * coordinates; ratio_ says how many image pixels each one spans in either direction.
 */
#include <QMouseEvent>
#include <QVarLengthArray>
#include <climits>
#include <cmath>

#include "platform/desktop/qt/widget_control.h"

namespace platform::qt {
namespace {

Qt::PenStyle ToQt(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

using qt::ToQt;
using Points = QVarLengthArray<QPoint, 32>;

class CanvasControl : public WidgetControl<QWidget>, public Canvas {
 public:
  CanvasControl(const Item& item, const SharedState& window) : WidgetControl(item, window) {
    // The image covers the whole widget, so the toolkit needn't erase the ground before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(item.flags & kNoTabStop ? Qt::NoFocus : Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Drawing may come before the first resize, and the painter needs an image to be open on.
    MakeImage({1, 1});
  }

  Canvas& Surface() override { return *this; }
  Size Extent() const override { return FromQt(image_.size() / ratio_); }
  int PixelRatio() const override { return ratio_; }

  void SetPen(const Pen& pen) override {
    if (std::exchange(pen_, pen) != pen) ApplyPen();
  }
  void SetMix(Mix mix) override {
    mix_ = mix;
    painter_.setCompositionMode(mix == Mix::Xor ? QPainter::RasterOp_SourceXorDestination
                                                : QPainter::CompositionMode_SourceOver);
  }
  Mix CurrentMix() const override { return mix_; }

  void Line(Point from, Point to) override {
    painter_.drawLine(ToQt(from), ToQt(to));
    Touch(QRect::span(ToQt(from), ToQt(to)));
  }
  void Polyline(std::span<const Point> points) override {
    const Points touched = Touch(points);
    painter_.drawPolyline(touched.data(), static_cast<int>(touched.size()));
  }
  void Polygon(std::span<const Point> points, std::optional<Color> fill) override {
    const Points touched = Touch(points);
    UseFill(fill);
    painter_.drawPolygon(touched.data(), static_cast<int>(touched.size()));
  }
  void Circle(Point centre, int radius, std::optional<Color> fill) override {
    UseFill(fill);
    painter_.drawEllipse(TouchCircle(centre, radius));
  }
  void Arc(Point centre, int radius, double start_angle, double sweep) override {
    // QPainter counts angles in sixteenths of a degree: 90 becomes 1440.
    painter_.drawArc(TouchCircle(centre, radius), qRound(start_angle * 16), qRound(sweep * 16));
  }

  void Fill(Rect area, Color color) override {
    painter_.fillRect(ToQt(area), ToQt(color));
    Touch(ToQt(area));
  }
  void SetPixel(Point point, Color color) override {
    const PixelRun run{point};
    SetPixels({&run, 1}, color);
  }
  // Writes past the painter, so it clips and mixes by itself. On a canvas 100 wide, a run of 10
  // from x = -3 is cut to 0 up to 7; at ratio 2 that is 14 image pixels in each of two rows.
  void SetPixels(std::span<const PixelRun> runs, Color color) override {
    const QRgb rgb = ToRgb(color);
    // The mask leaves out alpha, which xor would otherwise clear in an opaque image.
    const QRgb mask = rgb & RGB_MASK;
    const bool mixes = mix_ == Mix::Xor;
    // Counted in pixels: rows of 32 bits a pixel have no padding, so the width is the distance
    // between rows.
    const int stride = image_.width();
    const Size size = Extent();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto& [start, length] : runs) {
      const int first = std::max(start.x, 0);
      const int end = std::min(start.x + length, size.width);
      // As unsigned, a negative y becomes huge, so one comparison rejects both sides.
      if (first >= end || unsigned(start.y) >= unsigned(size.height)) continue;
      for (int row = 0; row < ratio_; ++row) {
        QRgb* const from = pixels_ + (start.y * ratio_ + row) * stride + first * ratio_;
        const std::span pixels(from, (end - first) * ratio_);
        if (mixes) {
          for (QRgb& pixel : pixels) pixel ^= mask;
        } else {
          std::ranges::fill(pixels, rgb);
        }
      }
      left = std::min(left, first), right = std::max(right, end - 1);
      top = std::min(top, start.y), bottom = std::max(bottom, start.y);
    }
    // If every run was clipped away, left is still INT_MAX and right INT_MIN, and nothing is
    // marked.
    if (left <= right) Touch(QRect(QPoint(left, top), QPoint(right, bottom)));
  }
  void DrawPixels(Rect area, Size size, std::span<const Color> pixels) override {
    QImage source(ToQt(size), QImage::Format_RGB32);
    // An empty or too large size gives a null image. The cast comes before the multiplication, so
    // the product can't overflow an int.
    if (source.isNull() || pixels.size() != size_t(size.width) * size.height) return;
    std::ranges::transform(pixels, reinterpret_cast<QRgb*>(source.bits()), ToRgb);
    painter_.drawImage(ToQt(area), source);
    Touch(ToQt(area));
  }
  void DrawArtwork(Rect area, const Artwork& artwork) override {
    PaintArtwork(painter_, ToQt(area), artwork);
    Touch(ToQt(area));
  }
  Color Pixel(Point point) const override { return Contains(point) ? FromRgb(*PixelAt(point)) : 0; }

 private:
  // On a scaled screen the image has a whole number of its own pixels to each logical one.
  void MakeImage(QSize size) {
    // The painter must let go of the old image before that is replaced.
    if (painter_.isActive()) painter_.end();
    // Rounded up: at a screen ratio of 1.25 the image has 2 pixels to each logical one, and 300 by
    // 200 becomes 600 by 400.
    ratio_ = static_cast<int>(std::ceil(devicePixelRatioF()));
    image_ = QImage(size.expandedTo({1, 1}) * ratio_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(Qt::white);
    // Valid for this image only, so it is fetched anew whenever the image is replaced.
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    painter_.begin(&image_);
    // A painter that begins again has lost its pen, brush and mode. Forgetting the fill matches
    // the empty brush; the pen and the mix are set again.
    fill_.reset();
    ApplyPen();
    SetMix(mix_);
  }

  void ApplyPen() {
    // Round ends are slow to draw, and can't be seen on two pixels.
    painter_.setPen(QPen(ToQt(pen_.color), std::max(pen_.width, 1), ToQt(pen_.style),
                         pen_.width > 2 ? Qt::RoundCap : Qt::SquareCap,
                         pen_.width > 1 ? Qt::RoundJoin : Qt::MiterJoin));
  }
  void UseFill(std::optional<Color> fill) {
    if (std::exchange(fill_, fill) != fill) painter_.setBrush(fill ? ToQt(*fill) : QBrush());
  }

  bool Contains(Point point) const {
    return point.x >= 0 && point.y >= 0 && point.x < image_.width() / ratio_ &&
           point.y < image_.height() / ratio_;
  }
  // The caller checks Contains first. At ratio 2 and an image width of 600, point (3, 4) gives (4
  // * 600 + 3) * 2 = 4806, which is row 8, column 6.
  QRgb* PixelAt(Point point) const {
    return pixels_ + (point.y * image_.width() + point.x) * ratio_;
  }

  // Only what was drawn on goes to the screen again, once the program is back in its event loop.
  void Touch(const QRect& area) {
    // An empty area means that no update is on its way. The posted call empties it again, so many
    // drawing calls share one update.
    if (touched_.isNull()) {
      QMetaObject::invokeMethod(
          this, [this] { update(std::exchange(touched_, {})); }, Qt::QueuedConnection);
    }
    // Allows for the pen's thickness: a width of 5 adds 4 on each side.
    const int reach = pen_.width / 2 + 2;
    touched_ |= area.normalized().adjusted(-reach, -reach, reach, reach);
  }
  Points Touch(std::span<const Point> points) {
    Points converted;
    for (const Point point : points) {
      converted.append(ToQt(point));
      Touch(QRect(point.x, point.y, 1, 1));
    }
    return converted;
  }
  QRect TouchCircle(Point centre, int radius) {
    radius = std::abs(radius);
    const QRect box(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    Touch(box);
    return box;
  }

  void paintEvent(QPaintEvent* event) override {
    const QRect area = event->rect();
    QPainter screen(this);
    // Smoothing is needed only when the image is scaled, such as from 2 to 1.25; otherwise pixels
    // are copied one to one.
    screen.setRenderHint(QPainter::SmoothPixmapTransform, ratio_ != devicePixelRatioF());
    screen.drawImage(area, image_, QRect(area.topLeft() * ratio_, area.size() * ratio_));
  }
  void resizeEvent(QResizeEvent* event) override {
    MakeImage(event->size());
    // Sent after the new image is ready, so a handler that draws at once draws on that one.
    Send(Resized{id_, Extent()});
  }

  void Report(PointerEvent::Action action, const QMouseEvent& event) const {
    Send(PointerEvent{id_, action, FromQt(event.pos()), event.buttons().testFlag(Qt::LeftButton)});
  }
  void mouseMoveEvent(QMouseEvent* event) override { Report(PointerEvent::kMove, *event); }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) Report(PointerEvent::kLeftDown, *event);
    if (event->button() == Qt::RightButton) Report(PointerEvent::kRightDown, *event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) Report(PointerEvent::kLeftUp, *event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // A double click arrives in place of the second press. For other buttons it is treated as that
    // press, so a quick second right click isn't lost.
    if (event->button() != Qt::LeftButton) return mousePressEvent(event);
    Report(PointerEvent::kLeftDoubleClick, *event);
  }

  int ratio_ = 1;
  QImage image_;
  QRgb* pixels_ = nullptr;
  // Declared after the image so that it is destroyed first; a painter must not outlive what it
  // paints on.
  QPainter painter_;  // open for the life of the image
  Pen pen_;
  Mix mix_ = Mix::Copy;
  std::optional<Color> fill_;
  QRect touched_;
};

}  // namespace

QWidget* MakeCanvas(const Item& item, const SharedState& window) {
  return new CanvasControl(item, window);
}

}  // namespace platform::qt
