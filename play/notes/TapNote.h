#pragma once
// TapNote: the pooled view of one chart tap: standard, ex-tap (also hit by a
// held finger sweeping into it) or flow tap (hit by any finger that is down
// on it). It moves down its lane, is judged once (by a touch through its
// player, or by itself when auto play or its window passes) and gives the
// feedback of its grade.
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/note/NoteBase.h"
#include "play/score/raw/Tap.h"

namespace Score::Objects {

namespace TapNoteStates {
TW_ENUM(eState, Cache = 0, Flow = 1)
}

class TapNote : public NoteBase<TapNoteStates::eState, Raw::Tap> {
  TW_TYPE(TapNote, NoteBase<TapNoteStates::eState, Raw::Tap>)
 public:
  using eState = TapNoteStates::eState;

  TapNote() = default;
  TapNote(const TapNote& other);

  engine::Ptr<engine::SpriteRenderer> BaseRenderer;
  engine::Ptr<engine::SpriteRenderer> ArrowRenderer;
  // Claimed by a touch; an ex-tap or flow tap claimed early is judged at its time.
  bool IsFastJudgeAllowed = false;
  // The ex-tap's glow outline width, from the template.
  int OutlineGlowWidth = 0;
  // The width the glow outline has now (0 for a tap that is no ex-tap).
  int GlowWidth = 0;

  ID::NoteID NoteID() const override { return ID::NoteID::Tap; }
  // True once judged (or in the pool).
  bool IsJudgeAllowed() const override { return State() != eState::Flow; }
  // The gap has reached the early edge of the Near window.
  bool IsJudgeBegan() const override;
  // The gap has reached the late edge of the Near window.
  bool IsJudgePast() const override;
  void Initialize(Raw::IBase* data) override;
  void JudgeOccurred(float gap) override;
  void ResistCache(bool isInitialize) override;
  // Depth along the lane from the clock.
  void AlignmentSecond() override;

  void EnterCache();
  void ExecuteCache() {}
  void EnterFlow();
  void ExecuteFlow();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Layout();
};

}  // namespace Score::Objects
