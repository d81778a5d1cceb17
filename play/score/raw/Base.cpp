/*
 * Supplies the default start and width of an event that stores none, and derives ratios, the range
 * check and mirroring from them.
 */
#include "play/score/raw/Base.h"

#include "framework/core/DisplayText.h"
#include "play/score/Initial.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"

namespace Score::Raw {

std::string Base::ToString() const { return std::to_string(_grid) + ", (" + DisplayText(_second) + ")"; }

// The setters here ignore their value, so a plain event keeps the defaults.
void Base::LaneID(ID::LaneID) {}
int Base::StartPos() const { return Initial::StartPos; }
void Base::StartPos(int) {}
int Base::Width() const { return Initial::Width; }
void Base::Width(int) {}

float Base::StartRatio() const { return static_cast<float>(StartPos()) / SO::ScoreSO::sWidthResolutionF(); }
float Base::WidthRatio() const { return static_cast<float>(Width()) / SO::ScoreSO::sWidthResolutionF(); }
float Base::EndRatio() const {
  return static_cast<float>(StartPos() + Width()) / SO::ScoreSO::sWidthResolutionF();
}
float Base::CenterRatio() const {
  float start = StartRatio();
  return start + (EndRatio() - start) * 0.5f;
}

// The end may touch the lane's edge: in 864 units, start 432 with width 432 fits and width 433 is
// an error.
bool Base::IsError() const { return LaneID().IsValid() && StartPos() + Width() > SO::ScoreSO::sWidthResolution(); }

int Base::Mirror() {
  // Reflects the span within the lane: in 864 units, start 100 and width 200 give 564, and
  // mirroring again gives 100.
  StartPos(SO::ScoreSO::sWidthResolution() - StartPos() - Width());
  return StartPos();
}

}  // namespace Score::Raw
