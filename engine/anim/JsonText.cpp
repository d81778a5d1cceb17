/*
 * Parses JSON text and passes its top-level object to the field reader, logging the type's name
 * and the source when the text is unusable.
 */
#include "engine/anim/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine::detail {

bool ReadFieldsFromText(std::string_view text, Reflectable& object, SerializeContext& ctx, const std::string& source) {
  nlohmann::json j;
  std::string reason;
  const std::string& type = object.GetTypeInfo().Name();
  if (!TryParseJson(text, j, reason)) {
    Log::Error(type + ": not valid JSON: " + reason + (source.empty() ? "" : " (" + source + ")"));
    return false;
  }
  if (!j.is_object()) {
    Log::Error(type + ": not a JSON object" + (source.empty() ? "" : " (" + source + ")"));
    return false;
  }
  // An empty source keeps the name the context already had, and the old name is put back for the
  // caller's later reads.
  std::string saved = ctx.source;
  if (!source.empty()) ctx.source = source;
  ReadFields(j, object, object.GetTypeInfo(), ctx);
  ctx.source = saved;
  return true;
}

}  // namespace engine::detail
