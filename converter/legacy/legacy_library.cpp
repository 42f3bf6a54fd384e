/*
 * Finds objects by name in an older library file and reads them on demand. A name is hashed to a
 * slot of the table at the file's start, the slot leads to a bucket of directory entries, and the
 * entry found gives the offset and size from which the object is decoded. Listing the directory
 * passes over the table and reads the entries in one piece. Both ways share the bounds check and
 * the entry layout in ReadEntries.
 */
#include "converter/legacy/legacy_library.h"

#include <algorithm>

#include "converter/legacy/fields.h"
#include "platform/system/bytes.h"

namespace converter {
namespace {

using platform::ByteReader;
using Entries = std::vector<LegacyDirectoryEntry>;

constexpr int kWordSize = 2;
constexpr int kDirectoryEndOffset = 512;  // right behind the hash table
constexpr int kDirectoryOffset = 516;
// Nine bytes of name, two of size and three of offset.
constexpr int kEntrySize = 14;
constexpr size_t kNameWidth = 9;
constexpr uint8_t kDeletedBit = 0x80;

void SortLegacyDirectory(Entries& entries) {
  std::erase_if(entries, [](const auto& entry) { return CharAt(entry.name, 0) & kDeletedBit; });
  std::ranges::stable_sort(entries, {}, &LegacyDirectoryEntry::name);
}

}  // namespace

// Feeds the low seven bits of each character, lowest first, through a feedback register. The
// inverse of the register's low bit enters the hash from the top, so only the last eight such bits
// remain. "A" gives 0xD6, and an empty name 0.
uint8_t LegacyNameHash(std::string_view name) {
  unsigned shift_register = 0;
  unsigned hash = 0;
  for (const uint8_t character : name) {
    for (int bit = 0; bit < 7; ++bit) {
      if (((character >> bit) ^ shift_register) & 1) shift_register ^= 0x68;
      shift_register >>= 1;
      hash = (hash >> 1) | ((shift_register & 1) ? 0 : 0x80);
    }
  }
  return uint8_t(hash);
}

std::optional<LegacyLibrary> LegacyLibrary::Open(std::string path) {
  LegacyLibrary library;
  library.file_ = platform::DiskFile::Open(path, platform::Access::ReadOnly);
  if (!library.file_) return std::nullopt;
  library.path_ = std::move(path);
  return library;
}

platform::Result<Entries, LegacyDamage> LegacyLibrary::ReadLegacyDirectory() const {
  const auto end = ReadBytes(kDirectoryEndOffset, kWordSize);
  if (!end) return LegacyDamage::Head;
  auto entries = ReadEntries(kDirectoryOffset, ByteReader(*end).U16());
  if (entries) SortLegacyDirectory(*entries);
  return entries;
}

platform::Result<std::optional<LegacyDirectoryEntry>, LegacyDamage> LegacyLibrary::LookupLegacyName(
    std::string_view name) const {
  const std::optional<LegacyDirectoryEntry> none;
  // The word behind the table is read along with it, so that the last bucket finds its end in the
  // same scan.
  const auto table = ReadBytes(0, kDirectoryEndOffset + kWordSize);
  if (!table) return LegacyDamage::Head;
  ByteReader in(*table);
  in.Seek(kWordSize * LegacyNameHash(name));
  const int start = in.U16();
  if (start == 0) return none;
  // A bucket ends where the next one begins, and the last one at the directory's end.
  int end = 0;
  while (end == 0 && in.Ok()) end = in.U16();
  // A start of 600 with 628 as the next word that is not 0 makes a bucket of two entries.
  const auto bucket = ReadEntries(start, end);
  if (!bucket) return bucket.Error();
  const auto found = std::ranges::find(*bucket, name, &LegacyDirectoryEntry::name);
  return found == bucket->end() || found->size == 0 ? none : *found;
}

std::optional<LegacyObject> LegacyLibrary::ReadLegacyObject(
    const LegacyDirectoryEntry& entry) const {
  const auto bytes = ReadBytes(entry.offset, entry.size);
  if (!bytes) return std::nullopt;
  return LegacyObject::Decode(entry.name, *bytes);
}

std::optional<std::string> LegacyLibrary::ReadBytes(int offset, int size) const {
  std::string bytes(size, '\0');
  if (!file_->Read(offset, bytes)) return std::nullopt;
  return bytes;
}

platform::Result<Entries, LegacyDamage> LegacyLibrary::ReadEntries(int start, int end) const {
  // Keeps the size passed on from being negative, and a bucket from starting inside the table.
  if (start < kDirectoryOffset || end < start) return LegacyDamage::Directory;
  const auto bytes = ReadBytes(start, end - start);
  if (!bytes) return LegacyDamage::Directory;
  ByteReader in(*bytes);
  // Bytes left over after the last whole entry are ignored.
  Entries entries(bytes->size() / kEntrySize);
  for (LegacyDirectoryEntry& entry : entries) {
    entry.name = in.Text(kNameWidth);
    entry.size = in.U16();
    // The offset has 24 bits, low word first: 0x2345 and then 0x01 give 0x12345.
    entry.offset = in.U16();
    entry.offset |= in.U8() << 16;
  }
  return entries;
}

}  // namespace converter
