#include "masterdata/difvalue/DifValueBase.h"

#include <charconv>
#include <cmath>

namespace DifValue::detail {

std::string EntryText(std::int32_t v) { return std::to_string(v); }

// The shortest text that reads back as the same float, with a capital
// exponent mark ("1.5", "0.1", "1E+20").
std::string EntryText(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "\u221E" : "-\u221E";
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  std::string out(buf, ec == std::errc() ? end : buf);
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out;
}

std::string EntryText(bool v) { return v ? "True" : "False"; }

std::string EntryText(const std::string& v) { return v; }

}  // namespace DifValue::detail

namespace DifValue {

template class DifValueBase<std::int32_t>;
template class DifValueBase<float>;
template class DifValueBase<bool>;
template class DifValueBase<std::string>;

}  // namespace DifValue
