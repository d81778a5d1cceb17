/*
 * Converts asset references to and from address text, with null read as no asset. A value of
 * another kind leaves the old reference in place.
 */
#include "engine/assets/AssetReference.h"

#include <nlohmann/json.hpp>

namespace engine {

void ReadJson(const nlohmann::json& j, AssetReference& out, SerializeContext& ctx) {
  if (j.is_null()) {
    out = AssetReference();
  } else if (j.is_string()) {
    out = AssetReference(j.get<std::string>());
  } else {
    json_detail::WrongKind(j, "asset address", ctx);
  }
}

void WriteJson(nlohmann::json& j, const AssetReference& v) {
  // An empty reference leaves j as the caller passed it.
  if (v.RuntimeKeyIsValid()) j = v.AssetGUID();
}

}  // namespace engine
