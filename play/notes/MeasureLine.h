#pragma once
// MeasureLine: the thin guide line across all three lanes at a measure of
// the chart, travelling down with the notes. Never judged: it goes back to
// its pool the first frame the clock reaches its second.
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/note/NoteBase.h"
#include "play/score/raw/MeasureLine.h"

namespace Score::Objects {

namespace MeasureLineStates {
TW_ENUM(eState, Cache = 0, Flow = 1)
}

class MeasureLine : public NoteBase<MeasureLineStates::eState, Raw::MeasureLine> {
  TW_TYPE(MeasureLine, NoteBase<MeasureLineStates::eState, Raw::MeasureLine>)
 public:
  using eState = MeasureLineStates::eState;

  MeasureLine() = default;
  MeasureLine(const MeasureLine& other)
      : NoteBase(other),
        _downRenderer(other._downRenderer),
        _leftRenderer(other._leftRenderer),
        _rightRenderer(other._rightRenderer) {}

  engine::Ptr<engine::SpriteRenderer> _downRenderer;
  engine::Ptr<engine::SpriteRenderer> _leftRenderer;
  engine::Ptr<engine::SpriteRenderer> _rightRenderer;

  // No note kind.
  ID::NoteID NoteID() const override { return ID::NoteID::Invalid; }
  bool IsJudgeAllowed() const override { return false; }
  void Initialize(Raw::IBase* data) override;
  void ResistCache(bool isInitialize) override;
  void AlignmentSecond() override;

  void ExecuteCache() {}
  void ExecuteFlow();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Score::Objects
