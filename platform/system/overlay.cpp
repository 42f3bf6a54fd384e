#include "platform/system/overlay.h"

#include <algorithm>
#include <iterator>

namespace platform {

Overlay::Overlay(const RandomAccess& base, std::optional<int64_t> size)
    : base_(base), base_size_(size ? *size : base.Size().value_or(0)) {}

bool Overlay::Read(int64_t offset, std::span<char> bytes) const {
  const int64_t end = offset + int64_t(bytes.size());
  if (offset < 0 || end > *Size()) return false;
  const int64_t in_base = std::clamp<int64_t>(base_size_ - offset, 0, bytes.size());
  if (in_base > 0 && !base_.Read(offset, bytes.first(in_base))) return false;
  auto patch = patches_.upper_bound(offset);
  if (patch != patches_.begin()) --patch;
  for (; patch != patches_.end() && patch->first < end; ++patch) {
    const int64_t from = std::max(offset, patch->first);
    const int64_t to = std::min<int64_t>(end, patch->first + patch->second.size());
    if (from < to) patch->second.copy(&bytes[from - offset], to - from, from - patch->first);
  }
  if (in_base < int64_t(bytes.size())) {
    tail_.copy(&bytes[in_base], bytes.size() - in_base, offset + in_base - base_size_);
  }
  return true;
}

bool Overlay::Write(int64_t offset, std::string_view bytes) {
  if (offset < 0) return false;
  const int64_t in_base = std::clamp<int64_t>(base_size_ - offset, 0, bytes.size());
  if (in_base > 0) Patch(offset, bytes.substr(0, in_base));
  if (in_base < int64_t(bytes.size())) {
    const int64_t at = offset + in_base - base_size_;
    const std::string_view rest = bytes.substr(in_base);
    if (at + rest.size() > tail_.size()) tail_.resize(at + rest.size());
    rest.copy(tail_.data() + at, rest.size());
  }
  return true;
}

// The new bytes and every patch that they overlap or touch become one patch.
void Overlay::Patch(int64_t offset, std::string_view bytes) {
  int64_t begin = offset;
  int64_t end = offset + bytes.size();
  auto first = patches_.upper_bound(offset);
  if (first != patches_.begin() &&
      std::prev(first)->first + int64_t(std::prev(first)->second.size()) >= offset) {
    --first;
  }
  auto last = first;
  for (; last != patches_.end() && last->first <= end; ++last) {
    begin = std::min(begin, last->first);
    end = std::max<int64_t>(end, last->first + last->second.size());
  }
  std::string merged(end - begin, '\0');
  for (auto patch = first; patch != last; ++patch) {
    patch->second.copy(merged.data() + (patch->first - begin), patch->second.size());
  }
  bytes.copy(merged.data() + (offset - begin), bytes.size());
  patches_.erase(first, last);
  patches_.emplace(begin, std::move(merged));
}

}  // namespace platform
