#pragma once
// The values 0..N-1 of an ID type, produced lazily while iterated
// (MakeEnumerable). Cheap to copy; every iteration starts again at 0, so it
// is a view: adaptors take it by value instead of wrapping it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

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

// The values of a sequence that pass a test, tested one by one while it is
// walked (so each pass reads the records again).
template <class Seq, class Pred>
class FilterSequence {
 public:
  using Inner = decltype(std::declval<const Seq&>().begin());
  using Sentinel = decltype(std::declval<const Seq&>().end());

  FilterSequence(Seq source, Pred pred) : source_(std::move(source)), pred_(std::move(pred)) {}

  class Iterator {
   public:
    using value_type = std::remove_cvref_t<decltype(*std::declval<Inner>())>;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(Inner it, Sentinel end, const Pred* pred) : it_(it), end_(end), pred_(pred) { Skip(); }
    value_type operator*() const { return *it_; }
    Iterator& operator++() {
      ++it_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, std::default_sentinel_t) { return a.it_ == a.end_; }

   private:
    void Skip() {
      while (!(it_ == end_) && !(*pred_)(*it_)) ++it_;
    }
    Inner it_{};
    Sentinel end_{};
    const Pred* pred_ = nullptr;
  };

  Iterator begin() const { return Iterator(source_.begin(), source_.end(), &pred_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Seq source_;
  Pred pred_;
};

}  // namespace ID
