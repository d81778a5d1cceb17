#pragma once
// FlickNotePlayer: spawns the chart's flicks and records which of the
// accepting flicks the frame's judge points complete; a completed flick is
// judged once its time has come.
#include "play/notes/FlickNote.h"
#include "play/notes/NoteFieldPlayer.h"

namespace Score::Player {

class FlickNotePlayer : public NoteFieldPlayer<Raw::Flick, Objects::FlickNote> {
 public:
  // The base, then the hit rectangle of every chart flick.
  void Initialize(const List& list) override;
  void OnUpdateJudge(const std::vector<JudgePointData>& points, float second) override;

  // The point's movement of this frame goes the flick's way.
  static bool IsDirectionMatch(const Raw::Flick& flick, const JudgePointData& point);

 protected:
  engine::GameObject* TemplateObject() const override;
  engine::Transform* FieldParent() const override;
};

}  // namespace Score::Player
