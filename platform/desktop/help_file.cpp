/*
 * Reads help text into topics, finds them and renders one as HTML. The constructor goes through
 * the lines once and fixes the order of the topics, on which Index, the searches and the link
 * numbers rest. Html picks a BlockStyle for each line and sends the text through InlineHtml, which
 * calls itself for marks within marks.
 */
#include "platform/desktop/help_file.h"

#include <algorithm>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace platform {
namespace {

// `open` and `close` surround a run of neighbouring lines of one sort, while `line` is applied
// within it.
struct BlockStyle {
  std::string_view marker;
  std::string_view open;
  std::string_view line;  // the pattern for one line, or for one cell of a row
  std::string_view close;
};

constexpr BlockStyle kHeading{"# ", "", "<h3>%s</h3>", ""};
constexpr BlockStyle kList{"- ", "<ul>", "<li>%s</li>", "</ul>"};
constexpr BlockStyle kTable{"| ", "<table cellpadding=3>", "<td>%s&nbsp;&nbsp;</td>", "</table>"};
constexpr BlockStyle kParagraph{"", "<p>", "%s ", "</p>"};
constexpr BlockStyle kGap{};

// Gives one of the constants itself, not a copy, because Html tells styles apart by address.
const BlockStyle& StyleOf(std::string_view line) {
  for (const BlockStyle* style : {&kHeading, &kList, &kTable}) {
    if (line.starts_with(style->marker)) return *style;
  }
  return line.empty() ? kGap : kParagraph;
}

// The earliest match wins when topics share a title, keyword or context. The pointer leads into
// the vector itself.
const HelpTopic* First(const std::vector<HelpTopic>& topics, auto matches) {
  const auto topic = std::ranges::find_if(topics, matches);
  return topic != topics.end() ? &*topic : nullptr;
}

}  // namespace

HelpFile::HelpFile(std::string_view text) {
  LineReader lines(text);
  while (const auto line = lines.Next()) {
    std::string_view rest = *line;
    const std::string_view word = TakeWord(rest);
    if (word == "@topic") {
      topics_.push_back({std::string(Trim(rest))});
    } else if (topics_.empty()) {
      // Drops what stands before the first @topic, so that back() below never meets an empty
      // vector.
      continue;
    } else if (word == "@keyword") {
      topics_.back().keywords.emplace_back(Trim(rest));
    } else if (word == "@context") {
      // Ends at the first word that yields no number.
      while (const auto number = LeadingNumber(TakeWord(rest))) {
        topics_.back().contexts.push_back(static_cast<int>(*number));
      }
    } else {
      topics_.back().lines.emplace_back(Trim(*line));
    }
  }
}

const HelpTopic* HelpFile::Index() const { return topics_.empty() ? nullptr : &topics_.front(); }

const HelpTopic* HelpFile::ByTitle(std::string_view title) const {
  return First(topics_, [&](const HelpTopic& topic) { return EqualsNoCase(topic.title, title); });
}

const HelpTopic* HelpFile::ByKeyword(std::string_view keyword) const {
  return First(topics_, [&](const HelpTopic& topic) {
    return std::ranges::any_of(topic.keywords,
                               [&](std::string_view own) { return EqualsNoCase(own, keyword); });
  });
}

const HelpTopic* HelpFile::ByContext(int context) const {
  return First(topics_,
               [&](const HelpTopic& topic) { return std::ranges::count(topic.contexts, context); });
}

std::string HelpFile::Html(const HelpTopic& topic) const {
  std::string html = Format("<h2>%s</h2>", InlineHtml(topic.title));
  const BlockStyle* block = &kGap;
  for (std::string_view line : topic.lines) {
    // A change of style closes one block and opens the next. The lines "- a", "- b" and an empty
    // one give <ul><li>a</li><li>b</li></ul>, the gap itself adding nothing.
    if (const BlockStyle* style = &StyleOf(line); style != block) {
      html.append(block->close).append(style->open);
      block = style;
    }
    // StyleOf has matched the marker, so the line is at least this long.
    line.remove_prefix(block->marker.size());
    if (block == &kTable) html += "<tr>";
    for (const std::string_view part : SplitWords(line, block == &kTable ? "|" : "")) {
      AppendFormat(html, block->line, InlineHtml(Trim(part)));
    }
    if (block == &kTable) html += "</tr>";
  }
  // The last block has no following line to close it.
  return html.append(block->close);
}

std::string HelpFile::InlineHtml(std::string_view text) const {
  std::string html;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // An ordinary character or a mark that is never closed leaves `end` at npos and `inside`
    // empty, so it falls through to the plain branches.
    const size_t end = c == '*' ? text.find('*', i + 1) : c == '[' ? text.find(']', i) : text.npos;
    const std::string_view inside = end != text.npos ? text.substr(i + 1, end - i - 1) : "";
    if (c == '*' && !inside.empty()) {
      AppendFormat(html, "<b>%s</b>", InlineHtml(inside));
      // The loop's own step then passes the closing mark: in "*a* b" `i` goes from 0 to 2, and the
      // blank at 3 comes next.
      i = end;
    } else if (const HelpTopic* target = inside.empty() ? nullptr : ByTitle(inside)) {
      // The distance from the first element is the topic's position, so the third topic gives
      // "#2". Brackets that name no topic stay as plain text.
      AppendFormat(html, "<a href=\"#%d\">%s</a>", target - topics_.data(), InlineHtml(inside));
      i = end;
    } else if (c == '<' || c == '&') {
      // Written as a number, '<' becomes "&#60;".
      AppendFormat(html, "&#%d;", c);
    } else {
      html += c;
    }
  }
  return html;
}

}  // namespace platform
