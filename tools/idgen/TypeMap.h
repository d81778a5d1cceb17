#pragma once
// Field types of a schema in C++: shorthands ("int", "float", "bool",
// "string", "list<T>"), ID types by name ("JudgeID", "BackGround2dID.Enum")
// and any other C++ type as written.
#include <set>
#include <string>

namespace idgen {

struct SchemaSet;

struct ResolvedType {
  std::string cppType;
  bool byValue = false;  // a scalar, an ID value or an ID enumeration
};

ResolvedType ResolveType(const SchemaSet& set, const std::string& type);

// The generated ID types and record classes (of this set or others) that
// some C++ text names, by their short names ("JudgeID").
std::set<std::string> GeneratedNamesIn(const SchemaSet& set, const std::string& text);

}  // namespace idgen
