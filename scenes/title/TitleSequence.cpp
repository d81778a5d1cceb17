/*
 * Runs the title scene as a chain of states: Loading waits for the loading manager, Authenticate
 * passes straight on, Display waits for the player, Out saves and plays the farewell, and Done
 * rests. OnLoad prepares the icons and the music and reports progress through loadProgress_. The
 * OK button and the Return key both set ExitCode and then call Out, which acts in Display alone.
 * The two dialog openers work beside the chain, and each keeps a pointer to its open copy so that
 * a second press does not open another.
 */
#include "scenes/title/TitleSequence.h"

#include "engine/assets/Layout.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SystemVoice.h"
#include "flow/dialog/DialogManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/scene/SelectedActors.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "framework/ui/Viverator.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/ActorIconImage.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "scenes/title/RightInfoDialog.h"

TW_DEFINE_TYPE(TitleSequence, "TitleSequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(RightInfoDialogOriginal);
  TW_FIELD(OkButton);
  TW_FIELD(CloudButton);
  TW_FIELD(RightInfoButton);
  TW_FIELD(LeftIconImage);
  TW_FIELD(RightIconImage);
  TW_FIELD(EventHideObjects);
  TW_FIELD(CloudSyncDialogOriginal);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteAuthenticate);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

namespace {
// The walk of the two icons: a tempo of 132 beats per minute, one pass every two beats.
constexpr float kWalkBpm = 132.0f;
constexpr float kWalkMagnitude = 0.5f;
constexpr float kTitleCallDelay = 0.2f;
}  // namespace

void TitleSequence::Awake() {
  ExitCodeSequence::Awake();
  const bool eventMode = ScenesDebugFlags::IsEventMode();
  // In event mode the listed objects are switched off; otherwise they are switched on, whatever
  // the layout had set.
  for (const auto& object : EventHideObjects)
    if (object) object->SetActive(!eventMode);
  if (OkButton)
    OkButton->SetCallback([this] {
      // The exit code is set before the state changes, so it is in place by the time the Out and
      // Done states run.
      ExitCode = eExitCode::Home;
      Out();
    });
  if (RightInfoButton) RightInfoButton->SetCallback([this] { OpenRightInfoDialog(); });
  if (CloudButton) {
    CloudButton->SetCallback([this] { OpenCloudSyncDialog(); });
    CloudButton->gameObject()->SetActive(false);
  }
}

engine::Routine TitleSequence::OnLoad() {
  // Progress goes from 0 to 1 in one run, because nothing between the two assignments suspends the
  // routine.
  loadProgress_ = 0;
  // The left icon takes the main actor and the right one the partner.
  const std::pair<ActorIconImage*, ID::ActorID> icons[] = {{LeftIconImage.Get(), SelectedActors::MainID()},
                                                           {RightIconImage.Get(), SelectedActors::PartnerID()}};
  for (const auto& [icon, actor] : icons) {
    if (!icon) continue;
    icon->SetActorID(actor);
    icon->SetAnimation(ID::ActorCommonAnimeID::Walk, false);
    icon->SetSpeedFromBPM(kWalkBpm, kWalkMagnitude);
  }
  if (SoundManager* sound = SoundManager::Ins()) sound->HomeBGM.Resume(1000);
  loadProgress_ = 1;
  co_return;
}

void TitleSequence::Out() {
  // This guard lets a second press, or one made during loading, pass without starting the exit
  // again.
  if (State() != eState::Display) return;
  GoNext(eState::Out, true);
}

engine::Routine TitleSequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  if (loading->IsIdle()) {
    // Opened on its own, not by the scene flow.
    engine::Scene* scene = gameObject()->scene();
    // The load runs as its own coroutine, so this routine can go on to the wait below, which
    // serves both ways of opening the scene.
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, TitleLoader::Ins()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  GoNext(eState::Authenticate);
}

// No account step is needed before the title; it finishes at once.
engine::Routine TitleSequence::ExecuteAuthenticate() {
  GoNext(eState::Display);
  co_return;
}

void TitleSequence::ExecuteDisplay() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
    ExitCode = eExitCode::Home;
    Out();
  }
}

engine::Routine TitleSequence::ExecuteOut() {
  // The save comes first, ahead of the effects and the delay, so it does not depend on the rest of
  // the routine being reached.
  UserData::Save();
  Viverator::Middle();
  SE_System::Play(SE_System::Cue::Title_Enter);
  for (ActorIconImage* icon : {LeftIconImage.Get(), RightIconImage.Get()}) {
    if (!icon) continue;
    // The pause follows the change of animation, so it applies to Jump and not to the walk.
    icon->SetAnimation(ID::ActorCommonAnimeID::Jump, false);
    icon->Pause();
  }
  // The delay sets the enter sound and the spoken call 0.2 seconds apart.
  co_yield engine::WaitForSeconds{kTitleCallDelay};
  SystemVoice::Play(ID::SystemVoiceID::TitleCall, 0, 1, 0);
  GoNext(eState::Done);
}

// Done is the end of the chain: it yields once and asks for no further state.
engine::Routine TitleSequence::ExecuteDone() { co_yield nullptr; }

void TitleSequence::OpenRightInfoDialog() {
  // An open dialog or a missing template makes the press do nothing.
  if (RightInfoDialog || !RightInfoDialogOriginal) return;
  DialogManager* manager = DialogManager::Ins();
  engine::Transform* parent = RightInfoDialogOriginal->transform()->Parent();
  // The copy is made beside the template under the same parent, and moves to the full-screen layer
  // further down when there is a dialog manager.
  engine::GameObject* copy = engine::Instantiate(*RightInfoDialogOriginal->gameObject(), parent);
  auto* dialog = copy ? copy->GetComponent<License::RightInfoDialog>() : nullptr;
  if (!dialog) return;
  copy->SetActive(true);
  if (manager) {
    manager->PushDialog(dialog, false);
    dialog->Parent(manager->FullScreenLayer.Get());
    copy->transform()->SetParent(manager->FullScreenLayer.Get(), false);
  }
  RightInfoDialog = dialog;
  // The close handler may run after the title is gone, so it holds a Ptr and tests it before
  // touching the member. Clearing RightInfoDialog is what lets the button open the dialog again.
  engine::Ptr<TitleSequence> self(this);
  dialog->OnCloseed() += [self, dialog] {
    engine::Object::Destroy(dialog);
    if (self) self->RightInfoDialog = nullptr;
  };
}

IDialog* TitleSequence::CloudSyncDialog() const {
  return cloudSyncDialog_ ? cloudSyncDialog_->GetComponent<IDialog>() : nullptr;
}

void TitleSequence::OpenCloudSyncDialog() {
  if (cloudSyncDialog_ || !CloudSyncDialogOriginal) return;
  DialogManager* manager = DialogManager::Ins();
  // Unlike the rights dialog, this one is built directly on the manager's layer, so without a
  // manager it cannot open.
  if (!manager) return;
  engine::GameObject* copy = CloudSyncDialogOriginal->Instantiate(manager->FullScreenLayer.Get());
  if (!copy) return;
  copy->SetActive(true);
  // The copy is stored before CloudSyncDialog() is called, since that method looks the dialog up
  // through cloudSyncDialog_.
  cloudSyncDialog_ = copy;
  if (IDialog* dialog = CloudSyncDialog()) manager->PushDialog(dialog, false);
}

void TitleSequence::OnCloned(const engine::CloneMap& map) {
  ExitCodeSequence::OnCloned(map);
  engine::Retarget(RightInfoDialogOriginal, map);
  engine::Retarget(OkButton, map);
  engine::Retarget(CloudButton, map);
  engine::Retarget(RightInfoButton, map);
  engine::Retarget(LeftIconImage, map);
  engine::Retarget(RightIconImage, map);
  // The list needs its entries mapped one by one, so that a cloned title hides its own objects and
  // not those of its source.
  for (auto& object : EventHideObjects) engine::Retarget(object, map);
}
