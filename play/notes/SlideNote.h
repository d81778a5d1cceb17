#pragma once
// SlideNote: the pooled view of one chart slide, a band held along its path
// and judged at each of its judge points. Until the slide judgement with its
// band mesh and vertex markers takes its place, this stand-in judges each
// judge point once when its time has passed: in auto play as a hit with gap
// 0, otherwise as a miss with its gap; then it goes back to its pool. So
// every judge point of the chart reaches the judgement event exactly once.
#include "engine/core/Enum.h"
#include "play/note/NoteBase.h"
#include "play/score/raw/Slide.h"

namespace Score::Objects {

namespace SlideNoteStates {
TW_ENUM(eState, Cache = 0, Flow = 1, Success = 2, Failed = 3)
}

class SlideNote : public NoteBase<SlideNoteStates::eState, Raw::Slide> {
  TW_TYPE(SlideNote, NoteBase<SlideNoteStates::eState, Raw::Slide>)
 public:
  using eState = SlideNoteStates::eState;

  SlideNote() = default;
  SlideNote(const SlideNote& other) : NoteBase(other) {}

  ID::NoteID NoteID() const override { return ID::NoteID::Slide; }
  bool IsJudgeAllowed() const override { return State() == eState::Cache; }
  // Index of the next judge point of the chart's list.
  int JudgeIndex() const { return _judgeIndex; }

  void Initialize(Raw::IBase* data) override;
  void ResistCache(bool isInitialize) override;
  // The slide's judge points lose their touches (the gauge died).
  void ResetJudgePoints() {}

  void ExecuteCache() {}
  void ExecuteFlow();
  void ExecuteSuccess() {}
  void ExecuteFailed() {}

 private:
  int _judgeIndex = 0;
};

}  // namespace Score::Objects
