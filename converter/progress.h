// How a conversion shows what it is doing, and learns that the user wants it to stop.
#pragma once

#include <string_view>

namespace converter {

class Progress {
 public:
  virtual ~Progress() = default;

  // The first caption puts the display up.
  virtual void ShowCaption(std::string_view caption) = 0;
  virtual void ShowPhase(std::string_view phase) = 0;
  // Over all of the display, until the next phase takes its place.
  virtual void ShowAcross(std::string_view text) { ShowPhase(text); }
  virtual void ShowObject(std::string_view name) = 0;
  virtual bool IsCancelled() = 0;
};

}  // namespace converter
