// The object editor's pictures.
#pragma once

#include "objecteditor/model/pin_header_style.h"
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

// 15 x 30 for a pin that runs up or down, else 30 x 15.
platform::Artwork PinPicture(PinHeaderStyle style, bool selected);

}  // namespace objecteditor
