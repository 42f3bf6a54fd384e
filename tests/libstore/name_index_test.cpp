#include "libstore/name_index.h"

#include <gmock/gmock.h>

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
    return writes_left-- > 0 && MemoryFile::Write(offset, bytes);
  }
  int writes_left = 1 << 30;
};

struct Index {
  explicit Index(std::string bytes = EmptyLibraryHeader()) : file(std::move(bytes)) {}

  LibraryResult<Insertion> Insert(std::string name, DuplicateRule rule = DuplicateRule::Keep,
                                  int32_t offset = 99) {
    int64_t end = file.Bytes().size();
    return names.InsertLibraryIndex({std::move(name), offset, 7}, rule, end);
  }

  FailingFile file;
  NameIndex names{file, LibraryObjectKind::COMPONENT};
};

// A node whose slots from 1 on have these one-letter names.
std::string Node(int count, std::string_view names, std::vector<int> children = {}) {
  children.resize(11);
  ByteWriter out;
  out.I16(count).Zeros(32).I32(children[0]).Zeros(8);
  for (size_t i = 0; i < names.size(); ++i) {
    out.Text(names.substr(i, 1), 32).I32(children[i + 1]).I32(99).I32(7);
  }
  return out.Zeros(486 - out.Size()).Take();
}

std::string Header(int root) {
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
    for (const char name : std::string("TBRDPFNHLJ")) ASSERT_TRUE(index.Insert({name}));
    ASSERT_EQ(index.file.Bytes(), Header(32) + Node(10, "BDFHJLNPRT"));
    ASSERT_TRUE(index.Insert(split.name));
    EXPECT_EQ(index.file.Bytes(), Header(1004) + Node(5, split.old_node) + Node(5, split.new_node) +
                                      Node(1, split.root, {32, 518}))
        << split.name;
  }
}

TEST(NameIndex, LetterCaseMakesNoOtherNameAndADeletedOneCanReturn) {
  Index index;
  ASSERT_TRUE(index.Insert("Gate"));
  EXPECT_EQ(*index.Insert("GATE", DuplicateRule::Keep, 200), Insertion::Kept);
  EXPECT_TRUE(*index.names.MarkDeleted("gate"));
  EXPECT_FALSE(*index.names.MarkDeleted("gate"));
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
