/*
 * Builds an enum's name table by parsing the text of its declaration, then answers lookups by
 * scanning that table in declaration order.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
  // Counts as the language does: "Red, Green = 5, Blue" gives 0, 5 and 6.
  std::int32_t next = 0;
  while (!declaration.empty()) {
    auto comma = declaration.find(',');
    std::string_view item = Trim(declaration.substr(0, comma));
    declaration = comma == std::string_view::npos ? std::string_view() : declaration.substr(comma + 1);
    // A trailing comma leaves an empty item, which adds no entry.
    if (item.empty()) continue;
    std::string_view name = item;
    if (auto eq = item.find('='); eq != std::string_view::npos) {
      name = Trim(item.substr(0, eq));
      std::string literal(Trim(item.substr(eq + 1)));
      char* end = nullptr;
      // Base 0 takes decimal, 0x hex and leading-zero octal, with a sign. The end check then
      // rejects expressions such as "A | B", since the text alone can't resolve other names.
      long long v = std::strtoll(literal.c_str(), &end, 0);
      if (end == literal.c_str() || *end != '\0')
        throw std::logic_error("enum " + typeName_ + ": value of " + std::string(name) + " must be a literal");
      next = static_cast<std::int32_t>(v);
    }
    entries_.push_back({std::string(name), next});
    ++next;
  }
}

EnumTable::~EnumTable() = default;

const std::string* EnumTable::NameOf(std::int32_t value) const {
  for (auto& e : entries_)
    if (e.value == value) return &e.name;
  return nullptr;
}

// The match is exact, including case.
std::optional<std::int32_t> EnumTable::ValueOf(std::string_view name) const {
  for (auto& e : entries_)
    if (e.name == name) return e.value;
  return std::nullopt;
}

}  // namespace engine
