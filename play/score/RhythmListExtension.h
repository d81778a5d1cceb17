#pragma once
// Operations over a list of rhythm events in ascending grid order (play or
// authoring events alike). The lookups answer an index into the list.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "play/score/Truncate.h"
#include "play/score/raw/Rhythm.h"

namespace Score::RhythmListExtension {

template <class T>
using List = std::vector<std::shared_ptr<T>>;

// Seconds, measure numbers and (for a list of play events) parent lists.
// A change inside a measure closes it: the partial measure counts as a whole one.
template <class T>
void UpdateContext(List<T>& list, float startSecond) {
  if constexpr (std::is_same_v<T, Raw::Rhythm>)
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->ParentList = &list;
      list[i]->ParentIndex = static_cast<int>(i);
    }
  if (list.empty()) return;
  list[0]->Second(startSecond);
  list[0]->NewMeasure = 0;
  for (size_t i = 1; i < list.size(); ++i) {
    const T& p = *list[i - 1];
    int d = list[i]->Grid() - p.Grid();
    int measureGrid = p.MeasureGrid();
    list[i]->Second(p.Second() + p.GridInterval() * static_cast<float>(d));
    list[i]->NewMeasure = p.NewMeasure + d / measureGrid + (d % measureGrid != 0 ? 1 : 0);
  }
}

// The one search shape: -1 for an empty list; a query before entry 0 gives 0
// when enableNegative, else -1; one entry gives 0; else the entry in force,
// the last one staying in force after it.
template <class T, class Before, class Within>
int SearchInForce(const List<T>& list, bool enableNegative, Before isBeforeFirst, Within isWithin) {
  if (list.empty()) return -1;
  if (isBeforeFirst()) return enableNegative ? 0 : -1;
  if (list.size() == 1) return 0;
  for (size_t i = 1; i < list.size(); ++i)
    if (isWithin(*list[i - 1], *list[i])) return static_cast<int>(i - 1);
  return static_cast<int>(list.size() - 1);
}

// The ordered searches by grid and by second find the same entry as the scan
// of SearchInForce (the entry before the first one after the query), by
// halving: a chart may hold many changes, and every event is looked up.
template <class T, class Key>
int SearchOrdered(const List<T>& list, bool enableNegative, bool isBeforeFirst, Key isAfter) {
  if (list.empty()) return -1;
  if (isBeforeFirst) return enableNegative ? 0 : -1;
  auto first = std::partition_point(list.begin() + 1, list.end(), [&](const auto& e) { return !isAfter(*e); });
  return static_cast<int>(first - list.begin()) - 1;
}

template <class T>
int BeforeIndexRhythm(const List<T>& list, int grid, bool enableNegative) {
  return SearchOrdered<T>(list, enableNegative, !list.empty() && grid < list[0]->Grid(),
                          [&](const T& e) { return grid < e.Grid(); });
}

template <class T>
int BeforeIndexRhythm(const List<T>& list, int measure, int grid, bool enableNegative) {
  return SearchInForce<T>(
      list, enableNegative, [&] { return measure < list[0]->NewMeasure; },
      [&](const T& a, const T& b) {
        return (a.NewMeasure <= measure && measure < b.NewMeasure) ||
               (a.NewMeasure == b.NewMeasure && a.Grid() <= grid && grid < b.Grid());
      });
}

template <class T>
int GetRhythmIndex(const List<T>& list, float startSecond, float second, bool enableNegative) {
  return SearchOrdered<T>(list, enableNegative, startSecond > second,
                          [&](const T& e) { return second < e.Second(); });
}

template <class T>
T* GetRhythmData(const List<T>& list, float startSecond, float second, bool enableNegative) {
  int i = GetRhythmIndex(list, startSecond, second, enableNegative);
  return i < 0 ? nullptr : list[static_cast<size_t>(i)].get();
}

// The measure in force at a second; 0 for an empty list.
template <class T>
int GetMeasureIndex(const List<T>& list, float startSecond, float second) {
  const T* r = GetRhythmData(list, startSecond, second, true);
  if (!r) return 0;
  return r->NewMeasure + TruncToInt((second - r->Second()) / r->MeasureInterval());
}

template <class T>
List<T> GetWithoutLast(const List<T>& list) {
  if (list.empty()) return {};
  return List<T>(list.begin(), list.end() - 1);
}

// Authoring edits: the list stays in grid order and its context is brought up
// to date. An inserted rhythm goes after the last one whose grid is not after
// its own; the following changes keep their grids.
template <class T>
void AddRhythmData(List<T>& list, std::shared_ptr<T> data, float rhythmDataStartSecond) {
  size_t at = 0;
  while (at < list.size() && list[at]->Grid() <= data->Grid()) ++at;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(data));
  UpdateContext(list, rhythmDataStartSecond);
}

// An index outside the list changes nothing but the context.
template <class T>
void RemoveRhythmData(List<T>& list, int index, float rhythmDataStartSecond) {
  if (index >= 0 && static_cast<size_t>(index) < list.size())
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  UpdateContext(list, rhythmDataStartSecond);
}

}  // namespace Score::RhythmListExtension
