// What the fuzz targets share: a user who agrees to everything and sees nothing, and a copy of the
// example in which a target runs a program's step on its input.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/user.h"

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Ends the run as a crash would, for a fault that no sanitizer sees: a result that is wrong.
[[noreturn]] void Fault(const char* what);

// Says yes to every question, so that a step goes as far as it can, and chooses `chosen_file`.
class AgreeableUser : public platform::User {
 public:
  explicit AgreeableUser(std::string chosen_file = {}) : chosen_file_(std::move(chosen_file)) {}

  void Tell(const platform::Message&) override {}
  bool Confirm(const platform::Message&) override { return true; }
  bool Proceed(const platform::Message&) override { return true; }
  platform::Answer Ask(const platform::Message&) override { return platform::Answer::Yes; }
  std::optional<std::string> ChooseFile(const platform::FileRequest&) override;
  platform::Result<void, platform::StartError> View(std::string_view) override { return {}; }

 private:
  std::string chosen_file_;
};

// A copy of the example that is this process's own and its Windows directory, on a clock that
// always gives the same date. The first call makes it; it goes when the process ends.
class Example {
 public:
  static Example& Get();

  // Makes a folder of drive C: the current directory.
  void GoTo(std::string_view folder) const;
  // Puts bytes in place of a file under the current directory.
  void Put(const std::string& name, std::string_view bytes) const;
  // Gives each of `names` under the current directory the example's bytes back, since a step may
  // have changed them, and removes those that the example does not have.
  void Restore(std::initializer_list<const char*> names);

 private:
  Example();
  std::string root_;
  std::map<std::string, std::optional<std::string>> originals_;  // by absolute path
};

}  // namespace fuzz
