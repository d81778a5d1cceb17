#pragma once
// FlickNote: the pooled view of one chart flick, hit by a finger moving
// across its lane in its direction while its window is open. Its player
// records the completing touch; the note is judged at its time, never
// before it (a miss once its window has passed untouched).
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/judge/JudgePointData.h"
#include "play/note/NoteBase.h"
#include "play/score/raw/Flick.h"

namespace Score::Objects {

namespace FlickNoteStates {
TW_ENUM(eState, Cache = 0, Flow = 1)
}

class FlickNote : public NoteBase<FlickNoteStates::eState, Raw::Flick> {
  TW_TYPE(FlickNote, NoteBase<FlickNoteStates::eState, Raw::Flick>)
 public:
  using eState = FlickNoteStates::eState;

  FlickNote() = default;
  FlickNote(const FlickNote& other)
      : NoteBase(other),
        _baseRenderer(other._baseRenderer),
        FlickUpSprite(other.FlickUpSprite),
        FlickHorizontalSprite(other.FlickHorizontalSprite) {}

  engine::Ptr<engine::SpriteRenderer> _baseRenderer;
  int FlickTargetFingerID = -1;
  // Clock second of the completing frame; -1 while not completed.
  float FlickCompleteTime = -1.0f;
  engine::Vector3 FlickCompletePos{0.0f, 0.0f, 0.0f};
  // The body for Up and Down flicks, and for Left and Right ones.
  std::shared_ptr<engine::Sprite> FlickUpSprite;
  std::shared_ptr<engine::Sprite> FlickHorizontalSprite;

  engine::SpriteRenderer* BaseRenderer() const { return _baseRenderer.Get(); }
  ID::NoteID NoteID() const override { return ID::NoteID::Flick; }
  bool IsJudgeAllowed() const override { return State() != eState::Flow; }
  // The gap has reached the early edge of the outermost window.
  bool IsJudgeBegan() const override;
  // The gap has reached the late edge of the outermost window.
  bool IsJudgePast() const override;
  // Open and not judged yet.
  bool IsAccepting() const { return IsJudgeBegan() && !IsJudgeAllowed(); }
  bool IsCompleted() const { return FlickCompleteTime >= 0.0f; }
  // A touch at clock second `second` moved through the flick in its direction.
  void Complete(const JudgePointData& point, float second);
  void Initialize(Raw::IBase* data) override;
  void JudgeOccurred(float gap) override;
  void ResistCache(bool isInitialize) override;
  void AlignmentSecond() override;

  void EnterCache();
  void ExecuteCache() {}
  void ExecuteFlow();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Layout();
};

}  // namespace Score::Objects
