// What a change file asks for, by old name: U1 is now U7, or the gate U1\A is now U7\B.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace projecttools {

// One section of a part.
struct Gate {
  std::string refd;
  char letter = 0;
  auto operator<=>(const Gate&) const = default;
};

struct SectionMove {
  Gate was;
  Gate is;
  bool operator==(const SectionMove&) const = default;
};

// Whether a backslash stands between a reference designator and a section letter.
bool NamesSection(std::string_view text);

class WasIsTree {
 public:
  // With `has_section`, both texts name a section.
  void InsertWasIs(std::string was, std::string is, bool has_section);

  // Whether there is a rename for `refd`. Of several, the one entered first is applied.
  bool ApplyRename(std::string& refd) const;

  // The moves of a part's sections in the order in which they are tried: by their WAS text, and of
  // equal ones the newest first.
  std::vector<SectionMove> MovesOf(const std::string& refd) const;

 private:
  struct WasIsEntry {
    std::string is;
    bool has_section;
  };
  std::multimap<std::string, WasIsEntry> entries_;
};

}  // namespace projecttools
