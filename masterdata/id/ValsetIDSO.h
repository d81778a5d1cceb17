#pragma once
// ValsetIDSO<TID>: the base of a per-value asset of the ID type TID. The one
// serialised field names the value; SourceID turns it into the value (every
// concrete class: TID::Parse of the name).
#include <cstdint>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/IID.h"
#include "masterdata/id/IValsetIDSO.h"

template <ID::IID TID>
class ValsetIDSO : public engine::Asset, public virtual IValsetIDSO {
 public:
  using Self = ValsetIDSO;
  using Super = engine::Asset;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info = engine::TypeBuilder<ValsetIDSO>::Build(
        "ValsetIDSO<" + TID::StaticIDType().FullName() + ">", &engine::Asset::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<ValsetIDSO>& t) { t.Field("_enumName", &ValsetIDSO::_enumName); }

  std::string EnumName() const override { return _enumName; }
  const ID::IDTypeInfo& IDType() const override { return TID::StaticIDType(); }
  std::int32_t IntValue() const override { return SourceID().IntValue(); }
  virtual TID SourceID() const = 0;

  // The name of the ID value this asset belongs to (a name of TID's EnumNames).
  std::string _enumName;
};

template <ID::IID TID>
class ValsetIDSOAutoLoad : public ValsetIDSO<TID>, public IValsetIDSOAutoLoad {
 public:
  using Self = ValsetIDSOAutoLoad;
  using Super = ValsetIDSO<TID>;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info = engine::TypeBuilder<ValsetIDSOAutoLoad>::Build(
        "ValsetIDSOAutoLoad<" + TID::StaticIDType().FullName() + ">", &ValsetIDSO<TID>::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<ValsetIDSOAutoLoad>&) {}
};
