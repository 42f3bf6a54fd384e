// A part library (.LDX), read through as the programs that look objects up in it do.

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/library_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::MemoryFile memory{std::string(fuzz::AsText(data, size))};
  libstore::Library library = libstore::Library::InMemory(memory);
  fuzz::WalkLibrary(library);
  return 0;
}
