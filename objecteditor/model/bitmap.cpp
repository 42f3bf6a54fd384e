/*
 * Unpacks a stored bitmap into colors once, on construction, and paints them into an upright
 * rectangle. Copies of a BITMAP share the unpacked pixels.
 */
#include "objecteditor/model/bitmap.h"

#include "objecteditor/drawing/edit_view.h"

namespace objecteditor {
namespace {

using platform::Rgb;

constexpr Color kPalette[] = {
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(128, 128, 128),
    Rgb(192, 192, 192), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255),
};

// The leftmost pixel sits in the highest bits: at 4 bits a pixel, the byte 0x9F gives entry 9,
// red, then entry 15, white. The bits must be at least 1, or the inner loop would not end. An
// index past the palette turns black.
std::vector<Color> PixelsOf(const libstore::BitmapTail& stored) {
  const int bits = stored.bits_per_pixel;
  std::vector<Color> pixels;
  for (const uint8_t byte : stored.pixels) {
    for (int shift = 8 - bits; shift >= 0; shift -= bits) {
      const size_t index = byte >> shift & ((1 << bits) - 1);
      pixels.push_back(index < std::size(kPalette) ? kPalette[index] : kBlack);
    }
  }
  return pixels;
}

}  // namespace

BITMAP::BITMAP(Point position, const libstore::BitmapTail& stored)
    : ObjectClass(position, {kWhite}),
      size_{stored.width, stored.height},
      pixels_(std::make_shared<std::vector<Color>>(PixelsOf(stored))) {}

// Multiplies before halving, so a width of 10 gives 125 mils. The height is subtracted because y
// grows upwards.
PageRect BITMAP::AreaFrom(LongPoint corner) const {
  const int left = static_cast<int>(corner.x);
  const int top = static_cast<int>(corner.y);
  return {left, top, left + size_.width * 25 / 2, top - size_.height * 25 / 2};
}

bool BITMAP::HitTest(Point point) const { return PointInRect(AreaFrom(Widen(Position())), point); }

void BITMAP::DrawTransformed(EditView& view, const Transform& transform, DrawMode mode) const {
  // Only the corner goes through the transform, and without mirroring, as the area extends right
  // and down from it.
  Transform unmirrored = transform;
  unmirrored.mirror = false;
  const PageRect area = AreaFrom(unmirrored.Apply(Position()));
  if (mode == DrawMode::kErase) {
    // One background pixel is stretched over the whole area.
    view.DrawPixels(area, {1, 1}, {&view.Preferences().background_color, 1});
  } else {
    view.DrawPixels(area, size_, *pixels_);
  }
}

}  // namespace objecteditor
