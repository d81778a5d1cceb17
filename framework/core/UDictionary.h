#pragma once
// A hash dictionary stored as two parallel lists, m_keys and m_values.
//
// Writing takes a snapshot of the pairs into the lists the first time (later
// writes carry that snapshot unchanged until a read or ToSerializedField
// refreshes it); reading fills the lists and rebuilds an empty dictionary
// from them, after which the lists go back to none. The pairs themselves are
// never written. In JSON: {"m_keys": [...], "m_values": [...]}.
#include <algorithm>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Ptr.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"

template <class TKey, class TValue>
class UDictionary;

template <class TKey, class TValue>
void ReadJson(const nlohmann::json& j, UDictionary<TKey, TValue>& out, engine::SerializeContext& ctx);
template <class TKey, class TValue>
void WriteJson(nlohmann::json& j, const UDictionary<TKey, TValue>& v);

template <class TKey, class TValue>
class UDictionary : public std::unordered_map<TKey, TValue> {
  using Base = std::unordered_map<TKey, TValue>;

 public:
  UDictionary() = default;
  explicit UDictionary(std::size_t capacity) : Base(capacity) {}
  UDictionary(std::size_t capacity, const typename Base::hasher& hash, const typename Base::key_equal& equal)
      : Base(capacity, hash, equal) {}
  explicit UDictionary(const Base& source) : Base(source) {}
  virtual ~UDictionary() = default;

  // The dictionary operations the game names.
  int Count() const { return static_cast<int>(this->size()); }
  bool ContainsKey(const TKey& key) const { return this->find(key) != this->end(); }
  // Fails on a key that is present.
  void Add(const TKey& key, TValue value) {
    if (!this->try_emplace(key, std::move(value)).second) throw engine::ArgumentException("An item with the same key has already been added.");
  }
  bool Remove(const TKey& key) { return this->erase(key) > 0; }
  void Clear() { this->clear(); }
  // Indexer read: fails on a missing key (operator[] stores).
  const TValue& Get(const TKey& key) const {
    auto it = this->find(key);
    if (it == this->end()) throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
    return it->second;
  }

  // A fresh snapshot of the pairs into the two lists, in enumeration order.
  void ToSerializedField() const {
    m_keys.emplace();
    m_values.emplace();
    m_keys->reserve(this->size());
    m_values->reserve(this->size());
    for (const auto& [key, value] : *this) {
      m_keys->push_back(key);
      m_values->push_back(value);
    }
  }

  // Clears, then adds the listed pairs in order; a repeated key fails at that
  // pair, leaving the pairs before it. The lists stay as they are.
  void FromSerializedField() {
    this->clear();
    if (!m_keys || !m_values) return;
    std::size_t n = std::min(m_keys->size(), m_values->size());
    for (std::size_t i = 0; i < n; ++i) Add((*m_keys)[i], (*m_values)[i]);
  }

 protected:
  // Before a write: the snapshot is taken once (the lists are cache-like
  // state, so a const write may fill them).
  virtual void OnBeforeSerialize() const {
    if (!m_keys) ToSerializedField();
  }

  // After a read: an empty dictionary is rebuilt from the lists, a repeated
  // key keeping its last value; keys without a value are dropped.
  virtual void OnAfterDeserialize() {
    if (!this->empty()) return;
    if (!m_keys || !m_values) return;
    std::size_t n = m_keys->size();
    this->clear();
    for (std::size_t i = 0; i < n && i < m_values->size(); ++i) (*this)[(*m_keys)[i]] = (*m_values)[i];
    m_keys.reset();
    m_values.reset();
  }

  mutable std::optional<std::vector<TKey>> m_keys;
  mutable std::optional<std::vector<TValue>> m_values;

 private:
  template <class K, class V>
  friend void ReadJson(const nlohmann::json& j, UDictionary<K, V>& out, engine::SerializeContext& ctx);
  template <class K, class V>
  friend void WriteJson(nlohmann::json& j, const UDictionary<K, V>& v);
};

namespace udictionary_detail {

template <class T>
struct PtrTarget {
  using type = void;
};
template <class T>
struct PtrTarget<engine::Ptr<T>> {
  using type = T;
};

template <class T>
void ReadList(const nlohmann::json& j, std::optional<std::vector<T>>& list, engine::SerializeContext& ctx) {
  using namespace engine::json_detail;
  if (KindOf(j) == Kind::Null) {
    list.reset();
    return;
  }
  if (KindOf(j) != Kind::Array) return WrongKind(j, "array", ctx);
  // Element by element, so that lists of bool read too.
  std::vector<T> items;
  std::size_t n = Size(j);
  items.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    T item{};
    using engine::ReadJson;
    ReadJson(At(j, i), item, ctx);
    items.push_back(std::move(item));
  }
  list = std::move(items);
}

}  // namespace udictionary_detail

template <class TKey, class TValue>
void WriteJson(nlohmann::json& j, const UDictionary<TKey, TValue>& v) {
  using namespace engine::json_detail;
  using engine::WriteJson;
  v.OnBeforeSerialize();
  SetObject(j);
  nlohmann::json& keys = Member(j, "m_keys");
  nlohmann::json& values = Member(j, "m_values");
  if (v.m_keys) WriteJson(keys, *v.m_keys);
  if (v.m_values) {
    if constexpr (std::is_void_v<typename udictionary_detail::PtrTarget<TValue>::type>) {
      WriteJson(values, *v.m_values);
    } else {
      // Scene references are read from layouts by path, never written: none.
      SetArray(values);
      for (std::size_t i = 0; i < v.m_values->size(); ++i) Append(values);
    }
  }
}

template <class TKey, class TValue>
void ReadJson(const nlohmann::json& j, UDictionary<TKey, TValue>& out, engine::SerializeContext& ctx) {
  using namespace engine::json_detail;
  if (KindOf(j) != Kind::Object) return WrongKind(j, "object", ctx);
  if (const nlohmann::json* keys = Find(j, "m_keys")) udictionary_detail::ReadList(*keys, out.m_keys, ctx);

  using Target = typename udictionary_detail::PtrTarget<TValue>::type;
  if constexpr (std::is_void_v<Target>) {
    if (const nlohmann::json* values = Find(j, "m_values")) udictionary_detail::ReadList(*values, out.m_values, ctx);
    out.OnAfterDeserialize();
  } else {
    // A reference is resolved only once the whole tree is built, after the
    // rebuild: read the paths now and aim each at where its value ends up.
    std::vector<std::pair<std::size_t, std::string>> paths;
    if (const nlohmann::json* values = Find(j, "m_values")) {
      if (KindOf(*values) == Kind::Null) {
        out.m_values.reset();
      } else if (KindOf(*values) != Kind::Array) {
        WrongKind(*values, "array", ctx);
      } else {
        std::size_t n = Size(*values);
        out.m_values.emplace(n);
        for (std::size_t i = 0; i < n; ++i) {
          const nlohmann::json& item = At(*values, i);
          if (const std::string* path = String(item)) paths.emplace_back(i, *path);
          else if (KindOf(item) != Kind::Null) WrongKind(item, "object path", ctx);
        }
      }
    }
    bool rebuilds = out.empty() && out.m_keys && out.m_values;
    std::vector<TKey> keys = rebuilds ? *out.m_keys : std::vector<TKey>{};
    out.OnAfterDeserialize();
    for (auto& [i, path] : paths) {
      if (rebuilds) {
        if (i >= keys.size()) continue;
        // Only the last occurrence of a key gives its value.
        if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) != keys.end()) continue;
        ctx.DeferReference(path, Target::StaticType(), [&out, key = keys[i]](engine::Object* o) {
          if (auto it = out.find(key); it != out.end()) it->second = dynamic_cast<Target*>(o);
        });
      } else {
        ctx.DeferReference(path, Target::StaticType(), [&out, i = i](engine::Object* o) {  // clang 14 captures no structured binding
          if (out.m_values && i < out.m_values->size()) (*out.m_values)[i] = dynamic_cast<Target*>(o);
        });
      }
    }
  }
}
