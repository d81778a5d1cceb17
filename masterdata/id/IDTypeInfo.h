#pragma once
// The registry row of one ID value type: its names, its count, its
// interfaces and, for types with a record table, the table's installer.
// ID::TypeID's RawType is one of these; AnyID dispatches through it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "masterdata/id/InterfaceInfo.h"

namespace engine {
class TypeInfo;
}

namespace ID {

class AnyID;
class IRecord;

class IDTypeInfo {
 public:
  using NamesFn = std::span<const std::string> (*)();
  using EnumTableFn = const engine::EnumTable& (*)();
  using RecordTypeFn = const engine::TypeInfo& (*)();
  using SetInfoFn = void (*)(const std::shared_ptr<IRecord>&, bool);
  using TableFn = std::shared_ptr<IRecord> (*)();

  IDTypeInfo(std::string stem, std::int32_t count, NamesFn names, EnumTableFn enumTable,
             std::vector<InterfaceImpl> interfaces, RecordTypeFn recordType = nullptr, SetInfoFn setInfo = nullptr,
             TableFn table = nullptr);
  IDTypeInfo(const IDTypeInfo&) = delete;
  IDTypeInfo& operator=(const IDTypeInfo&) = delete;

  // The row of the generated type T (called once, by T::StaticIDType).
  template <class T>
  static std::unique_ptr<IDTypeInfo> Make(std::string stem, std::vector<InterfaceImpl> interfaces);

  const std::string& Stem() const { return stem_; }                  // "Difficult"
  const std::string& FullName() const { return fullName_; }          // "ID.DifficultID"
  const std::string& EnumTypeName() const { return enumTypeName_; }  // "ID.DifficultID+Enum"
  std::int32_t Count() const { return count_; }
  std::span<const std::string> EnumNames() const { return names_(); }
  const engine::EnumTable& EnumTable() const { return enumTable_(); }

  // Declared interfaces, in declaration order.
  const std::vector<InterfaceImpl>& Interfaces() const { return interfaces_; }
  // Declares the interface, or one that derives from it.
  bool Implements(const InterfaceInfo& iface) const;
  // The type's operations for a declared interface (a Tag::Ops), or none.
  const void* FindOps(const InterfaceInfo& iface) const;

  // A value of this type with the number, unchecked.
  AnyID Create(std::int32_t value) const;

  // Types with a record table: the record class, and the table installer.
  bool HasRecordTable() const { return recordType_ != nullptr; }
  const engine::TypeInfo* RecordType() const;
  // SetInfo of the type; does nothing for a type without a table.
  void SetInfo(const std::shared_ptr<IRecord>& obj, bool isUseOriginal) const;
  // The installed table (Original); none for a type without a table or before one is installed.
  std::shared_ptr<IRecord> InstalledTable() const;

 private:
  std::string stem_;
  std::string fullName_;
  std::string enumTypeName_;
  std::int32_t count_;
  NamesFn names_;
  EnumTableFn enumTable_;
  std::vector<InterfaceImpl> interfaces_;
  RecordTypeFn recordType_;
  SetInfoFn setInfo_;
  TableFn table_;
};

template <class T>
std::unique_ptr<IDTypeInfo> IDTypeInfo::Make(std::string stem, std::vector<InterfaceImpl> interfaces) {
  RecordTypeFn recordType = nullptr;
  SetInfoFn setInfo = nullptr;
  TableFn table = nullptr;
  if constexpr (requires { typename T::RecordsClass; }) {
    recordType = &T::RecordType;
    setInfo = &T::SetInfo;
    table = []() -> std::shared_ptr<IRecord> { return T::Original; };
  }
  EnumTableFn enumTable = [] () -> const engine::EnumTable& { return engine::EnumTableOf<typename T::Enum>(); };
  return std::make_unique<IDTypeInfo>(std::move(stem), T::Count(), &T::EnumNames, enumTable, std::move(interfaces),
                                      recordType, setInfo, table);
}

}  // namespace ID
