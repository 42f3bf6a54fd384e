// Library source, compiled as the library manager's Compile does, into a library that is then read
// through. What the compiler wrote must read back whole.

#include "libmanager/source/entry_reader.h"
#include "platform/system/text.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/library_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::MemoryFile memory{std::string(160, '\0')};
  libstore::Library library = libstore::Library::Create(memory);
  libmanager::Diagnostics diagnostics{platform::ErrorListing("PARTS.ERR")};
  libmanager::SourceFile source("PARTS.LIB", std::string(fuzz::AsText(data, size)), diagnostics);
  while (!source.AtEnd()) {
    source.BeginEntry();
    const std::string_view line = source.ReadSourceLine();
    // An included file would be read from the disk; the entries are what matters here.
    if (platform::StartsWithNoCase(line, "INCLUDE")) continue;
    libmanager::CompileEntry(source, line, library, diagnostics.listing);
  }
  libstore::Library compiled = libstore::Library::InMemory(memory);
  if (!fuzz::WalkLibrary(compiled)) fuzz::Fault("the compiled library does not read back");
  return 0;
}
