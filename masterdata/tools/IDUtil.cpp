/*
 * Answers the editor's questions about an ID type from its type info: record class, installed rows
 * and fields by name.
 */
#include "masterdata/tools/IDUtil.h"

#include "engine/core/TypeInfo.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IRecord.h"
#include "masterdata/id/RecordBase.h"

namespace ID {

const engine::TypeInfo* IDUtil::GetRecordType(const IDTypeInfo& type) { return type.RecordType(); }

std::optional<std::vector<std::shared_ptr<RecordBase>>> IDUtil::GetRecords(const IDTypeInfo& type) {
  std::shared_ptr<IRecord> table = type.InstalledTable();
  // No table gives nullopt, while an installed table without rows gives an empty vector.
  if (!table) return std::nullopt;
  std::vector<std::shared_ptr<RecordBase>> rows;
  rows.reserve(static_cast<std::size_t>(table->RecordCount()));
  // Empty rows are kept, so position and value stay equal.
  for (std::int32_t i = 0; i < table->RecordCount(); ++i) rows.push_back(table->GetRecord(i));
  return rows;
}

const engine::FieldInfo* IDUtil::GetRecordField(const engine::TypeInfo& recordType, std::string_view name) {
  return recordType.FindField(name);
}

}  // namespace ID
