/*
 * Gives a flick its fallback animation and renders a flick as text for the log.
 */
#include "play/score/raw/Flick.h"

#include "engine/core/Log.h"
#include "framework/core/DisplayText.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"

namespace Score::Raw {

void Flick::SetDefaultAnime() {
  // Logged before the two assignments, so the text still shows the AnimType and AnimGrid being
  // replaced.
  if (IsHiTouch() || IsJump()) engine::Log::Info(ToString());
  AnimType = eAnimType::Grid;
  AnimGrid = 2 * SO::ScoreSO::sGridResolution();
}

std::string Flick::ToString() const {
  // NextAnim is null for the last flick of a chain.
  std::string next = NextAnim ? std::to_string(NextAnim->Grid()) + ", " + NextAnim->LaneID().EnumName() : "null";
  return std::to_string(_grid) + ", (" + DisplayText(_second) + "), (Anim:" + engine::EnumName(AnimType) +
         ", LaneID:" + _laneID.EnumName() + ", Dir:" + Direction.EnumName() + ", AnimG:" + std::to_string(AnimGrid) +
         ", NextAnim:" + next;
}

}  // namespace Score::Raw
