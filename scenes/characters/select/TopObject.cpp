/*
 * Runs the page through four states: it plays the entry animation, idles until a button calls
 * Close, plays the exit animation and switches its object off. Awake ties each button to an exit
 * code, and Initialize fills the page from the saved actor data. Close stores the code in
 * ExitCode, where it can still be read once IsDone is true.
 */
#include "scenes/characters/select/TopObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/PictureClipImage.h"

namespace ActorSelect {

TW_DEFINE_TYPE(TopObject, "ActorSelect.TopObject") {
  TW_FIELD(Animator);
  TW_FIELD(MainActorImage);
  TW_FIELD(PartnerActorImage);
  TW_FIELD(MainActorButton);
  TW_FIELD(PartnerActorButton);
  TW_FIELD(SkillButton);
  TW_FIELD(SkillIconButton);
  TW_FIELD(BackButton);
  TW_FIELD(MainInfo);
  TW_FIELD(PartnerInfo);
  TW_FIELD(SkillButtonImage);
  TW_FIELD(SklllLines);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

namespace {

std::shared_ptr<UserDatas::ActorStatus> StatusOf(ID::ActorID id) {
  return UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(id), true);
}

// The sound plays before Close checks the state, so a press during an animation can be heard
// although it changes nothing.
void Bind(ValsetEngine::UI::TWButton* button, engine::Ptr<TopObject> page, bool positive, TopObject::eExitCode code) {
  if (!button) return;
  button->SetCallback([page, positive, code] {
    if (!page) return;
    if (positive)
      SE_Common::PlayPositive();
    else
      SE_Common::PlayNegative();
    page->Close(code);
  });
}

}  // namespace

void TopObject::Awake() {
  StateMonoBehavior<eState>::Awake();
  engine::Ptr<TopObject> self(this);
  Bind(BackButton.Get(), self, false, eExitCode::Close);
  Bind(MainActorButton.Get(), self, true, eExitCode::MainDetail);
  Bind(PartnerActorButton.Get(), self, true, eExitCode::PartnerDetail);
  Bind(SkillButton.Get(), self, true, eExitCode::SkillDetail);
  Bind(SkillIconButton.Get(), self, true, eExitCode::SkillDetail);
}

void TopObject::Initialize() {
  // Clears the choice of an earlier showing, so that it is not taken for a new one.
  ExitCode = eExitCode::Invalid;
  UserDatas::ActorData* actor = UserData::Actor();
  const ID::ActorID main = actor->MainID;
  const ID::ActorID partner = actor->PartnerID;
  if (MainActorImage) MainActorImage->Initialize(main.PictureID(), ID::PictureMaskID::ActorSelect_Top, 0);
  MainInfo.Initialize(*StatusOf(main));
  if (PartnerActorImage) PartnerActorImage->Initialize(partner.PictureID(), ID::PictureMaskID::ActorSelect_Top, 0);
  PartnerInfo.Initialize(*StatusOf(partner));
  // SkillID() gives a character here, not a skill: the one whose skills are in use. The table is
  // made for that character's own saved level.
  const ID::ActorID owner = actor->SkillID();
  SklllLines.SetInfo(owner.CreateSkillTableID(StatusOf(owner)->Level));
  if (SkillButtonImage) SkillButtonImage->SetSprite(owner.GetSprite(ID::ActorCommonAnimeID::Idle, 0));
}

void TopObject::Close(eExitCode code) {
  // Presses in the In and Out states are dropped, so a late one cannot overwrite ExitCode while
  // the page leaves.
  if (State() != eState::Top) return;
  ExitCode = code;
  GoNext(eState::Out);
}

engine::Routine TopObject::ExecuteIn() {
  if (Animator) AnimatorExtensions::In(Animator.Get());
  // A fixed wait that does not ask the animator, so kAnimationSeconds has to cover the length of
  // the animation.
  co_yield Yield::Wait(kAnimationSeconds);
  GoNext(eState::Top);
}

// Has no end of its own: the state is left through the GoNext in Close.
engine::Routine TopObject::ExecuteTop() {
  while (true) co_yield nullptr;
}

engine::Routine TopObject::ExecuteOut() {
  if (Animator) AnimatorExtensions::Out(Animator.Get());
  co_yield Yield::Wait(kAnimationSeconds);
  GoNext(eState::Done);
}

engine::Routine TopObject::ExecuteDone() {
  // Comes after the wait in ExecuteOut, so the exit animation is not cut off.
  gameObject()->SetActive(false);
  co_yield nullptr;
}

// MainInfo, PartnerInfo and SklllLines are held by value, so their references are passed on by
// hand. A new reference field must be added here too, or the clone keeps using the original's
// object.
void TopObject::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Animator, map);
  engine::Retarget(MainActorImage, map);
  engine::Retarget(PartnerActorImage, map);
  engine::Retarget(MainActorButton, map);
  engine::Retarget(PartnerActorButton, map);
  engine::Retarget(SkillButton, map);
  engine::Retarget(SkillIconButton, map);
  engine::Retarget(BackButton, map);
  MainInfo.Retarget(map);
  PartnerInfo.Retarget(map);
  engine::Retarget(SkillButtonImage, map);
  SklllLines.Retarget(map);
}

}  // namespace ActorSelect
