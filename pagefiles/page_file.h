// The stored form of a schematic page: written whole, or opened to change its components.
#pragma once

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
  // the table follows any section that moves. None when something does not fit its field.
  std::optional<std::string> WithComponents(std::span<const ComponentInstance> components) const;

 private:
  StoredPage() = default;

  std::string bytes_;
  std::vector<ComponentInstance> components_;
  std::vector<size_t> bounds_;  // where each component begins, and where the last one ends
};

}  // namespace pagefiles
