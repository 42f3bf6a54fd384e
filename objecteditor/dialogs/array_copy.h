// The dialog that says how many copies Array Copy places, and how far apart.
#pragma once

#include <cstdint>

namespace objecteditor {

struct ArrayCopyParameters {
  int16_t rows = 1;
  int16_t vertical_spacing = 500;
  int16_t columns = 1;
  int16_t horizontal_spacing = 500;
};

// False, with nothing changed, when it is cancelled.
bool RunArrayCopyDialog(ArrayCopyParameters& parameters);

}  // namespace objecteditor
