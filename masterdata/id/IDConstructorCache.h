#pragma once
// IDConstructorCache<T>: per interface T of per-entity tables (skill tables,
// expression tables, voice tables), the table type of each entity, so that a
// catalogue can make a table value from an entity's slot and a number.
//
// A slot holds the entity's table type (whose registry row builds a value
// from an int); an empty slot means the entity has no table type.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "masterdata/id/AnyID.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/ids/TypeID.h"

template <class T>
class IDConstructorCache {
 public:
  // Absent until first initialised.
  static inline std::optional<std::vector<const ID::IDTypeInfo*>> Cache;

  static bool IsInitialized() { return Cache.has_value(); }

  // Creates the slots (one per entry) when there are none, then fills each
  // empty slot from its entry; absent entries and filled slots stay as they are.
  static void InitializeCache(std::span<const ID::IDTypeInfo* const> types) {
    if (!Cache) Cache.emplace(types.size(), nullptr);
    for (std::size_t i = 0; i < types.size() && i < Cache->size(); ++i) {
      if (!types[i] || (*Cache)[i]) continue;
      (*Cache)[i] = types[i];
    }
  }

  // The value enumIndex of the table type in slot cacheIndex, as T; absent for
  // a slot outside the cache, an empty slot, or a type that is not a T.
  static std::optional<ID::AnyID> CreateID(std::int32_t cacheIndex, std::int32_t enumIndex) {
    const ID::IDTypeInfo* type = Slot(cacheIndex);
    if (!type || !type->Implements(T::Info())) return std::nullopt;
    return type->Create(enumIndex);
  }

  // One entry per value of the type that `type` names (its EnumCount): entry
  // i is value i of the table type in slot index, as T; all absent when the
  // slot is empty (or outside the cache).
  static std::vector<std::optional<ID::AnyID>> CreateTable(ID::TypeID type, std::int32_t index) {
    std::int32_t count = type.EnumCount();
    std::vector<std::optional<ID::AnyID>> out(static_cast<std::size_t>(count > 0 ? count : 0));
    const ID::IDTypeInfo* slot = Slot(index);
    if (!slot || !slot->Implements(T::Info())) return out;
    for (std::int32_t i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = slot->Create(i);
    return out;
  }

 private:
  static const ID::IDTypeInfo* Slot(std::int32_t index) {
    if (!Cache || index < 0 || static_cast<std::size_t>(index) >= Cache->size()) return nullptr;
    return (*Cache)[static_cast<std::size_t>(index)];
  }
};
