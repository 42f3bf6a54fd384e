// A value, or the reason why there is none.
#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace platform {

// Holds exactly one of the two. Both constructors are implicit, so a function can return either a
// plain value or a plain error.
template <typename T, typename E>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

  // Tells by which alternative is held, not by its value: a held false is still a success, and an
  // error code of 0 is still an error.
  explicit operator bool() const { return state_.index() == 0; }
  // Test the result first: std::get throws std::bad_variant_access when an error is held.
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const E& Error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// `return {};` is success.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  // Throws std::bad_optional_access on success.
  const E& Error() const { return error_.value(); }

 private:
  std::optional<E> error_;
};

// Joins lambdas into one visitor for std::visit.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
// Lets the case types be deduced from the lambdas in the braces.
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace platform
