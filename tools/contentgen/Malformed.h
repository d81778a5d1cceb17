#pragma once
// A problem with a description: thrown where it is found, reported once by
// the reader of the whole description.
#include <stdexcept>

namespace contentgen {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace contentgen
