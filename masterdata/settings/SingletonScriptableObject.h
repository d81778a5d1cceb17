#pragma once
// SO.SingletonScriptableObject<TClass>: a settings asset whose class has one
// current object, reached through Ins. Before the start-up load Ins gives an
// object with the constructor's defaults; the load installs a run-time copy
// of the authored asset. Settings classes are data assets: the store reads
// their registered fields, and a missing key keeps the default.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/settings/ISO.h"

namespace SO {

template <class TClass>
class SingletonScriptableObject : public engine::Asset, public ISO {
 public:
  using Self = SingletonScriptableObject;
  using Super = engine::Asset;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info = engine::TypeBuilder<SingletonScriptableObject>::Build(
        "SO.SingletonScriptableObject", &engine::Asset::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<SingletonScriptableObject>& t) { t.template Implements<ISO>(); }

  // The current settings object; made with the defaults when there is none.
  static TClass* Ins() {
    if (!_instance || !_instance->IsAlive()) _instance = std::make_shared<TClass>();
    return _instance.get();
  }

  // An object of this class (or a derived one) becomes the current object as
  // a run-time copy, so later changes never reach the asset. Anything else is
  // logged and the current object stays. The hook runs in both cases.
  void Initialize(const std::shared_ptr<engine::Asset>& obj) override {
    if (auto typed = std::dynamic_pointer_cast<TClass>(obj)) {
      _instance = CopyOf(*typed);
    } else {
      engine::Log::Error((obj ? obj->Name() : std::string()) + " can't cast TClass.");
    }
    Initialize(_instance.get());
  }

  // Called after every install with the current object (none when nothing
  // was ever installed and the install failed).
  virtual void Initialize(TClass* data) { (void)data; }

 protected:
  SingletonScriptableObject() = default;
  SingletonScriptableObject(const SingletonScriptableObject& other) : engine::Asset(other) {}

  // Destroying the current object makes the next Ins start from defaults;
  // destroying any other object of the class leaves the current one alone.
  void DestroyNow() override {
    MarkDead();
    if (_instance.get() == this) {
      // The reference may be the last one: let it go only on the way out.
      std::shared_ptr<TClass> last = std::move(_instance);
    }
  }

 private:
  static std::shared_ptr<TClass> CopyOf(const TClass& source) {
    if (source.GetTypeInfo().CanCopy())
      if (std::unique_ptr<engine::Reflectable> copy = source.GetTypeInfo().Copy(source))
        if (auto* typed = dynamic_cast<TClass*>(copy.get())) {
          copy.release();
          return std::shared_ptr<TClass>(typed);
        }
    return std::make_shared<TClass>(source);
  }

  static inline std::shared_ptr<TClass> _instance;
};

// The base of every settings class loaded from the asset store.
template <class TClass>
class SingletonScriptableObjectAAS : public SingletonScriptableObject<TClass> {
 public:
  using Self = SingletonScriptableObjectAAS;
  using Super = SingletonScriptableObject<TClass>;
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo& info = engine::TypeBuilder<SingletonScriptableObjectAAS>::Build(
        "SO.SingletonScriptableObjectAAS", &SingletonScriptableObject<TClass>::StaticType, false);
    return info;
  }
  const engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }
  static void ReflectMembers(engine::TypeBuilder<SingletonScriptableObjectAAS>&) {}

 protected:
  SingletonScriptableObjectAAS() = default;
  SingletonScriptableObjectAAS(const SingletonScriptableObjectAAS&) = default;
};

}  // namespace SO
