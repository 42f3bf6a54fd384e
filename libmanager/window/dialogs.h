// The two dialogs that only show something.
#pragma once

#include "libmanager/status.h"
#include "platform/desktop/window.h"

namespace libmanager {

void ABOUT();
void STATUSDLG(const platform::Window& owner, const std::string& path, const LibraryStatus& status);

}  // namespace libmanager
