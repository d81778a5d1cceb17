#pragma once
// NotePoolPlayerBase: a note player that rents a note object from its pool
// for each event that scrolls into view, and takes it back when the note is
// done with.
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Transform.h"
#include "play/note/INoteBase.h"
#include "play/note/NoteObjectPool.h"
#include "play/note/NotePlayerBase.h"
#include "play/judge/JudgePointData.h"
#include "play/sequence/PlaySequence.h"
#include "play/score/NoteDistanceData.h"

namespace Score::Player {

// What the score player asks of each of its note players, in its fixed order.
class INotePoolPlayer : public virtual INotePlayer {
 public:
  ~INotePoolPlayer() override = default;
  virtual engine::Transform* Parent() const = 0;
  virtual void OnDispose() = 0;
  virtual void OnUpdateJudge(const std::vector<JudgePointData>& points, float second) = 0;
  virtual int ActiveNoteCount() const = 0;
  // One step of every note on the field, in the order they were rented.
  virtual void OnUpdateNotes() = 0;
};

template <class TBase, class TObject>
class NotePoolPlayerBase : public NotePlayerBase<TBase>, public INotePoolPlayer {
 public:
  using typename NotePlayerBase<TBase>::List;

  NotePoolPlayerBase() {
    this->UpdateConditionFunc = [this](TBase& data, float second) { return RentCondition(data, second); };
    this->KeySecondAction += engine::ActionOf<TBase*>([this](TBase* data) { Rent(data); });
  }

  NoteObjectPool<TObject> NotePool;
  std::function<void(TObject*)> RentAction;
  std::function<void(TObject*)> ReturnAction;

  const std::vector<TObject*>& ActiveObjects() const { return NotePool.RentObjects; }
  // The play clock's distances, through the play sequence; none without one.
  const Score::NoteDistanceData* DistanceData() const {
    ::PlaySequence* sequence = ::PlaySequence::Ins();
    return sequence && sequence->ScorePlayer ? &sequence->ScorePlayer->NoteDistanceData : nullptr;
  }

  virtual TObject* Original() const = 0;
  engine::Transform* Parent() const override = 0;
  int ActiveNoteCount() const override { return static_cast<int>(NotePool.RentObjects.size()); }
  void OnDispose() override { NotePool.Dispose(); }
  // Whether the event's note object is due now.
  virtual bool RentCondition(TBase& data, float second) = 0;
  void OnUpdateJudge(const std::vector<JudgePointData>& /*points*/, float /*second*/) override {}
  void OnUpdateNotes() override {
    // A note may hand itself back (and go inactive) during its step: walk a
    // copy and skip the ones already back.
    _stepping.assign(NotePool.RentObjects.begin(), NotePool.RentObjects.end());
    for (TObject* note : _stepping)
      if (note->gameObject()->ActiveSelf()) note->Step();
  }

  void Initialize(const List& list) override {
    NotePlayerBase<TBase>::Initialize(list);
    NotePool.Initialize(Original(), Parent(), 20);
  }

  // Every note object back to the pool, newest first.
  void OnReset(float second) override {
    NotePlayerBase<TBase>::OnReset(second);
    std::vector<TObject*> rented = NotePool.RentObjects;
    for (auto it = rented.rbegin(); it != rented.rend(); ++it) (*it)->ResistCache(true);
  }

  // Fills the pool with count idle objects, frame a frame; this routine ends
  // after one frame while the filling goes on, run by the play sequence (or
  // inside this routine when there is none).
  engine::Routine PreLoad(int count, int frame) {
    NotePool.Initialize(Original(), Parent(), 20);
    if (!Original()) {
      // Content error: the skin lacks this kind's template; its notes cannot be shown.
      engine::Log::Error(engine::TypeNameOf<TObject>() + ": no note template to fill the pool from");
      co_return;
    }
    if (::PlaySequence* host = ::PlaySequence::Ins()) {
      host->StartCoroutine(NotePool.PreloadAsync(count, frame));
      co_yield nullptr;
    } else {
      co_yield NotePool.PreloadAsync(count, frame);
    }
  }

 protected:
  void Rent(TBase* data) {
    // Without a template (logged when the pool was filled) nothing can be shown.
    if (!Original()) return;
    TObject* note = NotePool.Rent();
    note->OnReturn([this](Score::Objects::INoteBase* self) { Return(static_cast<TObject*>(self)); });
    note->Initialize(data);
    if (RentAction) RentAction(note);
  }

 private:
  std::vector<TObject*> _stepping;

  void Return(TObject* note) {
    if (ReturnAction) ReturnAction(note);
    if (!NotePool.IsDisposed()) NotePool.Return(note);
  }
};

}  // namespace Score::Player
