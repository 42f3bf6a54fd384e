// A help file: plain text in which these lines begin a topic and say how it is found.
//
//   @topic Title        The first topic is the index.
//   @keyword WORDS
//   @context 800 801
//
// In a topic's text an empty line ends a paragraph, "# " begins a heading, "- " a list item, and
// "| " a table row whose cells are separated by "|". *Stars* make bold, and [Title] is a link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HelpTopic {
  std::string title;
  std::vector<std::string> keywords;
  std::vector<int> contexts;
  std::vector<std::string> lines;
};

class HelpFile {
 public:
  explicit HelpFile(std::string_view text);

  const std::vector<HelpTopic>& Topics() const { return topics_; }

  // Each is null when there is no such topic. Letter case does not count.
  const HelpTopic* Index() const;
  const HelpTopic* ByTitle(std::string_view title) const;
  const HelpTopic* ByKeyword(std::string_view keyword) const;
  const HelpTopic* ByContext(int context) const;

  // Links lead to "#n", the position of their topic.
  std::string Html(const HelpTopic& topic) const;

 private:
  std::string InlineHtml(std::string_view text) const;

  std::vector<HelpTopic> topics_;
};

}  // namespace platform
