// The library manager's icon, and the controls of its main window.
#pragma once

#include "platform/desktop/artwork.h"
#include "platform/desktop/content.h"

namespace libmanager {

// In the order of the Tab key.
enum ControlId : int {
  kObjectString,
  kObjectList,
  kPathOfA,
  kSelectA,
  kPathOfB,
  kSelectB,
  kSwap,
  kLevel,
  kCopy,
  kDelete,
  kCompress,
  kDirectory,
  kAbout,
  kStatus,
  kNewLibrary,
  kDecompile,
  kCompile,
  kExit,
};

platform::Artwork ULMANTO();
platform::Item MainWindowContent();

}  // namespace libmanager
