// A page of an older design (.Pnn), converted with the rest of the design.

#include "tests/fuzz/conversion_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OlderDesign().Put("latch.p01", fuzz::AsText(data, size));
  fuzz::ConvertDesign();
  return 0;
}
