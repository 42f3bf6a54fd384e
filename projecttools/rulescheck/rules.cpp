/*
 * Checks the netlist in one forward pass, parts first and nets second, and returns the findings as
 * text. CheckPartRules gathers neighbouring blocks of one designator into a group, which is judged
 * when the next one starts, and looks for input pins without a net. CheckNetRules counts the pins
 * of each net and puts the counts to a table of rules. Findings are kept apart by rule until the
 * pass ends.
 */
#include "projecttools/rulescheck/rules.h"

#include <algorithm>
#include <bitset>

#include "platform/system/format.h"

namespace projecttools {
namespace {

using platform::AppendFormat;

constexpr char kInput = 'I';
constexpr char kOutput = 'O';
constexpr char kFirstGate = 'A';
constexpr size_t kGateCount = 26;

struct ReferenceGroupEntry {
  std::string_view base;
  char gate;
  std::string_view type;
  int64_t page;
};

// Consecutive part blocks of one designator, gate letters apart.
using ReferenceGroup = std::vector<ReferenceGroupEntry>;

struct PinCounts {
  size_t all;
  size_t inputs;
  size_t outputs;
};

struct NetRule {
  std::string_view title;
  bool (*is_broken)(const PinCounts&);
};

// A net can break several rules: a lone input pin counts 1 pin, 1 input and 0 outputs, so it is
// listed under the first and the third. A net without pins has 0 inputs of 0 and falls under the
// first.
constexpr NetRule kNetRules[] = {
    {"NETS WITH NO DRIVING SOURCE", [](const PinCounts& pins) { return pins.inputs == pins.all; }},
    {"NETS WITH MULTIPLE DRIVING SOURCES", [](const PinCounts& pins) { return pins.outputs > 1; }},
    {"NETS WITH SINGLE PIN", [](const PinCounts& pins) { return pins.all == 1; }},
};

void WriteResult(std::string& out, std::string_view title, std::string_view findings) {
  AppendFormat(out, "\n\n%s%s", title, findings.empty() ? "\nNONE FOUND" : findings);
}

// Each gate sets one bit, so a repeat leaves fewer bits than entries: A, B, A gives 2 against 3.
// Gates must lie in A to Z, as bitset::set throws beyond its 26 bits.
bool HasRepeatedGate(const ReferenceGroup& group) {
  std::bitset<kGateCount> gates;
  for (const ReferenceGroupEntry& entry : group) gates.set(entry.gate - kFirstGate);
  return gates.count() < group.size();
}

void EndGroup(ReferenceGroup& group, const PageList& pages, std::string& findings) {
  if (HasRepeatedGate(group)) {
    findings += '\n';
    for (const ReferenceGroupEntry& entry : group) {
      AppendFormat(findings, "\n%s  %c    %s    %s", entry.base, entry.gate, entry.type,
                   ShownPageName(pages, entry.page));
    }
  }
  group.clear();
}

bool IsFloatingInput(const PartPin& pin) {
  return pin.type.starts_with(kInput) && (pin.net.empty() || pin.net.starts_with(' '));
}

PinCounts CountPins(const NetBlock& net) {
  const auto count = [&](char type) -> size_t {
    return std::ranges::count_if(net.pins,
                                 [&](const NetPin& pin) { return pin.type.starts_with(type); });
  };
  return {net.pins.size(), count(kInput), count(kOutput)};
}

void WriteNet(std::string& findings, const NetBlock& net, const PageList& pages) {
  AppendFormat(findings, "\n%s\n", net.name);
  for (const NetPin& pin : net.pins) {
    AppendFormat(findings, "    %s - %s%s    %s\n", pin.designator, pin.type, pin.name,
                 ShownPageName(pages, pin.page));
  }
}

}  // namespace

std::string CheckPartRules(NetlistReader& netlist, const PageList& pages) {
  std::string multiple_references;
  std::string floating_inputs;
  ReferenceGroup group;
  while (const PartBlock* part = netlist.NextPart()) {
    const auto [base, gate] = SplitGateLetter(part->designator);
    // A symbol closes the group before it even when the designator is the same, so symbols in a
    // row are not taken for repeats. The empty test must come first, since back needs an entry.
    if (group.empty() || base != group.back().base || part->type.starts_with(kSymbolMark)) {
      EndGroup(group, pages, multiple_references);
    }
    // Without a gate letter the section counts as gate A, so two blocks named R5 are a repeat. The
    // views outlast the block, as they point into the file's text.
    group.push_back({base, gate.value_or(kFirstGate), part->type, part->page});
    for (const PartPin& pin : part->pins) {
      if (!IsFloatingInput(pin)) continue;
      AppendFormat(floating_inputs, "\n%s - %s%s   %s", base, pin.type, pin.name,
                   ShownPageName(pages, part->page));
    }
  }
  // No later part closes the last group, so it is judged here.
  EndGroup(group, pages, multiple_references);

  std::string results;
  WriteResult(results, "MULTIPLE REFERENCES", multiple_references);
  WriteResult(results, "FLOATING INPUTS", floating_inputs);
  return results;
}

std::string CheckNetRules(NetlistReader& netlist, const PageList& pages) {
  std::array<std::string, std::size(kNetRules)> findings;
  while (const NetBlock* net = netlist.NextNet()) {
    const PinCounts pins = CountPins(*net);
    for (size_t i = 0; i < findings.size(); ++i) {
      if (kNetRules[i].is_broken(pins)) WriteNet(findings[i], *net, pages);
    }
  }
  std::string results;
  for (size_t i = 0; i < findings.size(); ++i) {
    WriteResult(results, kNetRules[i].title, findings[i]);
  }
  return results;
}

}  // namespace projecttools
