/*
 * Runs the banners shown around a play. StartCutIn only fills in its texts. LastNoteEffect and
 * PlayResultEffect share one pattern: Play stores the result and enters Playing, whose routine
 * shows the animator's object, triggers the entrance, plays a sound, waits for the animation and
 * hides the object before Done. PlayResultEffect_old has no states and runs a coroutine that fades
 * a canvas group instead.
 */
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_System.h"
#include "framework/core/NetFormat.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "play/presentation/effects/LastNoteEffect.h"
#include "play/presentation/effects/PlayResultEffect.h"
#include "play/presentation/effects/PlayResultEffect_old.h"
#include "play/presentation/effects/StartCutIn.h"

TW_DEFINE_TYPE(PlayScene::StartCutIn, "PlayScene.StartCutIn") {
  TW_FIELD(RootAnimator);
  TW_FIELD(SkillObject);
  TW_FIELD(SkillParamText);
  TW_FIELD(GaugeCountText);
}

TW_DEFINE_TYPE(PlayScene::LastNoteEffect, "PlayScene.LastNoteEffect") {
  TW_FIELD(Animator);
  TW_FIELD(MainImage);
  TW_FIELD(SubImage);
  TW_FIELD(FullComboSprite);
  TW_FIELD(PerfectSprite);
  TW_FIELD(TextScaling);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecuteDone);
}

TW_DEFINE_TYPE(PlayScene::PlayResultEffect, "PlayScene.PlayResultEffect") {
  TW_FIELD(Animator);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecuteDone);
}

TW_DEFINE_TYPE(PlayResultEffect_old, "PlayResultEffect_old") {
  TW_FIELD(Text);
  TW_FIELD(Group);
  TW_FIELD(Color);
}

namespace PlayScene {

namespace {

const int kIsPerfect = engine::Animator::StringToHash("IsPerfect");
const int kIsComplete = engine::Animator::StringToHash("IsComplete");
// Wait between the entrance trigger and the sound, shared by both animated banners.
constexpr float kSoundDelay = 0.2f;

// Multiplies the current size, so the caller must restore the native size first. At 1.5 a 200 x 80
// image becomes 300 x 120; a second call without that reset would make it 450 x 180.
void ScaleSize(engine::Image* image, float scaling) {
  if (!image) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform()))
    rect->SetSizeDelta(rect->SizeDelta() * scaling);
}

}  // namespace

void StartCutIn::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(SkillObject, map);
  engine::Retarget(SkillParamText, map);
  engine::Retarget(GaugeCountText, map);
}

void StartCutIn::SetParameters(int boostParam, int gaugeCount) {
  // A boost of zero or less hides the skill part and leaves its text untouched, while the gauge
  // count is written either way. With 5 and 2 the banner reads "Boost +5pt" and "x2"; with 0 and 2
  // only "x2" is set.
  if (SkillObject) SkillObject->SetActive(boostParam > 0);
  if (boostParam > 0 && SkillParamText) SkillParamText->SetText(NetFormat::Composite("Boost +{0}pt", {boostParam}));
  if (GaugeCountText) GaugeCountText->SetText(NetFormat::Composite("x{0}", {gaugeCount}));
}

void LastNoteEffect::Awake() {
  StateMonoBehavior::Awake();
  if (Animator) Animator->gameObject()->SetActive(false);
}

void LastNoteEffect::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior::OnCloned(map);
  // The sprites are not retargeted: they are shared assets, not objects of the cloned hierarchy.
  engine::Retarget(Animator, map);
  engine::Retarget(MainImage, map);
  engine::Retarget(SubImage, map);
}

void LastNoteEffect::Play(bool isPerfect) {
  // Stored before the state change because ExecutePlaying takes no argument and reads it from
  // here.
  isPerfect_ = isPerfect;
  const std::shared_ptr<engine::Sprite>& sprite = isPerfect ? PerfectSprite : FullComboSprite;
  // Both images from the sprite's own size, so a second banner after a retry
  // is not scaled up again.
  for (engine::Image* image : {MainImage.Get(), SubImage.Get()}) {
    if (!image) continue;
    image->SetSprite(sprite);
    image->SetNativeSize();
    ScaleSize(image, TextScaling);
  }
  GoNext(eState::Playing);
}

engine::Routine LastNoteEffect::ExecutePlaying() {
  engine::Animator* animator = Animator.Get();
  // Without an animator the state still moves on to Done, so code that waits for IsPlaying to turn
  // false does not hang. No sound is played then.
  if (!animator) {
    GoNext(eState::Done);
    co_return;
  }
  // Awake left the object off, so it is switched on first. The flag is set before the trigger so
  // that the entrance already sees which banner to show.
  animator->gameObject()->SetActive(true);
  animator->SetBool(kIsPerfect, isPerfect_);
  animator->SetTrigger(AnimatorExtensions::In_Hash);
  co_yield Yield::Wait(kSoundDelay);
  SE_System::Play(Tarnwick::SE_System::Cue::Play_FullCombo);
  co_yield AnimatorExtensions::WaitAnimationEnd_Time(animator);
  // Hidden again before Done, which leaves the banner as Awake did, ready for another Play.
  animator->gameObject()->SetActive(false);
  GoNext(eState::Done);
}

void PlayResultEffect::Awake() {
  StateMonoBehavior::Awake();
  if (Animator) Animator->gameObject()->SetActive(false);
}

void PlayResultEffect::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior::OnCloned(map);
  engine::Retarget(Animator, map);
}

void PlayResultEffect::Play(ID::PlayStateID stateID, bool /*isDeath*/) {
  // Reduced to two outcomes: every state that does not count as completed gets the failed banner
  // and the failed sound.
  isComplete_ = stateID.IsCompleted();
  GoNext(eState::Playing);
}

engine::Routine PlayResultEffect::ExecutePlaying() {
  engine::Animator* animator = Animator.Get();
  if (!animator) {
    GoNext(eState::Done);
    co_return;
  }
  animator->gameObject()->SetActive(true);
  animator->SetBool(kIsComplete, isComplete_);
  animator->SetTrigger(AnimatorExtensions::In_Hash);
  co_yield Yield::Wait(kSoundDelay);
  SE_System::Play(isComplete_ ? Tarnwick::SE_System::Cue::Play_Complete : Tarnwick::SE_System::Cue::Play_Failed);
  co_yield AnimatorExtensions::WaitAnimationEnd_Time(animator);
  animator->gameObject()->SetActive(false);
  GoNext(eState::Done);
}

}  // namespace PlayScene

void PlayResultEffect_old::Awake() {
  engine::Behaviour::Awake();
  // Hidden through alpha rather than by switching the object off; Show fades it in from here.
  if (Group) Group->SetAlpha(0.0f);
}

void PlayResultEffect_old::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Text, map);
  engine::Retarget(Group, map);
}

void PlayResultEffect_old::SetText(ID::PlayStateID state) {
  // Kept in a field because Show reads it only after its first wait, to choose the sound.
  stateID_ = state;
  gameObject()->SetActive(true);
  if (Text) {
    if (state.IsValid()) {
      Text->SetText(state.DispText());
      const auto index = static_cast<size_t>(state.IntValue());
      // The colour list may be shorter than the range of states; a state beyond its end keeps the
      // text's present colour.
      if (index < Color.size()) Text->SetColor(Color[index]);
    } else {
      Text->SetText("");
    }
  }
  StartCoroutine(Show());
}

engine::Routine PlayResultEffect_old::Show() {
  if (Group) engine::Tweens::Fade(Group.Get(), 1.0f, 0.5f);
  co_yield Yield::Wait(0.5f + 1.0f);
  SE_System::Play(stateID_ == ID::PlayStateID::Failed ? Tarnwick::SE_System::Cue::Play_Failed
                                                      : Tarnwick::SE_System::Cue::Play_Complete);
  co_yield Yield::Wait(2.0f);
  if (Group) engine::Tweens::Fade(Group.Get(), 0.0f, 0.5f);
}
