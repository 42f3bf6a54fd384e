// The About box.
#pragma once

namespace objecteditor {

void ShowAbout();

}  // namespace objecteditor
