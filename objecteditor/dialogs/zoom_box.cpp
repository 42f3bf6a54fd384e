/*
 * Lets the user type a zoom factor, or pick one by holding the left button over a logarithmic
 * scale, and gives it as a zoom in units of libstore::kUnitScale. The text field holds the choice:
 * the pointer only rewrites its text, and RunZoomBox parses that text once the box is confirmed.
 * ZoomScale turns factors into pixels and back. ZOOMDLGPROC makes a new one for each event, so it
 * follows the current canvas size.
 */
#include "objecteditor/dialogs/zoom_box.h"

#include <charconv>
#include <cmath>

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/drawing/view_control.h"
#include "objecteditor/resources/artwork.h"
#include "platform/system/format.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;

enum : int { kFactor = 101, kOk, kCancel, kScale };

const Item ZOOM_BOX = Column({
    Item{Item::Kind::Canvas, kScale, {}, kNoTabStop}.AtLeast({480, 72}),
    Row({Label("Zoom Factor"), Edit(kFactor).Limit(14), Stretch(), OkButton(kOk),
         CancelButton(kCancel)}),
});

constexpr const char* kLabelledFactors[] = {"0.02", "0.05", "0.1", "0.2", "0.5", "1",
                                            "2",    "3",    "4",   "10",  "20",  "50"};

// Gives none for a text that does not begin with a number.
std::optional<double> FactorOf(std::string_view text) {
  // from_chars takes neither leading blanks nor a plus sign, so both go first.
  text = TrimLeft(text, " \t+");
  double factor = 0;
  const bool read =
      std::from_chars(text.data(), text.data() + text.size(), factor).ec == std::errc();
  // from_chars also reads "inf" and "nan", from which no zoom can be made.
  return read && std::isfinite(factor) ? std::optional(factor) : std::nullopt;
}

class ZoomScale {
 public:
  explicit ZoomScale(Canvas& canvas) : canvas_(canvas), size_(canvas.Extent()) {}

  // Factor 1 falls on the middle, and a decade takes a quarter of the width. On a canvas 480 wide,
  // 10 gives 240 + 120 = 360 and 0.5 gives 240 - 36 = 204. The factor must be above 0 for the
  // logarithm.
  int ZoomScalePosition(double factor) const {
    return size_.width / 2 + static_cast<int>(std::log10(factor) * PixelsPerDecade());
  }
  double ZoomFromScalePosition(int x) const {
    return std::pow(10.0, double(x - size_.width / 2) / PixelsPerDecade());
  }
  bool Holds(platform::Point point) const {
    return point.x >= 0 && point.x < size_.width && point.y >= 0 && point.y < size_.height;
  }

  void DrawZoomScale() const {
    const int axis = size_.height / 2;
    canvas_.Fill({0, 0, size_.width, size_.height}, kWhite);
    canvas_.SetPen({kBlack});
    canvas_.Line({0, axis}, {size_.width, axis});
    for (int q = 1; q <= 10; ++q) {
      // For q = 2 these are 2, 0.2, 20 and 0.05, so the ten rounds cover the scale from 0.01 to
      // 100.
      for (const double factor : {double(q), q / 10.0, q * 10.0, 1 / (q * 10.0)}) {
        const int x = ZoomScalePosition(factor);
        canvas_.Line({x, axis}, {x, axis - size_.height / 8});
      }
    }
    constexpr int kLabelHeight = 12;
    const int label_y = axis - size_.height / 6 - kLabelHeight / 2;
    Artwork labels{size_};
    for (const char* text : kLabelledFactors) {
      labels.lettering.push_back(
          {text, {ZoomScalePosition(*FactorOf(text)), label_y}, kLabelHeight});
    }
    canvas_.DrawArtwork({0, 0, size_.width, size_.height}, labels);
  }

  // Whitens only a strip below the axis, so the old arrow goes while the ticks and labels stay.
  void DrawZoomMarker(int x) const {
    const auto [width, height] = ZOOM_ARROW.size;
    const int top = size_.height / 2 + 3;
    canvas_.Fill({0, top, size_.width, height}, kWhite);
    canvas_.DrawArtwork({x - width / 2, top, width, height}, ZOOM_ARROW);
  }

 private:
  int PixelsPerDecade() const { return size_.width / 4; }

  Canvas& canvas_;
  Size size_;
};

void ZOOMDLGPROC(int zoom, Dialog& dialog, const Event& event) {
  const ZoomScale scale(dialog[kScale].Surface());
  const auto mark = [&](int x) {
    scale.DrawZoomMarker(x);
    dialog[kFactor].SetText(Format("%f", scale.ZoomFromScalePosition(x)));
  };
  if (const auto* resized = std::get_if<Resized>(&event); resized && resized->id == kScale) {
    // The scale whitens the whole canvas, so the marker has to come after it.
    scale.DrawZoomScale();
    mark(scale.ZoomScalePosition(double(zoom) / libstore::kUnitScale));
  }
  const auto* pointer = std::get_if<PointerEvent>(&event);
  if (pointer && pointer->left_held && scale.Holds(pointer->point)) mark(pointer->point.x);
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

}  // namespace

int RunZoomBox(int zoom) {
  Dialog dialog(DialogStyle("Set Zoom Scale"), ZOOM_BOX, std::bind_front(ZOOMDLGPROC, zoom));
  const auto factor = dialog.Run() == kConfirmed ? FactorOf(dialog[kFactor].Text()) : std::nullopt;
  if (!factor) return zoom;
  // Clamped before the cast, since a huge factor would not fit an int.
  return static_cast<int>(std::clamp<double>(*factor * libstore::kUnitScale, kMinZoom, kMaxZoom));
}

}  // namespace objecteditor
