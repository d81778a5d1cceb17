#pragma once
// ID values in JSON (record fields, settings, save records): written as the
// value name, or as the number when it has none; read from either. Every
// generated ID header brings these, so an ID field needs nothing more.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

#include "masterdata/id/IID.h"
#include "masterdata/id/IDTypeInfo.h"

namespace engine {
class SerializeContext;
}

namespace ID {

namespace detail {
// The number named or given by j; false (and a logged warning) when j is neither
// a value name of the type nor a 32-bit number.
bool ReadIDNumber(const nlohmann::json& j, const IDTypeInfo& type, std::int32_t& number, engine::SerializeContext& ctx);
void WriteIDNumber(nlohmann::json& j, const IDTypeInfo& type, std::int32_t number);
}  // namespace detail

template <IID T>
void ReadJson(const nlohmann::json& j, T& out, engine::SerializeContext& ctx) {
  std::int32_t number;
  if (detail::ReadIDNumber(j, T::StaticIDType(), number, ctx)) out = T(number);
}

template <IID T>
void WriteJson(nlohmann::json& j, const T& value) {
  detail::WriteIDNumber(j, T::StaticIDType(), value.IntValue());
}

}  // namespace ID
