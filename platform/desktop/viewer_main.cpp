/*
 * Runs the text viewer as a program that requires a display.
 */
#include "platform/desktop/application.h"
#include "platform/desktop/text_viewer.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, platform::Display::Required, platform::RunTextViewer);
}
