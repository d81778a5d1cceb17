/*
 * Builds the entries from text, parsing every string before any is stored, and adds them up with
 * an overflow check.
 */
#include "masterdata/difvalue/DifInt.h"

#include <limits>
#include <stdexcept>

#include "masterdata/difvalue/DifValueParse.h"

DifInt::DifInt(const std::vector<std::string>& args)
    : DifInt(DifValue::detail::ParseEach(args, DifValue::detail::ParseInt)) {}

float DifInt::Total() const {
  std::int32_t sum = 0;
  for (std::int32_t v : Value)
    if (__builtin_add_overflow(sum, v, &sum)) throw std::overflow_error("DifInt: the total leaves the 32-bit range");
  // A float holds every int exactly only up to 16777216, so a larger total may be rounded.
  return static_cast<float>(sum);
}

TW_DEFINE_TYPE(DifInt, "DifInt") {}
