// The frame's first child: the list of libraries, of which the selected one is open, and the
// buttons that lead to everything else.
#pragma once

namespace objecteditor {

class Frame;

// Also opens the first library of the list.
void CreateLibraryWindow(Frame& frame);

}  // namespace objecteditor
