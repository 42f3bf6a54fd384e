// The frame's two menus and its accelerators.
#pragma once

#include <vector>

#include "objecteditor/resources/commands.h"
#include "platform/desktop/menu.h"

namespace objecteditor {

extern const std::vector<platform::MenuItem> START_MENU;
extern const std::vector<platform::MenuItem> EDITOR_MENU;
extern const std::vector<platform::Accelerator> ORVELTA_KEYS;

// What an item of kLineStyles or of kLineWidths stands for.
int16_t LineStyleOf(int id);
int16_t LineWidthOf(int id);

// Leaves `id` the only checked item of the range.
void CheckMenuRange(platform::Menu& menu, CommandRange range, int id);

}  // namespace objecteditor
