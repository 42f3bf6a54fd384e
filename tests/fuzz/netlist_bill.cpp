// A netlist (.NPL) as the BOM tool reads it, made into each form of the bill, with the example's
// format and with the one that a fresh installation has.

#include "tests/fuzz/bill_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view netlist = fuzz::AsText(data, size);
  fuzz::MakeBills(netlist, fuzz::ExampleBomSettings());
  fuzz::MakeBills(netlist, {});
  return 0;
}
