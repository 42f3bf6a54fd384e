/*
 * Hands control to WinMain through RunProgram, which is told that a display is required.
 */
#include "libmanager/window/main_window.h"
#include "platform/desktop/application.h"

int main(int argc, char** argv) {
  return platform::RunProgram(argc, argv, platform::Display::Required,
                              [](const auto&) { return libmanager::WinMain(); });
}
