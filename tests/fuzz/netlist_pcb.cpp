// A netlist (.NPL) as the PCB post-processor reads it: once for the net input file, and once, the
// brackets told otherwise, for the PCB package's netlist.

#include "projecttools/pcbnetlist/post_processor.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Example& example = fuzz::Example::Get();
  example.GoTo("jobs");
  example.Put("blinker.npl", fuzz::AsText(data, size));
  fuzz::AgreeableUser user;
  // This mode leaves the netlists beside the project, and hands nothing over.
  projecttools::PostProcessProject("blinker.spj", "2", user);
  return 0;
}
