// How work that knows no windows tells, asks and shows. The desktop puts up boxes; tests script it.
#pragma once

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/process.h"

namespace platform {

enum class Icon { Warning, Information, Question, Stop };

struct Message {
  std::string text;
  Icon icon = Icon::Warning;
  std::string caption;
  bool operator==(const Message&) const = default;
};

enum class Answer { Yes, No, Cancel };

struct FileFilter {
  std::string description;
  std::string pattern;  // matches in any letter case; several are separated by ;
};

struct FileRequest {
  enum Mode {
    kExisting,
    kAnyName,
    kAnyNameAskToReplace,
  };
  std::string title;
  std::vector<FileFilter> filters;
  Mode mode = kExisting;
  std::string folder;  // where the dialog starts; empty for the current directory
  std::string name;    // what it proposes, with or without a folder
};

class User {
 public:
  virtual ~User() = default;

  virtual void Tell(const Message& message) = 0;
  // Yes or No.
  virtual bool Confirm(const Message& question) = 0;
  // OK or Cancel.
  virtual bool Proceed(const Message& question) = 0;
  // Yes, No or Cancel.
  virtual Answer Ask(const Message& question) = 0;
  // None when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
  // Opens a text file in the viewer, without waiting for it.
  virtual Result<void, StartError> View(std::string_view path) = 0;
};

// "ERROR - Opening File:\n path", "ERROR - Reading File:..." or "ERROR - Writing File:...".
Message FileErrorMessage(FileError error, std::string_view path);
// For a caller that has words of its own for a file that does not open.
Message FileErrorMessage(FileError error, std::string_view path, Message cannot_open);

// Starts the viewer. False after telling `failure`, which takes the error code.
bool ViewFile(std::string_view path, User& user,
              std::string_view failure = "WinExec failed; error code = %d");

// Runs `step`. When memory runs out in it, calls `report` instead and gives the empty value of the
// step's result: false, none, or nothing.
template <typename Step, typename Report>
auto UnlessOutOfMemory(Step step, Report report) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    report();
    return std::invoke_result_t<Step>();
  }
}

}  // namespace platform
