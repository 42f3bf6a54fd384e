// The child windows in which a symbol or a template is drawn.
#pragma once

namespace objecteditor {

class Frame;

// Each opens a window and asks which object of the open library it is to show. Without a library
// they do nothing.
void EditSymbol(Frame& frame);
void EditTemplate(Frame& frame);

}  // namespace objecteditor
