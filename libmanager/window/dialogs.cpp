#include "libmanager/window/dialogs.h"

#include <numeric>

#include "libmanager/window/resources.h"
#include "platform/desktop/application.h"

namespace libmanager {
namespace {

using namespace platform;

constexpr int kOk = 1;

Item OkButton() { return Button(kOk, "OK", kDefault | kOnEscape); }

Item AboutDlg() {
  return Column({
      Row({Picture(ULMANTO()),
           Column({Label("Ulmanto Library Manager for Windows"),
                   Label("Compiles, copies and maintains part libraries"), Label("Version 1.0")})}),
      Row({Stretch(), OkButton(), Stretch()}),
  });
}

// The texts stand at pixels, and only the button at dialog units.
Item StatusContent(const std::string& path, const LibraryStatus& status) {
  using enum LibraryObjectKind;
  const auto& live = status.live_objects;
  const struct {
    int y;
    std::string label;
    int64_t value;
  } figures[] = {
      {45, "Total Bytes:", status.total_bytes},
      {60, "Total Recoverable Bytes:", status.recoverable_bytes},
      {75, "Number of Components:", live[size_t(COMPONENT)]},
      {90, "Number of Multiples:", live[size_t(MULTIPLE)]},
      {105, "Number of Templates:", live[size_t(TEMPLATE)]},
      {120, "Number of Symbols:", live[size_t(SYMBOL)]},
      {135, "Number of Labels:", live[size_t(LABEL)]},
      {150, "Number of Connectors:", live[size_t(CONNECTOR)]},
      {165, "Total Number of Objects:", std::reduce(live.begin(), live.end())},
  };
  std::vector<Item> items = {Label("Library:").At({15, 15, 60, 15}), Label(path).At({80, 15})};
  for (const auto& [y, label, value] : figures) {
    items.push_back(Label(label).At({15, y, 230, 15}));
    items.push_back(Label(std::to_string(value)).At({250, y, 120, 15}));
  }
  items.push_back(OkButton().At(DialogUnits({79, 96, 35, 14})));
  return Fixed(std::move(items));
}

}  // namespace

void ABOUT() { ShowNotice({.title = "About Ulmanto", .resizable = false}, AboutDlg()); }

void STATUSDLG(const Window& owner, const std::string& path, const LibraryStatus& status) {
  const Rect place = DialogUnits({18, 18, 194, 120});
  ShowNotice({.title = "Status of Source Library",
              .size = {place.width, place.height},
              .position = owner.ToScreen({place.x, place.y}),
              .resizable = false},
             StatusContent(path, status));
}

}  // namespace libmanager
