/*
 * Builds the head-up display from a play skin and answers the play sequence through the nested
 * ScenePresentation. Awake creates that adapter and installs it as the scene's IPlayPresentation,
 * and OnDestroy takes it out again. Initialize makes the header first, because the gauge hangs
 * under it and the song and score pointers come from it. The adapter's calls do nothing when the
 * part they need is absent, and its waiting queries then report an end, so a caller polling them
 * is not held up.
 */
#include "play/presentation/UIManager.h"

#include "catalogue/characters/SkillExtensions.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/Retarget.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "masterdata/id/IDExtensions.h"
#include "play/presentation/PauseDialog.h"
#include "play/presentation/PlayHeaderObject.h"
#include "play/presentation/actors/ActorManager.h"
#include "play/presentation/effects/JudgeTextFx.h"
#include "play/presentation/effects/LastNoteEffect.h"
#include "play/presentation/effects/PlayResultEffect.h"
#include "play/presentation/effects/StartCutIn.h"
#include "play/presentation/hud/ComboObject.h"
#include "play/presentation/hud/DeathParamObject.h"
#include "play/presentation/hud/GaugeObject.h"
#include "play/presentation/hud/GuardParamObject.h"
#include "play/presentation/hud/ScoreInfoObject.h"
#include "play/presentation/hud/SongInfoObject.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/userdata/UserData.h"

TW_DEFINE_TYPE(UIManager, "UIManager") {
  TW_FIELD(Scaler);
  TW_FIELD(FullComboEffect);
  TW_FIELD(PlayResult);
  TW_FIELD(PauseDialog);
  TW_FIELD(StartCutIn);
  TW_FIELD(GuardParam);
  TW_FIELD(DeathParam);
  TW_FIELD(SkillParamsLayout);
  TW_FIELD(SkillParamLayoutBottomPaddingInNotExistSafeArea);
  TW_FIELD(SkillParamLayoutBottomPaddingInExistSafeArea);
}

// The scene's answers to the play sequence, from the display's parts, the
// judge texts and the stage actors.
class UIManager::ScenePresentation final : public IPlayPresentation {
 public:
  // The plain reference is enough because the UIManager owns this object through presentation_ and
  // so outlives it.
  explicit ScenePresentation(UIManager& ui) : ui_(ui) {}

  engine::Routine PreLoadJudgeText() override;
  void Initialize(const ::PlaySkin& skin) override { ui_.Initialize(skin); }
  void InitializeSkillCounters(Skill::SkillGuard* guard, Skill::SkillDeath* death) override;
  void CutInIn(float boost, int requireCount) override;
  void CutInOut() override;
  void BoostEffectIn() override;
  void StatusTextIn() override;
  void StatusTextOut() override;
  void ReactivateHeaderEffects() override;
  void FadeInPauseButton(float seconds) override;
  void OpenPauseDialog() override;
  bool IsPauseDialogDone() const override;
  PauseExit PauseDialogExitCode() const override;
  void ClosePauseDialog() override;
  void PlayLastNoteEffect(bool isAllPerfect) override;
  bool IsLastNoteEffectPlaying() const override;
  void PlayResult(ID::PlayStateID status, bool isDeath) override;
  bool IsPlayResultPlaying() const override;
  bool HasActors() const override;
  void ActorsReset() override;
  void ActorsPause() override;
  void ActorsResume() override;

 private:
  UIManager& ui_;
};

// Copies only the fields set up in the scene. The header, gauge and other built parts start empty,
// and the adapter must not be shared because it refers to one particular UIManager; Awake makes a
// new one. A new public field has to be added here by hand, and a reference also in OnCloned.
UIManager::UIManager(const UIManager& other)
    : SingletonInScene<UIManager>(other),
      Scaler(other.Scaler),
      FullComboEffect(other.FullComboEffect),
      PlayResult(other.PlayResult),
      PauseDialog(other.PauseDialog),
      StartCutIn(other.StartCutIn),
      GuardParam(other.GuardParam),
      DeathParam(other.DeathParam),
      SkillParamsLayout(other.SkillParamsLayout),
      SkillParamLayoutBottomPaddingInNotExistSafeArea(other.SkillParamLayoutBottomPaddingInNotExistSafeArea),
      SkillParamLayoutBottomPaddingInExistSafeArea(other.SkillParamLayoutBottomPaddingInExistSafeArea) {}

void UIManager::Awake() {
  SingletonInScene<UIManager>::Awake();
  // The combo display found among the children is the starting value. Initialize replaces it only
  // if the skin's centre part could be created.
  centerInfo_ = gameObject()->GetComponentInChildren<ComboObject>(true);
  presentation_ = std::make_unique<ScenePresentation>(*this);
  IPlayPresentation::Install(presentation_.get());
}

void UIManager::OnDestroy() {
  // Uninstall needs the adapter's address, so it runs while presentation_ still holds the object;
  // the member is freed later, with the UIManager itself.
  IPlayPresentation::Uninstall(presentation_.get());
  SingletonInScene<UIManager>::OnDestroy();
}

void UIManager::OnCloned(const engine::CloneMap& map) {
  SingletonInScene<UIManager>::OnCloned(map);
  engine::Retarget(Scaler, map);
  engine::Retarget(FullComboEffect, map);
  engine::Retarget(PlayResult, map);
  engine::Retarget(PauseDialog, map);
  engine::Retarget(StartCutIn, map);
  engine::Retarget(GuardParam, map);
  engine::Retarget(DeathParam, map);
  engine::Retarget(SkillParamsLayout, map);
}

void UIManager::Initialize(const ::PlaySkin& skin) {
  header_ = ID::IDExtensions::AssetInstantiate<PlayScene::HeaderObject>(skin.HeaderID, transform());
  if (header_) {
    // The header receives this display's canvas scaler here, since the header is created at run
    // time and cannot have it set beforehand.
    if (header_->SizeScaler) header_->SizeScaler->SetScaler(Scaler.Get());
    songInfo_ = header_->SongInfo;
    scoreInfo_ = header_->ScoreInfo;
  }
  // Without a header the gauge is still created, but with no parent.
  engine::Transform* gaugeParent = header_ ? header_->GaugeParent.Get() : nullptr;
  gaugeInfo_ = ID::IDExtensions::AssetInstantiate<GaugeObject>(skin.GaugeID, gaugeParent);
  if (header_) header_->Gauge(gaugeInfo_.Get());
  if (CenterInfoObject* center = ID::IDExtensions::AssetInstantiate<CenterInfoObject>(skin.CenterInfoID, transform())) {
    centerInfo_ = center;
    // Behind the other display parts.
    center->transform()->SetAsFirstSibling();
  }
  ShowSkillCounters();
  PlaceSkillCounters();
}

// Looks through three slots of the skill table and shows a counter if its skill is in at least
// one. Slots holding Guard, another skill and Guard again show the guard counter and hide the
// death counter. Without actor data both flags stay false, so both counters are hidden.
void UIManager::ShowSkillCounters() {
  bool guard = false, death = false;
  if (UserDatas::ActorData* actor = UserData::Actor()) {
    const std::shared_ptr<UserDatas::ActorStatus> status = actor->SkillStatus();
    // An actor without a skill status is looked up at level 0.
    const std::optional<ID::AnyID> table = actor->SkillID().CreateSkillTableID(status ? status->Level : 0);
    for (int slot = 0; slot < 3; ++slot) {
      const ID::SkillID skill = ID::SkillExtensions::GetSkillID(table, slot);
      guard = guard || skill == ID::SkillID::Guard;
      death = death || skill == ID::SkillID::Death;
    }
  }
  if (GuardParam) GuardParam->gameObject()->SetActive(guard);
  if (DeathParam) DeathParam->gameObject()->SetActive(death);
}

// With the default fields of 20 and -20, an inset of 0 gives 20, an inset of 10 lies below the
// limit of 20 and is used as it is, and an inset of 34 gives -20. An inset of exactly 20 already
// takes the last case, because the comparison is strict. The limit is the negated field, so
// changing that field moves both the limit and the result.
int UIManager::SkillParamsBottomPadding(float safeAreaY) const {
  if (safeAreaY == 0.0f) return SkillParamLayoutBottomPaddingInNotExistSafeArea;
  if (safeAreaY < static_cast<float>(-SkillParamLayoutBottomPaddingInExistSafeArea)) return static_cast<int>(safeAreaY);
  return SkillParamLayoutBottomPaddingInExistSafeArea;
}

void UIManager::PlaceSkillCounters() {
  if (!SkillParamsLayout) return;
  SkillParamsLayout->padding.bottom = SkillParamsBottomPadding(engine::Screen::SafeArea().y);
  // The padding is written straight into a field, so the layout group has to be told separately
  // that it changed.
  SkillParamsLayout->SetDirty();
}

engine::Routine UIManager::ScenePresentation::PreLoadJudgeText() {
  // Waits for the judge texts to load; without a JudgeTextFx the routine ends without yielding.
  if (JudgeTextFx* fx = JudgeTextFx::Ins()) co_yield fx->PreLoad();
}

void UIManager::ScenePresentation::InitializeSkillCounters(Skill::SkillGuard* guard, Skill::SkillDeath* death) {
  // Each play hands out new skill objects: a counter never keeps an old one.
  if (ui_.GuardParam) ui_.GuardParam->Initialize(guard);
  if (ui_.DeathParam) ui_.DeathParam->Initialize(death);
}

void UIManager::ScenePresentation::CutInIn(float boost, int requireCount) {
  if (!ui_.StartCutIn) return;
  if (ui_.StartCutIn->RootAnimator) AnimatorExtensions::In(ui_.StartCutIn->RootAnimator.Get());
  // The cast drops the fraction, so a boost of 2.7 is shown as 2.
  ui_.StartCutIn->SetParameters(static_cast<int>(boost), requireCount);
}

void UIManager::ScenePresentation::CutInOut() {
  if (ui_.StartCutIn && ui_.StartCutIn->RootAnimator) AnimatorExtensions::Out(ui_.StartCutIn->RootAnimator.Get());
}

void UIManager::ScenePresentation::BoostEffectIn() {
  if (ui_.header_ && ui_.header_->BoostEffect) AnimatorExtensions::In(ui_.header_->BoostEffect.Get());
}

void UIManager::ScenePresentation::StatusTextIn() {
  if (ui_.header_ && ui_.header_->StatusText) AnimatorExtensions::In(ui_.header_->StatusText.Get());
}

void UIManager::ScenePresentation::StatusTextOut() {
  if (ui_.header_ && ui_.header_->StatusText) AnimatorExtensions::Out(ui_.header_->StatusText.Get());
}

void UIManager::ScenePresentation::ReactivateHeaderEffects() {
  if (!ui_.header_) return;
  // Both animators may be absent, so each pointer is tested inside the loop. Switching off and
  // then on also leaves an object active that was inactive before.
  for (engine::Animator* animator : {ui_.header_->BoostEffect.Get(), ui_.header_->StatusText.Get()}) {
    if (!animator) continue;
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
  }
}

void UIManager::ScenePresentation::FadeInPauseButton(float seconds) {
  // Counterpart of HeaderObject::OnPushPause, which fades the same canvas group to 0.
  if (ui_.header_ && ui_.header_->PauseButtonCnavasGroup)
    engine::Tweens::Fade(ui_.header_->PauseButtonCnavasGroup.Get(), 1.0f, seconds);
}

void UIManager::ScenePresentation::OpenPauseDialog() {
  // Activating the object is what opens the dialog; no separate open call is made.
  if (ui_.PauseDialog) ui_.PauseDialog->gameObject()->SetActive(true);
}

// Without a dialog the answer is done, and PauseDialogExitCode then gives Resume, so the play goes
// on.
bool UIManager::ScenePresentation::IsPauseDialogDone() const { return !ui_.PauseDialog || ui_.PauseDialog->IsDone(); }

// Closes the dialog from outside, without a button press. What happens depends on how far it has
// opened, and in states other than the three tested here it is left alone, so a choice already
// made keeps its exit code.
void UIManager::ScenePresentation::ClosePauseDialog() {
  PlayScene::PauseDialog* dialog = ui_.PauseDialog.Get();
  if (!dialog || !dialog->gameObject()->ActiveSelf()) return;
  using State = CommonDialog::eState;
  if (dialog->State() == State::Display) {
    // Sets the code directly instead of going through OnPush, so no decision sound is heard.
    dialog->SetExitCodeClose(static_cast<int>(PlayScene::PauseDialog::eExitCode::Resume));
  } else if (dialog->State() == State::Ready || dialog->State() == State::In) {
    // Not yet taking its buttons: it cannot play its way out.
    dialog->gameObject()->SetActive(false);
  }
}

IPlayPresentation::PauseExit UIManager::ScenePresentation::PauseDialogExitCode() const {
  if (!ui_.PauseDialog) return PauseExit::Resume;
  switch (ui_.PauseDialog->ExitCode()) {
    case static_cast<int>(PlayScene::PauseDialog::eExitCode::Retry): return PauseExit::Retry;
    case static_cast<int>(PlayScene::PauseDialog::eExitCode::Exit): return PauseExit::Exit;
    // Resume and any code that is neither Retry nor Exit end up here.
    default: return PauseExit::Resume;
  }
}

void UIManager::ScenePresentation::PlayLastNoteEffect(bool isAllPerfect) {
  if (ui_.FullComboEffect) ui_.FullComboEffect->Play(isAllPerfect);
}

// An absent effect counts as not playing, so waiting for its end finishes at once.
bool UIManager::ScenePresentation::IsLastNoteEffectPlaying() const { return ui_.FullComboEffect && ui_.FullComboEffect->IsPlaying(); }

void UIManager::ScenePresentation::PlayResult(ID::PlayStateID status, bool isDeath) {
  if (ui_.PlayResult) ui_.PlayResult->Play(status, isDeath);
}

bool UIManager::ScenePresentation::IsPlayResultPlaying() const { return ui_.PlayResult && ui_.PlayResult->IsPlaying(); }

// The actor manager is looked up anew in each of these calls, and a play without stage actors
// simply skips them.
bool UIManager::ScenePresentation::HasActors() const { return Actor::ActorManager::Ins() != nullptr; }

void UIManager::ScenePresentation::ActorsReset() {
  if (Actor::ActorManager* actors = Actor::ActorManager::Ins()) actors->Reset();
}

void UIManager::ScenePresentation::ActorsPause() {
  if (Actor::ActorManager* actors = Actor::ActorManager::Ins()) actors->Pause();
}

void UIManager::ScenePresentation::ActorsResume() {
  if (Actor::ActorManager* actors = Actor::ActorManager::Ins()) actors->Resume();
}
