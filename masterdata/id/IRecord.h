#pragma once
// ID.IRecord: what every record table offers (the table editor and the
// installers use it without knowing the row class).
#include <cstdint>
#include <memory>

namespace ID {

class RecordBase;

class IRecord {
 public:
  virtual ~IRecord() = default;
  virtual std::shared_ptr<RecordBase> GetRecord(std::int32_t index) const = 0;
  virtual void SetRecord(std::shared_ptr<RecordBase> record, std::int32_t index) = 0;
  virtual void ModifyRecordCount(std::int32_t count) = 0;
  virtual std::int32_t RecordCount() const = 0;
  virtual void Delete(std::int32_t index) = 0;
  virtual void Insert(std::int32_t index) = 0;
};

}  // namespace ID
