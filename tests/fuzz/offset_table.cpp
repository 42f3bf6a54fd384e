// The orientation offset table (PELIDOR.TBL), which the page conversion reads for its placements.

#include "tests/fuzz/conversion_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OlderDesign().Put("PELIDOR.TBL", fuzz::AsText(data, size));
  fuzz::ConvertDesign();
  return 0;
}
