#pragma once
// Reads an asset of registered fields from JSON text (for loaders and tests;
// the asset store reads the same fields from its own JSON).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Serialize.h"

namespace engine {

namespace detail {
// Parses text and reads its fields into object; false (logged) when the text
// is not a JSON object.
bool ReadFieldsFromText(std::string_view text, Reflectable& object, SerializeContext& ctx, const std::string& source);
}  // namespace detail

template <class T>
std::shared_ptr<T> ReadAssetJson(std::string_view text, SerializeContext& ctx, const std::string& source) {
  auto asset = std::make_shared<T>();
  if (!detail::ReadFieldsFromText(text, *asset, ctx, source)) return nullptr;
  return asset;
}

}  // namespace engine
