/*
 * Hands the project path and the mode, in that order, to PostProcessProject through ToolMain.
 */
#include "projecttools/pcbnetlist/post_processor.h"
#include "projecttools/tool_frame.h"

int main(int argc, char** argv) {
  using namespace projecttools;
  return ToolMain(argc, argv, kDravento, [](const Arguments& arguments, platform::User& user) {
    return PostProcessProject(arguments[0], arguments[1], user);
  });
}
