// The part library that is open in the editor. Every failure is shown to the user here, so a
// caller that gets an error only has to stop.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libstore/library.h"
#include "objecteditor/library/symbol_cache.h"

namespace objecteditor {

using libstore::LibraryObjectKind;
using libstore::LibraryResult;

class LibraryAccess {
 public:
  LibraryAccess(libstore::Library library, platform::User& user)
      : library_(std::move(library)), user_(user) {}
  LibraryAccess(const LibraryAccess&) = delete;

  const std::string& Path() const { return library_.Path(); }
  platform::User& User() const { return user_; }
  SymbolCache& Symbols() { return symbols_; }

  LibraryResult<bool> Exists(LibraryObjectKind kind, std::string_view name);
  // The live names in index order.
  LibraryResult<std::vector<std::string>> CollectIndexNames(LibraryObjectKind kind);

  // None when the name has no live record.
  template <libstore::LibraryRecord Record>
  LibraryResult<std::optional<Record>> Read(std::string_view name) {
    return Reported(library_.Lookup<Record>(name));
  }

  // Asks before a name that is taken is used again.
  bool MayWrite(LibraryObjectKind kind, std::string_view name);
  // Appends the record and points its name at it.
  template <libstore::LibraryRecord Record>
  bool Write(const Record& record) {
    return bool(Reported(library_.Append(record, libstore::DuplicateRule::Replace)));
  }

  void Report(libstore::LibraryError error) const;

 private:
  template <typename T>
  LibraryResult<T> Reported(LibraryResult<T> result) const {
    if (!result) Report(result.Error());
    return result;
  }

  libstore::Library library_;
  platform::User& user_;
  SymbolCache symbols_{*this};
};

}  // namespace objecteditor
