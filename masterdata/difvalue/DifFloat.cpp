#include "masterdata/difvalue/DifFloat.h"

#include <cmath>
#include <limits>

#include "masterdata/difvalue/DifValueParse.h"

DifFloat::DifFloat(const std::vector<std::string>& args)
    : DifFloat(DifValue::detail::ParseEach(args, DifValue::detail::ParseFloat)) {}

float DifFloat::Total() const {
  double sum = 0;
  for (float v : Value) sum += v;
  // Beyond the float range the total is an infinity, as float addition gives.
  if (std::fabs(sum) > std::numeric_limits<float>::max())
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(sum > 0 ? 1 : -1));
  return static_cast<float>(sum);
}

TW_DEFINE_TYPE(DifFloat, "DifFloat") {}
