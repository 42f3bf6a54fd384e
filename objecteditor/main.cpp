/*
 * Starts RunObjectEditor through the platform's RunProgram, with a display required.
 */
#include "objecteditor/windows/frame.h"
#include "platform/desktop/application.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, platform::Display::Required,
                              objecteditor::RunObjectEditor);
}
