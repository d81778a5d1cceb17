#pragma once
// The chart's time base: grid ticks, measures and song seconds over the
// chart's tempo and metre changes. It owns copies of the rhythm events, so
// later changes to the chart do not reach it. Lookups before the first rhythm
// use the first one's tempo, extended backwards.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "play/score/RhythmListExtension.h"
#include "play/score/raw/Rhythm.h"

namespace Score {

class SecondConverter {
 public:
  Raw::Rhythm::List RhythmList;
  float StartSecond = 0.0f;  // the song second of the first rhythm's grid

  // Copies of any list of rhythm events (play or authoring), with their context.
  template <class TRhythm>
  SecondConverter(const std::vector<std::shared_ptr<TRhythm>>& rhythms, float firstSecond) {
    Reset(rhythms, firstSecond);
  }
  // The copies point at RhythmList, so a converter stays where it was made.
  SecondConverter(const SecondConverter&) = delete;
  SecondConverter& operator=(const SecondConverter&) = delete;

  template <class TRhythm>
  void Reset(const std::vector<std::shared_ptr<TRhythm>>& rhythms, float firstSecond) {
    static_assert(std::is_base_of_v<Raw::Rhythm, TRhythm>);
    StartSecond = firstSecond;
    RhythmList.clear();
    RhythmList.reserve(rhythms.size());
    for (const auto& r : rhythms) RhythmList.push_back(std::make_shared<Raw::Rhythm>(*r));
    RhythmListExtension::UpdateContext(RhythmList, StartSecond);
  }

  // 0 without rhythms.
  float GetSecond(int totalGrid) const;
  float GetSecond(const Raw::Base& data) const { return GetSecond(data.Grid()); }
  float GetSecond(int measure, int grid) const { return GetSecond(GetTotalGrid(measure, grid)); }

  int GetRhythmIndex(int totalGrid) const { return RhythmListExtension::BeforeIndexRhythm(RhythmList, totalGrid, true); }
  int GetRhythmIndex(const Raw::Base& data) const { return GetRhythmIndex(data.Grid()); }
  int GetRhythmIndex(float second) const {
    return RhythmListExtension::GetRhythmIndex(RhythmList, StartSecond, second, true);
  }

  // The rest expect at least one rhythm; without one they answer 0 or none.
  int GetTotalGrid(float second) const;
  int GetTotalGrid(const Raw::Base& data) const { return data.Grid(); }
  int GetTotalGrid(int measure, int grid) const;
  int GetMeasure(float second) const;
  Raw::Rhythm* GetRhythm(float second) const {
    return RhythmListExtension::GetRhythmData(RhythmList, StartSecond, second, true);
  }
  Raw::Rhythm* GetRhythm(const Raw::Base& data) const;

  // (measure, grid within the measure).
  std::pair<int, int> Normalize(int totalGrid) const;
  std::pair<int, int> Normalize(int measure, int grid) const { return Normalize(GetTotalGrid(measure, grid)); }
  std::pair<int, int> Normalize(const Raw::Base& data) const { return Normalize(data.Grid()); }

  int GridDistance(const Raw::Base& data1, const Raw::Base& data2) const { return data2.Grid() - data1.Grid(); }
  int GridDistance(float second1, float second2) const { return GetTotalGrid(second2) - GetTotalGrid(second1); }

  // The position within the current measure (or a stretch of magnification
  // measures), and within the current beat, as fractions; negative before the
  // rhythm's own second.
  float GetMeasureRatio(float second, float magnification) const;
  float GetDenomRatio(float second) const;

  // act(measure, grid of the measure's start) for measure 0, 1, ... up to the grid of endSecond.
  template <class Act>
  void DoMeasureLoop(float endSecond, Act&& act) const {
    int end = GetTotalGrid(endSecond);
    for (int measure = 0;; ++measure) {
      int grid = GetTotalGrid(measure, 0);
      if (grid > end) break;
      if (IsSet(act)) act(measure, grid);
    }
  }

  // act at firstGrid, firstGrid + gridInterval, ... up to lastGrid. With
  // isRhythmReset the stepping restarts at every rhythm change passed: the
  // change's own grid is reported (so twice) and stepping resumes from there.
  template <class Act>
  void DoGridLoop(int firstGrid, int lastGrid, int gridInterval, Act&& act, bool isRhythmReset) const {
    int g = firstGrid;
    if (!isRhythmReset) {
      for (; g <= lastGrid; g += gridInterval)
        if (IsSet(act)) act(g);
      return;
    }
    const Raw::Rhythm* n = nullptr;
    int current = GetRhythmIndex(firstGrid);
    if (current >= 0) n = RhythmList[static_cast<size_t>(current)]->Next();
    while (g <= lastGrid) {
      if (n && n->Grid() < g) {
        do {
          g = n->Grid();
          if (IsSet(act)) act(g);
          n = n->Next();
        } while (n && n->Grid() < g);
        continue;
      }
      if (IsSet(act)) act(g);
      g += gridInterval;
    }
  }

  // data.Grid += grid, then its second from the new grid.
  void AddGrid(Raw::Base& data, int grid) const {
    data.Grid(data.Grid() + grid);
    data.Second(GetSecond(data.Grid()));
  }

 private:
  // An empty callable (none) is skipped.
  template <class Act>
  static bool IsSet(const Act& act) {
    if constexpr (std::is_constructible_v<bool, const Act&>)
      return static_cast<bool>(act);
    else
      return true;
  }
};

}  // namespace Score
