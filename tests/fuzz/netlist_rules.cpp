// A netlist (.NPL) as the rules check reads it, with the pages of the example's rules report.

#include "projecttools/rulescheck/rules.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const projecttools::PageList pages = [] {
    fuzz::Example::Get().GoTo("jobs");
    return *projecttools::ReadReportPages("blinker.drc");
  }();
  projecttools::NetlistReader netlist(fuzz::AsText(data, size));
  (void)projecttools::CheckPartRules(netlist, pages);
  (void)projecttools::CheckNetRules(netlist, pages);
  return 0;
}
