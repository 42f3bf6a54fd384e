// What the reader and the writer of item lines have to agree on.
#pragma once

#include "libstore/graphic_item.h"

namespace libmanager {

inline constexpr size_t kPixelBytesPerLine = 16;

// The colour of an outline is followed by a line style and a width.
constexpr bool IsOutline(libstore::GraphicItemKind kind) {
  using enum libstore::GraphicItemKind;
  return kind == LINE || kind == ARC || kind == CIRCLE || kind == POLYGON || kind == TRIANGLE ||
         kind == RECTANGLE;
}

}  // namespace libmanager
