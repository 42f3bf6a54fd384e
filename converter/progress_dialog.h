// The dialog that accompanies a conversion, for as long as this object lives.
#pragma once

#include "converter/progress.h"
#include "platform/desktop/window.h"
#include "platform/system/clock.h"

namespace converter {

class ProgressDialog : public Progress {
 public:
  enum ControlId { kCancel = 2, kPhase = 10, kObject = 11, kWholeArea = 12 };

  ProgressDialog();

  void ShowCaption(std::string_view caption) override;
  void ShowPhase(std::string_view phase) override;
  void ShowAcross(std::string_view text) override;
  void ShowObject(std::string_view name) override;
  bool IsCancelled() override;

 private:
  void CONVERTDLG(const platform::Event& event);

  bool cancelled_ = false;
  platform::Milliseconds next_name_due_{};
  platform::Dialog dialog_;
};

}  // namespace converter
