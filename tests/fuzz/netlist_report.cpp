// A netlist (.NPL) as the report tool reads it for the example's project.

#include "projecttools/reports/reports.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Example& example = fuzz::Example::Get();
  example.GoTo("jobs");
  example.Put("blinker.npl", fuzz::AsText(data, size));
  fuzz::AgreeableUser user;
  projecttools::RunReports({"blinker.spj", "blinker.npl"}, user);
  return 0;
}
