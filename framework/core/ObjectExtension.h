#pragma once
// Engine objects, types and strings: deep copies, type filters over object
// sequences, interface tests on type records, copies on demand.
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace object_extension_detail {

// The raw pointer behind a raw pointer, a Ptr or a shared_ptr (none for a
// destroyed object held by a Ptr).
template <class E>
auto* RawOf(const E& e) {
  if constexpr (std::is_pointer_v<E>) return e;
  else if constexpr (requires { e.Get(); }) return e.Get();
  else return e.get();
}

// The element as a T: a shared_ptr<T> from a shared_ptr, else a T pointer.
template <class T, class E>
auto As(const E& e) {
  if constexpr (requires { std::dynamic_pointer_cast<T>(e); }) {
    return std::dynamic_pointer_cast<T>(e);
  } else {
    auto* raw = RawOf(e);
    using Q = std::conditional_t<std::is_const_v<std::remove_pointer_t<decltype(raw)>>, const T, T>;
    return dynamic_cast<Q*>(raw);
  }
}

// Whether T is a class of the engine's object tree rather than an interface.
template <class T>
constexpr bool IsClassType = std::is_base_of_v<engine::Reflectable, T>;

}  // namespace object_extension_detail

class ObjectExtension {
 public:
  ObjectExtension() = delete;

  // A deep copy by copy construction: the copy owns copies of everything its
  // source holds by value. (A record that shares data through shared
  // pointers shares it in the copy too; the copied records hold values.)
  template <class T>
    requires(!std::is_pointer_v<T>)
  static T DeepClone(const T& src) {
    return T(src);
  }
  // The same for an object behind a pointer, keeping its run-time type; none for none.
  template <class T>
  static std::unique_ptr<T> DeepClone(const T* src) {
    if (!src) return nullptr;
    if constexpr (std::is_base_of_v<engine::Reflectable, T>) {
      const engine::TypeInfo& type = src->GetTypeInfo();
      if (type.Index() == std::type_index(typeid(*src)) && type.CanCopy()) {
        std::unique_ptr<engine::Reflectable> copy = type.Copy(*src);
        return std::unique_ptr<T>(dynamic_cast<T*>(copy.release()));
      }
    }
    if (std::type_index(typeid(*src)) != std::type_index(typeid(T)))
      throw engine::InvalidOperationException("DeepClone: no copy for " + engine::DemangledName(typeid(*src)));
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
      return std::make_unique<T>(*src);
    } else {
      throw engine::InvalidOperationException("DeepClone: " + engine::TypeNameOf<T>() + " cannot be copied");
    }
  }

  // Lazily, the objects whose run-time type is exactly T, as T. Elements are
  // raw pointers, Ptr handles or shared pointers; none are left out.
  template <class T, std::ranges::viewable_range R>
  static auto WhereType(R&& targets) {
    using namespace object_extension_detail;
    return std::views::all(std::forward<R>(targets)) | std::views::filter([](const auto& e) {
             auto* p = RawOf(e);
             return p != nullptr && typeid(*p) == typeid(T);
           }) |
           std::views::transform([](const auto& e) { return As<T>(e); });
  }

  // Lazily: for an interface T, the objects that implement it; for a class T,
  // the objects of classes derived from it (T itself left out); as T.
  template <class T, std::ranges::viewable_range R>
  static auto WhereTypeSubclass(R&& targets) {
    using namespace object_extension_detail;
    return std::views::all(std::forward<R>(targets)) | std::views::filter([](const auto& e) {
             auto* p = RawOf(e);
             if (!p || !As<T>(e)) return false;
             if constexpr (IsClassType<T>) return typeid(*p) != typeid(T);
             else return true;
           }) |
           std::views::transform([](const auto& e) { return As<T>(e); });
  }

  // For an interface type, HasInterface; otherwise whether target derives
  // from type (a type does not derive from itself).
  static bool IsImplements(const engine::TypeInfo& target, const engine::TypeInfo& type);
  // Whether type is among the interfaces target implements, inherited ones included.
  static bool HasInterface(const engine::TypeInfo& target, const engine::TypeInfo& type);

  // One reference per asset identifier (the first of each, in order); those
  // without an identifier are left out. T offers AssetGUID() (directly or
  // through a pointer).
  template <class T>
  static std::vector<T> DistinctGUID(const std::vector<T>& targets) {
    std::vector<T> out;
    std::unordered_set<std::string> seen;
    for (const T& t : targets) {
      std::string guid;
      if constexpr (requires { t->AssetGUID(); }) {
        if (!t) continue;
        guid = t->AssetGUID();
      } else {
        guid = t.AssetGUID();
      }
      if (guid.empty()) continue;
      if (seen.insert(guid).second) out.push_back(t);
    }
    return out;
  }

  // WhereType<T> over the results of a completed load of several assets
  // (handle.Result() lists them).
  template <class T, class Handle>
  static auto FindResults(const Handle& handle) {
    return WhereType<T>(handle.Result());
  }
  // The first of FindResults<T>, or none.
  template <class T, class Handle>
  static auto FindResult(const Handle& handle) {
    auto results = FindResults<T>(handle);
    using Item = std::ranges::range_value_t<decltype(results)>;
    for (auto item : results) return item;
    return Item{};
  }

  // Grows list with copies of original under parent (local placement kept)
  // until it holds count items, calling act with each new copy; then shows
  // exactly the first count items. The list never shrinks.
  template <class T>
  static void InstantiateToEnough(std::vector<T*>& list, const T* original, int count, engine::Transform* parent,
                                  const std::function<void(T*)>& act = {}) {
    for (int n = static_cast<int>(list.size()); n < count; ++n) {
      if (!engine::IsAlive(original)) throw engine::ArgumentException("The object to instantiate is none.");
      T* copy = CopyOf(*original, parent);
      list.push_back(copy);
      if (act) act(copy);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      engine::GameObject* go = GameObjectOf(list[i]);
      if (!go) continue;
      bool show = static_cast<int>(i) < count;
      if (go->ActiveSelf() != show) go->SetActive(show);
    }
  }

  // Destroys the behaviour (not its object) when condition is false.
  static void StopBehaviour(engine::Behaviour* behaviour, bool condition);
  static void CheckUserData(engine::Behaviour* behaviour);

  static bool IsNullOrEmpty(std::string_view target) { return target.empty(); }
  static bool IsNullOrEmpty(const char* target) { return target == nullptr || *target == '\0'; }
  static bool IsNotEmpty(std::string_view target) { return !target.empty(); }
  static bool IsNotEmpty(const char* target) { return target != nullptr && *target != '\0'; }

 private:
  template <class T>
  static T* CopyOf(const T& original, engine::Transform* parent) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Instantiate(original, parent);
    else return engine::Instantiate<T>(original, parent);
  }
  template <class T>
  static engine::GameObject* GameObjectOf(T* item) {
    if (!engine::IsAlive(item)) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) return item;
    else return item->gameObject();
  }
};
