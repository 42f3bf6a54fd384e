// The settings file (KALVERX.INI), read by each program for its own section, and changed as the
// BOM tool and the object editor change it. What is changed must read back so, and every other line
// must stay as it was.

#include "libstore/configured_libraries.h"
#include "platform/system/profile.h"
#include "projecttools/bom/bom_format.h"
#include "projecttools/bom/bom_settings.h"
#include "projecttools/pcb_package.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void ChangeProfile(std::string_view text) {
  platform::Profile profile(text);
  if (profile.Text() != text) fuzz::Fault("the settings change when read");
  profile.Set("LIBRARIES", "LIB2", "C:\\LIBS\\MORE");
  if (profile.Value("libraries", "lib2") != "C:\\LIBS\\MORE") fuzz::Fault("a setting is not kept");
  profile.Remove("LIBRARIES", "LIB1");
  (void)profile.Entries("LIBRARIES");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Example& example = fuzz::Example::Get();  // which decides where the settings are
  const std::string_view text = fuzz::AsText(data, size);
  example.Put(platform::SettingsPath(), text);
  ChangeProfile(text);

  (void)libstore::ConfiguredLibraries::ReadLibrarySettings();
  fuzz::AgreeableUser user;
  (void)projecttools::ReadPcbSetting(user);
  const auto settings = projecttools::ReadBomSettings(user);
  if (!settings) return 0;
  (void)projecttools::ParseBomFormat(settings->lines[settings->kFormat]);
  if (projecttools::SaveBomSettings(*settings, user)) {
    const auto saved = projecttools::ReadBomSettings(user);
    if (!saved || saved->lines != settings->lines) fuzz::Fault("saved BOM settings read otherwise");
  }
  return 0;
}
