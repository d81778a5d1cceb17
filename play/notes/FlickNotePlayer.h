#pragma once
// FlickNotePlayer: spawns the chart's flicks. Matching the frame's judge
// points against the accepting flicks comes with the flick judgement.
#include "play/notes/FlickNote.h"
#include "play/notes/NoteFieldPlayer.h"

namespace Score::Player {

class FlickNotePlayer : public NoteFieldPlayer<Raw::Flick, Objects::FlickNote> {
 public:
  // The base, then the hit rectangle of every chart flick.
  void Initialize(const List& list) override;

 protected:
  engine::GameObject* TemplateObject() const override;
  engine::Transform* FieldParent() const override;
};

}  // namespace Score::Player
