#pragma once
// Run-time type information through the engine's type registry: methods and
// fields by name, invocation, member listings; and a fixed-length sequence.
#include <any>
#include <optional>
#include <ranges>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Reflectable.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

class ReflectionExtensions {
 public:
  ReflectionExtensions() = delete;

  // The method called name among the type's own methods (public or not) and
  // its bases' non-private ones; none when there is none. Two methods of
  // that name on one type fail as an ambiguous match.
  static const engine::MethodInfo* GetMethodEx(const engine::TypeInfo& type, std::string_view name);
  // The same, restricted to the given parameter types (registered methods
  // take none, so only an empty list can match).
  static const engine::MethodInfo* GetMethodEx(const engine::TypeInfo& type, std::string_view name,
                                               const std::vector<std::type_index>& types);
  // The field called name, the type's or a base's; none when there is none.
  static const engine::FieldInfo* GetFieldEx(const engine::TypeInfo& type, std::string_view name);

  // Calls method on obj. A routine-returning method hands its routine back;
  // other results are none. Fails on a missing method or object, an object
  // of another type, or parameters the method does not take.
  static std::optional<engine::Routine> Invoke(const engine::MethodInfo* method, engine::Reflectable* obj,
                                               const std::vector<std::any>& parameters = {});

  // Logs "Type {0} Members, searchName : {1}\n\n" and each member's name on
  // its own line: methods, then fields, then properties; only names that
  // contain searchName when it is not empty.
  static void DispAllMembers(const engine::TypeInfo& type, std::string_view searchName);

  // Exactly size elements: the first size of source, or source followed by
  // default values (none for a negative size).
  template <class TSource, std::ranges::input_range R>
  static std::vector<TSource> Resize(R&& source, int size) {
    std::vector<TSource> out;
    if (size <= 0) return out;
    out.reserve(static_cast<std::size_t>(size));
    for (auto&& item : source) {
      if (static_cast<int>(out.size()) == size) break;
      out.push_back(static_cast<TSource>(item));
    }
    out.resize(static_cast<std::size_t>(size));
    return out;
  }
};
