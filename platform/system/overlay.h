// Writes held in memory over bytes that stay as they are, so that a change can be read back before
// it is put in place whole, or dropped.
#pragma once

#include <map>

#include "platform/system/random_access.h"

namespace platform {

class Overlay : public RandomAccess {
 public:
  // `base` must outlive the overlay and keep its bytes meanwhile. Only its first `size` bytes
  // count, all of them when none is given.
  explicit Overlay(const RandomAccess& base, std::optional<int64_t> size = std::nullopt);

  bool Read(int64_t offset, std::span<char> bytes) const override;
  bool Write(int64_t offset, std::string_view bytes) override;
  std::optional<int64_t> Size() const override { return base_size_ + tail_.size(); }

  bool IsUnchanged() const { return patches_.empty() && tail_.empty(); }
  int64_t BaseSize() const { return base_size_; }
  // The writes within the base, by offset, and what lies beyond it.
  const std::map<int64_t, std::string>& Patches() const { return patches_; }
  std::string_view Tail() const { return tail_; }

 private:
  void Patch(int64_t offset, std::string_view bytes);

  const RandomAccess& base_;
  int64_t base_size_ = 0;
  std::map<int64_t, std::string> patches_;  // within the base; neither overlapping nor touching
  std::string tail_;                        // beyond it
};

}  // namespace platform
