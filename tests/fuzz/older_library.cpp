// An older library (.LBR), converted into a part library, and searched by the conversion of the
// design that places its parts.

#include "tests/fuzz/conversion_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OlderDesign().Put("latch.lbr", fuzz::AsText(data, size));
  fuzz::ConvertLibrary();
  fuzz::ConvertDesign();
  return 0;
}
