// The converter's steps as its window starts them, on the example's older design.
#pragma once

#include "converter/library/library_conversion.h"
#include "converter/pages/page_conversion.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

struct NoProgress : converter::Progress {
  void ShowCaption(std::string_view) override {}
  void ShowPhase(std::string_view) override {}
  void ShowObject(std::string_view) override {}
  bool IsCancelled() override { return false; }
};

// The older design's folder, with what an earlier input made or changed there undone, so that each
// input starts from the example.
inline Example& OlderDesign() {
  Example& example = Example::Get();
  example.GoTo("older");
  example.Restore({"latch.lbr", "latch.p01", "latch.p02", "latch.cfg", "PELIDOR.TBL", "latch.LDX",
                   "latch.W01", "latch.W02", "latch.SPJ", "latch.ERR"});
  return example;
}

inline void ConvertLibrary() {
  AgreeableUser user;
  NoProgress progress;
  converter::ConvertLibrary(user, progress, "latch.lbr");
}

inline void ConvertDesign() {
  AgreeableUser user;
  NoProgress progress;
  converter::PlacementMemory memory{"."};
  converter::ConvertPages(user, progress, memory, "latch.p01", converter::PageMode::AllPages);
}

}  // namespace fuzz
