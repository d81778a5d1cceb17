#pragma once
// How an ID type reads and installs its record table (`Original`). Lookups
// never fail: an undefined number, an index outside the installed rows, an
// empty row or a missing table all answer with the invalid row, and a table
// without one answers with a default row.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/IRecord.h"

namespace ID::detail {

template <class TTable>
const typename TTable::Row& DefaultRow() {
  static const typename TTable::Row row{};
  return row;
}

template <class TTable>
const std::vector<std::shared_ptr<typename TTable::Row>>& RowsOf(const std::shared_ptr<TTable>& table) {
  static const std::vector<std::shared_ptr<typename TTable::Row>> none;
  return table ? table->Records : none;
}

template <class TTable>
const typename TTable::Row& InvalidRowOf(const std::shared_ptr<TTable>& table) {
  if (table && table->InvalidRecord) return *table->InvalidRecord;
  return DefaultRow<TTable>();
}

// Row index when the installed table has it, else the invalid row.
template <class TTable>
const typename TTable::Row& RowOf(const std::shared_ptr<TTable>& table, std::int32_t index) {
  if (table && index >= 0 && static_cast<std::size_t>(index) < table->Records.size())
    if (const auto& row = table->Records[static_cast<std::size_t>(index)]) return *row;
  return InvalidRowOf(table);
}

// SetInfo: a table of another class (or a destroyed one) counts as absent and
// leaves the installed table; otherwise obj, or a run-time copy of it,
// becomes the installed table.
template <class TTable>
void InstallTable(std::shared_ptr<TTable>& original, const std::shared_ptr<IRecord>& obj, bool isUseOriginal,
                  const engine::TypeInfo& recordType) {
  auto table = std::dynamic_pointer_cast<TTable>(obj);
  if (!table || !table->IsAlive()) {
    engine::Log::Info(recordType.FullName() + " is null.");
    return;
  }
  if (!isUseOriginal) table = std::make_shared<TTable>(*table);
  original = std::move(table);
}

}  // namespace ID::detail
