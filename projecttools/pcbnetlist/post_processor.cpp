#include "projecttools/pcbnetlist/post_processor.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "projecttools/pcb_package.h"
#include "projecttools/pcbnetlist/pcb_netlists.h"

namespace projecttools {
namespace {

using namespace platform;

constexpr std::string_view kForwardMode = "0";
constexpr std::string_view kBaselineMode = "1";
constexpr std::string_view kFormerNetInputExtension = ".sbk";
constexpr std::string_view kFormerBaselineExtension = ".$bk";

// The setting is taken without its extension, unless the folder's name really has a point in it.
std::string PcbFilesDirectory(const std::string& setting) {
  constexpr char kFiles[] = "\\files\\";
  return (DirectoryExists(setting + kFiles) ? setting : SplitPath(setting).Stem()) + kFiles;
}

// A step that fails does not keep the later ones from being tried.
class Handover {
 public:
  Handover(const PathParts& project, const std::string& files_directory, User& user)
      : project_stem_(project.Stem()), pcb_stem_(files_directory + project.name), user_(user) {}

  // When the project lies in the PCB files directory, writing the net input file replaces the one
  // that is to be kept, so its backup can't wait until Forward.
  bool PrepareForward() { return !WritesInPlace() || BackUpNetInput(); }

  bool Forward() {
    user_.Tell({Format("\nCreating Forward Annotation File: %s\n", AtPcb(kForwardExtension)),
                Icon::Information, "Create Forward File"});
    const bool forwarded = Move(kForwardExtension, kForwardExtension);
    if (!WritesInPlace() && !BackUpNetInput()) return false;
    user_.Tell({Format("Creating Net Input File: %s\n", AtPcb(kNetInputExtension)),
                Icon::Information, "Output File"});
    return Move(kNetInputExtension, kNetInputExtension) && forwarded;
  }

  bool LeaveBaseline() {
    const std::string baseline = AtPcb(kBaselineExtension);
    // A first run has none, which is worth a word but no failure.
    if (!FileExists(baseline)) Fail(FileError::Open, baseline);
    const bool left = BackUp(kBaselineExtension, kFormerBaselineExtension) &&
                      Move(kForwardExtension, kBaselineExtension);
    return Move(kNetInputExtension, kNetInputExtension) && left;
  }

 private:
  std::string AtProject(std::string_view extension) const {
    return std::string(project_stem_).append(extension);
  }
  std::string AtPcb(std::string_view extension) const {
    return std::string(pcb_stem_).append(extension);
  }

  bool WritesInPlace() const {
    return IsSameFile(AtProject(kNetInputExtension), AtPcb(kNetInputExtension));
  }

  bool BackUpNetInput() { return BackUp(kNetInputExtension, kFormerNetInputExtension); }

  bool BackUp(std::string_view extension, std::string_view backup_extension) {
    const std::string file = AtPcb(extension);
    const std::string backup = AtPcb(backup_extension);
    return FileExists(file) ? CopyFileBlocks(file, backup) : RemoveOutput(backup, user_);
  }

  // From beside the project into the PCB files directory.
  bool Move(std::string_view extension, std::string_view new_extension) {
    const std::string source = AtProject(extension);
    const std::string target = AtPcb(new_extension);
    return IsSameFile(source, target) ||
           (CopyFileBlocks(source, target) && RemoveOutput(source, user_));
  }

  bool CopyFileBlocks(std::string_view source, std::string_view target) {
    const auto bytes = ReadFile(source);
    if (!bytes) return Fail(bytes.Error(), source);
    const auto written = ReplaceFile(target, *bytes);
    return written || Fail(written.Error(), target);
  }

  bool Fail(FileError error, std::string_view path) {
    user_.Tell(FileErrorMessage(error, path, {Format("ERROR - Opening Error File:\n%s", path)}));
    return false;
  }

  std::string project_stem_;
  std::string pcb_stem_;
  User& user_;
};

}  // namespace

bool PostProcessProject(std::string_view project_path, std::string_view mode, User& user) {
  const auto setting = ReadPcbSetting(user);
  if (!setting) return false;
  const PathParts project = SplitPath(project_path);
  Handover handover(project, PcbFilesDirectory(*setting), user);

  if (mode == kForwardMode && !handover.PrepareForward()) return false;
  if (!WriteNetInputFile(project.Stem(), user)) return false;
  if (!WritePadsPcbNetlist(WithExtension(project_path, kNetlistExtension), user)) return false;
  if (mode == kForwardMode) return handover.Forward();
  return mode != kBaselineMode || handover.LeaveBaseline();
}

}  // namespace projecttools
