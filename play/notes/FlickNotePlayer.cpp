#include "play/notes/FlickNotePlayer.h"

#include "play/loader/PlayResource.h"
#include "play/presentation/LaneManager.h"
#include "play/sequence/ScorePlayer.h"

namespace Score::Player {

engine::GameObject* FlickNotePlayer::TemplateObject() const {
  PlayResource* resource = PlayResource::Ins();
  return resource ? resource->FlickNote() : nullptr;
}

engine::Transform* FlickNotePlayer::FieldParent() const {
  LaneManager* lanes = LaneManager::Ins();
  return lanes ? lanes->NoteParent(ID::NoteID(ID::NoteID::Flick).IntValue()) : nullptr;
}

void FlickNotePlayer::Initialize(const List& list) {
  NoteFieldPlayer::Initialize(list);
  for (const auto& flick : list) flick->UpdateWorldRect();
}

bool FlickNotePlayer::IsDirectionMatch(const Raw::Flick& flick, const JudgePointData& point) {
  if (flick.Direction == ID::Direction4ID::Up) return point.CheckUpFlickDirection(false);
  return point.Direction() == flick.Direction;
}

void FlickNotePlayer::OnUpdateJudge(const std::vector<JudgePointData>& points, float second) {
  PlaySequence* sequence = PlaySequence::Ins();
  if (!sequence || !sequence->ScorePlayer) return;
  const std::vector<Objects::FlickNote*>& accepting = sequence->ScorePlayer->AcceptingFlickNotes;
  // Any state of the point; a later match overwrites an earlier one.
  for (const JudgePointData& point : points)
    for (Objects::FlickNote* flick : accepting) {
      const Raw::Flick* data = flick->ScoreData;
      if (data && data->WorldRect.Contains(point.Position.Screen) && IsDirectionMatch(*data, point))
        flick->Complete(point, second);
    }
  // Judged at its time, never before: completed early, with the late gap of
  // the first frame at or after its time; completed late, with gap 0.
  for (Objects::FlickNote* flick : accepting) {
    if (second < flick->ScoreSecond() || !flick->IsCompleted()) continue;
    const float gap = flick->FlickCompleteTime > flick->ScoreSecond() ? 0.0f : second - flick->ScoreSecond();
    flick->JudgeOccurred(gap);
  }
}

}  // namespace Score::Player
