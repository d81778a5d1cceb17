#include "tools/idgen/ValueNames.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "tools/idgen/Schema.h"

namespace idgen {
namespace {

using nlohmann::json;

// A slot count beyond this is a typo, not a catalogue.
constexpr std::int64_t kMaxSlots = 100000;

std::int64_t IntOf(const std::string& file, const json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer())
    throw SchemaError(file, std::string("value entry needs an integer \"") + key + "\": " + entry.dump());
  return it->get<std::int64_t>();
}

class SlotMap {
 public:
  explicit SlotMap(std::string file) : file_(std::move(file)) {}

  void Name(std::int64_t slot, const std::string& name) {
    if (slot < 0 || slot >= kMaxSlots)
      throw SchemaError(file_, "slot " + std::to_string(slot) + " of " + name + " is out of range");
    auto [it, added] = slots_.emplace(slot, name);
    if (!added)
      throw SchemaError(file_, "slot " + std::to_string(slot) + " is named twice (" + it->second + " and " + name + ")");
    cursor_ = slot + 1;
  }
  std::int64_t Cursor() const { return cursor_; }
  std::int64_t End() const { return slots_.empty() ? 0 : slots_.rbegin()->first + 1; }
  const std::string* At(std::int64_t slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : &it->second;
  }

 private:
  std::string file_;
  std::map<std::int64_t, std::string> slots_;
  std::int64_t cursor_ = 0;
};

void AddEntry(const std::string& file, const json& entry, SlotMap& slots) {
  if (entry.is_string()) return slots.Name(slots.Cursor(), entry.get<std::string>());
  if (!entry.is_object()) throw SchemaError(file, "a value entry is a name or an object: " + entry.dump());
  for (auto& [key, _] : entry.items())
    if (key != "at" && key != "name" && key != "names" && key != "format" && key != "from" && key != "to" &&
        key != "step")
      throw SchemaError(file, "unknown key \"" + key + "\" in value entry " + entry.dump());
  std::int64_t at = entry.contains("at") ? IntOf(file, entry, "at") : slots.Cursor();
  int forms = int(entry.contains("name")) + int(entry.contains("names")) + int(entry.contains("format"));
  if (forms != 1) throw SchemaError(file, "a value entry has one of \"name\", \"names\" or \"format\": " + entry.dump());

  if (auto it = entry.find("name"); it != entry.end()) {
    if (!it->is_string()) throw SchemaError(file, "\"name\" is a string: " + entry.dump());
    return slots.Name(at, it->get<std::string>());
  }
  if (auto it = entry.find("names"); it != entry.end()) {
    if (!it->is_array()) throw SchemaError(file, "\"names\" is a list of strings: " + entry.dump());
    for (const json& n : *it) {
      if (!n.is_string()) throw SchemaError(file, "\"names\" is a list of strings: " + entry.dump());
      slots.Name(at++, n.get<std::string>());
    }
    return;
  }
  const json& format = entry["format"];
  if (!format.is_string()) throw SchemaError(file, "\"format\" is a string: " + entry.dump());
  std::int64_t from = IntOf(file, entry, "from");
  std::int64_t to = IntOf(file, entry, "to");
  std::int64_t step = entry.contains("step") ? IntOf(file, entry, "step") : (to >= from ? 1 : -1);
  if (step == 0 || (to - from) / step < 0 || (to - from) % step != 0)
    throw SchemaError(file, "\"step\" must lead from \"from\" to \"to\": " + entry.dump());
  for (std::int64_t n = from;; n += step) {
    slots.Name(at++, FormatNumber(file, format.get<std::string>(), n));
    if (n == to) break;
  }
}

}  // namespace

std::string FormatNumber(const std::string& file, const std::string& format, std::int64_t number) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool zero = j < format.size() && format[j] == '0';
    if (zero) ++j;
    int width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') width = width * 10 + (format[j++] - '0');
    if (j >= format.size() || format[j] != 'd')
      throw SchemaError(file, "format \"" + format + "\": only %d, %0Nd and %% are understood");
    std::string digits = std::to_string(number < 0 ? -number : number);
    std::string sign = number < 0 ? "-" : "";
    std::size_t len = sign.size() + digits.size();
    std::string pad = len < static_cast<std::size_t>(width) ? std::string(width - len, zero ? '0' : ' ') : "";
    out += zero ? sign + pad + digits : pad + sign + digits;
    i = j;
  }
  return out;
}

std::vector<std::string> ExpandValueNames(const std::string& file, const json& schema) {
  SlotMap slots(file);
  if (auto it = schema.find("values"); it != schema.end()) {
    if (!it->is_array()) throw SchemaError(file, "\"values\" is a list");
    for (const json& entry : *it) AddEntry(file, entry, slots);
  }
  std::optional<std::int64_t> count;
  if (auto it = schema.find("count"); it != schema.end()) {
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > kMaxSlots)
      throw SchemaError(file, "\"count\" is a number of slots from 0 to " + std::to_string(kMaxSlots));
    count = it->get<std::int64_t>();
    if (slots.End() > *count)
      throw SchemaError(file, "slot " + std::to_string(slots.End() - 1) + " lies beyond \"count\" " +
                                  std::to_string(*count));
  }
  std::optional<std::string> fill;
  if (auto it = schema.find("fill"); it != schema.end()) {
    if (!it->is_string()) throw SchemaError(file, "\"fill\" is a format string");
    fill = it->get<std::string>();
  }
  std::int64_t n = count.value_or(slots.End());
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(n));
  for (std::int64_t slot = 0; slot < n; ++slot) {
    if (const std::string* name = slots.At(slot)) {
      names.push_back(*name);
    } else if (fill) {
      names.push_back(FormatNumber(file, *fill, slot));
    } else {
      throw SchemaError(file, "slot " + std::to_string(slot) + " has no name and there is no \"fill\" rule");
    }
  }
  return names;
}

}  // namespace idgen
