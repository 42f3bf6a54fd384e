#include "platform/system/journal.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "platform/system/bytes.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

using test::FailingDisk;
using testing::ElementsAre;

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

ino_t InodeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_ino;
}

// What a reader takes the file for.
std::string Seen(const std::string& path) {
  const auto bytes = ReadChangedFile(path);
  return bytes ? *bytes : "<unread>";
}

// The bytes that the patches and the tail make of the base.
std::string Applied(const std::string& base, const Overlay& overlay) {
  std::string bytes = base.substr(0, overlay.BaseSize());
  std::optional<int64_t> end;
  for (const auto& [offset, patch] : overlay.Patches()) {
    EXPECT_TRUE(!end || offset >= *end) << "in order, none overlapping another";
    bytes.replace(offset, patch.size(), patch);
    end = offset + int64_t(patch.size());
  }
  return bytes.append(overlay.Tail());
}

TEST(Overlay, ReadsWhatTheFileWouldHoldAfterTheSameWrites) {
  std::mt19937 random(5);
  const MemoryFile base(Random(random, 1000));
  Overlay overlay(base);
  MemoryFile written(base.Bytes());
  for (int i = 0; i < 600; ++i) {
    // Long writes, short ones, and runs of short ones each just before or after the one before.
    int64_t offset = random() % 1300;
    if (i % 3 != 0 && i > 0) offset = std::max<int64_t>(0, offset % 7 + 995 - i % 4 * 3);
    const std::string bytes = Random(random, random() % (i % 10 == 0 ? 400 : 20));
    ASSERT_TRUE(overlay.Write(offset, bytes) && written.Write(offset, bytes));
    ASSERT_EQ(overlay.Size(), written.Size());
    const int64_t from = random() % *written.Size();
    std::string part(random() % (*written.Size() - from + 1), '\0');
    ASSERT_TRUE(overlay.Read(from, part));
    ASSERT_EQ(part, written.Bytes().substr(from, part.size())) << i;
    ASSERT_EQ(Applied(base.Bytes(), overlay), written.Bytes()) << i;
  }
  EXPECT_EQ(All(overlay), written.Bytes());
  std::string beyond(2, '\0');
  EXPECT_FALSE(overlay.Read(*overlay.Size() - 1, beyond));
  EXPECT_EQ(All(Overlay(base, 10)), base.Bytes().substr(0, 10));
}

int64_t Fnv(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const char byte : bytes) hash = (hash ^ uint8_t(byte)) * 0x100000001B3;
  return int64_t(hash);
}

std::string WithSum(std::string bytes) { return bytes + ByteWriter().I64(Fnv(bytes)).Data(); }

// A record laid out as a change to `file` writes one, without its sum, but with any lengths and
// with one write, which must not lie across the matched bytes.
std::string Unsummed(int64_t former, int64_t size, int64_t offset, std::string_view bytes,
                     std::string_view file) {
  const int64_t matched_from = std::max<int64_t>(0, former - 4096);
  std::string matched(file.substr(std::min<int64_t>(matched_from, file.size())));
  if (offset >= matched_from) matched.erase(offset - matched_from, bytes.size());
  return ByteWriter()
      .Bytes("KALVERx change\r\n")
      .I64(former)
      .I64(size)
      .I64(Fnv(matched))
      .I64(offset)
      .U32(bytes.size())
      .Bytes(bytes)
      .Take();
}

struct Journal : testing::Test {
  // Writes within the file, one across the first 4096 bytes, and more beyond its end.
  void Change(Overlay& overlay) {
    for (const auto& [offset, bytes] : writes) ASSERT_TRUE(overlay.Write(offset, bytes));
  }
  // Makes the change in `file` with the calls from `failing` on going wrong, which the record
  // survives.
  void LeaveChange(DiskFile& file, int failing, FailingDisk::Failure failure,
                   std::string_view why) {
    Overlay overlay(file);
    Change(overlay);
    const FailingDisk disk(failing, failure);
    ASSERT_TRUE(WriteInPlace(file, overlay)) << why;
  }
  std::string After() {
    MemoryFile file(before);
    Overlay overlay(file);
    Change(overlay);
    return All(overlay);
  }

  test::Sandbox sandbox;
  std::mt19937 random{7};
  const std::string before = Random(random, 5000);
  const std::pair<int64_t, std::string> writes[5] = {{4000, Random(random, 486)},
                                                     {32, Random(random, 486)},
                                                     {0, Random(random, 4)},
                                                     {4500, Random(random, 700)},
                                                     {4000, Random(random, 10)}};
};

TEST_F(Journal, AChangeInPlaceReadsAsBeforeOrAsAfterWhicheverCallFails) {
  const std::string after = After();
  using enum FailingDisk::Failure;
  for (const FailingDisk::Failure failure : {Fails, LandsHalf, Crash}) {
    for (int failing = 0;; ++failing) {
      SCOPED_TRACE(testing::Message() << int(failure) << " at call " << failing);
      const std::string path = sandbox.Write("file", before);
      const ino_t inode = InodeOf(path);
      const auto file = DiskFile::Open(path, Access::ReadWrite);
      Overlay overlay(*file);
      Change(overlay);
      bool written = false;
      {
        const FailingDisk disk(failing, failure);
        written = WriteInPlace(*file, overlay);
        if (!disk.Reached()) {
          ASSERT_TRUE(written);
          EXPECT_EQ(sandbox.Read("file"), after) << "and nothing more";
          EXPECT_EQ(InodeOf(path), inode) << "the same file";
          EXPECT_FALSE(sandbox.Exists("file-change"));
          EXPECT_EQ(failing, 12) << "the record written and synced, the tail written and synced, "
                                    "the record renamed and its name synced, four writes in "
                                    "place and their sync, the record removed";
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
      // The next writer finishes what stands, and leaves what does not as it was.
      ChangeRecord record(*file);
      ASSERT_TRUE(record.Settle());
      EXPECT_EQ(sandbox.Read("file"), seen);
      EXPECT_FALSE(sandbox.Exists("file-change"));
      if (failure != Crash) {
        EXPECT_THAT(sandbox.List(), ElementsAre("file")) << "nothing left behind";
      }
    }
  }
}

// A crash while the next writer finishes a change leaves it to the writer after.
TEST_F(Journal, AChangeIsFinishedWhereverTheFinishingStops) {
  const std::string after = After();
  const std::string path = sandbox.Write("file", before);
  const auto file = DiskFile::Open(path, Access::ReadWrite);
  ASSERT_NO_FATAL_FAILURE(LeaveChange(*file, 7, FailingDisk::Failure::Crash,
                                      "the record stood before the second write"));
  const std::string left = sandbox.Read("file");
  const std::string record_left = sandbox.Read("file-change");
  ASSERT_NE(left, after);
  for (int failing = 0;; ++failing) {
    SCOPED_TRACE(failing);
    sandbox.Write("file", left);
    sandbox.Write("file-change", record_left);
    ChangeRecord record(*file);
    {
      const FailingDisk disk(failing, FailingDisk::Failure::Crash);
      std::ignore = record.Settle();
      if (!disk.Reached()) break;
    }
    EXPECT_EQ(Seen(path), after);
    ChangeRecord next(*file);
    ASSERT_TRUE(next.Settle());
    EXPECT_EQ(sandbox.Read("file"), after);
    EXPECT_THAT(sandbox.List(), ElementsAre("file"));
  }
}

// A record is taken only when every byte of it is as written, and only beside the file that it
// was written for: of that length, and with the same bytes at its end.
TEST_F(Journal, ARecordThatDoesNotMatchItsFileIsNoChange) {
  const std::string path = sandbox.Write("file", before);
  const auto file = DiskFile::Open(path, Access::ReadWrite);
  ASSERT_NO_FATAL_FAILURE(LeaveChange(*file, 6, FailingDisk::Failure::Fails, ""));
  const std::string left = sandbox.Read("file");
  const std::string record = sandbox.Read("file-change");
  ASSERT_EQ(left, before + writes[3].second.substr(500)) << "nothing written in place";
  ASSERT_EQ(Seen(path), After());
  // As a writer puts each record there: a new file, never one written over.
  const auto put_record = [&](std::string_view bytes) {
    std::filesystem::remove(sandbox.Path("file-change"));
    sandbox.Write("file-change", bytes);
  };
  put_record(WithSum(Unsummed(5000, 5200, 10, "ab", left)));
  ASSERT_EQ(Seen(path), left.substr(0, 10) + "ab" + left.substr(12)) << "one made from the layout";

  const auto byte_at = [](std::string bytes, size_t at) {
    bytes[at] ^= 1;
    return bytes;
  };
  const struct {
    std::string file;
    std::string record;
  } cases[] = {
      {left + "x", record},
      {left.substr(0, left.size() - 1), record},
      {byte_at(left, left.size() - 1), record},
      {byte_at(left, 5000), record},
      {byte_at(left, 4490), record},
      {byte_at(left, 5000 - 4096), record},
      {left, record.substr(0, record.size() - 1)},
      {left, record + "x"},
      {left, byte_at(record, 20)},
      {left, byte_at(record, record.size() - 1)},
      {left, ""},
      {left, WithSum(Unsummed(4800, 5200, 4799, "ab", left))},
      {left, WithSum(Unsummed(5201, 5200, 0, "ab", left))},
      {left, WithSum(Unsummed(5000, 5200, -1, "ab", left))},
      {left, WithSum(Unsummed(5000, 5200, 0, "ab", left).replace(48, 4, "\3\0\0\0"))},
  };
  for (const auto& [file_bytes, record_bytes] : cases) {
    SCOPED_TRACE(&file_bytes - &cases[0].file);
    sandbox.Write("file", file_bytes);
    put_record(record_bytes);
    EXPECT_TRUE(Seen(path) == file_bytes);
    ChangeRecord next(*file);
    ASSERT_TRUE(next.Settle()) << "the next writer";
    EXPECT_EQ(sandbox.Read("file"), file_bytes);
    EXPECT_FALSE(sandbox.Exists("file-change"));
  }
  // Neither a link to a record nor a folder in its place is one.
  sandbox.Write("file", left);
  sandbox.Write("record", record);
  std::filesystem::create_symlink(sandbox.Path("record"), sandbox.Path("file-change"));
  EXPECT_TRUE(Seen(path) == left);
  std::filesystem::remove(sandbox.Path("file-change"));
  std::filesystem::create_directory(sandbox.Path("file-change"));
  EXPECT_TRUE(Seen(path) == left);
}

// A file of that name that no writer of records made (a user's notes, a link, a folder) is no
// record: readers pass over it, and no writer removes or replaces it, so no change can be made.
TEST_F(Journal, AFileInTheRecordsPlaceThatIsNoRecordStays) {
  const std::string path = sandbox.Write("file", before);
  sandbox.Write("notes", "KALVERx notes\r\n");
  const auto file = DiskFile::Open(path, Access::ReadWrite);
  const std::function<void()> put[] = {
      [&] { sandbox.Write("file-change", "KALVERx notes\r\n"); },
      [&] { sandbox.Write("file-change", "notes"); },
      [&] { std::filesystem::create_symlink(sandbox.Path("notes"), sandbox.Path("file-change")); },
      [&] { std::filesystem::create_directory(sandbox.Path("file-change")); },
  };
  for (const auto& put_one : put) {
    SCOPED_TRACE(&put_one - &put[0]);
    put_one();
    EXPECT_TRUE(Seen(path) == before);
    ChangeRecord next(*file);
    EXPECT_FALSE(next.Settle());
    Overlay overlay(*file);
    Change(overlay);
    EXPECT_FALSE(WriteInPlace(*file, overlay)) << "the record can't be made";
    EXPECT_TRUE(RemoveChangeRecord(path)) << "no record stays";
    EXPECT_TRUE(sandbox.Read("file") == before);
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::symlink_status(sandbox.Path("file-change"))));
    if (std::filesystem::is_regular_file(
            std::filesystem::symlink_status(sandbox.Path("file-change")))) {
      EXPECT_THAT(sandbox.Read("file-change"), testing::AnyOf("KALVERx notes\r\n", "notes"));
    }
    std::filesystem::remove(sandbox.Path("file-change"));
  }
  EXPECT_EQ(sandbox.Read("notes"), "KALVERx notes\r\n");
}

// Once read, a record is only looked at, by every reader in the process, until another stands
// there or the file's length moves.
TEST_F(Journal, ARecordIsReadOncePerChange) {
  const std::string path = sandbox.Write("file", before);
  const auto file = DiskFile::Open(path, Access::ReadWrite);
  ChangeRecord reader(*file);
  EXPECT_EQ(*reader.Look(), nullptr);
  const auto leave_change = [&](int64_t offset, std::string_view bytes) {
    Overlay overlay(*file);
    ASSERT_TRUE(overlay.Write(offset, bytes));
    const FailingDisk disk(6, FailingDisk::Failure::Crash);
    ASSERT_TRUE(WriteInPlace(*file, overlay));
  };
  leave_change(10, "first");
  const RandomAccess* first = *reader.Look();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(All(*first).substr(10, 5), "first");
  // No record is ever written over; this one would be read otherwise, were it read again.
  sandbox.Write("file-change", "another");
  EXPECT_EQ(*reader.Look(), first);
  const auto opened_again = DiskFile::Open(path, Access::ReadOnly);
  ChangeRecord another_reader(*opened_again);
  ASSERT_NE(*another_reader.Look(), nullptr);
  EXPECT_EQ(All(**another_reader.Look()), All(*first));
  const ChangeRecord::Stamp stamp = reader.Seen();
  EXPECT_EQ(reader.Now(), stamp);

  ChangeRecord writer(*file);
  ASSERT_TRUE(writer.Settle());
  EXPECT_NE(reader.Now(), stamp);
  EXPECT_EQ(*reader.Look(), nullptr);
  EXPECT_EQ(sandbox.Read("file").substr(10, 5), "first");
  leave_change(20, "second");
  const RandomAccess* second = *reader.Look();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(All(*second).substr(10, 16), "first" + before.substr(15, 5) + "second");
}

// A file put in place of the former one, of the same length and in the same file, need not match
// the record any longer: what was read of it counts only while the file has not been written.
TEST_F(Journal, ARecordIsReadAgainOnceTheFileWasWritten) {
  const std::string path = sandbox.Write("file", before);
  const auto file = DiskFile::Open(path, Access::ReadWrite);
  ASSERT_NO_FATAL_FAILURE(LeaveChange(*file, 6, FailingDisk::Failure::Fails,
                                      "the record stands, nothing written in place"));
  ChangeRecord reader(*file);
  ASSERT_NE(*reader.Look(), nullptr);
  const auto changed_at = [&] {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return std::pair(status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
  };
  const auto read_at = changed_at();
  std::string other = sandbox.Read("file");
  other.back() ^= 1;
  // Until the file system's clock has moved on, as it has by the time anybody copies a file.
  while (changed_at() == read_at) {
    sandbox.Write("file", other);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(*reader.Look(), nullptr);
  ASSERT_TRUE(reader.Settle());
  EXPECT_TRUE(sandbox.Read("file") == other);
  EXPECT_FALSE(sandbox.Exists("file-change"));
}

TEST_F(Journal, NoChangeWritesWithinAFileWhereItsRecordCannotBeMade) {
  sandbox.Write("job/file", before);
  const auto file = DiskFile::Open("job/file", Access::ReadWrite);
  Overlay overlay(*file);
  Change(overlay);
  {
    const test::UnwritableFolder unwritable(sandbox, "job");
    EXPECT_FALSE(WriteInPlace(*file, overlay));
  }
  EXPECT_EQ(sandbox.Read("job/file"), before);
  EXPECT_THAT(sandbox.List("job"), ElementsAre("file"));

  Overlay only_beyond(*file);
  ASSERT_TRUE(only_beyond.Write(5000, "more"));
  {
    const test::UnwritableFolder unwritable(sandbox, "job");
    EXPECT_TRUE(WriteInPlace(*file, only_beyond)) << "such a change needs no record";
  }
  EXPECT_EQ(sandbox.Read("job/file"), before + "more");
}

}  // namespace
}  // namespace platform
