#pragma once
// UserDatas.SaveFileWithKeyBase<TKey>: the base of every keyed record (one
// per character, pair, song, map, event ...), stored under its key.
#include <string>

#include "engine/core/TypeInfo.h"

namespace UserDatas {

template <class TKey>
class SaveFileWithKeyBase : public engine::Reflectable {
 public:
  using Self = SaveFileWithKeyBase;
  using Super = engine::Reflectable;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info = engine::TypeBuilder<SaveFileWithKeyBase>::Build(
        "UserDatas.SaveFileWithKeyBase", &engine::Reflectable::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<SaveFileWithKeyBase>& t) {
    t.Field("Version", &SaveFileWithKeyBase::Version);
  }

  // Stored with the record; nothing compares it on load.
  std::string Version = "1.00a";

  // Called after the record was read from its file: records that carry
  // their own identity take it from the key, so a copied file reads right.
  virtual void CheckIntegrity(const TKey& key) { (void)key; }
};

}  // namespace UserDatas
