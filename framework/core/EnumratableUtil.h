/*
 * Pairs a sequence's elements with their positions without copying the sequence. Indexed wraps the
 * source in a view whose iterator moves the source iterator and a counter together, and builds an
 * IndexedItem when dereferenced.
 */
#pragma once
// Each element of a sequence with its position, lazily:
//   for (auto [item, index] : EnumratableUtil::Indexed(list)) ...
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

template <class T>
struct IndexedItem {
  T item;
  int index;
};

template <std::ranges::view V>
class IndexedView : public std::ranges::view_interface<IndexedView<V>> {
 public:
  IndexedView() = default;
  explicit IndexedView(V base) : base_(std::move(base)) {}

  class Iterator {
   public:
    using value_type = IndexedItem<std::ranges::range_reference_t<V>>;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(std::ranges::iterator_t<V> it, int index) : it_(std::move(it)), index_(index) {}
    // The item has the source's reference type, so over a vector it refers to the element itself.
    value_type operator*() const { return {*it_, index_}; }
    Iterator& operator++() {
      ++it_;
      ++index_;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& a, const std::ranges::sentinel_t<V>& end) { return a.it_ == end; }

   private:
    std::ranges::iterator_t<V> it_{};
    int index_ = 0;
  };

  Iterator begin() { return Iterator(std::ranges::begin(base_), 0); }
  // The source's own sentinel, which may differ in type from Iterator.
  auto end() { return std::ranges::end(base_); }

 private:
  V base_{};
};

class EnumratableUtil {
 public:
  EnumratableUtil() = delete;

  // (element, elements before it); a second pass starts over the source.
  template <std::ranges::viewable_range R>
  static auto Indexed(R&& source) {
    // An lvalue container is only referred to and must outlive the view; an rvalue one is moved
    // into it.
    return IndexedView<std::views::all_t<R>>(std::views::all(std::forward<R>(source)));
  }
};
