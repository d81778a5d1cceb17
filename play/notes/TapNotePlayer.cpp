/*
 * Decides which tap each of the frame's judge points claims. The standard and flow passes work
 * alike: they filter the active taps down to those that are open, unclaimed and under the point,
 * keep the best by IsNearThan and mark it with IsFastJudgeAllowed. Standard taps are judged on the
 * spot with their signed gap. Ex-taps and flow taps claimed early are left for
 * TapNote::ExecuteFlow to judge when their second comes.
 */
#include "play/notes/TapNotePlayer.h"

#include <glm/geometric.hpp>

#include "framework/core/PrimitiveTypeExtensions.h"
#include "masterdata/settings/NoteSO.h"
#include "play/loader/PlayResource.h"
#include "play/notes/FlickNote.h"
#include "play/presentation/LaneManager.h"
#include "play/sequence/ScorePlayer.h"

namespace Score::Player {

engine::GameObject* TapNotePlayer::TemplateObject() const {
  PlayResource* resource = PlayResource::Ins();
  return resource ? resource->TapNote() : nullptr;
}

engine::Transform* TapNotePlayer::FieldParent() const {
  LaneManager* lanes = LaneManager::Ins();
  return lanes ? lanes->NoteParent(ID::NoteID(ID::NoteID::Tap).IntValue()) : nullptr;
}

void TapNotePlayer::Initialize(const List& list) {
  NoteFieldPlayer::Initialize(list);
  // Both IsOverlap and IsNearThan read these rectangles, so they must exist before the first judge
  // update.
  for (const auto& tap : list) tap->UpdateWorldRect();
}

void TapNotePlayer::OnUpdateJudge(const std::vector<JudgePointData>& points, float second) {
  UpdateStandardJudge(points, second);
  UpdateFlowJudge(points, second);
}

bool TapNotePlayer::IsOverlap(const Raw::Tap& tap, const JudgePointData& point) {
  return PrimitiveTypeExtensions::CheckOverlap(tap.WorldRect, point.Position.Screen,
                                               SO::NoteSO::Ins()->TapCollisionFingerRadius);
}

bool TapNotePlayer::IsNearThan(const Objects::TapNote& current, const Objects::TapNote& candidate,
                               const JudgePointData& point) {
  const float a = current.ScoreSecond();
  const float b = candidate.ScoreSecond();
  // Time decides before distance, so with taps at 4.9 and 5.0 under one finger the 4.9 one is
  // taken even if its centre is farther away.
  if (b < a) return true;
  if (a < b) return false;
  const float toCurrent = glm::distance(current.ScoreData->WorldRect.center(), point.Position.Screen);
  const float toCandidate = glm::distance(candidate.ScoreData->WorldRect.center(), point.Position.Screen);
  return !(toCurrent < toCandidate);
}

bool TapNotePlayer::IsLeftToFlick(const Raw::Tap& tap, const JudgePointData& point) {
  PlaySequence* sequence = PlaySequence::Ins();
  if (!sequence || !sequence->ScorePlayer) return false;
  for (Objects::FlickNote* flick : sequence->ScorePlayer->AcceptingFlickNotes) {
    const Raw::Flick* data = flick->ScoreData;
    // The flick's rectangle is not widened by the finger radius as a tap's is, and a flick on the
    // tap's own grid does not take the point.
    if (data && data->Grid() < tap.Grid() && data->WorldRect.Contains(point.Position.Screen)) return true;
  }
  return false;
}

void TapNotePlayer::UpdateStandardJudge(const std::vector<JudgePointData>& points, float second) {
  for (const JudgePointData& point : points) {
    Objects::TapNote* chosen = nullptr;
    for (Objects::TapNote* note : ActiveObjects()) {
      const Raw::Tap* tap = note->ScoreData;
      if (!tap || tap->IsFlow() || !note->IsJudgeBegan() || note->IsFastJudgeAllowed || note->IsJudgeAllowed())
        continue;
      if (!IsOverlap(*tap, point)) continue;
      // An ex-tap also accepts a finger that is already down, provided it moves; a resting one has
      // to be a new touch.
      const bool swept = tap->IsExTap() && point.Direction().IsValid();
      if (point.State != ID::InputStateID::Trigger && !swept) continue;
      if (!chosen || IsNearThan(*chosen, *note, point)) chosen = note;
    }
    // Tested on the chosen tap only. If a flick takes the point, it is not offered to the next
    // best tap, though the flow pass still sees it.
    if (!chosen || IsLeftToFlick(*chosen->ScoreData, point)) continue;
    chosen->IsFastJudgeAllowed = true;
    // Judged at once even when early, to keep the real gap: a touch at 4.95 for a tap at 5.00
    // counts as -0.05. Left to ExecuteFlow, it would be graded as 0.
    if (chosen->ScoreData->IsStandard()) {
      chosen->JudgeOccurred(second - chosen->ScoreSecond());
    } else if (second >= chosen->ScoreSecond()) {
      chosen->JudgeOccurred(second - chosen->ScoreSecond());
    }
  }
}

// A held finger is enough here and flicks have no priority. Resting on the lane, it claims a flow
// tap once the window opens, and the tap is judged with gap 0 at its second; landing 0.03 late
// gives a gap of 0.03.
void TapNotePlayer::UpdateFlowJudge(const std::vector<JudgePointData>& points, float second) {
  auto isDown = [](const JudgePointData& point) {
    return point.State == ID::InputStateID::Trigger || point.State == ID::InputStateID::Button;
  };
  if (std::none_of(points.begin(), points.end(), isDown)) return;
  for (const JudgePointData& point : points) {
    if (!isDown(point)) continue;
    Objects::TapNote* chosen = nullptr;
    for (Objects::TapNote* note : ActiveObjects()) {
      const Raw::Tap* tap = note->ScoreData;
      if (!tap || !tap->IsFlow() || !note->IsJudgeBegan() || note->IsFastJudgeAllowed || note->IsJudgeAllowed())
        continue;
      if (!IsOverlap(*tap, point)) continue;
      if (!chosen || IsNearThan(*chosen, *note, point)) chosen = note;
    }
    if (!chosen) continue;
    chosen->IsFastJudgeAllowed = true;
    if (second >= chosen->ScoreSecond()) chosen->JudgeOccurred(second - chosen->ScoreSecond());
  }
}

}  // namespace Score::Player
