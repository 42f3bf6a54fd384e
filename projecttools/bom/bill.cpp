#include "projecttools/bom/bill.h"

#include <algorithm>
#include <map>

#include "projecttools/netlist.h"

namespace projecttools {
namespace {

using enum BomFieldKind;

constexpr size_t kLongestSubstituted = 255;
constexpr std::string_view kParameterTags[kParameterCount] = {"<P1>", "<P2>", "<P3>", "<P4>",
                                                              "<P5>", "<P6>", "<P7>", "<P8>"};

using Descriptions = std::array<std::string, kDescriptionCount>;
using BomKeyTree = std::map<std::string, BomItem, std::less<>>;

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
      if (field.kind == Description)
        SubstituteParameters(descriptions_[field.description - 1], part);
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

BomItem& InsertBomKey(BomKeyTree& tree, const KeyLine& line) {
  auto node = tree.lower_bound(line.Key());
  if (node == tree.end() || node->first != line.Key()) {
    node = tree.emplace_hint(node, line.Key(), BomItem{line.Text()});
  }
  return node->second;
}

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
  BomKeyTree tree;
  KeyLine line(format);
  NetlistReader netlist(netlist_text);
  while (const PartBlock* part = netlist.NextPart()) {
    const Section section = SplitGateLetter(part->designator);
    if (!IsFirstSection(section)) continue;
    line.LayOut(*part, section.base);
    InsertBomKey(tree, line).designators.emplace_back(section.base);
  }

  Bill bill{format};
  bill.items.reserve(tree.size());
  for (auto& [key, item] : tree) {
    item.number = bill.items.size() + 1;
    item.quantity = item.designators.size();
    SortRefDesList(item.designators);
    bill.items.push_back(std::move(item));
  }
  return bill;
}

}  // namespace projecttools
