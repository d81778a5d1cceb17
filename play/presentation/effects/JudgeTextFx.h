#pragma once
// JudgeTextFx: the word of every judgement (Miss, Near, Just) popping up
// over the judged note. It pools the pop-ups, takes the grade images of the
// player's judge-text skin and listens to the play's judgements; with the
// skin None it shows nothing.
#include <array>
#include <memory>

#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/core/GameObjectPool.h"
#include "framework/statemachine/SingletonInScene.h"
#include "masterdata/ids/JudgeID.h"
#include "play/presentation/effects/JudgeTextItem.h"

namespace Score::Objects {
class INoteBase;
}

class JudgeTextFx : public SingletonInScene<JudgeTextFx> {
  TW_TYPE(JudgeTextFx, SingletonInScene<JudgeTextFx>)
 public:
  JudgeTextFx() = default;
  // A copy has a pool of its own.
  JudgeTextFx(const JudgeTextFx& other)
      : SingletonInScene<JudgeTextFx>(other), Original(other.Original), Distance(other.Distance) {}

  engine::Ptr<JudgeTextItem> Original;
  // By ID::JudgeID value; Just and JustPlus share the Just image.
  std::array<std::shared_ptr<engine::Sprite>, 4> Sprites{};
  // Canvas units above the judged point at which a pop-up starts.
  float Distance = 100.0f;

  // The pool (capacity 20), then 30 pop-ups made ahead, five a frame.
  engine::Routine PreLoad();
  // The skin's grade images from the asset cache.
  void Initialize();
  void OnJudge(Score::Objects::INoteBase* note, ID::JudgeID id, float gap);
  JudgeTextItem* Create(engine::Vector3 worldPos, ID::JudgeID id);
  // Every pop-up that is out back to the pool at once.
  void Reset();

  const GameObjectPool<JudgeTextItem>& Pool() const { return JudgeTextPool; }
  // Where a judged note's word pops up from, in the world.
  static engine::Vector3 JudgedPosition(Score::Objects::INoteBase& note);

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  GameObjectPool<JudgeTextItem> JudgeTextPool;
  bool isShown_ = false;
  bool subscribed_ = false;
};
