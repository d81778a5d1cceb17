#pragma once
// The value names of an ID type from its schema: plain names in order,
// pinned names and number ranges, and a fill rule for the reserved slots.
//
//   "values": ["Easy", "Normal"]                      next slots
//   {"at": 70, "names": ["t000", "t001"]}             from slot 70 on
//   {"at": 100, "format": "u%03d", "from": 0, "to": 18}  u000..u018 at 100..118
//   {"at": 0, "format": "_%d", "from": 50, "to": 2000, "step": 50}
//   "count": 300, "fill": "Reserved_%03d"             every unnamed slot n
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace idgen {

// Names of slots 0..N-1. Throws SchemaError on overlaps, gaps without a fill
// rule, or malformed entries.
std::vector<std::string> ExpandValueNames(const std::string& file, const nlohmann::json& schema);

// printf-like: %d, %0Nd (N a width) and %%; anything else is an error.
std::string FormatNumber(const std::string& file, const std::string& format, std::int64_t number);

}  // namespace idgen
