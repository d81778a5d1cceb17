/*
 * Forwards to nlohmann's dump with its default, strict string handling.
 */
#include "engine/core/JsonWrite.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string DumpJson(const nlohmann::json& j, int indent) { return j.dump(indent); }

}  // namespace engine
