/*
 * Hands the first argument to BackAnnotate as the project path; ToolMain supplies arguments and
 * user.
 */
#include "projecttools/backannotate/back_annotation.h"
#include "projecttools/tool_frame.h"

int main(int argc, char** argv) {
  using namespace projecttools;
  return ToolMain(argc, argv, kVoskaren, [](const Arguments& arguments, platform::User& user) {
    return BackAnnotate(arguments[0], user);
  });
}
