#include "projecttools/page_list.h"

#include <gmock/gmock.h>

#include "pagefiles/project_file.h"
#include "tests/support/sandbox.h"

namespace projecttools {
namespace {

using testing::ElementsAre;

TEST(PageList, ComesFromAProjectFileThatIsWhole) {
  test::Sandbox sandbox;
  const std::string bytes = *pagefiles::EncodeProject({.pages = {"AMP.W01", "AMP.W02"}});
  EXPECT_THAT(*ReadProjectPages(sandbox.Write("amp.spj", bytes)),
              ElementsAre("AMP.W01", "AMP.W02"));
  sandbox.Write("amp.spj", bytes.substr(0, bytes.size() - 10));
  EXPECT_EQ(ReadProjectPages("amp.spj").Error().text, "ERROR - Reading File:\n amp.spj");
  EXPECT_EQ(ReadProjectPages("none.spj").Error().text, "ERROR - Opening File:\n none.spj");
}

TEST(PageList, NumbersTheUnindentedLinesOfARulesReport) {
  test::Sandbox sandbox;
  const PageList pages = *ReadReportPages(
      sandbox.Write("amp.drc", "1 AMP.W01\r\n  finding\r\n\tfinding\r\n\r\nPAGE*A B\nbare\n"));
  EXPECT_THAT(pages, ElementsAre(" AMP.W01", "", "*A B", ""));
  EXPECT_EQ(ShownPageName(pages, 0), "0");
  EXPECT_EQ(ShownPageName(pages, 1), " AMP.W01");
  EXPECT_EQ(ShownPageName(pages, 4), "");
  EXPECT_EQ(ShownPageName(pages, 5), "5");
}

}  // namespace
}  // namespace projecttools
