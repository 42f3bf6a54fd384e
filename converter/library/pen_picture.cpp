#include "converter/library/pen_picture.h"

#include <algorithm>
#include <vector>

#include "converter/legacy/geometry.h"

namespace converter {
namespace {

constexpr int kColumns = 100;
constexpr int kRows = 70;

// A move either takes the pen some way, or draws a run: its other seven bits are then the pixels to
// the right of the pen, which goes on to the next row.
enum MoveBits : uint8_t { kRun = 0x80, kVertical = 0x40, kBackward = 0x20, kDistance = 0x1F };
constexpr int kRunLength = 7;

std::vector<LegacyPoint> DrawnPixels(std::string_view pen_moves) {
  std::vector<LegacyPoint> pixels;
  LegacyPoint pen;
  for (const uint8_t move : pen_moves) {
    const int distance = (move & kBackward) ? -(move & kDistance) : move & kDistance;
    if (move & kRun) {
      for (int step = 1; step <= kRunLength; ++step) {
        if (move & (kRun >> step)) pixels.push_back({pen.x + step, pen.y});
      }
      ++pen.y;
    } else if (move & kVertical) {
      pen.y += distance;
    } else {
      pen.x += distance;
    }
  }
  std::erase_if(pixels, [](LegacyPoint pixel) {
    return pixel.x < 0 || pixel.x >= kColumns || pixel.y < 0 || pixel.y >= kRows;
  });
  return pixels;
}

}  // namespace

libstore::BitmapTail DrawPenMoves(std::string_view pen_moves) {
  const std::vector<LegacyPoint> pixels = DrawnPixels(pen_moves);
  LegacyPoint last;
  for (const auto [x, y] : pixels) last = {std::max(last.x, x), std::max(last.y, y)};
  libstore::BitmapTail bitmap{
      .width = int16_t(last.x / 4 * 4 + 4), .height = int16_t(last.y + 1), .bits_per_pixel = 4};
  bitmap.pixels.assign(bitmap.ByteCount(), '\xFF');
  for (const auto [x, y] : pixels) {
    bitmap.pixels[(y * bitmap.width + x) / 2] &= x % 2 == 0 ? '\x0F' : '\xF0';
  }
  return bitmap;
}

}  // namespace converter
