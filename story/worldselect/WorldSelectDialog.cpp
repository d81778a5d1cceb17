/*
 * Lets the player pick an unlocked world and reports the choice through an exit code. Loading
 * collects the worlds and loads their pictures, In builds the banners and plays the entry
 * animation, Display accepts a choice, and Out and Done close the dialog. The world lists filled
 * while loading are what In builds from. Each way of closing sets the exit code before moving to
 * Out, because ExecuteOut reads it to decide how to leave.
 */
#include "story/worldselect/WorldSelectDialog.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/ScrollRect.h"
#include "flow/audio/SE_Common.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/WaitingFilter.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/LayerManager.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/StepConditionID.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "story/worldselect/WorldSelectBanner.h"

namespace WorldSelect {

TW_DEFINE_TYPE(WorldSelectDialog, "WorldSelect.WorldSelectDialog") {
  t.Implements<IDialog>();
  t.Implements<IHeaderWorldSelectDialog>();
  t.Implements<HomeScene::IHomeWorldSelectDialog>();
  TW_FIELD(RootAnimator);
  TW_FIELD(MainSlider);
  TW_FIELD(SubSlider);
  TW_FIELD(CloseButton);
  TW_FIELD(SubStoryObject);
  TW_FIELD(ItemOriginal);
  TW_FIELD(ToBeContinueSprite);
  TW_FIELD(IsNextTransition);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteIn);
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteOut);
  TW_METHOD(ExecuteDone);
}

namespace {
constexpr float kSecurityTime = 1.0f;
constexpr float kLayerFadeSecond = 0.5f;

// Runs from the last child to the first, so the remaining indexes stay valid even if a child
// leaves the list at once.
void DestroyChildren(engine::ScrollRect* slider) {
  if (!slider || !slider->content) return;
  engine::Transform* content = slider->content.Get();
  for (int i = content->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(content->GetChild(i)->gameObject());
}
}  // namespace

// Carries over the registered fields only. The world lists and the selection are not copied, and
// Awake gives the close button a callback bound to the dialog it runs on.
WorldSelectDialog::WorldSelectDialog(const WorldSelectDialog& other)
    : DialogBase(other),
      RootAnimator(other.RootAnimator),
      MainSlider(other.MainSlider),
      SubSlider(other.SubSlider),
      CloseButton(other.CloseButton),
      SubStoryObject(other.SubStoryObject),
      ItemOriginal(other.ItemOriginal),
      ToBeContinueSprite(other.ToBeContinueSprite),
      IsNextTransition(other.IsNextTransition) {}

void WorldSelectDialog::Awake() {
  DialogBase::Awake();
  if (CloseButton) CloseButton->SetCallback([this] { OnClose(); });
}

void WorldSelectDialog::Update() {
  DialogBase::Update();
  const eState state = State();
  // Escape also works while loading, unlike the close button, which needs Display. During In and
  // Out it is ignored, so the animations are not interrupted.
  if ((state == eState::Loading || state == eState::Display) && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    ExitCodeEnum(eExitCode::Back);
    GoNext(eState::Out);
  }
}

void WorldSelectDialog::OnClose() {
  if (State() != eState::Display) return;
  SE_Common::PlayNegative();
  ExitCodeEnum(eExitCode::Back);
  GoNext(eState::Out);
}

void WorldSelectDialog::DecideMapID(ID::MapID world) {
  // The first choice wins: after it the state is no longer Display, so a second tap on another
  // banner can't change the selection.
  if (State() != eState::Display) return;
  SelectedMapID_ = world;
  ExitCodeEnum(eExitCode::Story);
  GoNext(eState::Out);
}

engine::Routine WorldSelectDialog::Load() {
  MainStoryList.clear();
  SubStoryList.clear();
  UserDatas::UnlockData* unlock = UserData::Unlock();
  for (const ID::MapID& world : ID::ReleasableContentIDExtensions::WhereDisplay(ID::MapID::MakeList(), false)) {
    // Without unlock data no world passes, and both lists stay empty.
    if (!unlock || !unlock->IsUnlocked(world)) continue;
    (world.IsSub() ? SubStoryList : MainStoryList).push_back(world);
  }
  if (SubStoryObject) SubStoryObject->SetActive(!SubStoryList.empty());
  std::vector<std::string> banners;
  for (const auto* list : {&MainStoryList, &SubStoryList})
    for (const ID::MapID& world : *list) banners.push_back(world.BannerAddress());
  // The all-worlds picture is always loaded, although only song select shows it.
  banners.push_back(ID::MapID::AllBannerAddres());
  co_yield AssetsCache::LoadWait<engine::Sprite>(std::move(banners));
}

engine::Routine WorldSelectDialog::ExecuteLoading() {
  engine::Routine load = Load();
  // With a waiting filter present, it runs the load; otherwise the dialog waits for it directly.
  // Either way the pictures are loaded before In asks the cache for them.
  if (WaitingFilter* filter = WaitingFilter::Ins())
    co_yield filter->Wait(std::move(load), kSecurityTime);
  else
    co_yield std::move(load);
  if (OnLoaded) OnLoaded();
  GoNext(eState::In);
}

// Returns null when the template, the slider or its content is missing, so callers must test the
// result. The copy is activated here because ExecuteIn switches the template off first.
WorldSelectBanner* WorldSelectDialog::AddBanner(engine::ScrollRect* slider, std::function<void()> onClick) {
  if (!ItemOriginal || !slider || !slider->content) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*ItemOriginal->gameObject(), slider->content.Get());
  auto* banner = copy ? copy->GetComponent<WorldSelectBanner>() : nullptr;
  if (!banner) return nullptr;
  copy->SetActive(true);
  if (banner->Button) banner->Button->SetCallback(std::move(onClick));
  return banner;
}

engine::Routine WorldSelectDialog::ExecuteIn() {
  if (ItemOriginal) ItemOriginal->gameObject()->SetActive(false);
  ExitCodeEnum(eExitCode::None);
  DestroyChildren(MainSlider.Get());
  if (IsSongSelect) {
    // In song select the entry for all worlds takes first place and Main_00 is dropped: a list of
    // Main_00 and one other world becomes All and that world. This changes the list itself, which
    // Load clears before filling it again.
    MainStoryList.insert(MainStoryList.begin(), ID::MapID::All);
    std::erase(MainStoryList, ID::MapID::Main_00);
  }
  // The button callbacks hold this pointer and test it before use, as a tap could come when the
  // dialog is gone.
  engine::Ptr<WorldSelectDialog> self(this);
  for (const ID::MapID& world : MainStoryList) {
    WorldSelectBanner* banner = AddBanner(MainSlider.Get(), [self, world] {
      SE_Common::PlayPositive();
      if (self) self->DecideMapID(world);
    });
    if (banner) banner->SetMapID(world);
  }
  // An extra banner outside song select, shown once the World2_Comp condition passes. It only
  // opens a message and selects no world, so the dialog stays open.
  if (!IsSongSelect && ID::StepConditionID::World2_Comp.IsPassable()) {
    WorldSelectBanner* banner = AddBanner(MainSlider.Get(), [] {
      SE_Common::PlayPositive();
      DialogManager::Add_Ok(kToBeContinuedText, nullptr, true);
    });
    if (banner && banner->Button) banner->Button->SetSprites(ToBeContinueSprite);
  }
  DestroyChildren(SubSlider.Get());
  for (const ID::MapID& world : SubStoryList) {
    WorldSelectBanner* banner = AddBanner(SubSlider.Get(), [self, world] {
      SE_Common::PlayPositive();
      if (self) self->DecideMapID(world);
    });
    if (banner) banner->SetMapID(world);
  }
  if (LayerManager* layers = LayerManager::Ins()) layers->Out(kLayerFadeSecond);
  // The banners already exist during this wait. A tap now plays its sound, but DecideMapID ignores
  // it until Display.
  co_yield engine::WaitForSeconds{TransitionTime};
  co_yield AnimatorExtensions::InWait(RootAnimator.Get());
  GoNext(eState::Display);
}

engine::Routine WorldSelectDialog::ExecuteOut() {
  // Listeners hear of the exit before the closing animation, and also when the routine ends early
  // below.
  OnExit().Invoke();
  // The caller leaves the scene with the choice and ends the dialog itself.
  if (IsNextTransition && ExitCodeEnum() != eExitCode::Back) co_return;
  co_yield AnimatorExtensions::OutWait(RootAnimator.Get(), false);
  if (LayerManager* layers = LayerManager::Ins()) layers->In(kLayerFadeSecond);
  co_yield engine::WaitForSeconds{TransitionTime};
  GoNext(eState::Done);
}

engine::Routine WorldSelectDialog::ExecuteDone() {
  // Listeners are told before the object is destroyed, so they can still read the result from the
  // dialog.
  OnCloseed().Invoke();
  engine::Object::Destroy(gameObject());
  co_return;
}

// ToBeContinueSprite is left out: the copy constructor takes it over as it is.
void WorldSelectDialog::OnCloned(const engine::CloneMap& map) {
  DialogBase::OnCloned(map);
  engine::Retarget(RootAnimator, map);
  engine::Retarget(MainSlider, map);
  engine::Retarget(SubSlider, map);
  engine::Retarget(CloseButton, map);
  engine::Retarget(SubStoryObject, map);
  engine::Retarget(ItemOriginal, map);
}

}  // namespace WorldSelect
