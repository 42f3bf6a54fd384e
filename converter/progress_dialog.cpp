/*
 * Shows a conversion's phase and current object in a dialog, and remembers whether the user has
 * cancelled. The phase band and the whole-area label overlap, so ShowPhase and ShowAcross each
 * empty the other's label before the new text is seen. Clicks arrive only while events are
 * processed, so the converting code has to call IsCancelled regularly.
 */
#include "converter/progress_dialog.h"

#include "platform/desktop/application.h"

namespace converter {
namespace {

using namespace platform;

constexpr int kBandHeight = 50;
constexpr Milliseconds kTimePerName{20};

Size DialogSize() {
  const Rect whole = DialogUnits({0, 0, 167, 81});
  return {whole.width, whole.height};
}

Item ConvertDlg() {
  const auto band = [](int id, int top) {
    return Label("", id, kCentred | kWrapped).At({0, top, DialogSize().width, kBandHeight});
  };
  // Beneath the others, so that the button stays on top of it.
  const auto whole_area = Label("", ProgressDialog::kWholeArea, kCentred | kWrapped)
                              .At({0, 0, DialogSize().width, DialogSize().height});
  return Fixed({
      whole_area,
      band(ProgressDialog::kPhase, 0),
      band(ProgressDialog::kObject, kBandHeight),
      Button(ProgressDialog::kCancel, "Cancel", kOnEscape).At(DialogUnits({9, 55, 148, 15})),
  });
}

}  // namespace

ProgressDialog::ProgressDialog()
    : dialog_({.title = "Convert",
               .size = DialogSize(),
               .resizable = false,
               .closable = false,
               .usable_beside_boxes = true},
              ConvertDlg(), [this](Dialog&, const Event& event) { CONVERTDLG(event); }) {}

void ProgressDialog::ShowCaption(std::string_view caption) {
  // Show would bring the closed dialog back after a cancel.
  if (cancelled_) return;
  dialog_.SetTitle(caption);
  dialog_.Show();
}

void ProgressDialog::ShowPhase(std::string_view phase) {
  dialog_[kWholeArea].SetText("");
  dialog_[kPhase].SetText(phase);
  ProcessEvents();
}

void ProgressDialog::ShowAcross(std::string_view text) {
  dialog_[kPhase].SetText("");
  dialog_[kWholeArea].SetText(text);
  ProcessEvents();
}

// Painting a name takes far longer than converting its object, and nobody could read them all.
void ProgressDialog::ShowObject(std::string_view name) {
  const Milliseconds now = TheClock().Ticks();
  // Names that come too early are dropped, not queued: of names at 100, 110 and 121 ms, the second
  // is never shown.
  if (now < next_name_due_) return;
  next_name_due_ = now + kTimePerName;
  dialog_[kObject].SetText(name);
}

bool ProgressDialog::IsCancelled() {
  ProcessEvents();
  return cancelled_;
}

void ProgressDialog::CONVERTDLG(const Event& event) {
  // Cancel is the dialog's only button, so any command counts as a cancel. The flag is never
  // reset.
  if (!std::holds_alternative<Command>(event)) return;
  cancelled_ = true;
  dialog_.Close();
}

}  // namespace converter
