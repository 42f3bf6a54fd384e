// The format line of the bill of materials (BOM3), which lays out the example's bill.

#include "platform/system/files.h"
#include "tests/fuzz/bill_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string netlist = [] {
    fuzz::Example::Get().GoTo("jobs");
    return *platform::ReadFile("blinker.npl");
  }();
  projecttools::BomSettings settings = fuzz::ExampleBomSettings();
  // The settings file gives it as one line.
  const std::string_view text = fuzz::AsText(data, size);
  settings.lines[settings.kFormat] = text.substr(0, text.find_first_of("\r\n"));
  fuzz::MakeBills(netlist, settings);
  return 0;
}
