// The stored form of a schematic page: written whole, or opened to change its components.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pagefiles/page_records.h"

namespace pagefiles {

// None when a count or a text does not fit its field.
std::optional<std::string> EncodePage(const Page& page);

// A page of which only the components are read. The schematic editor may have put things in it that
// we do not know, so all else is carried along as bytes.
class StoredPage {
 public:
  // None when the section table or the components are damaged.
  static std::optional<StoredPage> Decode(std::string bytes);

  const std::string& Bytes() const { return bytes_; }
  const std::vector<ComponentInstance>& Components() const { return components_; }

  // The page with one new component for each old one. Those that are equal keep their bytes, and
  // so do the names, placement and pins of the others while they stay; the texts and the template
  // name of a changed one are written anew. The table follows any section that moves. None when
  // something does not fit its field.
  std::optional<std::string> WithComponents(std::span<const ComponentInstance> components) const;

  // Where each group of a component's items begins, and where the last one ends.
  using ComponentBounds = std::array<size_t, 6>;

 private:
  StoredPage() = default;

  std::string bytes_;
  std::vector<ComponentInstance> components_;
  std::vector<ComponentBounds> bounds_;
  size_t begin_ = 0;  // of the component section
  size_t end_ = 0;
};

}  // namespace pagefiles
