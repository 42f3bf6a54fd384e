#include "projecttools/bom/bill.h"

#include <algorithm>
#include <unordered_map>

#include "projecttools/netlist.h"

namespace projecttools {
namespace {

using enum BomFieldKind;

constexpr size_t kLongestSubstituted = 255;
constexpr std::string_view kParameterTags[kParameterCount] = {"<P1>", "<P2>", "<P3>", "<P4>",
                                                              "<P5>", "<P6>", "<P7>", "<P8>"};

using Descriptions = std::array<std::string, kDescriptionCount>;

bool IsFirstSection(const Section& section) { return section.gate.value_or('A') == 'A'; }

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
      AppendJustified(line_, text.substr(0, width), width,
                      field.left_justified || field.kind == RefDes);
      if (field.DescribesPart()) described_ += field.columns.Of(line_);
    }
  }

  const std::string& Text() const { return line_; }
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

// Gathers parts by their keys, and sorts only the items that come of it.
class BomKeyTree {
 public:
  explicit BomKeyTree(StringBlockList& key_lines) : key_lines_(key_lines) {}

  void InsertBomKey(const KeyLine& line, std::string_view designator) {
    auto place = places_.find(line.Key());
    if (place == places_.end()) {
      place = places_.emplace(CopyToStringBlocks(keys_, line.Key()), items_.size()).first;
      sorted_list_.emplace_back(*place);
      items_.push_back({CopyToStringBlocks(key_lines_, line.Text())});
    }
    items_[place->second].designators.emplace_back(designator);
  }

  // Takes the items out, in the order of their keys.
  std::vector<BomItem> WalkKeyTree() && {
    std::ranges::stable_sort(sorted_list_, {}, &Entry::first);
    std::vector<BomItem> items;
    items.reserve(items_.size());
    for (const auto& [key, place] : sorted_list_) items.push_back(std::move(items_[place]));
    return items;
  }

 private:
  using Entry = std::pair<std::string_view, size_t>;  // a key and its item's place

  StringBlockList& key_lines_;
  StringBlockList keys_;
  std::pmr::unordered_map<std::string_view, size_t> places_{&keys_};
  std::vector<Entry> sorted_list_;
  std::vector<BomItem> items_;
};

void SortRefDesList(std::vector<std::string>& designators) {
  std::ranges::sort(designators, [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  designators.erase(std::unique(designators.begin(), designators.end()), designators.end());
}

}  // namespace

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
    item.quantity = item.designators.size();
    SortRefDesList(item.designators);
  }
  return bill;
}

}  // namespace projecttools
