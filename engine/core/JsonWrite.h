#pragma once
// JSON text of a value. nlohmann's serializer is a large template: every
// file that called dump() compiled it again, so the tree calls it here.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// The value as text, on one line (indent < 0) or indented by that many
// spaces. Throws nlohmann::json::type_error for a string that is not UTF-8.
std::string DumpJson(const nlohmann::json& j, int indent = -1);

}  // namespace engine
