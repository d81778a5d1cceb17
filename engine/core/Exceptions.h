#pragma once
// Error kinds that the game code raises and catches by kind.
#include <stdexcept>
#include <string>

namespace engine {

struct KeyNotFoundException : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct ArgumentException : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};
struct NullReferenceException : std::runtime_error {
  NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object") {}
  using std::runtime_error::runtime_error;
};
struct InvalidOperationException : std::logic_error {
  using std::logic_error::logic_error;
};

// Throws NullReferenceException when p is null; returns p otherwise.
template <class P>
P& NotNull(P& p) {
  if (!p) throw NullReferenceException();
  return p;
}

}  // namespace engine
