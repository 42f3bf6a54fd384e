// The window in which a program's help file is read. It says so when the file or a topic is
// missing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class HelpViewer {
 public:
  // Nothing is read or shown before the first request.
  HelpViewer(std::string title, std::string path);
  ~HelpViewer();

  void ShowIndex();
  void ShowKeyword(std::string_view keyword);
  void ShowContext(int context);

 private:
  class Reader;
  Reader* OpenReader();

  std::string title_;
  std::string path_;
  std::unique_ptr<Reader> reader_;
};

}  // namespace platform
