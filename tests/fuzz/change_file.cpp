// A change order or a WAS/IS list, applied by back annotation to the example's pages.

#include "projecttools/backannotate/back_annotation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Example& example = fuzz::Example::Get();
  example.GoTo("jobs");
  example.Restore({"blinker.w01", "blinker.w02"});
  example.Put("blinker.ref", fuzz::AsText(data, size));
  fuzz::AgreeableUser user("blinker.ref");
  projecttools::BackAnnotate("blinker.spj", user);
  return 0;
}
