// The example's text descriptions: lines that begin with a keyword, and comments after ";".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/bytes.h"
#include "platform/system/text.h"

namespace example {

// The descriptions are our own, so a mistake in one simply stops the build.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

class Statement {
 public:
  explicit Statement(std::string_view line) : line_(line), rest_(line), keyword_(Word()) {}

  bool Is(std::string_view keyword) const { return keyword_ == keyword; }
  bool AtEnd() const { return platform::Trim(rest_).empty(); }
  std::string Word() { return std::string(platform::TakeWord(rest_)); }
  std::string Rest() const { return std::string(platform::Trim(rest_)); }
  int16_t Number() {
    const auto number = platform::LeadingNumber(Word());
    if (!number || !platform::Fits16(*number)) Refuse();
    return platform::Narrow16(*number);
  }

  [[noreturn]] void Refuse() const { throw Failure("can't make sense of: " + std::string(line_)); }

 private:
  std::string_view line_;
  std::string_view rest_;
  std::string keyword_;
};

// A statement that names something, and those that describe it.
struct Block {
  Statement head;
  std::vector<Statement> body;
};

inline std::vector<Block> ReadBlocks(std::string_view text, std::string_view head_keyword) {
  std::vector<Block> blocks;
  for (platform::LineReader lines(text); const auto line = lines.Next();) {
    if (line->empty() || line->starts_with(';')) continue;
    const Statement statement(*line);
    if (statement.Is(head_keyword)) {
      blocks.push_back({statement});
    } else if (blocks.empty()) {
      statement.Refuse();
    } else {
      blocks.back().body.push_back(statement);
    }
  }
  return blocks;
}

}  // namespace example
