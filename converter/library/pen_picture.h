// The small pictures of older objects, which are stored as moves of a pen.
#pragma once

#include <string_view>

#include "libstore/graphic_item.h"

namespace converter {

// Black on white, four bits a pixel, and no larger than what is drawn.
libstore::BitmapTail DrawPenMoves(std::string_view pen_moves);

}  // namespace converter
