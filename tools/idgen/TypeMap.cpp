#include "tools/idgen/TypeMap.h"

#include <cctype>

#include "tools/idgen/Schema.h"

namespace idgen {
namespace {

bool IsIdType(const SchemaSet& set, const std::string& name) {
  for (const IdSchema& s : set.ids)
    if (s.TypeName() == name) return true;
  return set.externIds.count(name) > 0;
}

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t");
  std::size_t b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

ResolvedType ResolveType(const SchemaSet& set, const std::string& written) {
  std::string type = Trim(written);
  if (type == "int") return {"std::int32_t", true};
  if (type == "float" || type == "double" || type == "bool") return {type, true};
  if (type == "string") return {"std::string", false};
  if (type.rfind("list<", 0) == 0 && type.back() == '>')
    return {"std::vector<" + ResolveType(set, type.substr(5, type.size() - 6)).cppType + ">", false};
  std::string bare = type.rfind("ID::", 0) == 0 ? type.substr(4) : type;
  if (IsIdType(set, bare)) return {"ID::" + bare, true};
  if (bare.size() > 5 && bare.compare(bare.size() - 5, 5, ".Enum") == 0 && IsIdType(set, bare.substr(0, bare.size() - 5)))
    return {"ID::" + bare.substr(0, bare.size() - 5) + "::Enum", true};
  return {type, false};
}

std::set<std::string> GeneratedNamesIn(const SchemaSet& set, const std::string& text) {
  std::set<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_') {
      std::size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      std::string word = text.substr(i, j - i);
      if (set.HeaderOf(word)) out.insert(word);
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

}  // namespace idgen
