// The .SPJ file: a design's settings, its aliases and the list of its pages.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagefiles {

struct AliasPair {
  std::string first;
  std::string second;
  bool operator==(const AliasPair&) const = default;
};

struct Project {
  bool cgrid = false;
  bool vgrid = false;
  std::array<std::string, 8> texts;  // F1 to F8
  std::vector<AliasPair> aliases;
  std::vector<std::string> pages;  // their paths, page 1 first
};

// None when a count or a text does not fit its field.
std::optional<std::string> EncodeProject(const Project& project);

// The page list, which is all that the tools need. None when the file is damaged.
std::optional<std::vector<std::string>> DecodeProjectPages(std::string_view bytes);

}  // namespace pagefiles
