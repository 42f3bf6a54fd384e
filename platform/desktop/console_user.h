// The user without a display: boxes go to standard error, and answers are lines of standard input.
#pragma once

#include <iosfwd>

#include "platform/system/user.h"

namespace platform {

class ConsoleUser : public User {
 public:
  ConsoleUser(std::istream& in, std::ostream& out, std::ostream& errors)
      : in_(in), out_(out), errors_(errors) {}

  void Tell(const Message& message) override;
  bool Confirm(const Message& question) override;
  bool Proceed(const Message& question) override { return Confirm(question); }
  Answer Ask(const Message& question) override;
  std::optional<std::string> ChooseFile(const FileRequest& request) override;
  Result<void, StartError> View(std::string_view path) override;

 private:
  std::optional<std::string> Prompt(std::string_view prompt);

  std::istream& in_;
  std::ostream& out_;
  std::ostream& errors_;
};

}  // namespace platform
