/*
 * Keeps the names of one kind of object in a B-tree inside the library file, ordered without
 * regard to letter case. The header holds the offset of each tree's root, and nodes refer to their
 * children by file offset. Each operation reads the root anew and walks down; a search by name
 * keeps copies of the nodes it passed in a Path. Insertion and deletion alter those copies and
 * write them back. Adding a name may split full nodes from the leaf upward, and the order of the
 * writes then keeps the tree readable.
 */
#include "libstore/name_index.h"

#include <algorithm>
#include <unordered_set>

#include "platform/system/text.h"

namespace libstore {
namespace {

using platform::ByteReader;
using platform::ByteWriter;
using platform::RandomAccess;

constexpr size_t kRootSize = 4;
constexpr size_t kNameWidth = kMaxNameLength + 1;
constexpr int kNodeSize = 486;
constexpr int kFullNode = 10;
// Ten names and a new one make eleven: five stay, one rises to the parent and five go to the
// sibling.
constexpr int kHalfNode = 5;
// Far more levels than 2 GB of half-full nodes can have: a deeper tree has a loop.
constexpr size_t kMaxDepth = 32;

struct LibraryIndexSlot {
  std::array<char, kNameWidth> name{};  // whole, so that a rewritten node keeps every byte
  int32_t child = 0;                    // the names between this one and the next
  int32_t record_offset = 0;
  int32_t record_length = 0;

  std::string_view Name() const { return name.data(); }
  IndexEntry Entry() const { return {std::string(Name()), record_offset, record_length}; }
};

// The names are sorted from slot 1 to slot `count`. With the names B and D, slot 0's child has
// what comes before B, slot 1's what lies between, and slot 2's what follows D.
struct LibraryIndexNode {
  int32_t offset = 0;
  int count = 0;
  // Slot 0 has only a child. Slots above `count` keep whatever a split left there.
  std::array<LibraryIndexSlot, kFullNode + 1> slots;
};

// A node is read and written often, so its fixed layout is taken apart here by hand.
constexpr size_t kCountSize = sizeof(int16_t);
constexpr size_t kChildAt = kNameWidth;  // within a slot
constexpr size_t kRecordOffsetAt = kChildAt + sizeof(int32_t);
constexpr size_t kRecordLengthAt = kRecordOffsetAt + sizeof(int32_t);
constexpr size_t kSlotSize = kRecordLengthAt + sizeof(int32_t);
// A slot takes 32 + 4 + 4 + 4 = 44 bytes, and 2 + 11 * 44 = 486.
static_assert(kCountSize + (kFullNode + 1) * kSlotSize == kNodeSize);

int32_t GetI32(const char* bytes) { return int32_t(platform::LoadLittle(bytes, sizeof(int32_t))); }

void PutI32(char* bytes, int32_t value) {
  platform::StoreLittle(bytes, sizeof(int32_t), uint32_t(value));
}

bool ReadNode(const RandomAccess& file, int32_t offset, LibraryIndexNode& node) {
  std::array<char, kNodeSize> bytes;
  // An offset inside the header, or a negative one, can't be a node.
  if (offset < kLibraryHeaderSize || !file.Read(offset, bytes)) return false;
  node.offset = offset;
  node.count = int16_t(platform::LoadLittle(bytes.data(), kCountSize));
  const char* field = bytes.data() + kCountSize;
  for (LibraryIndexSlot& slot : node.slots) {
    std::copy_n(field, kNameWidth, slot.name.begin());
    slot.child = GetI32(field + kChildAt);
    slot.record_offset = GetI32(field + kRecordOffsetAt);
    slot.record_length = GetI32(field + kRecordLengthAt);
    field += kSlotSize;
  }
  // Name() reads up to a zero, so each slot in use must have one within its 32 bytes. Slot 0 and
  // the slots above `count` are not checked, and their names must not be read.
  const auto has_name = [](const LibraryIndexSlot& slot) {
    return std::ranges::find(slot.name, '\0') != slot.name.end();
  };
  return node.count >= 1 && node.count <= kFullNode &&
         std::ranges::all_of(std::span(node.slots).subspan(1, node.count), has_name);
}

bool WriteNode(RandomAccess& file, const LibraryIndexNode& node) {
  std::array<char, kNodeSize> bytes;
  platform::StoreLittle(bytes.data(), kCountSize, uint16_t(node.count));
  char* field = bytes.data() + kCountSize;
  for (const LibraryIndexSlot& slot : node.slots) {
    std::ranges::copy(slot.name, field);
    PutI32(field + kChildAt, slot.child);
    PutI32(field + kRecordOffsetAt, slot.record_offset);
    PutI32(field + kRecordLengthAt, slot.record_length);
    field += kSlotSize;
  }
  return file.Write(node.offset, {bytes.data(), bytes.size()});
}

struct Place {
  int slot;  // the one with the name, else the one whose child would hold it
  bool found;
};

// On a miss, `right` is the number of names that sort before `name`, from 0 to `count`. Seeking E
// among B, D, F compares with D, then F, and gives slot 2, whose child covers the names between D
// and F.
Place SearchNode(const LibraryIndexNode& node, std::string_view name) {
  int left = 1;
  int right = node.count;
  while (left <= right) {
    const int middle = (left + right) / 2;
    const int order = platform::CompareNoCase(name, node.slots[middle].Name());
    if (order == 0) return {middle, true};
    if (order < 0) right = middle - 1;
    if (order > 0) left = middle + 1;
  }
  return {right, false};
}

// The node must have room, with `count` below 10. With three names and place 1, slots 2 and 3 move
// to 3 and 4, and the new one becomes slot 2.
void InsertAfter(LibraryIndexNode& node, int place, const LibraryIndexSlot& slot) {
  std::shift_right(node.slots.begin() + place + 1, node.slots.begin() + node.count + 2, 1);
  node.slots[place + 1] = slot;
  ++node.count;
}

// Shares the ten names of `node` and `slot` between `node` and `sibling`, and gives the middle one.
LibraryIndexSlot Split(LibraryIndexNode& node, int place, const LibraryIndexSlot& slot,
                       LibraryIndexNode& sibling) {
  std::array<LibraryIndexSlot, kFullNode + 1> names;
  // The first `place` names sort before the new one; the others follow it.
  const auto after = std::copy_n(node.slots.begin() + 1, place, names.begin());
  *after = slot;
  std::copy(node.slots.begin() + 1 + place, node.slots.end(), after + 1);
  std::copy_n(names.begin(), kHalfNode, node.slots.begin() + 1);
  std::copy_n(names.begin() + kHalfNode + 1, kHalfNode, sibling.slots.begin() + 1);
  node.count = sibling.count = kHalfNode;

  LibraryIndexSlot middle = names[kHalfNode];
  // The names below the middle one's child sort after it, so that child becomes the sibling's
  // first, and the middle name points to the sibling instead.
  sibling.slots[0].child = std::exchange(middle.child, sibling.offset);
  return middle;
}

struct Walk {
  const RandomAccess& file;
  std::vector<IndexEntry> entries;
  std::unordered_set<int32_t> seen;

  bool Subtree(int32_t offset, size_t depth) {
    if (offset == 0) return true;
    LibraryIndexNode node;
    // An offset met twice means a loop or a shared subtree, and either makes the index unreadable.
    if (depth == kMaxDepth || !seen.insert(offset).second || !ReadNode(file, offset, node)) {
      return false;
    }
    // Slot 0's child comes first, then each name followed by its child, which gives name order.
    // Deleted names are listed too.
    for (int i = 0; i <= node.count; ++i) {
      if (i > 0) entries.push_back(node.slots[i].Entry());
      if (!Subtree(node.slots[i].child, depth + 1)) return false;
    }
    return true;
  }
};

}  // namespace

// The nodes from the root down to a name, or to the leaf where it belongs.
struct NameIndex::Path {
  struct Step {
    LibraryIndexNode node;
    int slot = 0;
  };
  std::vector<Step> steps;
  bool found = false;

  // Node and Slot need at least one step, which an empty tree's path does not have.
  LibraryIndexNode& Node() { return steps.back().node; }
  LibraryIndexSlot& Slot() { return Node().slots[steps.back().slot]; }
};

std::string EmptyLibraryHeader() {
  // A zero root is an empty tree.
  return ByteWriter().Zeros(kKindsInFileOrder.size() * kRootSize).Text("KALVERx", 8).Take();
}

// The root's place follows from the kind's rank, so the third kind's root is at byte 8. Reordering
// kKindsInFileOrder would make existing files unreadable.
NameIndex::NameIndex(RandomAccess& file, LibraryObjectKind kind)
    : file_(file),
      root_position_((std::ranges::find(kKindsInFileOrder, kind) - kKindsInFileOrder.begin()) *
                     kRootSize) {}

LibraryResult<std::optional<IndexEntry>> NameIndex::FindLibraryIndexSlot(
    std::string_view name) const {
  auto path = LocateLibraryIndexSlot(name);
  if (!path) return path.Error();
  return path->found ? std::optional(path->Slot().Entry()) : std::nullopt;
}

LibraryResult<std::vector<IndexEntry>> NameIndex::WalkLibraryIndex() const {
  const auto root = ReadRoot();
  Walk walk{file_};
  if (!root || !walk.Subtree(*root, 0)) return LibraryError::Read;
  return std::move(walk.entries);
}

LibraryResult<Insertion> NameIndex::InsertLibraryIndex(const IndexEntry& entry, DuplicateRule rule,
                                                       int64_t& end_offset) {
  auto path = LocateLibraryIndexSlot(entry.name);
  if (!path) return path.Error();
  if (!path->found) {
    if (const auto added = AddAtEndOf(*path, entry, end_offset); !added) return added.Error();
    return Insertion::Added;
  }
  if (rule == DuplicateRule::Keep) return Insertion::Kept;
  // The slot keeps the name as it was first spelled. A deleted name becomes live again, as the new
  // offset is positive.
  path->Slot().record_offset = entry.record_offset;
  path->Slot().record_length = entry.record_length;
  if (!WriteNode(file_, path->Node())) return LibraryError::Write;
  return Insertion::Replaced;
}

LibraryResult<bool> NameIndex::MarkDeleted(std::string_view name) {
  auto path = LocateLibraryIndexSlot(name);
  if (!path) return path.Error();
  // An offset that is already negative must not be negated again, or the deleted record would come
  // back.
  if (!path->found || path->Slot().record_offset <= 0) return false;
  // Offset 5000 becomes -5000. The name stays in its slot, where it still separates the subtrees
  // beside it.
  path->Slot().record_offset *= -1;
  if (!WriteNode(file_, path->Node())) return LibraryError::Write;
  return true;
}

LibraryResult<int32_t> NameIndex::ReadRoot() const {
  std::array<char, kRootSize> bytes;
  if (!file_.Read(root_position_, bytes)) return LibraryError::Read;
  return ByteReader({bytes.data(), bytes.size()}).I32();
}

LibraryResult<NameIndex::Path> NameIndex::LocateLibraryIndexSlot(std::string_view name) const {
  const auto root = ReadRoot();
  if (!root) return root.Error();
  Path path;
  path.steps.reserve(8);
  // An empty tree gives a path without steps. On a miss, the last step is the leaf, with the slot
  // after which the name belongs.
  for (int32_t offset = *root; offset != 0 && !path.found; offset = path.Slot().child) {
    Path::Step& step = path.steps.emplace_back();
    if (path.steps.size() > kMaxDepth || !ReadNode(file_, offset, step.node)) {
      return LibraryError::Read;
    }
    const Place place = SearchNode(step.node, name);
    step.slot = place.slot;
    path.found = place.found;
  }
  return path;
}

LibraryResult<> NameIndex::AddAtEndOf(Path& path, const IndexEntry& entry, int64_t& end_offset) {
  // At worst every node on the path splits and a new root is added: three levels need 4 * 486 =
  // 1944 bytes. This is checked before any node is written.
  if (!platform::Fits32(end_offset + (path.steps.size() + 1) * kNodeSize)) {
    return LibraryError::DoesNotFit;
  }
  // The node's offset must have been set from `end_offset` before this moves it on.
  const auto append = [&](const LibraryIndexNode& node) {
    end_offset += kNodeSize;
    return WriteNode(file_, node);
  };

  // New nodes are appended first. Nothing points to them yet, so a full disk does no harm.
  LibraryIndexSlot rising{{}, 0, entry.record_offset, entry.record_length};
  // At most 31 characters are copied into the zeroed array, so an ending zero remains.
  entry.name.copy(rising.name.data(), kMaxNameLength);
  auto step = path.steps.rbegin();
  // Each full node sends its middle name up to its parent, where it belongs right after the slot
  // that the search went down through.
  for (; step != path.steps.rend() && step->node.count == kFullNode; ++step) {
    LibraryIndexNode sibling{int32_t(end_offset)};
    rising = Split(step->node, step->slot, rising, sibling);
    if (!append(sibling)) return LibraryError::Write;
  }
  if (step != path.steps.rend()) {
    InsertAfter(step->node, step->slot, rising);
    ++step;
  } else {
    LibraryIndexNode root{int32_t(end_offset)};
    // The old root, or nothing for the first name of all, holds what sorts before the risen name.
    root.slots[0].child = path.steps.empty() ? 0 : path.steps.front().node.offset;
    InsertAfter(root, 0, rising);
    // The root node is written before the header points to it.
    if (!append(root) || !file_.Write(root_position_, ByteWriter().I32(root.offset).Data())) {
      return LibraryError::Write;
    }
  }
  // From the top down: a node gives up its upper half only when its parent points to the copy.
  for (auto changed = step.base(); changed != path.steps.end(); ++changed) {
    if (!WriteNode(file_, changed->node)) return LibraryError::Write;
  }
  return {};
}

}  // namespace libstore
