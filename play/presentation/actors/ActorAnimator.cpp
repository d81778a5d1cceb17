/*
 * Chooses which cue a stage character plays and shows the matching sprite. Initialize fills Animes
 * for the owner's index, and Update passes the score player's second to UpdateAnimeList, which
 * uses up the cues that are due. ChangeAnimation stores the chosen one in CurrentAnime, starts its
 * animator state and may send the owner into a jump or high touch. LateUpdate reads CurrentAnime
 * to set the sprite, and ActorBase calls OnEnterIdle to return to the walk.
 */
#include "play/presentation/actors/ActorAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "play/actor/IActorSpriteResource.h"
#include "play/presentation/actors/ActorBase.h"
#include "play/score/ScoreResource.h"
#include "play/sequence/PlaySequence.h"

TW_DEFINE_TYPE(Actor::ActorAnimator, "Actor.ActorAnimator") {
  TW_FIELD(Sprite);
  TW_FIELD(Animator);
  TW_FIELD(Player);
}

namespace Actor {

namespace {

const int kAutoWalk = engine::Animator::StringToHash("AutoWalk");
const int kNone = engine::Animator::StringToHash("None");

int PriorityOf(const Score::Raw::ActorAnime& cue) { return cue.AnimeID.Priority(); }

}  // namespace

void ActorAnimator::Awake() {
  engine::Behaviour::Awake();
  owner_ = gameObject()->GetComponent<ActorBase>();
  if (!Animator) Animator = gameObject()->GetComponent<engine::Animator>();
  if (!Player) Player = gameObject()->GetComponent<ActorAnimePlayer>();
  if (Animator) Animator->SetBool(kAutoWalk, false);
}

void ActorAnimator::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Sprite, map);
  engine::Retarget(Animator, map);
  engine::Retarget(Player, map);
}

void ActorAnimator::Start() {
  engine::Behaviour::Start();
  OnEnterIdle();
  // Called directly so that the walk's sprite is already set when Start ends.
  LateUpdate();
  if (Animator) {
    Animator->Play("None");
    Animator->SetTrigger(kNone);
  }
}

void ActorAnimator::Initialize(const Score::ScoreResource& score) {
  const ActorBase* owner = owner_.Get();
  if (Player && owner) Player->CommonSpriteResource = SpriteResourceOf(ID::AnyID(owner->ActorID));
  // Cues of an earlier play are dropped first; without a sequence, a converter or an owner the
  // list stays empty.
  Animes.clear();
  if (const PlaySequence* sequence = PlaySequence::Ins(); sequence && sequence->SecondCvt() && owner)
    Animes = score.MakeActorAnime(owner->Index, *sequence->SecondCvt());
  if (Animator) {
    Animator->Play("None");
    Animator->SetTrigger(kNone);
  }
}

void ActorAnimator::Update() {
  engine::Behaviour::Update();
  const PlaySequence* sequence = PlaySequence::Ins();
  if (sequence && sequence->ScorePlayer) UpdateAnimeList(sequence->ScorePlayer->Second);
}

// Expects Animes in order of time, since the scan stops at the first cue still ahead. Ties go to
// the later cue. With a current priority of 1 and due cues of priority 2, 2 and 1, the second is
// picked and all three are removed.
void ActorAnimator::UpdateAnimeList(float second) {
  const Score::Raw::ActorAnime* picked = nullptr;
  size_t passed = 0;
  for (; passed < Animes.size() && Animes[passed]->Second() <= second; ++passed) {
    const Score::Raw::ActorAnime& cue = *Animes[passed];
    if (PriorityOf(cue) >= PriorityOf(CurrentAnime) && (!picked || PriorityOf(cue) >= PriorityOf(*picked))) picked = &cue;
  }
  if (picked) {
    // Copied before the erase, because picked points into an object that the list may be the last
    // to own.
    const Score::Raw::ActorAnime chosen = *picked;
    Animes.erase(Animes.begin(), Animes.begin() + static_cast<std::ptrdiff_t>(passed));
    ChangeAnimation(chosen, false);
    return;
  }
  Animes.erase(Animes.begin(), Animes.begin() + static_cast<std::ptrdiff_t>(passed));
}

void ActorAnimator::ChangeAnimation(const Score::Raw::ActorAnime& data, bool isForce) {
  if (PriorityOf(data) < PriorityOf(CurrentAnime) && !isForce) return;
  CurrentAnime.Copy(data);
  if (Animator) {
    Animator->Play(data.AnimeID.AnimeStateName(), 0, 0.0f);
    const PlaySequence* sequence = PlaySequence::Ins();
    const Score::Raw::Rhythm* rhythm =
        sequence && sequence->SecondCvt() ? sequence->SecondCvt()->GetRhythm(sequence->ScorePlayer->Second) : nullptr;
    // Without a rhythm the speed is worked out for 60 beats per minute.
    Animator->SetSpeed(data.AnimeID.GetSpeed(rhythm ? rhythm->Bpm : 60.0f, data.IsReverse));
  }
  ActorBase* owner = owner_.Get();
  if (!owner) return;
  // CurrentAnime is already set at this point, which matters because the owner's jump and
  // high-touch routines read their cue from it.
  if (data.AnimeID == ID::ActorCommonAnimeID::Jump) {
    owner->GoNext(ActorBase::eState::Jump);
  } else if (data.AnimeID == ID::ActorCommonAnimeID::HiTouchLeft || data.AnimeID == ID::ActorCommonAnimeID::HiTouchRight) {
    owner->GoNext(ActorBase::eState::HiTouch);
  }
}

void ActorAnimator::OnEnterIdle() {
  // Leaves a running walk alone, so entering Idle again does not restart it. Otherwise the change
  // is forced, as the finished cue may have a higher priority than the walk.
  if (CurrentAnime.AnimeID == ID::ActorCommonAnimeID::Walk) return;
  ChangeAnimation(Score::Raw::ActorAnime(0, ID::ActorCommonAnimeID::Walk), true);
}

void ActorAnimator::LateUpdate() {
  engine::Behaviour::LateUpdate();
  if (!Player) return;
  Player->AnimeID = CurrentAnime.AnimeID.IntValue();
  if (Sprite) Sprite->sprite = Player->CurrentSprite();
}

}  // namespace Actor
