#pragma once
// Actor.ActorAnimator: plays a stage character's sprite animations from the
// cues built from the chart (a walk at the start, then one cue per flick of
// the character's chain). A cue of at least the current one's priority takes
// over; a jump or high-touch cue also moves the character.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/actor/ActorAnimePlayer.h"
#include "play/score/raw/ActorAnime.h"

namespace Score {
class ScoreResource;
}

namespace Actor {

class ActorBase;

class ActorAnimator : public engine::Behaviour {
  TW_TYPE(ActorAnimator, engine::Behaviour)
 public:
  ActorAnimator() = default;
  ActorAnimator(const ActorAnimator& other)
      : engine::Behaviour(other), Sprite(other.Sprite), Animator(other.Animator), Player(other.Player) {}

  engine::Ptr<engine::SpriteRenderer> Sprite;
  engine::Ptr<engine::Animator> Animator;
  engine::Ptr<ActorAnimePlayer> Player;
  std::vector<std::shared_ptr<Score::Raw::ActorAnime>> Animes;
  Score::Raw::ActorAnime CurrentAnime;

  ActorBase* Owner() const { return owner_.Get(); }

  void Initialize(const Score::ScoreResource& score);
  // The cues whose time has come at second; the passed ones are dropped.
  void UpdateAnimeList(float second);
  void ChangeAnimation(const Score::Raw::ActorAnime& data, bool isForce);
  // Back to walking unless already walking.
  void OnEnterIdle();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ptr<ActorBase> owner_;
};

}  // namespace Actor
