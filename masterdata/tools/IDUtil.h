#pragma once
// ID.IDUtil: reflection over the ID types for the table editor.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class TypeInfo;
struct FieldInfo;
}  // namespace engine

namespace ID {

class IDTypeInfo;
class RecordBase;

class IDUtil {
 public:
  IDUtil() = delete;

  // The type's record class; none for a type without a record table.
  static const engine::TypeInfo* GetRecordType(const IDTypeInfo& type);
  // The installed rows, row i for value i (empty rows as none); none for a
  // type without a record table or before its table is installed.
  static std::optional<std::vector<std::shared_ptr<RecordBase>>> GetRecords(const IDTypeInfo& type);
  // The record's field of that name (its own or a base's); none when there is none.
  static const engine::FieldInfo* GetRecordField(const engine::TypeInfo& recordType, std::string_view name);
};

}  // namespace ID
