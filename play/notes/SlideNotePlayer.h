#pragma once
// SlideNotePlayer: spawns the chart's slides; its late step runs after all
// updates of the frame. The slide judgement, the vertex markers' pool and
// the hold and end sounds come with the slide notes.
#include "engine/core/Routine.h"
#include "play/notes/NoteFieldPlayer.h"
#include "play/notes/SlideNote.h"

namespace Score::Player {

class SlideNotePlayer : public NoteFieldPlayer<Raw::Slide, Objects::SlideNote> {
 public:
  // Slides, then their vertex markers.
  engine::Routine PreLoad(int slides, int vertices, int perFrame);
  // After every update of the frame.
  void OnLateUpdate() {}

 protected:
  engine::GameObject* TemplateObject() const override;
  engine::Transform* FieldParent() const override;
};

}  // namespace Score::Player
