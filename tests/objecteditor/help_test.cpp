/*
 * Checks the help file at HELP_FILE, read afresh for each test: the keywords and context numbers
 * listed here must lead to a topic, and each topic must turn into HTML without leftover markup and
 * be the one that its own title and contexts find.
 */
#include <gtest/gtest.h>

#include "platform/desktop/help_file.h"
#include "platform/system/files.h"

namespace objecteditor {
namespace {

struct Help : testing::Test {
  const platform::HelpFile help{*platform::ReadFile(HELP_FILE)};
};

TEST_F(Help, AnswersEveryKeywordAndCommand) {
  for (const char* keyword :
       {"USING OBJECT EDIT", "KEYBOARD SUMMARY", "TOOL BAR SUMMARY", "MENU SUMMARY"}) {
    EXPECT_TRUE(help.ByKeyword(keyword)) << keyword;
  }
  // The line styles, the line widths and the text styles each share their first context.
  constexpr std::pair<int, int> kContexts[] = {{800, 800},   {901, 905},   {999, 1052},
                                               {1057, 1057}, {1071, 1072}, {1081, 1094}};
  for (const auto& [first, last] : kContexts) {
    for (int id = first; id <= last; ++id) EXPECT_TRUE(help.ByContext(id)) << id;
  }
}

TEST_F(Help, HasNoBrokenMarkupAndNoTopicThatHidesAnother) {
  for (const platform::HelpTopic& topic : help.Topics()) {
    const std::string html = help.Html(topic);
    EXPECT_EQ(html.find_first_of("[]*"), html.npos) << html;
    // The addresses are compared, so of two topics that share a title or a context, one fails
    // here.
    EXPECT_EQ(help.ByTitle(topic.title), &topic) << topic.title;
    for (const int context : topic.contexts) EXPECT_EQ(help.ByContext(context), &topic) << context;
  }
}

}  // namespace
}  // namespace objecteditor
