#include "platform/system/journal.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/system/bytes.h"
#include "platform/system/files.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

using test::FailingDisk;

std::string Random(std::mt19937& random, size_t size) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = char(random());
  return bytes;
}

std::string All(const RandomAccess& file) {
  std::string bytes(file.Size().value_or(0), '\0');
  EXPECT_TRUE(file.Read(0, bytes));
  return bytes;
}

// What a reader takes the file for.
std::string Seen(const std::string& path) {
  const auto file = DiskFile::Open(path, Access::ReadOnly);
  const auto unfinished = UnfinishedChange(*file);
  return unfinished ? All(*unfinished) : All(*file);
}

TEST(Overlay, ReadsWhatTheFileWouldHoldAfterTheSameWrites) {
  std::mt19937 random(5);
  const MemoryFile base(Random(random, 1000));
  Overlay overlay(base);
  MemoryFile written(base.Bytes());
  for (int i = 0; i < 400; ++i) {
    const int64_t offset = random() % 1300;
    const std::string bytes = Random(random, random() % (i % 10 == 0 ? 400 : 20));
    ASSERT_TRUE(overlay.Write(offset, bytes) && written.Write(offset, bytes));
    ASSERT_EQ(overlay.Size(), written.Size());
    const int64_t from = random() % *written.Size();
    std::string part(random() % (*written.Size() - from + 1), '\0');
    ASSERT_TRUE(overlay.Read(from, part));
    ASSERT_EQ(part, written.Bytes().substr(from, part.size())) << i;
  }
  EXPECT_EQ(All(overlay), written.Bytes());
  std::string beyond(2, '\0');
  EXPECT_FALSE(overlay.Read(*overlay.Size() - 1, beyond));
  EXPECT_EQ(All(Overlay(base, 10)), base.Bytes().substr(0, 10));
}

// Writes within the file, one across the first 4096 bytes, and more beyond its end.
TEST(Journal, AChangeInPlaceReadsAsBeforeOrAsAfterWhicheverCallFails) {
  test::Sandbox sandbox;
  std::mt19937 random(7);
  const std::string before = Random(random, 5000);
  const std::pair<int64_t, std::string> writes[] = {{4000, Random(random, 486)},
                                                    {32, Random(random, 486)},
                                                    {0, Random(random, 4)},
                                                    {4500, Random(random, 700)},
                                                    {4000, Random(random, 10)}};
  const auto change = [&](Overlay& overlay) {
    for (const auto& [offset, bytes] : writes) ASSERT_TRUE(overlay.Write(offset, bytes));
  };
  MemoryFile after_file(before);
  Overlay after_overlay(after_file);
  change(after_overlay);
  const std::string after = All(after_overlay);

  using enum FailingDisk::Failure;
  for (const FailingDisk::Failure failure : {Fails, LandsHalf, Crash}) {
    for (int failing = 0;; ++failing) {
      SCOPED_TRACE(testing::Message() << int(failure) << " at call " << failing);
      const std::string path = sandbox.Write("file", before);
      const auto file = DiskFile::Open(path, Access::ReadWrite);
      Overlay overlay(*file);
      change(overlay);
      bool written = false;
      {
        const FailingDisk disk(failing, failure);
        written = WriteInPlace(*file, overlay);
        if (!disk.Reached()) {
          ASSERT_TRUE(written);
          EXPECT_EQ(sandbox.Read("file"), after) << "and nothing more";
          EXPECT_EQ(failing, 8) << "write and sync beyond, four writes in place, sync, truncate";
          break;
        }
      }
      const std::string seen = Seen(path);
      if (failure == Crash) {
        if (seen != after) {
          EXPECT_EQ(seen.substr(0, before.size()), before);
        }
      } else {
        EXPECT_EQ(seen, written ? after : before);
      }
      if (const auto unfinished = UnfinishedChange(*file)) {
        ASSERT_TRUE(FinishChange(*file, *unfinished));
        EXPECT_EQ(sandbox.Read("file"), after);
      }
    }
  }
}

// A record left by a crash is taken only when every byte of it, and of the tail that it points
// into, is as written.
TEST(Journal, ADamagedRecordIsNoChange) {
  test::Sandbox sandbox;
  const std::string path = sandbox.Write("file", std::string(100, 'a'));
  {
    const auto file = DiskFile::Open(path, Access::ReadWrite);
    Overlay overlay(*file);
    ASSERT_TRUE(overlay.Write(10, "bb") && overlay.Write(100, "cc"));
    const FailingDisk disk(2, FailingDisk::Failure::Crash);
    ASSERT_TRUE(WriteInPlace(*file, overlay));
  }
  const std::string left = sandbox.Read("file");
  ASSERT_EQ(Seen(path), std::string(10, 'a') + "bb" + std::string(88, 'a') + "cc");
  const auto at_end = [&](size_t back, std::string_view bytes) {
    std::string damaged = left;
    damaged.replace(left.size() - back, bytes.size(), bytes);
    return damaged;
  };
  for (const std::string& damaged :
       {at_end(32 + 2 + 1, "x"), at_end(32, ByteWriter().I64(INT64_MAX).Data()),
        at_end(24, ByteWriter().I64(INT64_MAX).Data()), at_end(24, ByteWriter().I64(-14).Data()),
        at_end(1, "x"), left.substr(1), left.substr(0, left.size() - 1),
        left.substr(0, 100) + "x" + left.substr(101)}) {
    sandbox.Write("file", damaged);
    EXPECT_EQ(Seen(path), damaged);
  }
}

}  // namespace
}  // namespace platform
