// The objects of one drawing, in the order in which they were added. They keep their addresses
// until the drawing is cleared, and their sizes are counted against a fixed capacity.
#pragma once

#include <ranges>
#include <vector>

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {

struct ObjectBlock {
  static constexpr int kCapacity = 8192;
  static constexpr int kBlockEndMarkerSize = 19;

  std::vector<std::unique_ptr<GEOMETRY>> objects;
  int fill = 0;
};

class ObjectStore {
 public:
  static constexpr size_t kMaxBlocks = 128;

  // Null when the drawing is full. The object is lost then.
  GEOMETRY* StoreObject(std::unique_ptr<GEOMETRY> object);
  void Clear() { blocks_.clear(); }

  // Each a GEOMETRY&.
  auto AllObjects() const {
    return blocks_ | std::views::transform(&ObjectBlock::objects) | std::views::join |
           std::views::transform([](const auto& object) -> GEOMETRY& { return *object; });
  }
  auto LiveObjects() const {
    return AllObjects() |
           std::views::filter([](const GEOMETRY& object) { return !object.IsDeleted(); });
  }

 private:
  std::vector<ObjectBlock> blocks_;
};

}  // namespace objecteditor
