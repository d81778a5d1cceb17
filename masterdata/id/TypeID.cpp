// The members of the registry type ID::TypeID beyond the pattern.
#include "masterdata/ids/TypeID.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/IDTypeRegistry.h"

namespace ID {

// The names below all build on EnumName. For "Song" they are SongID, ID.SongID, ID.SongID+Enum,
// ID/SongID, SongIDSO, ID.SongIDSO and ID.SongIDSO+Record. The registry lookups use these strings
// as keys, so a changed suffix makes them miss.
std::string TypeID::TypeName() const { return EnumName() + "ID"; }
std::string TypeID::FullTypeName() const { return "ID." + TypeName(); }
std::string TypeID::EnumTypeName() const { return FullTypeName() + "+Enum"; }
std::string TypeID::AssetAddress() const { return "ID/" + TypeName(); }
std::string TypeID::ScriptableObjectTypeName() const { return EnumName() + "IDSO"; }
std::string TypeID::ScriptableObjectTypeFullName() const { return "ID." + ScriptableObjectTypeName(); }
std::string TypeID::RecordName() const { return ScriptableObjectTypeFullName() + "+Record"; }

// Looked up by name on each call; callers here treat null as a type that is not registered.
const IDTypeInfo* TypeID::RawType() const { return IDTypeRegistry::Find(FullTypeName()); }
const engine::EnumTable* TypeID::EnumType() const { return IDTypeRegistry::FindEnum(EnumTypeName()); }
const engine::TypeInfo* TypeID::ScriptableObjectType() const {
  return engine::TypeRegistry::Find(ScriptableObjectTypeFullName());
}
const engine::TypeInfo* TypeID::RecordType() const { return engine::TypeRegistry::Find(RecordName()); }

// Leaves out the three closing entries, so a table of 13 entries counts 10 values. An unknown
// enumeration is logged and counts 0.
std::int32_t TypeID::EnumCount() const {
  const engine::EnumTable* table = EnumType();
  if (!table) {
    engine::Log::Info("Type " + EnumTypeName() + " is not exist.");
    return 0;
  }
  // Every enumeration ends with End, Invalid and Begin.
  return static_cast<std::int32_t>(table->Entries().size()) - 3;
}

// An unregistered type gives an empty AnyID instead of failing.
AnyID TypeID::CreateInstance(std::int32_t value) const {
  const IDTypeInfo* type = RawType();
  return type ? type->Create(value) : AnyID();
}

// Keeps the order of MakeEnumerable and skips values whose type is not registered.
std::vector<TypeID> TypeID::FindInterfaceID(const InterfaceInfo& iface) {
  std::vector<TypeID> out;
  for (TypeID id : MakeEnumerable())
    if (const IDTypeInfo* type = id.RawType(); type && type->Implements(iface)) out.push_back(id);
  return out;
}

}  // namespace ID
