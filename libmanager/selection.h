// Which objects a command is about: the Level and the object string.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libstore/library.h"
#include "platform/system/user.h"

namespace libmanager {

using libstore::LibraryObjectKind;

// One kind, or none for all of them.
using Level = std::optional<LibraryObjectKind>;
inline constexpr Level kAllObjects;

// The order of the Level list, the object list and the directory.
inline constexpr std::array kKindsInListOrder = {
    LibraryObjectKind::COMPONENT, LibraryObjectKind::MULTIPLE, LibraryObjectKind::TEMPLATE,
    LibraryObjectKind::SYMBOL,    LibraryObjectKind::LABEL,    LibraryObjectKind::CONNECTOR};

std::string_view LevelName(Level level);
std::vector<LibraryObjectKind> KindsOf(Level level, std::span<const LibraryObjectKind> order);

enum class LetterCase { kIgnored, kCounts };

// One name, or with a "*" every name that begins with what stands before it.
struct NamePattern {
  std::string text;  // as messages show it
  bool wildcard = false;

  // Without a wildcard every name matches, which is what the listings want.
  bool Matches(std::string_view name, LetterCase letter_case = LetterCase::kIgnored) const;

  platform::Message NameNotFound(LibraryObjectKind kind) const;
  platform::Message NothingMatched(Level level) const;
};

// Also cuts `object_string` at its first blank or after its first "*".
NamePattern ReadObjectString(std::string& object_string);

// The live objects that Copy and Delete are to work on, in name order.
libstore::LibraryResult<std::vector<libstore::IndexEntry>> FindObjects(libstore::Library& library,
                                                                       LibraryObjectKind kind,
                                                                       const NamePattern& pattern);

}  // namespace libmanager
