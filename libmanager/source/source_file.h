// One file of library source, read as lines and fields, and the problems found in it.
#pragma once

#include <string>
#include <string_view>

#include "libstore/graphic_item.h"
#include "platform/system/error_listing.h"
#include "platform/system/text.h"

namespace libmanager {

// What all the files of one compile share.
struct Diagnostics {
  platform::ErrorListing listing;
  int64_t line_count = 0;
};

// Once an entry is abandoned its remaining lines read as empty and raise no further error, so that
// a reader takes a whole entry and asks about it once.
class SourceFile {
 public:
  SourceFile(std::string path, std::string text, Diagnostics& diagnostics)
      : path_(std::move(path)), text_(std::move(text)), diagnostics_(diagnostics) {}
  SourceFile(const SourceFile&) = delete;

  const std::string& Path() const { return path_; }
  bool AtEnd() const { return lines_.Rest().empty(); }
  // Empty at the end of the file.
  std::string_view ReadSourceLine();

  void BeginEntry() { refused_ = abandoned_ = false; }
  bool IsRefused() const { return refused_; }
  bool IsAbandoned() const { return abandoned_; }

  // These only report. Each `pattern` takes the line count.
  void Error(std::string_view pattern);
  void Warning(std::string_view pattern);
  // The entry is beyond a limit. It is still read to its end, so that the next one is not lost.
  // Only the entry's first refusal is listed.
  void Refuse(std::string_view reason);
  // There is no telling where the entry ends.
  void Abandon() { abandoned_ = true; }
  // Both. Listed also after an earlier refusal, since the skip that follows passes over lines,
  // maybe whole entries, that nothing else would account for.
  void RefuseAndAbandon(std::string_view reason);
  // Too few fields are a syntax error, which abandons the entry.
  void CheckParmCount(int expected, int given, std::string_view line);

  void SkipToNextEntry();

 private:
  void ListRefusal(std::string_view reason);

  std::string path_;
  std::string text_;
  platform::LineReader lines_{text_};
  Diagnostics& diagnostics_;
  bool refused_ = false;
  bool abandoned_ = false;
};

// The fields of one line, from left to right. Each one that is asked for must be there.
class Fields {
 public:
  Fields(SourceFile& source, std::string_view line) : source_(source), line_(line), rest_(line) {}
  // Of the file's next line.
  explicit Fields(SourceFile& source) : Fields(source, source.ReadSourceLine()) {}

  std::string_view Word();
  // The first character of a word.
  char Letter();
  int16_t Number();
  libstore::Point Point() { return {Number(), Number()}; }
  // How many of something follow.
  size_t Count();
  // Without its leading blanks. It may be empty.
  std::string_view Rest() const { return platform::TrimLeft(rest_); }

 private:
  int64_t AnyNumber();
  void Expect(bool given);

  SourceFile& source_;
  std::string_view line_;
  std::string_view rest_;
  int taken_ = 0;
};

// A count line that need not hold a number: it is 0 then.
size_t ReadOptionalCount(SourceFile& source);

}  // namespace libmanager
