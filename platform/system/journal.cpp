#include "platform/system/journal.h"

#include <array>

#include "platform/system/bytes.h"

namespace platform {
namespace {

constexpr std::string_view kMark = "\xD7KVchng\x0E";
constexpr int64_t kTrailerSize = 4 * sizeof(int64_t) + kMark.size();

// Over the tail as well: the disk need not keep the order of one write's pages, so a record that
// reached it is no proof that the tail it points into did.
int64_t Checksum(int64_t base, int64_t at, std::string_view tail, std::string_view writes) {
  const std::string summed = ByteWriter().I64(base).I64(at).Bytes(tail).Bytes(writes).Take();
  uint64_t hash = 0xCBF29CE484222325;
  for (const char byte : summed) hash = (hash ^ uint8_t(byte)) * 0x100000001B3;
  return int64_t(hash);
}

// Each write as its offset, its length and its bytes, then the trailer that says where the tail
// and the record begin, how long its writes are and what tail and writes sum to.
std::string ChangeRecord(const Overlay& changes, int64_t at) {
  ByteWriter writes;
  for (const auto& [offset, bytes] : changes.Patches()) {
    writes.I64(offset).I32(bytes.size()).Bytes(bytes);
  }
  const int64_t base = changes.BaseSize();
  const int64_t length = writes.Size();
  const int64_t sum = Checksum(base, at, changes.Tail(), writes.Data());
  return writes.I64(base).I64(at).I64(length).I64(sum).Bytes(kMark).Take();
}

bool PutInPlace(DiskFile& file, const Overlay& change) {
  for (const auto& [offset, bytes] : change.Patches()) {
    if (!file.Write(offset, bytes)) return false;
  }
  return file.Sync();
}

}  // namespace

bool WriteInPlace(DiskFile& file, const Overlay& changes) {
  const int64_t at = changes.BaseSize() + changes.Tail().size();
  std::string beyond(changes.Tail());
  if (!changes.Patches().empty()) beyond += ChangeRecord(changes, at);
  if (!file.Write(changes.BaseSize(), beyond) || !file.Sync()) {
    // What did reach the file is unreferenced, unless the record is whole there after all.
    std::ignore = file.Truncate(changes.BaseSize());
    return UnfinishedChange(file) != nullptr;
  }
  // From here on the change stands: whoever reads the file finishes it from the record, should
  // what follows fail.
  if (!changes.Patches().empty()) std::ignore = FinishChange(file, changes);
  return true;
}

std::unique_ptr<Overlay> UnfinishedChange(const RandomAccess& file) {
  const int64_t size = file.Size().value_or(0);
  std::array<char, kTrailerSize> trailer_bytes;
  if (size < kTrailerSize || !file.Read(size - kTrailerSize, trailer_bytes)) return nullptr;
  ByteReader trailer({trailer_bytes.data(), trailer_bytes.size()});
  const int64_t base = trailer.I64();
  const int64_t at = trailer.I64();
  const int64_t length = trailer.I64();
  const int64_t sum = trailer.I64();
  if (trailer.Bytes(kMark.size()) != kMark || base < 0 || base > at || length < 0 ||
      at > size - kTrailerSize || length != size - kTrailerSize - at) {
    return nullptr;
  }
  std::string tail(at - base, '\0');
  std::string record(length, '\0');
  if (!file.Read(base, tail) || !file.Read(at, record) || Checksum(base, at, tail, record) != sum) {
    return nullptr;
  }
  auto change = std::make_unique<Overlay>(file, at);
  for (ByteReader writes(record); writes.Remaining() > 0;) {
    const int64_t offset = writes.I64();
    const std::string_view bytes = writes.Bytes(writes.U32());
    if (!writes.Ok() || offset < 0 || offset > at - int64_t(bytes.size())) return nullptr;
    std::ignore = change->Write(offset, bytes);
  }
  return change;
}

// A crash before the shorter length reaches the disk leaves the record, which is then finished
// again to the same bytes.
bool FinishChange(DiskFile& file, const Overlay& change) {
  return PutInPlace(file, change) && file.Truncate(*change.Size());
}

}  // namespace platform
