/*
 * Builds three labels for the bottom of the frame and afterwards finds them there by their pane
 * ids, so the result of Items must be in the frame before the other methods run.
 */
#include "objecteditor/windows/status_bar.h"

#include "platform/system/format.h"

namespace objecteditor {

std::string FormatMils(int mils) {
  const int size = std::abs(mils);
  // 1250 gives two blanks and "1.250", -12500 gives "-12.500". The extra blank below 10000 keeps
  // the width at seven up to 99999.
  return platform::Format("%s%s%d.%03d", size < 10000 ? " " : "", mils < 0 ? "-" : " ", size / 1000,
                          size % 1000);
}

std::vector<platform::Item> StatusBar::Items() {
  std::vector<platform::Item> panes;
  for (const Pane pane : {kCoordinatesPane, kModePane, kPromptPane}) {
    panes.push_back(platform::Label("", pane, platform::kSunken | platform::kUnclipped));
  }
  return panes;
}

void StatusBar::Arrange(platform::Size client) {
  const auto place = [&](Pane pane, int left, int right) {
    frame_[pane].Place({left, client.height - kHeight + 2, right - left, kHeight - 4});
  };
  // A client 1000 wide has fifths of 200, and the panes run from 2 to 198, 200 to 596 and 598 to
  // 996.
  const int fifth = client.width / 5;
  place(kCoordinatesPane, 2, fifth - 2);
  place(kModePane, fifth, 3 * fifth - 4);
  place(kPromptPane, 3 * fifth - 2, 5 * fifth - 4);
}

void StatusBar::ShowCoordinates(std::optional<Point> position) {
  frame_[kCoordinatesPane].SetText(
      position ? platform::Format(" %s  %s ", FormatMils(position->x), FormatMils(position->y))
               : "");
}

}  // namespace objecteditor
