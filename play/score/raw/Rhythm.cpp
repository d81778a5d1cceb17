/*
 * Derives tick and second lengths from tempo and metre, and finds a rhythm's neighbours through
 * the list it belongs to.
 */
#include "play/score/raw/Rhythm.h"

#include "framework/core/DisplayText.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"

namespace Score::Raw {

int Rhythm::MeasureGrid() const { return SO::ScoreSO::BeatInterval() * Molecule; }

// At 120 BPM a beat lasts 60 / 120 = 0.5 s, which is then split over the ticks of one beat.
float Rhythm::GridInterval() const { return 60.0f / Bpm / static_cast<float>(SO::ScoreSO::BeatInterval()); }

int Rhythm::IndexInParent() const {
  if (!ParentList) return -1;
  // ParentIndex is only a hint: it counts when that slot still holds this very object, otherwise
  // the scan below searches by address.
  if (ParentIndex >= 0 && static_cast<size_t>(ParentIndex) < ParentList->size() &&
      (*ParentList)[static_cast<size_t>(ParentIndex)].get() == this)
    return ParentIndex;
  for (size_t i = 0; i < ParentList->size(); ++i)
    if ((*ParentList)[i].get() == this) return static_cast<int>(i);
  return -1;
}

Rhythm* Rhythm::Next() const {
  int i = IndexInParent();
  if (i < 0 || static_cast<size_t>(i) + 1 >= ParentList->size()) return nullptr;
  return (*ParentList)[static_cast<size_t>(i) + 1].get();
}

Rhythm* Rhythm::Before() const {
  int i = IndexInParent();
  // Covers both -1 (not in a list) and 0 (first in it).
  if (i <= 0) return nullptr;
  return (*ParentList)[static_cast<size_t>(i) - 1].get();
}

std::string Rhythm::ToString() const {
  return "(base=(" + Base::ToString() + "), bpm=" + DisplayText(Bpm) + ", " + std::to_string(Molecule) + "/" +
         std::to_string(Denominator) + ")";
}

}  // namespace Score::Raw
