/*
 * Keeps changes in memory over a base that it only reads. Write splits its bytes at the base's
 * end: those before it go through Put into the sorted pieces, the rest into the tail. Read goes
 * the other way, taking base bytes first, then the pieces over them, then the tail. So the order
 * of the steps in Read decides that written bytes win.
 */
#include "platform/system/overlay.h"

#include <algorithm>
#include <iterator>

namespace platform {

Overlay::Overlay(const RandomAccess& base, std::optional<int64_t> size)
    : base_(base), base_size_(size ? *size : base.Size().value_or(0)) {}

bool Overlay::Read(int64_t offset, std::span<char> bytes) const {
  const int64_t end = offset + int64_t(bytes.size());
  if (offset < 0 || end > *Size()) return false;
  // With a base of 10 bytes, a read of 5 at offset 8 takes 2 here and 3 from the start of the
  // tail.
  const int64_t in_base = std::clamp<int64_t>(base_size_ - offset, 0, bytes.size());
  if (in_base > 0 && !base_.Read(offset, bytes.first(in_base))) return false;
  // The piece before may reach into the range; as pieces never overlap, no earlier one can.
  auto piece = patches_.upper_bound(offset);
  if (piece != patches_.begin()) --piece;
  for (; piece != patches_.end() && piece->first < end; ++piece) {
    const int64_t from = std::max(offset, piece->first);
    const int64_t to = std::min(end, End(*piece));
    if (from < to) {
      std::copy_n(piece->second.Data() + (from - piece->first), to - from, &bytes[from - offset]);
    }
  }
  if (in_base < int64_t(bytes.size())) {
    tail_.copy(&bytes[in_base], bytes.size() - in_base, offset + in_base - base_size_);
  }
  return true;
}

bool Overlay::Write(int64_t offset, std::string_view bytes) {
  if (offset < 0) return false;
  const int64_t in_base = std::clamp<int64_t>(base_size_ - offset, 0, bytes.size());
  if (in_base > 0) Put(offset, bytes.substr(0, in_base));
  if (in_base < int64_t(bytes.size())) {
    const int64_t at = offset + in_base - base_size_;
    const std::string_view rest = bytes.substr(in_base);
    // A write past the end leaves a gap of zero bytes.
    if (at + rest.size() > tail_.size()) tail_.resize(at + rest.size());
    rest.copy(tail_.data() + at, rest.size());
  }
  return true;
}

std::vector<Overlay::Patch> Overlay::Patches() const {
  std::vector<Patch> patches;
  patches.reserve(patches_.size());
  for (const auto& [offset, piece] : patches_) {
    // These views point into the pieces, so a later Write may invalidate them.
    patches.push_back({offset, {piece.Data(), size_t(piece.Size())}});
  }
  return patches;
}

// A piece that the bytes begin in, or that they follow directly, takes them in; a piece that they
// cover goes, and one that they reach into loses its front. So each byte written is copied once,
// however the writes overlap.
void Overlay::Put(int64_t offset, std::string_view bytes) {
  if (bytes.empty()) return;
  const int64_t end = offset + bytes.size();
  auto next = patches_.upper_bound(offset);
  if (next != patches_.begin() && End(*std::prev(next)) >= offset) {
    auto& [start, piece] = *std::prev(next);
    if (End(*std::prev(next)) >= end) {
      bytes.copy(piece.Data() + (offset - start), bytes.size());
      return;
    }
    piece.bytes.resize(piece.skip + (offset - start));
    piece.bytes.append(bytes);
  } else {
    patches_.emplace_hint(next, offset, Piece{std::string(bytes)});
  }
  while (next != patches_.end() && next->first < end) {
    if (End(*next) <= end) {
      next = patches_.erase(next);
      continue;
    }
    // Extracting the node changes its key without copying its bytes. A write over 8 to 12 turns a
    // piece at 10 into one at 12 that skips 2 more.
    auto cut = patches_.extract(next);
    cut.mapped().skip += end - cut.key();
    cut.key() = end;
    patches_.insert(std::move(cut));
    break;
  }
}

}  // namespace platform
