/*
 * Checks the tree of names byte for byte against the file format. Small cases compare the file
 * with nodes put together by hand, and thousands of random insertions are compared with a second,
 * plain implementation. The remaining tests cover letter case and deletion, writes that fail at
 * each possible point, and trees that are damaged. Both implementations work on bytes in memory,
 * so a difference shows at the insertion that caused it.
 */
#include "libstore/name_index.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <set>

#include "platform/system/format.h"

namespace libstore {
namespace {

using platform::ByteWriter;

// Lets so many writes through, and fails all later ones.
struct FailingFile : platform::MemoryFile {
  using MemoryFile::MemoryFile;
  bool Write(int64_t offset, std::string_view bytes) override {
    // The count goes down on failed writes too, and with 0 the first write fails already.
    return writes_left-- > 0 && MemoryFile::Write(offset, bytes);
  }
  int writes_left = 1 << 30;
};

// `file` must come before `names`, which works on it. Reading `file.Bytes()` therefore shows the
// effect of an insertion at once.
struct Index {
  explicit Index(std::string bytes = EmptyLibraryHeader()) : file(std::move(bytes)) {}

  LibraryResult<Insertion> Insert(std::string name, DuplicateRule rule = DuplicateRule::Keep,
                                  int32_t offset = 99) {
    // New nodes go to the end of the file. The offset 99 and the length 7 are those that Node
    // writes, so the two can be compared.
    int64_t end = file.Bytes().size();
    return names.InsertLibraryIndex({std::move(name), offset, 7}, rule, end);
  }

  FailingFile file;
  NameIndex names{file, LibraryObjectKind::COMPONENT};
};

// A node whose slots from 1 on have these one-letter names.
std::string Node(int count, std::string_view names, std::vector<int> children = {}) {
  // Missing children become 0, which means no subtree. Slot 0 has no name, just the child for
  // names before the first one. With 11 slots of 44 bytes after the count, a node has 2 + 484 =
  // 486 bytes. `names` may be longer than `count`, for old slots that a split leaves behind.
  children.resize(11);
  ByteWriter out;
  out.I16(count).Zeros(32).I32(children[0]).Zeros(8);
  for (size_t i = 0; i < names.size(); ++i) {
    out.Text(names.substr(i, 1), 32).I32(children[i + 1]).I32(99).I32(7);
  }
  return out.Zeros(486 - out.Size()).Take();
}

std::string Header(int root) {
  // The root of the components is the third number in the header: 8 + 4 + 12 + 8 = 32 bytes.
  return ByteWriter().Zeros(8).I32(root).Zeros(12).Text("KALVERx", 8).Take();
}

TEST(NameIndex, AFullNodeSplitsAroundItsMiddleAndKeepsItsOldSlots) {
  const struct {
    std::string name, old_node, new_node, root;
  } cases[] = {{"A", "ABDFHLNPRT", "LNPRT", "J"},
               {"I", "BDFHILNPRT", "LNPRT", "J"},
               {"K", "BDFHJLNPRT", "LNPRT", "K"},
               {"M", "BDFHJLNPRT", "MNPRT", "L"},
               {"U", "BDFHJLNPRT", "NPRTU", "L"}};
  for (const auto& split : cases) {
    Index index;
    // Ten names in no order fill one node, at 32. The next one splits it: the new node goes to 518
    // and the new root to 1004. With K, the new name is itself the middle and moves to the root;
    // with M, it is L that moves up. The last five slots of the old node keep their bytes, though
    // its count is now 5.
    for (const char name : std::string("TBRDPFNHLJ")) ASSERT_TRUE(index.Insert({name}));
    ASSERT_EQ(index.file.Bytes(), Header(32) + Node(10, "BDFHJLNPRT"));
    ASSERT_TRUE(index.Insert(split.name));
    EXPECT_EQ(index.file.Bytes(), Header(1004) + Node(5, split.old_node) + Node(5, split.new_node) +
                                      Node(1, split.root, {32, 518}))
        << split.name;
  }
}

// The insertion as the format describes it, step by step and recursively, on the bytes of a file.
class ReferenceIndex {
 public:
  explicit ReferenceIndex(std::string& file) : file_(file) {}

  void Insert(const std::string& name, int32_t record_offset) {
    Slot u{};
    name.copy(u.data(), 31);
    Put(u, 36, record_offset);
    Put(u, 40, 7);
    Slot v;
    const int32_t root = Get(file_, kRoot);
    // Grows gives true when a slot is left over at the top. A new root then takes it as slot 1,
    // with the old root as the child in slot 0; in an empty tree that child is 0.
    if (!Grows(root, u, v)) return;
    std::string node(486, '\0');
    Put(node, 0, int16_t{1});
    Put(node, 2 + 32, root);
    node.replace(2 + 44, 44, v.data(), 44);
    const int32_t offset = Append(node);
    Put(file_, kRoot, offset);
  }

 private:
  using Slot = std::array<char, 44>;
  static constexpr size_t kRoot = 8;  // of the components

  template <typename Number, typename Bytes>
  static void Put(Bytes& bytes, size_t at, Number value) {
    // Lowest byte first, whatever the machine's own order.
    for (size_t i = 0; i < sizeof value; ++i) bytes[at + i] = char(uint32_t(value) >> (8 * i));
  }
  template <typename Bytes>
  static int32_t Get(const Bytes& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return int32_t(value);
  }
  static int Compare(std::string_view a, std::string_view b) {
    for (size_t i = 0;; ++i) {
      // Where one name begins the other, the shorter comes first: "AB" against "ABC" gives 0 - 1 =
      // -1.
      if (i == a.size() || i == b.size()) return int(a.size() > i) - int(b.size() > i);
      // Only a to z are folded, and bytes count as unsigned, so \xE9 sorts after all letters.
      const auto upper = [](char c) { return uint8_t(c >= 'a' && c <= 'z' ? c - 32 : c); };
      if (upper(a[i]) != upper(b[i])) return upper(a[i]) - upper(b[i]);
    }
  }
  static std::string_view NameOf(const char* slot) { return slot; }

  int32_t Append(const std::string& node) {
    const auto offset = int32_t(file_.size());
    file_ += node;
    return offset;
  }

  // Inserts `u` below the node at `offset`. True means that the node was split, or that there was
  // none, and that `v` must go into the node above.
  bool Grows(int32_t offset, const Slot& u, Slot& v) {
    if (offset == 0) {
      v = u;
      return true;
    }
    std::string node = file_.substr(offset, 486);
    const int count = int16_t(uint8_t(node[0]) | uint8_t(node[1]) << 8);
    const auto slot = [&](int i) { return node.data() + 2 + 44 * i; };
    int left = 1, right = count, middle = 0;
    do {
      middle = (left + right) / 2;
      const int c = Compare(u.data(), NameOf(slot(middle)));
      // An equal name moves both bounds, so they end 2 apart: found in slot 3, right is 2 and left
      // is 4. Otherwise they end 1 apart, with `right` at the last smaller name, or 0.
      if (c <= 0) right = middle - 1;
      if (c >= 0) left = middle + 1;
    } while (right >= left);
    if (left - right > 1) return false;  // the Keep rule: nothing changes

    Slot w;
    if (!Grows(Get(node, 2 + 44 * right + 32), u, w)) return false;
    const auto copy = [&](int to, const char* from) { std::memmove(slot(to), from, 44); };
    if (count < 10) {
      // From the top down, so that no slot is overwritten before it has moved.
      for (int i = count; i > right; --i) copy(i + 1, slot(i));
      copy(right + 1, w.data());
      Put(node, 0, int16_t(count + 1));
      file_.replace(offset, 486, node);
      return false;
    }
    std::string sibling(486, '\0');
    const auto sibling_slot = [&](int i) { return sibling.data() + 2 + 44 * i; };
    if (right < 5) {
      // The middle slot is saved first, because the shift below writes over slot 5.
      std::memcpy(v.data(), slot(5), 44);
      for (int i = 4; i > right; --i) copy(i + 1, slot(i));
      copy(right + 1, w.data());
      for (int i = 1; i <= 5; ++i) std::memcpy(sibling_slot(i), slot(i + 5), 44);
    } else if (right == 5) {
      v = w;
      for (int i = 1; i <= 5; ++i) std::memcpy(sibling_slot(i), slot(i + 5), 44);
    } else {
      std::memcpy(v.data(), slot(6), 44);
      // With right = 8, slots 7 and 8 go to places 1 and 2, the new slot to 3, and slots 9 and 10
      // to 4 and 5.
      for (int i = 1; i <= right - 6; ++i) std::memcpy(sibling_slot(i), slot(i + 6), 44);
      std::memcpy(sibling_slot(right - 5), w.data(), 44);
      for (int i = right - 4; i <= 5; ++i) std::memcpy(sibling_slot(i), slot(i + 5), 44);
    }
    Put(node, 0, int16_t{5});
    Put(sibling, 0, int16_t{5});
    // The subtree after the middle name passes to the sibling's slot 0. This must happen before
    // `v` takes the sibling as its own child.
    std::memcpy(sibling_slot(0) + 32, v.data() + 32, 4);
    const int32_t sibling_offset = Append(sibling);
    Put(v, 32, sibling_offset);
    file_.replace(offset, 486, node);
    return true;
  }

  std::string& file_;
};

TEST(NameIndex, SplitsAtEveryLevelAsTheFormatSays) {
  Index index;
  std::string expected = index.file.Bytes();
  ReferenceIndex reference(expected);
  // A fixed seed repeats the same names on each run, so a failure can be looked into again.
  std::mt19937 random(7);
  // Few letters make long common beginnings, and names that differ only in letter case.
  const std::string_view alphabets[] = {"ABCDEFGH", "abcdefgh", "aBcDe\xE9\x80\x7F", "0189_-zZ"};
  for (int n = 0; n < 3000; ++n) {
    std::string name(1 + random() % 31, ' ');
    for (char& c : name) c = alphabets[n % 4][random() % 8];
    ASSERT_TRUE(index.Insert(name, DuplicateRule::Keep, 100 + n));
    reference.Insert(name, 100 + n);
    ASSERT_EQ(index.file.Bytes(), expected) << n << " " << name;
  }
  // Two levels hold twelve nodes at most.
  EXPECT_GT(expected.size(), 32 + 486 * 100);
}

TEST(NameIndex, LetterCaseMakesNoOtherNameAndADeletedOneCanReturn) {
  Index index;
  ASSERT_TRUE(index.Insert("Gate"));
  EXPECT_EQ(*index.Insert("GATE", DuplicateRule::Keep, 200), Insertion::Kept);
  EXPECT_TRUE(*index.names.MarkDeleted("gate"));
  EXPECT_FALSE(*index.names.MarkDeleted("gate"));
  // Deleting turns the sign of the offset and keeps the entry in place. The return of the name
  // brings a new offset but leaves the first spelling.
  EXPECT_EQ(*index.names.FindLibraryIndexSlot("gATE"), (IndexEntry{"Gate", -99, 7}));
  EXPECT_EQ(*index.Insert("GATE", DuplicateRule::Replace, 300), Insertion::Replaced);
  EXPECT_THAT(*index.names.WalkLibraryIndex(), testing::ElementsAre(IndexEntry{"Gate", 300, 7}));
}

TEST(NameIndex, StaysInOrderAndLosesNoNameWhicheverWriteFails) {
  Index index;
  std::set<std::string> names;
  std::mt19937 random(1);
  while (names.size() < 150) {
    const std::string name = platform::Format("N%d", random());
    // Tries the insertion on a copy with 0, 1, 2 and more writes allowed until it succeeds. After
    // each failure, the names inserted before must still be found.
    for (int writes = 0;; ++writes) {
      Index failing(index.file.Bytes());
      failing.file.writes_left = writes;
      if (failing.Insert(name)) break;
      for (const auto& old : names) ASSERT_TRUE(*failing.names.FindLibraryIndexSlot(old)) << old;
    }
    ASSERT_TRUE(index.Insert(name));
    names.insert(name);
  }
  const auto entries = index.names.WalkLibraryIndex();
  // The set sorts by bytes, which agrees with the index here because the names have no small
  // letters.
  EXPECT_TRUE(std::ranges::equal(*entries, names, {}, &IndexEntry::name));
}

TEST(NameIndex, DamagedTreesAreReadErrors) {
  for (const std::string& bytes :
       {Header(32) + Node(1, "M", {32}), Header(32) + Node(11, "M"), Header(32) + Node(0, ""),
        Header(32) + Node(1, "M", {-5}), Header(32) + Node(1, "M").substr(0, 485), Header(8)}) {
    Index index(bytes);
    EXPECT_EQ(index.names.WalkLibraryIndex().Error(), LibraryError::Read);
    EXPECT_EQ(index.Insert("A").Error(), LibraryError::Read);
  }
}

}  // namespace
}  // namespace libstore
