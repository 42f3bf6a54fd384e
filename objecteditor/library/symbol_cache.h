// The symbols of the open library that have been placed, each read once.
#pragma once

#include <map>
#include <set>
#include <string>

#include "objecteditor/model/symbol_instance.h"
#include "platform/system/user.h"

namespace objecteditor {

class LibraryAccess;

class SymbolCache {
 public:
  explicit SymbolCache(LibraryAccess& library) : library_(library) {}

  // A symbol that can't be had is reported each time, and its node holds no objects. So is one that
  // would contain itself, or that nests beyond all reason.
  SharedSymbol FindSymbol(std::string_view name);

  // Instances keep the drawings they have, but new ones are read afresh.
  void Clear() { nodes_.clear(); }

 private:
  // Null when the symbol counts as missing.
  SharedSymbol LoadSymbol(const std::string& name);

  LibraryAccess& library_;
  // Both by the name in capitals.
  std::map<std::string, SharedSymbol> nodes_;
  std::set<std::string> loading_;
};

platform::Message SymbolNotFoundMessage(std::string name);

}  // namespace objecteditor
