#include "masterdata/difvalue/DifBool.h"

#include "masterdata/difvalue/DifValueParse.h"

namespace {
std::vector<bool> ParseAll(const std::vector<std::string>& args) {
  std::vector<bool> out;
  for (const std::string& s : args) out.push_back(DifValue::detail::ParseBool(s));
  return out;
}
}  // namespace

DifBool::DifBool(const std::vector<std::string>& args) : DifBool(ParseAll(args)) {}

TW_DEFINE_TYPE(DifBool, "DifBool") {}
