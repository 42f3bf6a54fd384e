// Writes held in memory over bytes that stay as they are, so that a change can be read back before
// it is put in place whole, or dropped.
#pragma once

#include <map>
#include <vector>

#include "platform/system/random_access.h"

namespace platform {

class Overlay : public RandomAccess {
 public:
  // `base` must outlive the overlay and keep its bytes meanwhile. Only its first `size` bytes
  // count, all of them when none is given.
  explicit Overlay(const RandomAccess& base, std::optional<int64_t> size = std::nullopt);

  bool Read(int64_t offset, std::span<char> bytes) const override;
  // Costs the bytes written, whatever was written before: a write never copies an earlier one.
  bool Write(int64_t offset, std::string_view bytes) override;
  std::optional<int64_t> Size() const override { return base_size_ + tail_.size(); }

  bool IsUnchanged() const { return patches_.empty() && tail_.empty(); }
  int64_t BaseSize() const { return base_size_; }
  struct Patch {
    int64_t offset;
    std::string_view bytes;
  };
  // The writes within the base, by offset, none overlapping another, and what lies beyond it.
  std::vector<Patch> Patches() const;
  std::string_view Tail() const { return tail_; }

 private:
  // Its bytes begin `skip` bytes into `bytes`, so that cutting off its front moves nothing.
  struct Piece {
    std::string bytes;
    size_t skip = 0;

    int64_t Size() const { return bytes.size() - skip; }
    char* Data() { return bytes.data() + skip; }
    const char* Data() const { return bytes.data() + skip; }
  };
  using Pieces = std::map<int64_t, Piece>;

  void Put(int64_t offset, std::string_view bytes);
  static int64_t End(const Pieces::value_type& piece) { return piece.first + piece.second.Size(); }

  const RandomAccess& base_;
  int64_t base_size_ = 0;
  Pieces patches_;    // within the base, by offset; none overlapping another
  std::string tail_;  // beyond it
};

}  // namespace platform
