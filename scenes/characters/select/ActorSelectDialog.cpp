/*
 * Runs the character select as a state machine: Loading and In lead to Top, from which Detail and
 * Confirm can be reached and left again, and Out and Done end it. The pages are state machines of
 * their own; the dialog activates one, initializes it, waits frame by frame for IsDone and then
 * reads its ExitCode. Top_ExitCode carries the chosen role and ChangeActorID the candidate between
 * the states. The player's record is written only in ExecuteConfirm, after a Yes.
 */
#include "scenes/characters/select/ActorSelectDialog.h"

#include "catalogue/pictures/PictureInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Retarget.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/WaitingFilter.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/LayerManager.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/select/ConfirmObject.h"
#include "scenes/characters/select/DetailObject.h"
#include "scenes/common/HeaderObject.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ActorSelectDialog, "ActorSelect.ActorSelectDialog") {
  t.Implements<IDialog>();
  t.Implements<IHeaderActorSelectDialog>();
  TW_FIELD(RootAnimator);
  TW_FIELD(TopObject);
  TW_FIELD(DetailObject);
  TW_FIELD(ConfirmObject);
  TW_FIELD(Scaler);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteTop);
  TW_METHOD(ExecuteDetail);
  TW_METHOD(ExecuteConfirm);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

namespace {

using Role = TopObjectStates::eExitCode;

constexpr float kWaitingSecurity = 1.0f;
constexpr float kTopDelay = 0.4f;
constexpr float kRootInSeconds = 0.3f;

// A finished page still rests in Done, so it needs the move to In as well as an active object.
// Without that move IsDone would hold from the last visit and the waiting loops would end at once.
template <class TPage>
void Activate(TPage* page) {
  if (!page) return;
  page->gameObject()->SetActive(true);
  page->GoNext(TPage::eState::In);
}

}  // namespace

// Top_ExitCode, ChangeActorID, onLoaded_ and isFirst are left out and take their defaults, so a
// copy also starts with no role and no candidate.
ActorSelectDialog::ActorSelectDialog(const ActorSelectDialog& other)
    : DialogBase<eState>(other),
      IHeaderActorSelectDialog(other),
      RootAnimator(other.RootAnimator),
      TopObject(other.TopObject),
      DetailObject(other.DetailObject),
      ConfirmObject(other.ConfirmObject),
      Scaler(other.Scaler) {}

UserDatas::ActorData* ActorSelectDialog::actor() { return UserData::Actor(); }

void ActorSelectDialog::Awake() {
  DialogBase<eState>::Awake();
  // The manager's scaler, when there is one, replaces the one set on the dialog.
  if (DialogManager::IsExist() && DialogManager::Ins()->Scaler) Scaler = DialogManager::Ins()->Scaler;
  if (TopObject) TopObject->gameObject()->SetActive(false);
  if (DetailObject) DetailObject->gameObject()->SetActive(false);
  if (ConfirmObject) ConfirmObject->gameObject()->SetActive(false);
}

void ActorSelectDialog::Update() {
  DialogBase<eState>::Update();
  const eState state = State();
  // The state is read after the base update. In is left to play to its end, and a dialog already
  // in Out or Done cannot start closing again.
  if (state == eState::In || state == eState::Out || state == eState::Done) return;
  // The back key closes the whole dialog; an unconfirmed choice is dropped.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoNext(eState::Out);
}

// Valid once ExecuteTop has stored the role. SkillDetail has no case of its own and is answered by
// default.
ID::ActorID ActorSelectDialog::HolderOfRole() const {
  switch (Top_ExitCode) {
    case Role::MainDetail: return actor()->MainID;
    case Role::PartnerDetail: return actor()->PartnerID;
    default: return actor()->SkillID();
  }
}

engine::Routine ActorSelectDialog::LoadPictures() {
  for (ID::ActorID id : ID::ReleasableContentIDExtensions::WhereDisplay(ID::ActorID::MakeList(), false)) {
    const ID::PictureID picture = id.PictureID();
    if (!picture.IsValid()) continue;
    if (std::shared_ptr<ID::PictureInfo> info = picture.PictureInfo()) co_yield info->LoadSprites();
  }
}

engine::Routine ActorSelectDialog::ExecuteLoading() {
  // Without a waiting filter the pictures are loaded directly and the minimum setup of the filter
  // is skipped.
  if (WaitingFilter* filter = WaitingFilter::Ins())
    co_yield filter->Wait(LoadPictures(), kWaitingSecurity);
  else
    co_yield LoadPictures();
  // Listeners hear of the finished loading before the entrance begins.
  onLoaded_.Invoke();
  GoNext(eState::In);
}

engine::Routine ActorSelectDialog::ExecuteIn() {
  if (LayerManager::IsExist()) LayerManager::Ins()->Out(kContentFadeSeconds);
  // The top page is set up 0.4 s into the 0.5 s content fade, and Top follows 0.3 s later, about
  // 0.7 s after this state began.
  co_yield Yield::Wait(kTopDelay);
  if (ActorSelect::TopObject* top = TopObject.Get()) {
    Activate(top);
    // The root animator plays the entrance, so the page's own animator goes straight to idle.
    if (top->Animator) AnimatorExtensions::Jump_Idle(top->Animator.Get());
    top->Initialize();
  }
  if (RootAnimator) AnimatorExtensions::In(RootAnimator.Get());
  co_yield Yield::Wait(kRootInSeconds);
  // Tells ExecuteTop that the page is already active and filled, so it is not started a second
  // time.
  isFirst = true;
  GoNext(eState::Top);
}

engine::Routine ActorSelectDialog::ExecuteTop() {
  Top_ExitCode = Role::Invalid;
  ActorSelect::TopObject* top = TopObject.Get();
  if (!top) {
    GoNext(eState::Out);
    co_return;
  }
  if (!isFirst) {
    // Shows what was just saved.
    Activate(top);
    top->Initialize();
  }
  isFirst = false;
  while (!top->IsDone()) co_yield nullptr;
  Top_ExitCode = top->ExitCode;
  // An exit code other than the three roles closes the dialog.
  if (Top_ExitCode == Role::MainDetail || Top_ExitCode == Role::PartnerDetail || Top_ExitCode == Role::SkillDetail)
    GoNext(eState::Detail);
  else
    GoNext(eState::Out);
}

engine::Routine ActorSelectDialog::ExecuteDetail() {
  ActorSelect::DetailObject* detail = DetailObject.Get();
  if (!detail) {
    GoNext(eState::Top);
    co_return;
  }
  // Back from the confirm page: the declined character stays chosen.
  const ID::ActorID shown = PrevState() == eState::Confirm ? detail->SelectedActorID() : HolderOfRole();
  ChangeActorID = ID::ActorID::Invalid;
  Activate(detail);
  // Leaves the page a frame to run Start on its first visit. Start clears the slider's objects, so
  // icons created before it would be lost.
  co_yield nullptr;
  // The character to show was read before this call, because Initialize rebuilds the list that
  // SelectedActorID looks into.
  detail->Initialize(Top_ExitCode, shown);
  while (!detail->IsDone()) co_yield nullptr;
  if (detail->ExitCode == DetailObjectStates::eExitCode::SkillChange) {
    ChangeActorID = detail->SelectedActorID();
    GoNext(eState::Confirm);
  } else {
    GoNext(eState::Top);
  }
}

engine::Routine ActorSelectDialog::ExecuteConfirm() {
  ActorSelect::ConfirmObject* confirm = ConfirmObject.Get();
  if (!confirm) {
    GoNext(eState::Detail);
    co_return;
  }
  Activate(confirm);
  confirm->Initialize(HolderOfRole(), ChangeActorID);
  while (!confirm->IsDone()) co_yield nullptr;
  // Detail then finds Confirm as its previous state and reopens on the declined character instead
  // of the role's holder.
  if (confirm->ExitCode != ConfirmObjectStates::eExitCode::Yes) {
    GoNext(eState::Detail);
    co_return;
  }
  switch (Top_ExitCode) {
    case Role::MainDetail: actor()->SetMainID(ChangeActorID, true); break;
    case Role::PartnerDetail: actor()->SetPartnerID(ChangeActorID, true); break;
    case Role::SkillDetail: actor()->SetSkillID(ChangeActorID, true); break;
    default: break;
  }
  // Comes after the setters because the header is given no id here.
  if (HeaderObject* header = engine::FindObjectOfType<HeaderObject>()) header->SetActorID();
  GoNext(eState::Top);
}

engine::Routine ActorSelectDialog::ExecuteOut() {
  // The close task, if one is set, finishes before the exit listeners run and the content layer
  // returns.
  if (OnCloseTask()) co_yield OnCloseTask()();
  _onExit.Invoke();
  if (LayerManager::IsExist()) LayerManager::Ins()->In(kContentFadeSeconds);
  // Done follows after 0.1 s, while the 0.5 s content fade is still running.
  co_yield Yield::Wait(TransitionTime);
  GoNext(eState::Done);
}

engine::Routine ActorSelectDialog::ExecuteDone() {
  // Set before the close listeners run, so they can already read it; the object is destroyed last.
  SetExitCode(0);
  _onCloseed.Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}

void ActorSelectDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase<eState>::OnCloned(map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(TopObject, map);
  engine::Retarget(DetailObject, map);
  engine::Retarget(ConfirmObject, map);
}

}  // namespace ActorSelect
