/*
 * Shows the editor's preferences, takes them back on OK and tells the caller whether the drawing
 * looks different. Most settings travel through the controls: ShowPreferences fills them before
 * the run and ReadPreferences reads them after a confirmed one. Colours bypass that path, as
 * PREFDLGPROC writes them straight into the preferences while the dialog is open. WhatIsDrawn is
 * therefore taken before the dialog starts and compared with the state at the end.
 */
#include "objecteditor/dialogs/preferences_dialog.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "objecteditor/dialogs/dialog_parts.h"

namespace objecteditor {
namespace {

using namespace platform;

// Radio groups use consecutive ids from their first one: snap steps 108 to 111, grid styles 113 to
// 115, grid spacings 118 to 121. A fifth step would give the last group id 122, which is
// kPolygonFill.
enum : int {
  kOk = 101,
  kCancel,
  kBackgroundColor,
  kGridColor,
  kHighlightColor,
  kSnapActive = 107,
  kFirstSnapStep,
  kFirstGridStyle = 113,
  kGridActive = 117,
  kFirstGridSpacing,
  kPolygonFill = 122,
  kDisplayCoordinates,
  kContinuousDraw,
  kRotationIncrement,
};

// Serves both the snap and the grid group. The position of a step is the offset of its button, so
// the order here ties the buttons to the values in both directions.
constexpr std::array kSteps = {50, 100, 200, 250};
constexpr int kGridStyleCount = 3;

Item StepGroup(std::string title, int active_id, int first_id) {
  std::vector<Item> items{CheckBox(active_id, "Active")};
  for (const int step : kSteps) items.push_back(Radio(first_id++, std::to_string(step)));
  return Group(std::move(title), std::move(items)).AtLeast({140, 0});
}

const Item PREFERENCES = Column({
    Row({StepGroup("Snap (Mils)", kSnapActive, kFirstSnapStep),
         StepGroup("Grid Points (Mils)", kGridActive, kFirstGridSpacing),
         Group("Grid Style", {Radio(kFirstGridStyle, "Points"), Radio(kFirstGridStyle + 1, "Cross"),
                              Radio(kFirstGridStyle + 2, "Grid"), Stretch()})
             .AtLeast({140, 0})}),
    Row({Group("Drawing", {CheckBox(kPolygonFill, "Polygon Fill Mode"),
                           CheckBox(kDisplayCoordinates, "Display Coordinates"),
                           CheckBox(kContinuousDraw, "Continuous Draw Tool"),
                           Row({Label("Rotation Increment"), Edit(kRotationIncrement)})}),
         Group("Colors", {Button(kBackgroundColor, "Background Color ..."),
                          Button(kGridColor, "Grid Color ..."),
                          Button(kHighlightColor, "Highlight Color ..."), Stretch()})}),
    ButtonRow({OkButton(kOk), CancelButton(kCancel)}),
});

// The position of a step in kSteps: 200 gives 2, so as a snap step it checks button 110.
int ChoiceOf(int step) {
  return static_cast<int>(std::ranges::find(kSteps, step) - kSteps.begin());
}

// Counted from `first_id`.
std::optional<int> FirstCheckedButton(const Dialog& dialog, int first_id, int count) {
  for (int i = 0; i < count; ++i) {
    if (dialog[first_id + i].IsChecked()) return i;
  }
  return std::nullopt;
}

void ShowPreferences(Dialog& dialog, const EditorPreferences& preferences) {
  dialog[kContinuousDraw].SetChecked(preferences.continuous_draw);
  dialog[kSnapActive].SetChecked(preferences.snap_on);
  dialog[kGridActive].SetChecked(preferences.grid_on);
  dialog[kPolygonFill].SetChecked(preferences.polygon_fill);
  dialog[kDisplayCoordinates].SetChecked(preferences.display_coordinates);
  dialog[kFirstSnapStep + ChoiceOf(preferences.snap_step)].SetChecked(true);
  dialog[kFirstGridSpacing + ChoiceOf(preferences.grid_spacing)].SetChecked(true);
  dialog[kFirstGridStyle + static_cast<int>(preferences.grid_style)].SetChecked(true);
  dialog[kRotationIncrement].SetText(std::to_string(preferences.rotation_increment));
}

void ReadPreferences(const Dialog& dialog, EditorPreferences& preferences) {
  preferences.continuous_draw = dialog[kContinuousDraw].IsChecked();
  preferences.snap_on = dialog[kSnapActive].IsChecked();
  preferences.grid_on = dialog[kGridActive].IsChecked();
  preferences.polygon_fill = dialog[kPolygonFill].IsChecked();
  preferences.display_coordinates = dialog[kDisplayCoordinates].IsChecked();
  // When no button of a group is checked, the preference keeps its former value. The two groups
  // below work the same way.
  if (const auto choice = FirstCheckedButton(dialog, kFirstSnapStep, kSteps.size())) {
    preferences.snap_step = kSteps[*choice];
  }
  if (const auto choice = FirstCheckedButton(dialog, kFirstGridSpacing, kSteps.size())) {
    preferences.grid_spacing = kSteps[*choice];
  }
  if (const auto choice = FirstCheckedButton(dialog, kFirstGridStyle, kGridStyleCount)) {
    preferences.grid_style = GridStyle(*choice);
  }
  const int increment = Narrow16(ReadUnsigned(dialog[kRotationIncrement]));
  // The sign is dropped and the result held between 1 and 360, so 0 becomes 1 and 500 becomes 360.
  preferences.rotation_increment = std::clamp(std::abs(increment), 1, 360);
}

// A copy of the settings whose change counts as visible. Spacing and style count only while the
// grid is on: going from 50 to 100 with the grid off compares equal, whereas switching the grid on
// does not. A new preference that affects the picture has to be added here, or
// RunPreferencesDialog will not report its change.
auto WhatIsDrawn(const EditorPreferences& preferences) {
  const std::pair grid(preferences.grid_spacing, preferences.grid_style);
  return std::tuple(preferences.background_color, preferences.grid_color,
                    preferences.highlight_color, preferences.polygon_fill,
                    preferences.grid_on ? std::optional(grid) : std::nullopt);
}

void PREFDLGPROC(EditorPreferences& preferences, CustomColors& custom_colors, Dialog& dialog,
                 const Event& event) {
  const auto pick = [&](platform::Color& color) { color = PickColor(color, custom_colors); };
  switch (ClickedButton(event)) {
    case kBackgroundColor: return pick(preferences.background_color);
    case kGridColor: return pick(preferences.grid_color);
    case kHighlightColor: return pick(preferences.highlight_color);
    default: return EndOnOkOrCancel(dialog, event, kOk, kCancel);
  }
}

}  // namespace

bool RunPreferencesDialog(EditorPreferences& preferences, CustomColors& custom_colors) {
  // Has to come before Run, because a colour picked in the dialog changes `preferences` at once
  // and would otherwise be on both sides of the comparison.
  const auto drawn_before = WhatIsDrawn(preferences);
  Dialog dialog(DialogStyle("KALVERx  Object Editor Preferences"), PREFERENCES,
                std::bind_front(PREFDLGPROC, std::ref(preferences), std::ref(custom_colors)));
  ShowPreferences(dialog, preferences);
  if (dialog.Run() != kConfirmed) return false;
  ReadPreferences(dialog, preferences);
  return WhatIsDrawn(preferences) != drawn_before;
}

}  // namespace objecteditor
