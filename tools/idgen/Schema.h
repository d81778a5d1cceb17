#pragma once
// What a schema file says, after checking: one ID type (<Stem>ID.json) or
// one record class shared by several ID types (<Name>Record.json).
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace idgen {

// A schema that cannot be generated; the message names the file.
class SchemaError : public std::runtime_error {
 public:
  SchemaError(const std::string& file, const std::string& message) : std::runtime_error(file + ": " + message) {}
};

struct Field {
  std::string name;
  std::string cppType;
  std::string defaultValue;  // C++ initialiser text; empty: value-initialised
  bool hasGetter = true;
  std::string getter;        // the getter's name on the ID type
  bool byValue = false;      // the getter returns a copy (scalars, IDs) or a const reference
  std::optional<bool> byValueGiven;
};

struct RecordDef {
  std::string className;  // "DifficultRecord"
  std::string baseClass;  // "RecordBase" or another record class
  std::vector<std::string> doc;
  std::vector<Field> fields;
  std::vector<std::string> includes;
  std::vector<std::string> members;
};

struct InterfaceRef {
  std::string name;     // "IResourceID"
  std::string include;  // header of its tag and concept
};

struct IdSchema {
  std::string file;  // file name only ("DifficultID.json")
  std::string stem;  // "Difficult"
  std::vector<std::string> doc;
  std::vector<std::string> names;  // value i is names[i]
  std::vector<InterfaceRef> interfaces;
  std::optional<RecordDef> ownRecord;  // the type's own <Stem>Record
  std::string sharedRecord;            // or the class of a shared record ("PictureVariationRecord")
  std::optional<std::string> addressPrefix;
  std::string addressInfix;
  std::vector<std::string> includes;
  std::vector<std::string> members;

  std::string TypeName() const { return stem + "ID"; }
  bool HasRecord() const { return ownRecord.has_value() || !sharedRecord.empty(); }
  std::string RecordClass() const { return ownRecord ? ownRecord->className : sharedRecord; }
};

struct RecordSchema {
  std::string file;
  RecordDef record;
};

struct SchemaSet {
  std::string includePrefix;  // "masterdata/ids": where the generated headers are included from
  std::vector<IdSchema> ids;          // sorted by file name
  std::vector<RecordSchema> records;  // sorted by file name
  // ID types generated elsewhere ("DifficultID" -> its header), usable as field types.
  std::map<std::string, std::string> externIds;

  // The header of a generated ID type or record class of this set or of
  // another set; none when the name is not one.
  std::optional<std::string> HeaderOf(const std::string& typeName) const;
  // A record class of this set, or none.
  const RecordDef* FindRecord(const std::string& className) const;
  // The record class and its bases that this set defines, the outermost base first.
  std::vector<const RecordDef*> RecordChain(const std::string& className) const;
};

// Reads and checks schema files (paths); the set's order follows the file
// names, whatever the order given.
SchemaSet LoadSchemas(const std::vector<std::string>& paths, const std::string& includePrefix,
                      const std::map<std::string, std::string>& externIds);

// Parses one schema from its text (file is its name, for messages and kind).
void AddSchema(SchemaSet& set, const std::string& file, const std::string& text);
// Checks the set as a whole (names, records, shared records); call after the last AddSchema.
void FinishSchemas(SchemaSet& set);

}  // namespace idgen
