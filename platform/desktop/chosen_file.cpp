/*
 * Anchors the chosen path first, then makes the folder of that result current.
 */
#include "platform/desktop/chosen_file.h"

#include "platform/system/paths.h"

namespace platform {

std::string TakeChosenFile(std::string_view path) {
  std::string file = Anchored(path);
  ChangeCurrentDirectory(SplitPath(file).Folder());
  return file;
}

}  // namespace platform
