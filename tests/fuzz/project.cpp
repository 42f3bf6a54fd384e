// A project file (.SPJ), of which the tools read the list of pages. A project made with that list
// must read back with it.

#include "pagefiles/project_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto pages = pagefiles::DecodeProjectPages(fuzz::AsText(data, size));
  if (!pages) return 0;
  const auto bytes = pagefiles::EncodeProject({.pages = *pages});
  if (bytes && pagefiles::DecodeProjectPages(*bytes) != pages) {
    fuzz::Fault("a project's pages read back otherwise");
  }
  return 0;
}
