// Conversions without windows: of the library PARTS and of the design AMP, in a sandbox.
#pragma once

#include <gmock/gmock.h>

#include "converter/library/library_conversion.h"
#include "converter/pages/page_conversion.h"
#include "libstore/library.h"
#include "pagefiles/page_file.h"
#include "tests/support/legacy_builders.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace libstore {
inline void PrintTo(Point point, std::ostream* out) { *out << point.x << "," << point.y; }
}  // namespace libstore

namespace converter {

using libstore::Point;
using platform::Answer;
using platform::Icon;
using platform::Message;
using test::Hex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Object = test::LegacyObjectBuilder;
using OldPage = test::LegacyPageBuilder;

// Notes captions and phases, and cancels once it has shown a given one.
struct NotedProgress : Progress {
  void ShowCaption(std::string_view caption) override { ShowPhase(caption); }
  void ShowPhase(std::string_view phase) override { shown.emplace_back(phase); }
  void ShowObject(std::string_view) override {}
  bool IsCancelled() override { return std::ranges::count(shown, cancel_after) > 0; }

  std::vector<std::string> shown;
  std::string cancel_after;
};

// 800 by 400 mils, with pin 1 on the left and pin 2 on the right.
inline Object TwoPinBody() {
  return Object(64, 32).Pin(Object::kLeft, 0, 16, "I1").Pin(Object::kRight, 64, 16, "O2");
}

inline Object PartWithBody(std::string_view body) {
  return Object().Value(Object::kDescriptor, "TTL").Value(Object::kBody, body);
}

struct ConversionTest : testing::Test {
  test::Sandbox sandbox;
  test::ScriptedUser user;
  NotedProgress progress;
  test::LegacyLibraryBuilder parts;
};

struct LibraryTest : ConversionTest {
  bool Convert() { return Convert(parts.Bytes()); }
  bool Convert(std::string_view bytes) {
    sandbox.Write("PARTS.LBR", bytes);
    return ConvertLibrary(user, progress, "PARTS.LBR");
  }

  static libstore::Library Converted() {
    return std::move(*libstore::Library::Open("PARTS.LDX", platform::Access::ReadOnly));
  }
  template <typename Record>
  static Record Read(std::string_view name) {
    return Converted().Lookup<Record>(name)->value();
  }
  template <typename Record>
  static std::vector<std::string> Names() {
    const auto entries = Converted().LiveEntries(Record::kKind);
    std::vector<std::string> names;
    for (const libstore::IndexEntry& entry : *entries) names.push_back(entry.name);
    return names;
  }
  std::string Listing() const { return sandbox.Read("PARTS.ERR"); }
};

// On the default page the older point (x, y) lands at (12.5 x, 7500 - 12.5 y).
struct PageTest : ConversionTest {
  PageTest() {
    sandbox.Write("AMP.CFG", "LIBR1=PARTS.LBR\r\n");
    sandbox.Write("PELIDOR.TBL", "");
  }

  void Convert(std::string_view chosen, PageMode mode) {
    if (!sandbox.Exists("PARTS.LBR")) sandbox.Write("PARTS.LBR", parts.Bytes());
    ConvertPages(user, progress, memory, chosen, mode);
  }
  // The bytes of the page file, which is removed again.
  std::string Convert(const OldPage& page) {
    sandbox.Write("AMP.P01", page.Bytes());
    Convert("AMP.P01", PageMode::OnePage);
    const std::string bytes = sandbox.Read("AMP.W01");
    EXPECT_TRUE(platform::RemoveFile("AMP.W01"));
    return bytes;
  }
  std::vector<pagefiles::ComponentInstance> Components(const OldPage& page) {
    return pagefiles::StoredPage::Decode(Convert(page)).value().Components();
  }
  std::string Listing() const { return sandbox.Read("AMP.ERR"); }

  PlacementMemory memory;
};

}  // namespace converter
