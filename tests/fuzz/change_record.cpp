// The record of a change cut short, beside the example's part library: read as every reader of the
// library takes it, and settled by the next writer. The input is the record but for its closing
// sum, which the target adds as a writer would, so that a record gets past it to its lengths and
// writes.

#include "platform/system/bytes.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/library_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Example& example = fuzz::Example::Get();
  example.GoTo("libs");
  example.Restore({"parts.ldx"});
  const std::string_view record = fuzz::AsText(data, size);
  uint64_t sum = 0xCBF29CE484222325;
  for (const char byte : record) sum = (sum ^ uint8_t(byte)) * 0x100000001B3;
  example.Put("parts.ldx-change",
              std::string(record) + platform::ByteWriter().I64(int64_t(sum)).Data());
  if (auto library = libstore::Library::Open("parts.ldx", platform::Access::ReadOnly)) {
    fuzz::WalkLibrary(*library);
  }
  if (auto library = libstore::Library::Open("parts.ldx", platform::Access::ReadWrite)) {
    libstore::LibraryChanges changes(*library);
    if (changes.Begin()) fuzz::WalkLibrary(*library);
  }
  return 0;
}
