#pragma once
// ID.RecordsBase<T>: a record table asset. Row i belongs to value i of the ID
// type; InvalidRecord answers for every undefined value.
//
// A table file is JSON: {"Records": [{...}, ...], "InvalidRecord": {...}};
// a null row is an empty row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/IRecord.h"
#include "masterdata/id/RecordBase.h"

namespace ID {

template <RecordClass T>
class RecordsBase : public engine::Asset, public IRecord {
 public:
  using Self = RecordsBase;
  using Super = engine::Asset;
  using Row = T;

  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info = engine::TypeBuilder<RecordsBase>::Build(
        "ID.RecordsBase<" + T::StaticType().FullName() + ">", &engine::Asset::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<RecordsBase>& t) {
    t.Field("Records", &RecordsBase::Records);
    t.Field("InvalidRecord", &RecordsBase::InvalidRecord);
  }

  RecordsBase() = default;
  // A run-time copy: every row is copied, so changes never reach the source.
  RecordsBase(const RecordsBase& other) : engine::Asset(other), InvalidRecord(CopyRecord(other.InvalidRecord)) {
    Records.reserve(other.Records.size());
    for (const auto& row : other.Records) Records.push_back(CopyRecord(row));
  }
  RecordsBase& operator=(const RecordsBase&) = delete;

  std::vector<std::shared_ptr<T>> Records;
  std::shared_ptr<T> InvalidRecord;

  std::shared_ptr<RecordBase> GetRecord(std::int32_t index) const override {
    return IsRow(index) ? Records[static_cast<std::size_t>(index)] : InvalidRecord;
  }

  // Only -1 addresses the invalid row; any other index outside the rows is
  // refused, since overwriting the invalid row would change every undefined
  // lookup.
  void SetRecord(std::shared_ptr<RecordBase> record, std::int32_t index) override {
    auto row = std::dynamic_pointer_cast<T>(std::move(record));
    if (!row) return;
    if (IsRow(index)) {
      Records[static_cast<std::size_t>(index)] = std::move(row);
    } else if (index == -1) {
      InvalidRecord = std::move(row);
    } else {
      Refuse("SetRecord", "index", index);
    }
  }

  void ModifyRecordCount(std::int32_t count) override {
    if (count < 0) return Refuse("ModifyRecordCount", "count", count);
    Records.resize(static_cast<std::size_t>(count));
  }

  std::int32_t RecordCount() const override { return static_cast<std::int32_t>(Records.size()); }

  void Delete(std::int32_t index) override {
    if (!IsRow(index)) return Refuse("Delete", "index", index);
    Records.erase(Records.begin() + index);
  }

  // index may be the row count (append).
  void Insert(std::int32_t index) override {
    if (index < 0 || index > RecordCount()) return Refuse("Insert", "index", index);
    Records.insert(Records.begin() + index, nullptr);
  }

  // InvalidRecord first, then every row (row count + 1 entries).
  std::vector<std::shared_ptr<T>> AllRecords() const {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(Records.size() + 1);
    out.push_back(InvalidRecord);
    out.insert(out.end(), Records.begin(), Records.end());
    return out;
  }

 private:
  bool IsRow(std::int32_t index) const { return index >= 0 && index < RecordCount(); }
  void Refuse(const char* operation, const char* what, std::int32_t n) const {
    engine::Log::Error(GetTypeInfo().FullName() + "." + operation + ": " + what + " " + std::to_string(n) +
                       " does not fit a table of " + std::to_string(RecordCount()) + " rows; nothing changed");
  }
};

}  // namespace ID
