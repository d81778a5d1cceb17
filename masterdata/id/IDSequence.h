#pragma once
// The values 0..N-1 of an ID type, produced lazily while iterated
// (MakeEnumerable). Cheap to copy; every iteration starts again at 0, so it
// is a view: adaptors take it by value instead of wrapping it.
#include <cstddef>
#include <cstdint>
#include <ranges>

namespace ID {

template <class T>
class IDSequence : public std::ranges::view_base {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(std::int32_t number) : number_(number) {}
    T operator*() const { return T(number_); }
    Iterator& operator++() {
      ++number_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++number_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    std::int32_t number_ = 0;
  };

  Iterator begin() const { return Iterator(0); }
  Iterator end() const { return Iterator(T::Count()); }
  bool empty() const { return T::Count() == 0; }
};

}  // namespace ID
