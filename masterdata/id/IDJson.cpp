/*
 * Converts an ID number from and to JSON, using the type's name table to choose between the text
 * and the number form.
 */
#include "masterdata/id/IDJson.h"

#include <limits>

#include "engine/core/Serialize.h"
#include "masterdata/id/IDValue.h"

namespace ID::detail {

bool ReadIDNumber(const nlohmann::json& j, const IDTypeInfo& type, std::int32_t& number,
                  engine::SerializeContext& ctx) {
  if (const std::string* name = engine::json_detail::String(j)) {
    // Found indexes start at 0, so -1 can mark an unknown name.
    std::int32_t parsed = ParseName(type.EnumNames(), *name, -1);
    if (parsed >= 0) {
      number = parsed;
      return true;
    }
    engine::json_detail::WrongKind(j, ("value name of " + type.FullName()).c_str(), ctx);
    return false;
  }
  std::int64_t wide;
  // The range is tested in 64 bits before narrowing, so 2147483648 is refused instead of wrapping
  // to a negative number. The type's count is not tested: 7 is accepted for a type with 3 values.
  if (engine::json_detail::Integer(j, wide) && wide >= std::numeric_limits<std::int32_t>::min() &&
      wide <= std::numeric_limits<std::int32_t>::max()) {
    number = static_cast<std::int32_t>(wide);
    return true;
  }
  engine::json_detail::WrongKind(j, ("value name or number of " + type.FullName()).c_str(), ctx);
  return false;
}

void WriteIDNumber(nlohmann::json& j, const IDTypeInfo& type, std::int32_t number) {
  // With 3 values, 2 is written as its name, while 3 and -1 are written as numbers.
  if (IsInDomain(number, type.Count()))
    engine::json_detail::SetString(j, type.EnumNames()[static_cast<std::size_t>(number)]);
  else
    engine::WriteJson(j, number);
}

}  // namespace ID::detail
