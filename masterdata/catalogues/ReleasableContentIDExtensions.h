#pragma once
// ID.ReleasableContentIDExtensions: what of the releasable content is on
// display. Content is on display exactly when its record's release state is
// Release; every list of releasable content that is shown or granted goes
// through WhereDisplay or IsDisplay. The stored development states (one per
// ID type, one master state) are kept for the debug screen and change
// nothing on display.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/ids/ContentStateID.h"

namespace ID {

// A lazily filtered sequence of releasable values: each pass over it reads
// the records again (so nothing is read until it is walked).
template <IReleasableContent T, std::ranges::view V>
class ReleasableSequence {
 public:
  enum class Mode { Display, DisplaySorted, NotReserved };

  ReleasableSequence(V source, Mode mode) : source_(std::move(source)), mode_(mode) {}

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}
    T operator*() const { return (*items_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) {
      return !it.items_ || it.index_ >= it.items_->size();
    }

   private:
    std::shared_ptr<const std::vector<T>> items_;
    std::size_t index_ = 0;
  };

  Iterator begin() const { return Iterator(std::make_shared<const std::vector<T>>(Collect())); }
  std::default_sentinel_t end() const { return {}; }
  // The items of one pass, materialised.
  std::vector<T> ToList() const { return Collect(); }
  operator std::vector<T>() const { return Collect(); }
  friend bool operator==(const ReleasableSequence& a, const std::vector<T>& b) { return a.Collect() == b; }

 private:
  std::vector<T> Collect() const {
    std::vector<T> out;
    for (auto&& item : source_) {
      T id = item;
      bool keep = mode_ == Mode::NotReserved ? id.ReleaseStateID() != ContentStateID::Reserved
                                             : id.ReleaseStateID() == ContentStateID::Release;
      if (keep) out.push_back(id);
    }
    if (mode_ == Mode::DisplaySorted)
      std::stable_sort(out.begin(), out.end(), [](const T& a, const T& b) { return a.OrderIndex() < b.OrderIndex(); });
    return out;
  }

  // Walking some views (filters) changes their cache, not their items.
  mutable V source_;
  Mode mode_;
};

class ReleasableContentIDExtensions {
 public:
  ReleasableContentIDExtensions() = delete;

  // The record's release state is Release; nothing else is consulted.
  template <IReleasableContent T>
  static bool IsDisplay(const T& id) {
    return id.ReleaseStateID() == ContentStateID::Release;
  }
  template <IReleasableContent T>
  static bool IsReserved(const T& id) {
    return id.ReleaseStateID() == ContentStateID::Reserved;
  }

  // The items on display, in source order, or with isSort by OrderIndex
  // (stable: equal keys keep their source order). Lazy.
  template <std::ranges::viewable_range R>
    requires IReleasableContent<std::ranges::range_value_t<R>>
  static auto WhereDisplay(R&& source, bool isSort) {
    using T = std::ranges::range_value_t<R>;
    using Seq = ReleasableSequence<T, std::views::all_t<R>>;
    return Seq(std::views::all(std::forward<R>(source)), isSort ? Seq::Mode::DisplaySorted : Seq::Mode::Display);
  }

  // The items whose state is not Reserved, in source order. Lazy.
  template <std::ranges::viewable_range R>
    requires IReleasableContent<std::ranges::range_value_t<R>>
  static auto WhereNotReserved(R&& source) {
    using T = std::ranges::range_value_t<R>;
    using Seq = ReleasableSequence<T, std::views::all_t<R>>;
    return Seq(std::views::all(std::forward<R>(source)), Seq::Mode::NotReserved);
  }

  // The stored development state of an ID type ("ContentState_" + its short
  // name, 2 when absent), unchecked.
  static ContentStateID GetReleaseState(const IDTypeInfo& idType);
  // Stores the state clamped into Release..Reserved.
  static void SetReleaseState(const IDTypeInfo& idType, ContentStateID id);
  // "ContentState_Master", 2 when absent, unchecked.
  static ContentStateID GetMasterState();
  // Stores any number, Invalid included.
  static void SetMasterState(ContentStateID id);

  // The preference key of an ID type's development state.
  static std::string ReleaseStateKey(const IDTypeInfo& idType);
};

}  // namespace ID
