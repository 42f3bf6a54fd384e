// TOLVRIN.EXE NEW OLD CHANGES: a small stand-in for the change-order generator of a PCB package,
// for trying out the PCB link without one. It compares two forward-annotation files and writes the
// renames and gate swaps that lead from the old to the new. Any other difference is a warning.

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/format.h"
#include "platform/system/text.h"

namespace {

using namespace platform;
using Names = std::vector<std::string>;

struct Part {
  std::string type;
  std::map<std::string, std::string> nets;  // by pin
  bool operator==(const Part&) const = default;
};
using Board = std::map<std::string, Part>;  // by reference designator

// The pins of the gates A, B and so on, for the few logic types that are known here.
std::vector<Names> GatesOf(std::string_view type) {
  const auto is_one_of = [&](const Names& numbers) {
    return type.starts_with("74") &&
           std::ranges::any_of(numbers, [&](const auto& number) { return type.ends_with(number); });
  };
  if (is_one_of({"00", "08", "32", "86"})) {
    return {{"1", "2", "3"}, {"4", "5", "6"}, {"9", "10", "8"}, {"12", "13", "11"}};
  }
  if (is_one_of({"04", "14"})) {
    return {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"9", "8"}, {"11", "10"}, {"13", "12"}};
  }
  return {};
}

Board ParseBoard(std::string_view text) {
  Board board;
  std::string_view section;
  std::string_view net;
  for (LineReader lines(text); const auto line = lines.Next();) {
    std::string_view rest = *line;
    const std::string_view first = TakeWord(rest);
    if (first.starts_with('*')) {
      section = first;
      net = Trim(rest);
    } else if (section == "*PART*" && !first.empty()) {
      board[std::string(first)].type = Trim(rest);
    } else if (section == "*SIGNAL*") {
      for (const std::string_view pin : SplitWords(*line)) {
        const size_t point = pin.find('.');
        board[std::string(pin.substr(0, point))].nets[std::string(pin.substr(point + 1))] = net;
      }
    }
  }
  return board;
}

// A part is recognised under another name by its type and its nets, on whichever pins they are.
std::pair<std::string, std::multiset<std::string>> Likeness(const Part& part) {
  std::multiset<std::string> nets;
  for (const auto& [pin, net] : part.nets) nets.insert(net);
  return {part.type, nets};
}

// Renames the parts of `board` that `wanted` has under a new name, and gives the entries.
std::string RenameParts(Board& board, const Board& wanted) {
  std::multimap<decltype(Likeness({})), std::string> vanished;
  for (const auto& [name, part] : board) {
    if (!wanted.contains(name)) vanished.emplace(Likeness(part), name);
  }
  std::string entries;
  for (const auto& [name, part] : wanted) {
    const auto former = board.contains(name) ? vanished.end() : vanished.find(Likeness(part));
    if (former == vanished.end()) continue;
    AppendFormat(entries, "%s %s\n", former->second, name);
    board[name] = board.extract(former->second).mapped();
    vanished.erase(former);
  }
  return entries;
}

// A gate that has not the nets it should have.
struct StrayGate {
  std::string name;  // U1.A
  Part* part;
  Names pins;
  Names wanted_nets;
};

Names NetsOn(const Part& part, const Names& pins) {
  Names nets;
  for (const std::string& pin : pins) {
    nets.push_back(part.nets.contains(pin) ? part.nets.at(pin) : "");
  }
  return nets;
}

void Connect(const StrayGate& gate, const Names& nets) {
  for (size_t i = 0; i < nets.size(); ++i) {
    gate.part->nets.erase(gate.pins[i]);
    if (!nets[i].empty()) gate.part->nets[gate.pins[i]] = nets[i];
  }
}

std::vector<StrayGate> StrayGates(Board& board, const Board& wanted) {
  std::vector<StrayGate> strays;
  for (auto& [name, part] : board) {
    if (!wanted.contains(name)) continue;
    char letter = 'A';
    for (const Names& pins : GatesOf(part.type)) {
      StrayGate gate{name + '.' + letter++, &part, pins, NetsOn(wanted.at(name), pins)};
      if (NetsOn(part, pins) != gate.wanted_nets) strays.push_back(std::move(gate));
    }
  }
  return strays;
}

// Swaps gates of `board` that are connected as others are in `wanted`, and gives the entries.
std::string SwapGates(Board& board, const Board& wanted) {
  std::string entries;
  const std::vector<StrayGate> strays = StrayGates(board, wanted);
  for (auto gate = strays.begin(); gate != strays.end(); ++gate) {
    const Names nets = NetsOn(*gate->part, gate->pins);
    const auto other = std::find_if(gate + 1, strays.end(), [&](const StrayGate& other) {
      return other.part->type == gate->part->type &&
             NetsOn(*other.part, other.pins) == gate->wanted_nets;
    });
    if (nets == gate->wanted_nets || other == strays.end()) continue;
    AppendFormat(entries, "%s %s\n", gate->name, other->name);
    Connect(*gate, gate->wanted_nets);
    Connect(*other, nets);
  }
  return entries;
}

void WarnOfTheRest(const Board& board, const Board& wanted) {
  for (const auto& [name, part] : wanted) {
    if (!board.contains(name)) {
      std::cout << "***WARNING " << name << " is new\n";
    } else if (board.at(name) != part) {
      std::cout << "***WARNING " << name << " has another type or other connections\n";
    }
  }
  for (const auto& [name, part] : board) {
    if (!wanted.contains(name)) std::cout << "***WARNING " << name << " is gone\n";
  }
}

int Fail(std::string_view reason) {
  std::cout << "Error: " << reason << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::cout << "TOLVRIN stand-in\nRenames and gate swaps between two netlists\n";
  if (argc != 4) return Fail("the arguments are NEW OLD CHANGES");
  const auto new_text = ReadFile(argv[1]);
  const auto old_text = ReadFile(argv[2]);
  if (!new_text || !old_text) return Fail(Format("cannot read %s", argv[new_text ? 2 : 1]));

  const Board wanted = ParseBoard(*new_text);
  Board board = ParseBoard(*old_text);
  const std::string renames = RenameParts(board, wanted);
  const std::string swaps = SwapGates(board, wanted);
  WarnOfTheRest(board, wanted);

  std::string changes = "*PADS-ECO* stand-in\n";
  if (!renames.empty()) changes += "*RENPART*\n" + renames;
  if (!swaps.empty()) changes += "*SWPGATES*\n" + swaps;
  if (ReplaceFile(argv[3], WithLineEnds(changes + "*END*\n"))) return 0;
  return Fail(Format("cannot write %s", argv[3]));
}
