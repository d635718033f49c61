#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace purnakka {

// Why something could not be done: errno's number for the cause where the system gave one (0
// where none applies), for a caller that names causes in its own words (the record's DOS
// faults), and a one-line reason for the player, which the caller may put after what it was
// doing.
struct Failure {
  int cause = 0;
  std::string reason;
};

// A cause of the system's, in its own words.
inline Failure SystemFailure(int cause) {
  return {cause, std::strerror(cause)};
}

// What can fail gives its value or the Failure that stopped it; Result<> gives nothing but
// whether it was done. Not every compiler of the build has std::expected yet.
template <typename T = void>
class [[nodiscard]] Result;

// What a Result<T> takes as its value: what makes a T, and neither a Failure nor a Result.
template <typename U, typename T>
concept ResultValue =
    std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
    !std::is_same_v<std::remove_cvref_t<U>, Result<T>>;

template <typename T>
class [[nodiscard]] Result {
 public:
  template <ResultValue<T> U = T>
  Result(U&& value) : held_(std::in_place_index<0>, std::forward<U>(value)) {}
  Result(Failure failure) : held_(std::in_place_index<1>, std::move(failure)) {}

  explicit operator bool() const { return held_.index() == 0; }
  T& operator*() & { return std::get<0>(held_); }
  const T& operator*() const& { return std::get<0>(held_); }
  T&& operator*() && { return std::get<0>(std::move(held_)); }
  T* operator->() { return &std::get<0>(held_); }
  const T* operator->() const { return &std::get<0>(held_); }
  // Only when it failed.
  const Failure& failure() const { return std::get<1>(held_); }

 private:
  std::variant<T, Failure> held_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}

  explicit operator bool() const { return !failure_; }
  // Only when it failed.
  const Failure& failure() const { return failure_.value(); }

 private:
  std::optional<Failure> failure_;
};

}  // namespace purnakka
