// Why an operation on a part library failed.
#pragma once

#include <string_view>

#include "platform/system/result.h"
#include "platform/system/user.h"

namespace libstore {

enum class LibraryError {
  Open,
  Read,  // a damaged library too
  Write,
  DoesNotFit,  // a name, a count or the texts of a record; nothing was written
};

template <typename T = void>
using LibraryResult = platform::Result<T, LibraryError>;

// The message for a failure of the library at `path`, where the caller has no better one.
platform::Message LibraryErrorMessage(LibraryError error, std::string_view path);

}  // namespace libstore
