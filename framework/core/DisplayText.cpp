/*
 * Formats float and double through one template, so each type gets the shortest digits for its own
 * precision.
 */
#include "framework/core/DisplayText.h"

#include <charconv>
#include <cmath>

namespace {

template <class F>
std::string FloatText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminator, so res.ptr marks the end.
  std::string text(buf, res.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

std::string DisplayText(float value) { return FloatText(value); }
std::string DisplayText(double value) { return FloatText(value); }
