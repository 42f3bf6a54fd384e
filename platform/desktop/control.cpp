/*
 * Gives the operations that only some sorts of control support a default body that throws
 * std::logic_error. A control overrides those that make sense for it, and a call of another one
 * ends here instead of passing unnoticed. Operations that are pure virtual in the class get no
 * default.
 */
#include "platform/desktop/control.h"

#include <stdexcept>

namespace platform {
namespace {

// A mistake in the program, never in its input.
[[noreturn]] void WrongSort() { throw std::logic_error("not an operation of this control"); }

}  // namespace

// WrongSort never returns, so bodies with a result type need no return statement.
std::string Control::Text() const { WrongSort(); }
void Control::SetText(std::string_view) { WrongSort(); }
bool Control::IsChecked() const { WrongSort(); }
void Control::SetChecked(bool) { WrongSort(); }
const std::vector<std::string>& Control::Rows() const { WrongSort(); }
void Control::SetRows(std::vector<std::string>) { WrongSort(); }
void Control::InsertRow(size_t, std::string) { WrongSort(); }
void Control::SetRow(size_t, std::string) { WrongSort(); }
void Control::RemoveRow(size_t) { WrongSort(); }
std::optional<size_t> Control::Selection() const { WrongSort(); }
void Control::Select(std::optional<size_t>) { WrongSort(); }
void Control::SetRange(int, int, int) { WrongSort(); }
void Control::SetPosition(int) { WrongSort(); }
Canvas& Control::Surface() { WrongSort(); }

}  // namespace platform
