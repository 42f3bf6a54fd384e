#include "libmanager/window/resources.h"

#include "platform/desktop/application.h"

namespace libmanager {

using namespace platform;

// Three books on a shelf, one of them leaning.
Artwork ULMANTO() {
  constexpr Color kInk = Rgb(40, 44, 52);
  constexpr Color kPaper = Rgb(245, 240, 225);
  return {{32, 32},
          {
              {"R 3.5 4.5 7 23 1", Rgb(38, 110, 170), kInk},
              {"R 10.5 8.5 6 19 1", Rgb(215, 160, 50), kInk},
              {"M 16.5 8.5 L 22 6.5 29 25.5 23.5 27.5 Z", Rgb(50, 140, 100), kInk},
              {"M 5 9 L 9 9 M 5 23 L 9 23 M 12 13 L 15 13 M 19.5 12 L 22.5 11", {}, kPaper, 1.5},
              {"R 1.5 27.5 29 3 1", Rgb(130, 90, 55), kInk},
          }};
}

Item MainWindowContent() {
  std::vector<Item> items = {
      Label("Enter Object String").At({5, 3}),
      Edit(kObjectString).At({5, 12, 130, 14}),
      List(kObjectList, kAlwaysScrollBar | kSizingFrame).At({5, 30, 130, 135}),
      Label("A - Source Library").At({145, 5}),
      Edit(kPathOfA, kHoldsPaths).At({145, 13, 130, 14}),
      Button(kSelectA, "Select").At({280, 13, 30, 14}),
      Label("B - Destination Library").At({145, 30}),
      Edit(kPathOfB, kHoldsPaths).At({145, 38, 130, 14}),
      Button(kSelectB, "Select").At({280, 38, 30, 14}),
      Button(kSwap, "Swap A&&B").At({260, 60, 50, 14}),
      Label("Level").At({145, 60}),
      DropDown(kLevel).At({175, 60, 75, 14}),
      Button(kCopy, "Copy A-B").At({145, 80, 50, 14}),
      Button(kDelete, "Delete A").At({145, 105, 50, 14}),
      Button(kCompress, "Compress A").At({145, 130, 50, 14}),
      Button(kDirectory, "Directory A").At({203, 80, 50, 14}),
      Button(kAbout, "About").At({203, 105, 50, 14}),
      Button(kStatus, "Status A").At({203, 130, 50, 14}),
      Button(kNewLibrary, "New Library B").At({260, 80, 50, 14}),
      Button(kDecompile, "Decompile A").At({260, 105, 50, 14}),
      Button(kCompile, "Compile").At({260, 130, 50, 14}),
      Button(kExit, "Exit").At({145, 150, 165, 14}),
  };
  for (Item& item : items) item.place = DialogUnits(item.place);
  return Fixed(std::move(items));
}

}  // namespace libmanager
