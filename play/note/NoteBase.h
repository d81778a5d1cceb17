#pragma once
// NoteBase: a scene object that shows one chart event, runs its own state
// machine towards the judge line, and goes back to its pool when done.
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/note/INoteBase.h"
#include "play/sequence/PlaySequence.h"

namespace Score::Objects {

template <engine::NamedEnum TState, class TBase>
class NoteBase : public StateMonoBehavior<TState>, public INoteBase {
  TW_TYPE_INLINE(NoteBase, "Score.Objects.NoteBase", StateMonoBehavior<TState>)
 public:
  NoteBase() = default;
  // A copy shows no event and belongs to no pool until it is rented.
  NoteBase(const NoteBase& other) : StateMonoBehavior<TState>(other) {}

  TBase* ScoreData = nullptr;
  SO::LaneSO* LaneSO = nullptr;
  SO::NoteSO* NoteSO = nullptr;
  ::PlaySequence* PlaySeq = nullptr;

  engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
  engine::Transform* transform() const override { return engine::Component::transform(); }
  Raw::IBase* NoteData() const override { return ScoreData; }
  float ScoreSecond() const override { return ScoreData ? ScoreData->Second() : 0.0f; }
  // The song clock's second, through the play sequence.
  float PlayingSecond() const {
    return PlaySeq && PlaySeq->ScorePlayer ? PlaySeq->ScorePlayer->Second : 0.0f;
  }
  bool IsAuto() const { return PlaySeq && PlaySeq->IsAuto; }

  bool IsJudgeAllowed() const override { return false; }
  bool IsJudgeBegan() const override { return false; }
  bool IsJudgePast() const override { return false; }
  // Positive when late.
  virtual float JudgeSecondGap() const { return PlayingSecond() - ScoreSecond(); }
  const ReturnHandler& OnReturn() const override { return _onReturn; }
  void OnReturn(ReturnHandler handler) override { _onReturn = std::move(handler); }

  // The settings and the play sequence, then the event, which must be a TBase.
  void Initialize(Raw::IBase* data) override {
    LaneSO = SO::LaneSO::Ins();
    NoteSO = SO::NoteSO::Ins();
    PlaySeq = ::PlaySequence::Ins();
    auto* typed = dynamic_cast<TBase*>(data);
    if (data && !typed) throw std::bad_cast();
    ScoreData = typed;
  }
  virtual void AlignmentSecond() {}
  // One step of the note's own state machine. The score player steps every
  // note on the field once a frame, after its judgement pass and in its
  // players' order, so judgements within a frame keep that order.
  void Step() { StateMonoBehavior<TState>::Update(); }
  void JudgeOccurred(float /*gap*/) override {}
  // Behind the lane origin the note goes back to its pool.
  virtual bool CheckDelete() {
    if (LaneSO && transform()->Position().z < LaneSO->Origin().z) {
      ResistCache(false);
      return true;
    }
    return false;
  }
  void ResistCache(bool /*isInitialize*/) override {
    if (_onReturn) _onReturn(this);
  }
  // The clock is strictly past the event's second plus gap.
  virtual bool IsElapJudgeSecond(float gap) const {
    return PlaySeq && PlaySeq->ScorePlayer && ScoreSecond() + gap < PlaySeq->ScorePlayer->Second;
  }

 protected:
  void Start() override {
    StateMonoBehavior<TState>::Start();
    if (!::PlaySequence::Ins()) gameObject()->SetActive(false);
  }
  // Stepped by the score player (Step), not by the runtime.
  void Update() override {}

 private:
  ReturnHandler _onReturn;
};

}  // namespace Score::Objects
