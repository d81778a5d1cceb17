/*
 * Converts between ticks, seconds and measures by finding the rhythm in force and measuring
 * linearly from that rhythm's own position. The results rest on the copied RhythmList, which Reset
 * refills. Bpm counts beats per minute, so 60 / Bpm is one beat in seconds.
 */
#include "play/score/SecondConverter.h"

#include <cmath>

#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "play/score/Truncate.h"

namespace Score {

namespace {

float Beat() { return static_cast<float>(SO::ScoreSO::BeatInterval()); }

}  // namespace

float SecondConverter::GetSecond(int totalGrid) const {
  int i = GetRhythmIndex(totalGrid);
  if (i < 0 || static_cast<size_t>(i) >= RhythmList.size()) return 0.0f;
  const Raw::Rhythm& r = *RhythmList[static_cast<size_t>(i)];
  // Dividing by Beat() turns seconds per beat into seconds per tick; a tick before r makes the
  // term negative, extending its tempo backwards.
  return r.Second() + 60.0f / r.Bpm / Beat() * static_cast<float>(totalGrid - r.Grid());
}

int SecondConverter::GetTotalGrid(float second) const {
  int i = GetRhythmIndex(second);
  if (i < 0) return 0;
  const Raw::Rhythm& r = *RhythmList[static_cast<size_t>(i)];
  return r.Grid() + TruncToInt((second - r.Second()) / (60.0f / r.Bpm / Beat()));
}

int SecondConverter::GetTotalGrid(int measure, int grid) const {
  if (RhythmList.empty()) return grid;
  const int beat = SO::ScoreSO::BeatInterval();
  // A sole rhythm's metre is counted from measure 0, without consulting its Grid or NewMeasure.
  if (RhythmList.size() < 2) return grid + measure * beat * RhythmList[0]->Molecule;
  const Raw::Rhythm& r =
      *RhythmList[static_cast<size_t>(RhythmListExtension::BeforeIndexRhythm(RhythmList, measure, grid, true))];
  return grid + r.Grid() + beat * (measure - r.NewMeasure) * r.Molecule;
}

int SecondConverter::GetMeasure(float second) const {
  int i = GetRhythmIndex(second);
  if (i < 0) return 0;
  const Raw::Rhythm& r = *RhythmList[static_cast<size_t>(i)];
  // At 120 Bpm with Molecule 4 a measure lasts 2 s, so 5 s past r gives NewMeasure + 2.
  return r.NewMeasure + TruncToInt((second - r.Second()) / (60.0f / r.Bpm * static_cast<float>(r.Molecule)));
}

Raw::Rhythm* SecondConverter::GetRhythm(const Raw::Base& data) const {
  int i = RhythmListExtension::BeforeIndexRhythm(RhythmList, data.Grid(), true);
  // The pointer is borrowed from RhythmList; Reset drops the list's hold on it.
  return i < 0 ? nullptr : RhythmList[static_cast<size_t>(i)].get();
}

std::pair<int, int> SecondConverter::Normalize(int totalGrid) const {
  // Only the grid matters to this lookup, so the second is a dummy 0.
  const Raw::Rhythm* r = GetRhythm(Raw::Base(totalGrid, 0.0f));
  if (!r) return {0, totalGrid};
  int d = totalGrid - r->Grid();
  int m = SO::ScoreSO::BeatInterval() * r->Molecule;
  // If m were 1920, d = 2000 with NewMeasure 3 would give {4, 80}.
  int measure = r->NewMeasure + d / m;
  if (totalGrid < 0) measure -= 1;
  return {measure, d % m};
}

float SecondConverter::GetMeasureRatio(float second, float magnification) const {
  const Raw::Rhythm* r = GetRhythm(second);
  if (!r) return 0.0f;
  float length = 60.0f / r->Bpm * static_cast<float>(r->Molecule) * magnification;
  // fmod keeps the dividend's sign, hence negative ratios before r.
  return std::fmod(second - r->Second(), length) / length;
}

float SecondConverter::GetDenomRatio(float second) const {
  const Raw::Rhythm* r = GetRhythm(second);
  if (!r) return 0.0f;
  float beat = 60.0f / r->Bpm;
  return std::fmod(second - r->Second(), beat) / beat;
}

}  // namespace Score
