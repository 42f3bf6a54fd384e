// What the store reads in a library file, to hold a library against what it was after a change
// whose writes failed.
#pragma once

#include <gmock/gmock.h>

#include "libstore/library.h"
#include "platform/system/bytes.h"
#include "platform/system/text.h"
#include "tests/support/sandbox.h"

namespace libstore::check {

// Every entry kind after kind, each live one with the bytes of its record, and the file's bytes as
// a reader takes them, a change that was cut short included.
struct Contents {
  std::vector<std::pair<IndexEntry, std::string>> objects;
  std::string bytes;
};

inline Contents Read(const std::string& path) {
  Contents contents;
  auto library = Library::Open(path, platform::Access::ReadOnly);
  if (!library) {
    ADD_FAILURE() << "does not open";
    return contents;
  }
  for (const LibraryObjectKind kind : kKindsInFileOrder) {
    const auto entries = library->AllEntries(kind);
    EXPECT_TRUE(entries) << "the index reads";
    if (!entries) continue;
    for (size_t i = 0; i < entries->size(); ++i) {
      const IndexEntry& entry = (*entries)[i];
      if (i > 0) {
        EXPECT_LT(platform::CompareNoCase((*entries)[i - 1].name, entry.name), 0) << "in order";
      }
      std::string record;
      if (entry.IsLive()) {
        const auto stored = library->ReadStored(kind, entry);
        EXPECT_TRUE(stored) << entry.name;
        if (stored && !stored->name.empty()) {
          EXPECT_EQ(platform::CompareNoCase(stored->name, entry.name), 0) << "its own record";
        }
        if (stored) record = stored->bytes;
      }
      contents.objects.emplace_back(entry, record);
    }
  }
  const auto bytes = ReadLibraryFile(path);
  EXPECT_TRUE(bytes) << "the file reads";
  if (bytes) contents.bytes = *bytes;
  return contents;
}

// Whether `seen` is the library after the whole change; else it must be the library before it, with
// nothing changed but bytes added at the end.
inline bool IsAfter(const Contents& seen, const Contents& before, const Contents& after) {
  if (seen.objects == after.objects) {
    EXPECT_TRUE(seen.bytes == after.bytes)
        << seen.bytes.size() << " bytes, not " << after.bytes.size();
    return true;
  }
  EXPECT_TRUE(seen.objects == before.objects) << "neither as before nor as after";
  EXPECT_TRUE(seen.bytes.starts_with(before.bytes)) << "changed within the former bytes";
  return false;
}

// 76 bytes laid out as the record of a change was once kept at the end of a library, for bytes
// that end the file from `at` on: one write of 24 zeros over the header (which empties every
// index), then where the tail and the writes begin, the writes' length, a sum over all of them,
// and a mark. Nothing but the format's own steps may make of them anything but data.
inline std::string FormerRecordAt(int64_t at) {
  const std::string writes = platform::ByteWriter().I64(0).I32(24).Zeros(24).Take();
  const std::string summed = platform::ByteWriter().I64(at).I64(at).Bytes(writes).Take();
  uint64_t sum = 0xCBF29CE484222325;
  for (const char byte : summed) sum = (sum ^ uint8_t(byte)) * 0x100000001B3;
  return platform::ByteWriter()
      .Bytes(writes)
      .I64(at)
      .I64(at)
      .I64(writes.size())
      .I64(int64_t(sum))
      .Bytes("\xD7KVchng\x0E")
      .Take();
}

// Runs `change` with each write call failing in turn, in each of the ways, and hands the way to
// `judge` after each run that reached the failing call. `change` starts from the same library
// each time.
template <typename Change, typename Judge>
void WithEachFailure(const Change& change, const Judge& judge) {
  using enum test::FailingDisk::Failure;
  for (const test::FailingDisk::Failure failure : {Fails, LandsHalf, Crash}) {
    for (int failing = 0;; ++failing) {
      SCOPED_TRACE(testing::Message() << "failure " << int(failure) << " at call " << failing);
      bool reached = false;
      {
        const test::FailingDisk disk(failing, failure);
        change();
        reached = disk.Reached();
      }
      if (!reached) break;
      judge(failure);
    }
  }
}

}  // namespace libstore::check
