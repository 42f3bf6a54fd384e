// The configuration of an older design (.CFG), read as the page conversion reads it.

#include "tests/fuzz/conversion_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OlderDesign().Put("latch.cfg", fuzz::AsText(data, size));
  fuzz::ConvertDesign();
  return 0;
}
