/*
 * Turns one table of buttons into controls for the frame and later reaches them there through
 * their command ids. The result of Items must therefore be in the frame before Arrange or
 * SetEnabled runs. The buttons keep their places at the left, and only the groove beside them is
 * fitted to the frame's width.
 */
#include "objecteditor/windows/tool_bar.h"

#include "objecteditor/resources/artwork.h"
#include "objecteditor/resources/commands.h"

namespace objecteditor {
namespace {

struct ToolBarButton {
  ToolPicture picture;
  CommandId command;
  const char* name;
};

// The order here is the order on the bar. A control is found by its command, so no two rows may
// share one, nor use the groove's id.
constexpr ToolBarButton kButtons[] = {
    {ToolPicture::QUERY, kNoCommand, "Query"},
    {ToolPicture::UNDO, kUndo, "Undo"},
    {ToolPicture::ZOOM, kSetZoomScale, "Set Zoom Scale"},
    {ToolPicture::FSAVE, kSave, "Save"},
    {ToolPicture::MOVE, kMoveMode, "Move"},
    {ToolPicture::COPY, kSingleCopyMode, "Single Copy"},
    {ToolPicture::ERASE, kDeleteMode, "Delete"},
    {ToolPicture::ROTATE, kRotateMode, "Rotate"},
    {ToolPicture::TEXT, kDrawText, "Text"},
};

constexpr int kButtonWidth = 32;
constexpr int kButtonsWidth = kButtonWidth * static_cast<int>(std::size(kButtons));
// The groove that fills the rest of the bar.
constexpr int kStrip = 10;
constexpr int kStripMargin = 5;

}  // namespace

std::vector<platform::Item> ToolBar::Items() {
  std::vector<platform::Item> items;
  for (const auto& [picture, command, name] : kButtons) {
    // The items made so far give the place: the third button gets x = 64. This is why the groove
    // is added after the loop.
    const int x = kButtonWidth * static_cast<int>(items.size());
    items.push_back(PictureButton(command, name, ToolButtonPicture(picture, ButtonLook::kNormal),
                                  ToolButtonPicture(picture, ButtonLook::kPressed),
                                  ToolButtonPicture(picture, ButtonLook::kDisabled))
                        .At({x, 0, kButtonWidth, kHeight}));
    items.back().flags = platform::kDisabled;
  }
  items.push_back(platform::Label("", kStrip, platform::kSunken));
  return items;
}

void ToolBar::Arrange(platform::Size client) {
  // A client 640 wide leaves 640 - 288 - 10 = 342. At 298 or less nothing is left, and the groove
  // is hidden.
  const int width = client.width - kButtonsWidth - 2 * kStripMargin;
  frame_[kStrip].SetVisible(width > 0);
  frame_[kStrip].Place(
      {kButtonsWidth + kStripMargin, kStripMargin, width, kHeight - 2 * kStripMargin});
}

void ToolBar::SetEnabled(bool enabled) {
  for (const ToolBarButton& button : kButtons) frame_[button.command].SetEnabled(enabled);
}

}  // namespace objecteditor
