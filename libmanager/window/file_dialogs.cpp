#include "libmanager/window/file_dialogs.h"

#include "libstore/configured_libraries.h"
#include "platform/system/paths.h"
#include "platform/system/profile.h"

namespace libmanager {
namespace {

using platform::FileRequest;

// Empty for the current directory.
std::string ReadLibraryDirectory(platform::User& user) {
  const auto settings = platform::Profile::Load();
  if (!settings) {
    user.Tell(FileErrorMessage(settings.Error(), platform::SettingsPath()));
    return {};
  }
  const auto libraries = settings->Entries(libstore::kLibrariesSection);
  if (libraries.empty()) return {};
  std::string folder = platform::SplitPath(libraries.front().value).Folder();
  if (!folder.empty() && platform::IsSeparator(folder.back())) folder.pop_back();
  // The dialogs move the current directory, and must not move this folder with it.
  return platform::Anchored(folder);
}

std::vector<platform::FileFilter> FiltersFor(const FileType& type) {
  return {{type.description, type.pattern}, {"All Files (*.*)", "*.*"}};
}

}  // namespace

FileDialogs::FileDialogs(platform::User& user) : user_(user), folder_(ReadLibraryDirectory(user)) {}

std::optional<std::string> FileDialogs::AskOpenFile(std::string title, const FileType& type) const {
  return user_.ChooseFile({std::move(title), FiltersFor(type), FileRequest::kExisting, folder_});
}

std::optional<std::string> FileDialogs::AskFileName(std::string title, const FileType& type,
                                                    std::string_view made_from) const {
  FileRequest request{std::move(title), FiltersFor(type), FileRequest::kAnyName, folder_};
  if (!made_from.empty()) request.name = platform::WithExtension(made_from, type.extension);
  return user_.ChooseFile(request);
}

}  // namespace libmanager
