/*
 * Shows a text file in a program of its own. StartViewer launches the viewer as a process, and
 * RunTextViewer is what our own viewer then runs: it reads one file whole and shows it until its
 * window is closed.
 */
#include "platform/desktop/text_viewer.h"

#include "platform/desktop/application.h"
#include "platform/desktop/boxes.h"
#include "platform/desktop/window.h"
#include "platform/system/paths.h"

namespace platform {
namespace {

constexpr char kViewerVariable[] = "KALVERX_VIEWER";
constexpr char kOurViewer[] = "kalverx-viewer";
constexpr int kPageId = 1;

}  // namespace

bool HasOwnViewer() { return Environment(kViewerVariable).has_value(); }

Result<void, StartError> StartViewer(std::string_view path) {
  std::string file = ResolvePath(path);
  // A file name such as -x.txt becomes ./-x.txt, so that the viewer does not take it for an
  // option.
  if (file.starts_with('-')) file.insert(0, "./");
  const auto process = Process::Start({Environment(kViewerVariable).value_or(kOurViewer), file});
  if (!process) return process.Error();
  return {};
}

int RunTextViewer(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    DesktopUser().Tell({std::string("Format:   ") + kOurViewer + "  FILENAME", Icon::Stop});
    return kExitFailure;
  }
  const std::string& path = arguments[0];
  const auto text = ReadFile(path);
  if (!text) {
    DesktopUser().Tell(FileErrorMessage(text.Error(), path));
    return kExitFailure;
  }
  const PathParts parts = SplitPath(path);
  Window window({.title = parts.name + parts.extension + " - Kalver Viewer", .size = {860, 600}},
                [](const Event& event) {
                  // Quit ends the event loop below, and with it the program.
                  if (std::holds_alternative<CloseRequest>(event)) Quit();
                });
  window.SetContent(TextPage(kPageId));
  // The page can be looked up by its id only after SetContent has made it.
  window[kPageId].SetText(*text);
  window.Show();
  return RunEventLoop();
}

}  // namespace platform
