#pragma once
// SlideNotePlayer: spawns the chart's slides with their vertex markers, puts
// the frame's judge points that lie on a slide's head into its slots, lets
// every slide judge, and runs the late step after all updates of the frame:
// finished slides go back to the pool, and the hold loop and the end sound
// follow the slides that are held.
#include "engine/core/Routine.h"
#include "play/notes/NoteFieldPlayer.h"
#include "play/notes/SlideNote.h"
#include "play/notes/SlideVertexPool.h"

namespace Score::Player {

class SlideNotePlayer : public NoteFieldPlayer<Raw::Slide, Objects::SlideNote> {
 public:
  SlideNotePlayer();

  Objects::SlideVertexPool VertexPool;
  // The marker template; the skin's when not set (tests set it).
  engine::Ptr<Objects::SlideNoteVertex> VertexOriginalObject;

  void Initialize(const List& list) override;
  // Slides, then their vertex markers.
  engine::Routine PreLoad(int count, int frame, int vtxCount, int vtxFrame);
  void OnUpdateJudge(const std::vector<JudgePointData>& points, float second) override;
  // The point lies on the slide's head now or within the next few frames of its path.
  static bool CheckContinuous(const Objects::SlideNote& note, const JudgePointData& point);
  // After every update of the frame.
  void OnLateUpdate();
  void OnDispose() override;

 protected:
  engine::GameObject* TemplateObject() const override;
  engine::Transform* FieldParent() const override;

 private:
  void InitializeVertexPool();
  std::vector<Objects::SlideNote*> _late;
};

}  // namespace Score::Player
