/*
 * Holds the run-time description of one ID type and reaches the type's static functions through
 * plain function pointers. The three that concern the record table may be null, and their callers
 * here test for that.
 */
#include "masterdata/id/IDTypeInfo.h"

#include "engine/core/TypeInfo.h"
#include "masterdata/id/AnyID.h"

namespace ID {

// Members are initialized in declaration order: fullName_ reads stem_ and enumTypeName_ reads
// fullName_, so these three must stay declared in that order.
IDTypeInfo::IDTypeInfo(std::string stem, std::int32_t count, NamesFn names, EnumTableFn enumTable,
                       std::vector<InterfaceImpl> interfaces, RecordTypeFn recordType, SetInfoFn setInfo,
                       TableFn table)
    : stem_(std::move(stem)),
      fullName_("ID." + stem_ + "ID"),
      enumTypeName_(fullName_ + "+Enum"),
      count_(count),
      names_(names),
      enumTable_(enumTable),
      interfaces_(std::move(interfaces)),
      recordType_(recordType),
      setInfo_(setInfo),
      table_(table) {}

bool IDTypeInfo::Implements(const InterfaceInfo& iface) const {
  for (const InterfaceImpl& impl : interfaces_)
    if (impl.info->IsOrDerivesFrom(iface)) return true;
  return false;
}

// Matches by the address of the interface object, not by derivation. For a base of a declared
// interface this can return null although Implements is true, because the stored table has the
// layout of the declared interface only.
const void* IDTypeInfo::FindOps(const InterfaceInfo& iface) const {
  for (const InterfaceImpl& impl : interfaces_)
    if (impl.info == &iface) return impl.ops;
  return nullptr;
}

AnyID IDTypeInfo::Create(std::int32_t value) const { return AnyID(*this, value); }

const engine::TypeInfo* IDTypeInfo::RecordType() const { return recordType_ ? &recordType_() : nullptr; }

void IDTypeInfo::SetInfo(const std::shared_ptr<IRecord>& obj, bool isUseOriginal) const {
  if (setInfo_) setInfo_(obj, isUseOriginal);
}

std::shared_ptr<IRecord> IDTypeInfo::InstalledTable() const { return table_ ? table_() : nullptr; }

}  // namespace ID
