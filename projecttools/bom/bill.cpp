/*
 * Turns netlist text into numbered bill items. For each part that counts, KeyLine lays out a line
 * in the format's columns and derives a key from it; BomKeyTree copies both, sorts by key and
 * joins the designators of equal keys into one item. Numbers and quantities come last, when the
 * groups are known. The lines live in the bill's own string blocks and the keys in the tree's, so
 * an item may refer to its line but not to its key once the tree is gone.
 */
#include "projecttools/bom/bill.h"

#include <algorithm>
#include <cstdint>

#include "projecttools/netlist.h"

namespace projecttools {
namespace {

using enum BomFieldKind;

constexpr size_t kLongestSubstituted = 255;
constexpr std::string_view kParameterTags[kParameterCount] = {"<P1>", "<P2>", "<P3>", "<P4>",
                                                              "<P5>", "<P6>", "<P7>", "<P8>"};

using Descriptions = std::array<std::string, kDescriptionCount>;

bool IsFirstSection(const Section& section) { return section.gate.value_or('A') == 'A'; }

// Replaces the first occurrence of each tag, from P1 to P8. A value that would end past 255
// characters is dropped together with the text after it: ten characters at place 250 would reach
// 260, so the description ends at 250.
void SubstituteParameters(std::string& description, const PartBlock& part) {
  for (size_t i = 0; i < kParameterCount; ++i) {
    const size_t place = description.find(kParameterTags[i]);
    if (place == std::string::npos) continue;
    description.replace(place, kParameterTags[i].size(), part.parameters[i]);
    const bool fits = place + part.parameters[i].size() <= kLongestSubstituted;
    description.resize(fits ? std::min(description.size(), kLongestSubstituted) : place);
  }
}

// Lays parts out in the format's columns. Its buffers serve one part after the other.
class KeyLine {
 public:
  explicit KeyLine(const BomFormat& format) : format_(format) {}

  void LayOut(const PartBlock& part, std::string_view designator) {
    std::ranges::copy(part.descriptions, descriptions_.begin());
    for (const BomField& field : format_.fields) {
      if (field.kind == Description) {
        SubstituteParameters(descriptions_[field.description - 1], part);
      }
    }
    line_.clear();
    described_.clear();
    for (const BomField& field : format_.fields) {
      std::string_view text;
      if (field.kind == Description) text = descriptions_[field.description - 1];
      if (field.kind == PartType) text = part.type;
      if (field.kind == RefDes) text = designator;
      const size_t width = field.columns.width;
      // AppendJustified doesn't cut, and one overlong text would shift the columns of the fields
      // after it.
      AppendJustified(line_, text.substr(0, width), width,
                      field.left_justified || field.kind == RefDes);
      if (field.DescribesPart()) described_ += field.columns.Of(line_);
    }
  }

  const std::string& Text() const { return line_; }
  // A view into a buffer that the next LayOut overwrites, so a key that is to last has to be
  // copied.
  std::string_view Key() const {
    return format_.compare_columns ? format_.compare_columns->Of(line_) : described_;
  }

 private:
  const BomFormat& format_;
  Descriptions descriptions_;
  std::string line_;
  std::string described_;
};

std::string_view CopyToStringBlocks(StringBlockList& blocks, std::string_view text) {
  auto* copy = static_cast<char*>(blocks.allocate(text.size(), alignof(char)));
  return {copy, text.copy(copy, text.size())};
}

// Sorts the parts by their keys. Equal keys keep the order in which their parts were read.
class BomKeyTree {
 public:
  explicit BomKeyTree(StringBlockList& key_lines) : key_lines_(key_lines) {}

  void InsertBomKey(const KeyLine& line, std::string_view designator) {
    const std::string_view key = CopyToStringBlocks(keys_, line.Key());
    if (sorted_list_.empty()) common_ = key.size();
    const std::string_view first = sorted_list_.empty() ? key : sorted_list_[0].key;
    // This can only shrink: after the key RES 10K, the key RES 22K brings it from 7 to 4.
    common_ = std::ranges::mismatch(first.substr(0, common_), key).in1 - first.begin();
    sorted_list_.push_back({0, key, CopyToStringBlocks(key_lines_, line.Text()), designator});
  }

  // Takes the items out, in the order of their keys: each holds the parts of one key.
  std::vector<BomItem> WalkKeyTree() && {
    // The prefixes have to wait until all keys are in, since the last one may still shorten
    // common_.
    for (Entry& entry : sorted_list_) entry.prefix = Prefix(entry.key.substr(common_));
    // Stability keeps the part that was read first at the head of its group, and its line becomes
    // the item's.
    std::ranges::stable_sort(sorted_list_, CompareKeyColumns);
    std::vector<BomItem> items;
    for (size_t i = 0; i < sorted_list_.size(); ++i) {
      if (i == 0 || sorted_list_[i].key != sorted_list_[i - 1].key) {
        items.push_back({sorted_list_[i].key_line});
      }
      items.back().designators.emplace_back(sorted_list_[i].designator);
    }
    return items;
  }

 private:
  struct Entry {
    // The eight bytes after those that all keys share. They order most entries on their own.
    uint64_t prefix;
    std::string_view key;
    std::string_view key_line;
    std::string_view designator;  // in the netlist's text
  };

  // Orders as the bytes do, taken as unsigned.
  static uint64_t Prefix(std::string_view key) {
    // The first byte ends up highest, and a short key is filled with zeros: AB gives
    // 0x4142000000000000.
    uint64_t prefix = 0;
    for (size_t i = 0; i < sizeof prefix; ++i) {
      prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0);
    }
    return prefix;
  }
  // Whether `a` sorts before `b`.
  static bool CompareKeyColumns(const Entry& a, const Entry& b) {
    // Equal prefixes don't prove equal keys, which may still differ after these eight bytes or in
    // length.
    return a.prefix != b.prefix ? a.prefix < b.prefix : a.key < b.key;
  }

  StringBlockList& key_lines_;
  StringBlockList keys_;
  std::vector<Entry> sorted_list_;
  size_t common_ = 0;  // how many bytes begin every key alike
};

void SortRefDesList(std::vector<std::string>& designators) {
  std::ranges::sort(designators, [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  // std::unique compares neighbours only, so the sort has to come first.
  designators.erase(std::unique(designators.begin(), designators.end()), designators.end());
}

}  // namespace

// With a room of 8, R1 and R2 take 6 characters including their commas, and R10 would bring that
// to 9, so the text is R1,R2. It is empty when not even the first designator fits.
std::string BomItem::DesignatorText(size_t room) const {
  std::string text;
  for (const std::string& designator : designators) {
    if (text.size() + designator.size() >= room) break;
    text.append(designator).push_back(',');
  }
  if (!text.empty()) text.pop_back();
  return text;
}

Bill ReadPartBlocks(std::string_view netlist_text, const BomFormat& format) {
  Bill bill{format};
  BomKeyTree tree(*bill.key_lines);
  KeyLine line(format);
  NetlistReader netlist(netlist_text);
  while (const PartBlock* part = netlist.NextPart()) {
    const Section section = SplitGateLetter(part->designator);
    if (!IsFirstSection(section)) continue;
    line.LayOut(*part, section.base);
    tree.InsertBomKey(line, section.base);
  }

  bill.items = std::move(tree).WalkKeyTree();
  for (size_t number = 0; BomItem & item : bill.items) {
    item.number = ++number;
    // Taken before duplicate names are removed, so it counts the parts read, not the names listed.
    item.quantity = item.designators.size();
    SortRefDesList(item.designators);
  }
  return bill;
}

}  // namespace projecttools
