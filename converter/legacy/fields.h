// The comma-separated texts in which the older product names parts and gives their values.
#pragma once

#include <string_view>

namespace converter {

// Field `index`, from 0, up to the next comma or backslash. Empty when the text has fewer fields.
constexpr std::string_view Field(std::string_view text, int index) {
  for (; index > 0; --index) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    text.remove_prefix(comma + 1);
  }
  return text.substr(0, text.find_first_of(",\\"));
}

// The object that a nested symbol or a body parameter names. A key such as "B=" may stand first.
constexpr std::string_view ReferencedName(std::string_view text) {
  if (text.size() >= 2 && text[1] == '=') text.remove_prefix(2);
  return Field(text, 0);
}

// A NUL where the text has no such character.
constexpr char CharAt(std::string_view text, size_t index) {
  return index < text.size() ? text[index] : '\0';
}

// Empty where the text is shorter.
constexpr std::string_view TextFrom(std::string_view text, size_t index) {
  return index < text.size() ? text.substr(index) : std::string_view();
}

// A part with such a body stands for another design.
constexpr bool IsHierarchyBody(std::string_view body) { return body.starts_with("#H"); }

}  // namespace converter
