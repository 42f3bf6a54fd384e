// A user for work that needs no windows: notes what it is shown and answers as prepared.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

#include "platform/system/user.h"

namespace platform {
inline void PrintTo(const Message& message, std::ostream* out) {
  constexpr const char* kIcons[] = {"Warning", "Information", "Question", "Stop"};
  *out << testing::PrintToString(message.text) << " (" << kIcons[int(message.icon)] << ", \""
       << message.caption << "\")";
}
}  // namespace platform

namespace test {

class ScriptedUser : public platform::User {
 public:
  void Tell(const platform::Message& message) override { messages.push_back(message); }
  bool Confirm(const platform::Message& question) override {
    return Ask(question) == platform::Answer::Yes;
  }
  bool Proceed(const platform::Message& question) override { return Confirm(question); }
  platform::Answer Ask(const platform::Message& question) override {
    Tell(question);
    return Next(answers, platform::Answer::No);
  }
  std::optional<std::string> ChooseFile(const platform::FileRequest& request) override {
    file_requests.push_back(request);
    return Next(files, {});
  }
  platform::Result<void, platform::StartError> View(std::string_view path) override {
    if (viewer_error) return *viewer_error;
    viewed.emplace_back(path);
    return {};
  }

  // The texts of the messages and questions so far.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const platform::Message& message : messages) texts.push_back(message.text);
    return texts;
  }

  // Prepared by the test. When they run out, the answer is No and the dialog is cancelled.
  std::deque<platform::Answer> answers;
  std::deque<std::optional<std::string>> files;
  std::optional<platform::StartError> viewer_error;

  std::vector<platform::Message> messages;
  std::vector<platform::FileRequest> file_requests;
  std::vector<std::string> viewed;

 private:
  template <typename T>
  static T Next(std::deque<T>& prepared, T otherwise) {
    if (prepared.empty()) return otherwise;
    T next = std::move(prepared.front());
    prepared.pop_front();
    return next;
  }
};

}  // namespace test
