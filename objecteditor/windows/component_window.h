// The child window in which a component or a multiple is filled in.
#pragma once

namespace objecteditor {

class Frame;

// Asks which part of the open library to edit and opens a window on it. Without a library it does
// nothing.
void EditComponent(Frame& frame);

}  // namespace objecteditor
