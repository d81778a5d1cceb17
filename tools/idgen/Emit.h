#pragma once
// The generated files of a schema set: file name -> content. Same set, same
// files, byte for byte.
#include <map>
#include <string>

#include "tools/idgen/Schema.h"

namespace idgen {

// <Stem>ID.h, <Stem>ID.cpp and <Stem>Record.h per ID schema;
// <Name>Record.h and <Name>Record.cpp per shared-record schema.
std::map<std::string, std::string> Generate(const SchemaSet& set);

// The parts, for the generator's own tests.
std::string EmitIdHeader(const SchemaSet& set, const IdSchema& s);
std::string EmitIdSource(const SchemaSet& set, const IdSchema& s);
std::string EmitRecordHeader(const SchemaSet& set, const RecordDef& r, const std::string& file);
std::string EmitRecordSource(const SchemaSet& set, const RecordDef& r, const std::string& file);
std::string EmitRecordStub(const SchemaSet& set, const IdSchema& s);

}  // namespace idgen
