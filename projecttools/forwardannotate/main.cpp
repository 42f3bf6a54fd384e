/*
 * Hands the command line and ForwardAnnotate to ToolMain, whose result is the exit code.
 */
#include "projecttools/forwardannotate/forward_annotation.h"

int main(int argc, char** argv) {
  using namespace projecttools;
  return ToolMain(argc, argv, kBriskel, ForwardAnnotate);
}
