// The object editor's pictures.
#pragma once

#include "platform/desktop/artwork.h"

namespace objecteditor {

enum class ToolPicture { QUERY, UNDO, ZOOM, FSAVE, MOVE, COPY, ERASE, ROTATE, TEXT };
enum class ButtonLook { kNormal, kPressed, kDisabled };

// 32 x 24, covered entirely.
platform::Artwork ToolButtonPicture(ToolPicture picture, ButtonLook look);

// 460 x 300, for the splash and the About box.
extern const platform::Artwork OBJ_LOGO;

extern const platform::Artwork kProgramIcon;

// The pointer over a drawing.
extern const platform::Artwork RETICLE;
inline constexpr platform::Point kReticleHotSpot{15, 15};

// 15 x 15, pointing up at the zoom scale from its middle column. The ground is transparent.
extern const platform::Artwork ZOOM_ARROW;

// Which way a pin runs from its hot spot, and whether it ends in an inversion bubble.
enum class PinHeaderStyle {
  kRight,
  kRightBubble,
  kLeft,
  kLeftBubble,
  kDown,
  kDownBubble,
  kUp,
  kUpBubble,
  kNone,
};

// 15 x 30 for a pin that runs up or down, else 30 x 15.
platform::Artwork PinPicture(PinHeaderStyle style, bool selected);

}  // namespace objecteditor
