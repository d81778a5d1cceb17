// Record rows and their tables: <Record>.h (and <Name>Record.cpp for shared
// records; an ID type's own record is registered in its <Stem>ID.cpp).
#include "tools/idgen/Emit.h"
#include "tools/idgen/Text.h"
#include "tools/idgen/TypeMap.h"

namespace idgen {
namespace {

void AddInclude(std::set<std::string>& system, std::set<std::string>& project, const std::string& header) {
  if (!header.empty() && header.front() == '<' && header.back() == '>')
    system.insert(header.substr(1, header.size() - 2));
  else
    project.insert(header);
}

}  // namespace

std::string EmitRecordHeader(const SchemaSet& set, const RecordDef& r, const std::string& file) {
  std::set<std::string> system{"cstdint", "memory", "string", "vector"};
  std::set<std::string> project{"masterdata/id/RecordBase.h", "masterdata/id/RecordsBase.h"};
  std::string text = r.baseClass + "\n";
  for (const Field& f : r.fields) text += f.cppType + "\n";
  for (const std::string& name : GeneratedNamesIn(set, text))
    if (name != r.className) project.insert(*set.HeaderOf(name));
  for (const std::string& h : r.includes) AddInclude(system, project, h);

  std::string o = Banner(file);
  Emit(o, "#pragma once");
  o += "\n" + IncludeBlock(system, project) + "\n";
  Emit(o, "namespace ID {");
  o += "\n";
  o += Comment(r.doc);
  Emit(o, "class " + r.className + " : public " + r.baseClass + " {");
  Emit(o, "  TW_TYPE(" + r.className + ", " + r.baseClass + ")");
  Emit(o, " public:");
  for (const Field& f : r.fields) {
    std::string init = f.defaultValue.empty() ? "{}" : " = " + f.defaultValue;
    Emit(o, "  " + f.cppType + " " + f.name + init + ";");
  }
  if (!r.members.empty()) {
    if (!r.fields.empty()) o += "\n";
    for (const std::string& m : r.members) Emit(o, "  " + m);
  }
  Emit(o, "};");
  o += "\n";
  Emit(o, "// The table's code is compiled once, with the record's registration.");
  Emit(o, "extern template class RecordsBase<" + r.className + ">;");
  o += "\n";
  Emit(o, "// The record table of " + r.className + " rows.");
  Emit(o, "class " + r.className + "s : public RecordsBase<" + r.className + "> {");
  Emit(o, "  TW_TYPE(" + r.className + "s, RecordsBase<" + r.className + ">)");
  Emit(o, "};");
  o += "\n";
  Emit(o, "}  // namespace ID");
  return o;
}

std::string EmitRecordSource(const SchemaSet& set, const RecordDef& r, const std::string& file) {
  std::string o = Banner(file);
  Emit(o, "#include \"" + set.includePrefix + "/" + r.className + ".h\"");
  o += "\n";
  Emit(o, "#include \"engine/core/TypeInfo.h\"");
  o += "\n";
  Emit(o, "namespace ID {");
  o += "\n";
  Emit(o, "TW_DEFINE_TYPE(" + r.className + ", " + Quoted("ID." + r.className) + ") {");
  for (const Field& f : r.fields) Emit(o, "  TW_FIELD(" + f.name + ");");
  Emit(o, "}");
  Emit(o, "TW_DEFINE_TYPE(" + r.className + "s, " + Quoted("ID." + r.className + "s") + ") {}");
  Emit(o, "template class RecordsBase<" + r.className + ">;");
  o += "\n";
  Emit(o, "}  // namespace ID");
  return o;
}

std::string EmitRecordStub(const SchemaSet& set, const IdSchema& s) {
  std::string o = Banner(s.file);
  Emit(o, "#pragma once");
  if (s.sharedRecord.empty()) {
    Emit(o, "// ID::" + s.TypeName() + " has no record table.");
  } else {
    Emit(o, "// ID::" + s.TypeName() + " reads rows of the shared class ID::" + s.sharedRecord + ".");
    Emit(o, "#include \"" + *set.HeaderOf(s.sharedRecord) + "\"");
  }
  return o;
}

std::map<std::string, std::string> Generate(const SchemaSet& set) {
  std::map<std::string, std::string> files;
  for (const IdSchema& s : set.ids) {
    files[s.TypeName() + ".h"] = EmitIdHeader(set, s);
    files[s.TypeName() + ".cpp"] = EmitIdSource(set, s);
    files[s.stem + "Record.h"] = s.ownRecord ? EmitRecordHeader(set, *s.ownRecord, s.file) : EmitRecordStub(set, s);
  }
  for (const RecordSchema& r : set.records) {
    files[r.record.className + ".h"] = EmitRecordHeader(set, r.record, r.file);
    files[r.record.className + ".cpp"] = EmitRecordSource(set, r.record, r.file);
  }
  return files;
}

}  // namespace idgen
