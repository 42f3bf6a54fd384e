/*
 * Adds each object to the last block, and opens a new one when the object and an end marker would
 * not both fit.
 */
#include "objecteditor/model/object_block.h"

namespace objecteditor {

GEOMETRY* ObjectStore::StoreObject(std::unique_ptr<GEOMETRY> object) {
  const int size = object->Size();
  if (blocks_.empty() ||
      blocks_.back().fill + size + ObjectBlock::kBlockEndMarkerSize > ObjectBlock::kCapacity) {
    if (blocks_.size() == kMaxBlocks) return nullptr;
    blocks_.emplace_back();
  }
  // Only the object's size is added; room for the marker is kept by the test above. A block thus
  // takes 355 lines of 23.
  ObjectBlock& block = blocks_.back();
  block.fill += size;
  return block.objects.emplace_back(std::move(object)).get();
}

}  // namespace objecteditor
