// The rules report that the host writes (.DRC), whose pages the rules check reads before it adds
// its results to the report.

#include "projecttools/rulescheck/rules_check.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Example& example = fuzz::Example::Get();
  example.GoTo("jobs");
  example.Put("blinker.drc", fuzz::AsText(data, size));
  fuzz::AgreeableUser user;
  projecttools::RunDesignRulesCheck({"blinker.drc", "blinker.npl"}, user);
  return 0;
}
