// What the PCB package's change-order generator leaves for forward annotation: its messages, of
// which the errors are kept, and its change order, which is put under our own marker.

#include "projecttools/forwardannotate/generator_output.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  (void)projecttools::ErrorLines(text);
  (void)projecttools::OurChangeOrder(text);
  return 0;
}
