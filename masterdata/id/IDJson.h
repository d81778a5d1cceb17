#pragma once
// ID values in JSON (record fields, settings, save records): written as the
// value name, or as the number when it has none; read from either.
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Serialize.h"
#include "masterdata/id/IID.h"

namespace ID {

template <IID T>
void ReadJson(const nlohmann::json& j, T& out, engine::SerializeContext& ctx) {
  if (const std::string* name = engine::json_detail::String(j)) {
    auto parsed = T::Parse(*name, T::Enum::Invalid);
    if (parsed != T::Enum::Invalid) {
      out = T(parsed);
      return;
    }
    std::string expected = "value name of " + T::StaticIDType().FullName();
    return engine::json_detail::WrongKind(j, expected.c_str(), ctx);
  }
  std::int64_t number;
  if (engine::json_detail::Integer(j, number) && number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max()) {
    out = T(static_cast<std::int32_t>(number));
    return;
  }
  std::string expected = "value name or number of " + T::StaticIDType().FullName();
  engine::json_detail::WrongKind(j, expected.c_str(), ctx);
}

template <IID T>
void WriteJson(nlohmann::json& j, const T& value) {
  if (value.IsValid())
    engine::json_detail::SetString(j, value.EnumName());
  else
    engine::WriteJson(j, value.IntValue());
}

}  // namespace ID
