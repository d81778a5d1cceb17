#include "tools/idgen/Schema.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/FileText.h"
#include "tools/idgen/TypeMap.h"
#include "tools/idgen/ValueNames.h"

namespace idgen {
namespace {

using nlohmann::json;

const std::set<std::string>& CppKeywords() {
  static const std::set<std::string> words{
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
      "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
      "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
      "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
      "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
      "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
      "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
      "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
      "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};
  return words;
}

// Members every generated type has; a value or getter of the same name would clash.
const std::set<std::string>& PatternMembers() {
  static const std::set<std::string> names{
      "Value", "Enum", "EnumNames", "Original", "Count", "Invalid", "IntValue", "IsValid", "EnumName", "Parse",
      "MakeList", "MakeEnumerable", "Clamp", "SetClampValue", "ToString", "Equals", "GetHashCode", "RecordType",
      "Records", "InvalidRecord", "Record", "GetRecord", "SetInfo", "StaticIDType", "Interfaces", "RecordClass",
      "RecordsClass", "AddressPrefix", "Address"};
  return names;
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void CheckName(const std::string& file, const std::string& what, const std::string& name) {
  if (!IsIdentifier(name)) throw SchemaError(file, what + " \"" + name + "\" is not a C++ identifier");
  if (CppKeywords().count(name)) throw SchemaError(file, what + " \"" + name + "\" is a C++ keyword");
}

void CheckKeys(const std::string& file, const json& object, const std::set<std::string>& allowed, const char* where) {
  for (auto& [key, _] : object.items())
    if (!allowed.count(key)) throw SchemaError(file, std::string("unknown key \"") + key + "\" in " + where);
}

std::vector<std::string> Lines(const std::string& file, const json& object, const char* key) {
  std::vector<std::string> out;
  auto it = object.find(key);
  if (it == object.end()) return out;
  if (it->is_string()) return {it->get<std::string>()};
  if (!it->is_array()) throw SchemaError(file, std::string("\"") + key + "\" is a string or a list of strings");
  for (const json& line : *it) {
    if (!line.is_string()) throw SchemaError(file, std::string("\"") + key + "\" is a string or a list of strings");
    out.push_back(line.get<std::string>());
  }
  return out;
}

std::string StringOf(const std::string& file, const json& object, const char* key, const std::string& fallback = "") {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) throw SchemaError(file, std::string("\"") + key + "\" is a string");
  return it->get<std::string>();
}

RecordDef ParseRecord(const std::string& file, const json& j, std::string className) {
  CheckKeys(file, j, {"doc", "base", "fields", "includes", "members"}, "the record");
  RecordDef r;
  r.className = std::move(className);
  r.baseClass = StringOf(file, j, "base", "RecordBase");
  CheckName(file, "record base", r.baseClass);
  r.doc = Lines(file, j, "doc");
  r.includes = Lines(file, j, "includes");
  r.members = Lines(file, j, "members");
  if (auto it = j.find("fields"); it != j.end()) {
    if (!it->is_array()) throw SchemaError(file, "\"fields\" is a list");
    for (const json& f : *it) {
      if (!f.is_object()) throw SchemaError(file, "a field is an object: " + f.dump());
      CheckKeys(file, f, {"name", "type", "default", "getter", "byValue", "doc"}, "a field");
      Field field;
      field.name = StringOf(file, f, "name");
      CheckName(file, "field", field.name);
      field.cppType = StringOf(file, f, "type");
      if (field.cppType.empty()) throw SchemaError(file, "field " + field.name + " needs a \"type\"");
      field.defaultValue = StringOf(file, f, "default");
      field.getter = field.name;
      if (auto g = f.find("getter"); g != f.end()) {
        if (g->is_boolean()) {
          field.hasGetter = g->get<bool>();
        } else if (g->is_string()) {
          field.getter = g->get<std::string>();
        } else {
          throw SchemaError(file, "\"getter\" of " + field.name + " is a name or false");
        }
      }
      if (auto b = f.find("byValue"); b != f.end()) {
        if (!b->is_boolean()) throw SchemaError(file, "\"byValue\" of " + field.name + " is true or false");
        field.byValueGiven = b->get<bool>();
      }
      for (const Field& other : r.fields)
        if (other.name == field.name) throw SchemaError(file, "field " + field.name + " is declared twice");
      r.fields.push_back(std::move(field));
    }
  }
  return r;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ParseId(SchemaSet& set, const std::string& file, const json& j) {
  CheckKeys(file, j, {"doc", "values", "count", "fill", "interfaces", "record", "address", "includes", "members"},
            "the schema");
  IdSchema s;
  s.file = file;
  s.stem = file.substr(0, file.size() - std::string("ID.json").size());
  CheckName(file, "stem", s.stem);
  s.doc = Lines(file, j, "doc");
  s.names = ExpandValueNames(file, j);
  std::set<std::string> seen;
  for (const std::string& name : s.names) {
    CheckName(file, "value name", name);
    if (PatternMembers().count(name)) throw SchemaError(file, "value name \"" + name + "\" is a member of every ID type");
    if (!seen.insert(name).second) throw SchemaError(file, "value name \"" + name + "\" is used twice");
  }

  bool hasIID = false;
  if (auto it = j.find("interfaces"); it != j.end()) {
    if (!it->is_array()) throw SchemaError(file, "\"interfaces\" is a list");
    for (const json& i : *it) {
      InterfaceRef ref;
      if (i.is_string()) {
        ref.name = i.get<std::string>();
      } else if (i.is_object()) {
        CheckKeys(file, i, {"name", "include"}, "an interface");
        ref.name = StringOf(file, i, "name");
        ref.include = StringOf(file, i, "include");
      } else {
        throw SchemaError(file, "an interface is a name or {\"name\", \"include\"}");
      }
      CheckName(file, "interface", ref.name);
      if (ref.include.empty()) ref.include = "masterdata/id/" + ref.name + ".h";
      for (const InterfaceRef& other : s.interfaces)
        if (other.name == ref.name) throw SchemaError(file, "interface " + ref.name + " is listed twice");
      hasIID = hasIID || ref.name == "IID";
      s.interfaces.push_back(std::move(ref));
    }
  }
  // Every ID type is an ID.IID.
  if (!hasIID) s.interfaces.push_back({"IID", "masterdata/id/IID.h"});

  if (auto it = j.find("record"); it != j.end()) {
    if (it->is_string()) {
      s.sharedRecord = it->get<std::string>();
      CheckName(file, "record class", s.sharedRecord);
    } else if (it->is_object()) {
      s.ownRecord = ParseRecord(file, *it, s.stem + "Record");
    } else {
      throw SchemaError(file, "\"record\" is the record object or the name of a shared record class");
    }
  }
  if (auto it = j.find("address"); it != j.end()) {
    if (!it->is_object()) throw SchemaError(file, "\"address\" is {\"prefix\", \"infix\"}");
    CheckKeys(file, *it, {"prefix", "infix"}, "\"address\"");
    s.addressPrefix = StringOf(file, *it, "prefix");
    s.addressInfix = StringOf(file, *it, "infix");
  }
  s.includes = Lines(file, j, "includes");
  s.members = Lines(file, j, "members");
  set.ids.push_back(std::move(s));
}

void ResolveFields(const SchemaSet& set, RecordDef& record) {
  for (Field& f : record.fields) {
    ResolvedType t = ResolveType(set, f.cppType);
    f.cppType = t.cppType;
    f.byValue = f.byValueGiven.value_or(t.byValue);
  }
}

void CheckGetters(const std::string& file, const IdSchema& s, const RecordDef& record) {
  std::set<std::string> seen;
  for (const Field& f : record.fields) {
    if (!f.hasGetter) continue;
    CheckName(file, "getter", f.getter);
    if (PatternMembers().count(f.getter))
      throw SchemaError(file, "getter \"" + f.getter + "\" is a member of every ID type; rename it with \"getter\"");
    if (std::find(s.names.begin(), s.names.end(), f.getter) != s.names.end())
      throw SchemaError(file, "getter \"" + f.getter + "\" is also a value name; rename it with \"getter\"");
    if (!seen.insert(f.getter).second) throw SchemaError(file, "getter \"" + f.getter + "\" is declared twice");
  }
}

}  // namespace

std::optional<std::string> SchemaSet::HeaderOf(const std::string& typeName) const {
  for (const IdSchema& s : ids) {
    if (s.TypeName() == typeName) return includePrefix + "/" + typeName + ".h";
    if (s.ownRecord && s.ownRecord->className == typeName) return includePrefix + "/" + typeName + ".h";
  }
  for (const RecordSchema& r : records)
    if (r.record.className == typeName) return includePrefix + "/" + typeName + ".h";
  if (auto it = externIds.find(typeName); it != externIds.end()) return it->second;
  return std::nullopt;
}

void AddSchema(SchemaSet& set, const std::string& path, const std::string& text) {
  std::string file = BaseName(path);
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SchemaError(file, std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) throw SchemaError(file, "a schema is a JSON object");
  if (EndsWith(file, "ID.json")) return ParseId(set, file, j);
  if (EndsWith(file, "Record.json")) {
    std::string className = file.substr(0, file.size() - std::string(".json").size());
    CheckName(file, "record class", className);
    set.records.push_back({file, ParseRecord(file, j, className)});
    return;
  }
  throw SchemaError(file, "a schema file is named <Stem>ID.json (an ID type) or <Name>Record.json (a shared record)");
}

void FinishSchemas(SchemaSet& set) {
  std::sort(set.ids.begin(), set.ids.end(), [](auto& a, auto& b) { return a.file < b.file; });
  std::sort(set.records.begin(), set.records.end(), [](auto& a, auto& b) { return a.file < b.file; });

  // Every generated file name once: <Stem>ID.h/.cpp, <Stem>Record.h, <Name>Record.h/.cpp.
  std::map<std::string, std::string> owners;
  auto claim = [&](const std::string& name, const std::string& file) {
    auto [it, added] = owners.emplace(name, file);
    if (!added) throw SchemaError(file, "generates " + name + ", as " + it->second + " does");
  };
  for (const IdSchema& s : set.ids) {
    claim(s.TypeName(), s.file);
    claim(s.stem + "Record", s.file);
  }
  for (const RecordSchema& r : set.records) claim(r.record.className, r.file);

  for (IdSchema& s : set.ids) {
    if (!s.sharedRecord.empty() && !set.FindRecord(s.sharedRecord))
      throw SchemaError(s.file, "record class " + s.sharedRecord + " is defined by no schema of this set");
    if (s.ownRecord) ResolveFields(set, *s.ownRecord);
  }
  for (RecordSchema& r : set.records) ResolveFields(set, r.record);
  // Every type gets the getters of its record's fields, base records' first.
  for (const IdSchema& s : set.ids) {
    if (!s.HasRecord()) continue;
    RecordDef all;
    for (const RecordDef* r : set.RecordChain(s.RecordClass()))
      all.fields.insert(all.fields.end(), r->fields.begin(), r->fields.end());
    CheckGetters(s.file, s, all);
  }
}

const RecordDef* SchemaSet::FindRecord(const std::string& className) const {
  for (const IdSchema& s : ids)
    if (s.ownRecord && s.ownRecord->className == className) return &*s.ownRecord;
  for (const RecordSchema& r : records)
    if (r.record.className == className) return &r.record;
  return nullptr;
}

std::vector<const RecordDef*> SchemaSet::RecordChain(const std::string& className) const {
  std::vector<const RecordDef*> chain;
  for (const RecordDef* r = FindRecord(className); r; r = FindRecord(r->baseClass)) {
    if (std::find(chain.begin(), chain.end(), r) != chain.end()) break;  // a loop; reported by the compiler
    chain.insert(chain.begin(), r);
  }
  return chain;
}

SchemaSet LoadSchemas(const std::vector<std::string>& paths, const std::string& includePrefix,
                      const std::map<std::string, std::string>& externIds) {
  SchemaSet set;
  set.includePrefix = includePrefix;
  set.externIds = externIds;
  for (const std::string& path : paths) {
    std::optional<std::string> text = engine::ReadFileText(path);
    if (!text) throw SchemaError(BaseName(path), "cannot be read");
    AddSchema(set, path, *text);
  }
  FinishSchemas(set);
  return set;
}

}  // namespace idgen
