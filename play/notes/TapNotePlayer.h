#pragma once
// TapNotePlayer: spawns the chart's taps and matches the frame's judge
// points against them: first the standard pass (a new touch, or a finger
// sweeping into an ex-tap), then the flow pass (any finger that is down, for
// flow taps). A point claims at most one tap in each pass; a claimed tap is
// offered to no later point.
#include "play/notes/NoteFieldPlayer.h"
#include "play/notes/TapNote.h"

namespace Score::Player {

class TapNotePlayer : public NoteFieldPlayer<Raw::Tap, Objects::TapNote> {
 public:
  // The base, then the hit rectangle of every chart tap.
  void Initialize(const List& list) override;
  void OnUpdateJudge(const std::vector<JudgePointData>& points, float second) override;

  void UpdateStandardJudge(const std::vector<JudgePointData>& points, float second);
  void UpdateFlowJudge(const std::vector<JudgePointData>& points, float second);

  // Whether candidate wins over the current choice for a point: the earlier
  // chart second, and at the same second the hit-rectangle centre nearer
  // to the point (the current choice keeps a tie only when strictly nearer).
  static bool IsNearThan(const Objects::TapNote& current, const Objects::TapNote& candidate,
                         const JudgePointData& point);
  // The hit rectangle, widened by the finger's radius, meets the point.
  static bool IsOverlap(const Raw::Tap& tap, const JudgePointData& point);

 protected:
  engine::GameObject* TemplateObject() const override;
  engine::Transform* FieldParent() const override;

 private:
  // The standard pass leaves a point to an accepting flick that lies earlier
  // in the chart and whose hit rectangle holds the point.
  static bool IsLeftToFlick(const Raw::Tap& tap, const JudgePointData& point);
};

}  // namespace Score::Player
