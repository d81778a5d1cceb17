#pragma once
// Lookups in a list of timed events in ascending order.
#include <cmath>
#include <memory>
#include <vector>

#include "play/score/RhythmListExtension.h"

namespace Score::RawListExtension {

template <class T>
using List = std::vector<std::shared_ptr<T>>;

// The event in force at a grid, as the rhythm search by grid.
template <class T>
int BeforeIndex(const List<T>& list, int totalGrid, bool enableNegative) {
  return RhythmListExtension::SearchInForce<T>(
      list, enableNegative, [&] { return totalGrid < list[0]->Grid(); },
      [&](const T& a, const T& b) { return a.Grid() <= totalGrid && totalGrid < b.Grid(); });
}

// count - 1 for fewer than two entries (-1 when empty); else the entry before
// the first one after second (0 for a second before the first entry).
template <class T>
int FindBeforeIndex(const List<T>& list, float second) {
  if (list.size() < 2) return static_cast<int>(list.size()) - 1;
  for (size_t i = 1; i < list.size(); ++i)
    if (second < list[i]->Second()) return static_cast<int>(i - 1);
  return static_cast<int>(list.size()) - 1;
}

// The event in force at second (the first one for earlier seconds); none for an empty list.
template <class T>
T* FindLatestData(const List<T>& list, float second) {
  int i = FindBeforeIndex(list, second);
  return i < 0 ? nullptr : list[static_cast<size_t>(i)].get();
}

template <class T>
T* FindNearlySecond(const List<T>& list, float second, float tolerance) {
  for (const auto& e : list)
    if (std::fabs(e->Second() - second) < tolerance) return e.get();
  return nullptr;
}

}  // namespace Score::RawListExtension
