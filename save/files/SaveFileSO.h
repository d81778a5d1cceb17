#pragma once
// UserDatas.SaveFileSO<TClass>: a default-record asset. Missing records are
// copied from its Record. One subclass per record kind (UserDatas.SO.*) is
// what content names; FromRecord wraps a record built in code in one.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace UserDatas {

template <class TClass>
class SaveFileSO : public engine::Asset {
 public:
  using Self = SaveFileSO;
  using Super = engine::Asset;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info =
        engine::TypeBuilder<SaveFileSO>::Build("UserDatas.SaveFileSO", &engine::Asset::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<SaveFileSO>& t) { t.Field("Record", &SaveFileSO::Record); }

  SaveFileSO() = default;
  SaveFileSO(const SaveFileSO&) = default;

  TClass Record;

  // A new asset of the kind's registered subclass holding a copy of record.
  static std::shared_ptr<SaveFileSO> FromRecord(const TClass& record) {
    std::shared_ptr<SaveFileSO> asset;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Subclasses(StaticType())) {
      if (type == &StaticType() || !type->CanCreate()) continue;
      std::unique_ptr<engine::Reflectable> made = type->Create();
      if (auto* typed = dynamic_cast<SaveFileSO*>(made.get())) {
        made.release();
        asset.reset(typed);
        break;
      }
    }
    if (!asset) asset = std::make_shared<SaveFileSO>();
    asset->Record = record;
    return asset;
  }
};

}  // namespace UserDatas
