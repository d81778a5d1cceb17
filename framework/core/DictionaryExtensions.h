#pragma once
// Dictionary helpers over any map with find and try_emplace, and a sequence search.
#include <concepts>
#include <memory>
#include <ranges>
#include <type_traits>

class DictionaryExtensions {
 public:
  DictionaryExtensions() = delete;

  // The value under key, or the value type's default.
  template <class Map, class Key>
  static typename Map::mapped_type GetOrDefault(const Map& dict, const Key& key) {
    auto it = dict.find(key);
    return it == dict.end() ? typename Map::mapped_type{} : it->second;
  }

  // Adds (key, addValue) when key is absent: true; changes nothing otherwise.
  template <class Map, class Key, class V>
    requires std::convertible_to<V, typename Map::mapped_type>
  static bool TryAdd(Map& dict, const Key& key, V&& addValue) {
    if (dict.find(key) != dict.end()) return false;
    dict.try_emplace(key, std::forward<V>(addValue));
    return true;
  }
  // The same with the value made by the factory, called only for an absent key.
  template <class Map, class Key, class F>
    requires(!std::convertible_to<F, typename Map::mapped_type>) && std::invocable<F&, const Key&>
  static bool TryAdd(Map& dict, const Key& key, F&& addValueFactory) {
    if (dict.find(key) != dict.end()) return false;
    dict.try_emplace(key, addValueFactory(key));
    return true;
  }
  template <class Map, class Key>
  static bool TryAddDefault(Map& dict, const Key& key) {
    return TryAdd(dict, key, typename Map::mapped_type{});
  }
  // With a new value from the parameterless constructor (a new object for
  // owning pointer values).
  template <class Map, class Key>
  static bool TryAddNew(Map& dict, const Key& key) {
    using V = typename Map::mapped_type;
    return TryAdd(dict, key, [](const Key&) { return MakeNew<V>(); });
  }

  // The position of the first element equal to value, or -1.
  template <std::ranges::input_range R, class T>
  static int IndexOf(R&& source, const T& value) {
    int i = 0;
    for (auto&& item : source) {
      if (item == value) return i;
      ++i;
    }
    return -1;
  }

 private:
  template <class V>
  static V MakeNew() {
    if constexpr (requires { typename V::element_type; } && std::is_same_v<V, std::shared_ptr<typename V::element_type>>)
      return std::make_shared<typename V::element_type>();
    else if constexpr (requires { typename V::element_type; } &&
                       std::is_same_v<V, std::unique_ptr<typename V::element_type>>)
      return std::make_unique<typename V::element_type>();
    else
      return V();
  }
};
