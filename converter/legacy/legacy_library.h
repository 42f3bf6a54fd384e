// An older library (.LBR): a hash table, a directory of names, and the objects they lead to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converter/legacy/legacy_object.h"
#include "platform/system/random_access.h"
#include "platform/system/result.h"

namespace converter {

struct LegacyDirectoryEntry {
  std::string name;
  int size = 0;
  int offset = 0;
};

// The part of the file that could not be read.
enum class LegacyDamage { Head, Directory };

uint8_t LegacyNameHash(std::string_view name);

class LegacyLibrary {
 public:
  static std::optional<LegacyLibrary> Open(std::string path);

  const std::string& Path() const { return path_; }

  // The live entries in name order.
  platform::Result<std::vector<LegacyDirectoryEntry>, LegacyDamage> ReadLegacyDirectory() const;
  // Letter case counts.
  platform::Result<std::optional<LegacyDirectoryEntry>, LegacyDamage> LookupLegacyName(
      std::string_view name) const;
  // None when the object can't be read or is damaged.
  std::optional<LegacyObject> ReadLegacyObject(const LegacyDirectoryEntry& entry) const;

 private:
  LegacyLibrary() = default;
  std::optional<std::string> ReadBytes(int offset, int size) const;
  platform::Result<std::vector<LegacyDirectoryEntry>, LegacyDamage> ReadEntries(int start,
                                                                                int end) const;

  std::string path_;
  std::unique_ptr<platform::DiskFile> file_;
};

}  // namespace converter
