/*
 * Runs the start-up as a chain of states in which each routine awaits its steps and then calls
 * GoNext. The order is master data, save-file manager, sound, save data, transition template,
 * launch event, rating, and each awaited step ends before the next begins. The logo sequence polls
 * a timer instead of awaiting steps.
 */
#include "flow/startup/RootSequence.h"

#include "engine/assets/Layout.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/cache/AssetsCache.h"
#include "flow/startup/StartupSteps.h"
#include "masterdata/ids/TransitionSkinID.h"

TW_DEFINE_TYPE(RootSequence, "RootSequence") {
  t.Implements<ISequance>();
  TW_METHOD(ExecuteFirstInitialize);
  TW_METHOD(ExecuteInquiryUserData);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteDone);
}

TW_DEFINE_TYPE(LogoScene::LogoSequence, "LogoScene.LogoSequence") {
  t.Implements<ISequance>();
  TW_METHOD(ExecuteDisplay);
  TW_METHOD(ExecuteDone);
}

void RootSequence::Awake() {
  SceneSequence<RootSequence, eState>::Awake();
  engine::Time::SetTargetFrameRate(60);
}

void RootSequence::LoadSaveFileManager() {
  std::shared_ptr<engine::Layout> original = engine::Resources::Load<engine::Layout>(SaveFileManagerPath);
  // A missing template is skipped without an error, and the start-up goes on without the manager.
  if (!original) return;
  if (engine::GameObject* manager = original->Instantiate()) engine::DontDestroyOnLoad(manager);
}

engine::Routine RootSequence::LoadSequenceManagers() {
  std::vector<std::string> addresses;
  addresses.push_back(ID::TransitionSkinID(ID::TransitionSkinID::Swipe).Address());
  co_yield AssetsCache::LoadWait<engine::GameObject>(std::move(addresses));
}

engine::Routine RootSequence::Load() {
  // Awaited first, so Done is not reached while the template is still loading.
  co_yield LoadSequenceManagers();
  StartupSteps::RunSendApplicationLanch();
  StartupSteps::RunCalculateRatings();
  GoNext(eState::Done);
}

engine::Routine RootSequence::ExecuteFirstInitialize() {
  co_yield StartupSteps::RunMasterDataLoad(false);
  LoadSaveFileManager();
  co_yield StartupSteps::RunSoundInitialize();
  GoNext(eState::InquiryUserData);
}

engine::Routine RootSequence::ExecuteInquiryUserData() {
  co_yield StartupSteps::RunUserDataLoad();
  GoNext(eState::Loading);
}

engine::Routine RootSequence::ExecuteLoading() { co_yield Load(); }

void RootSequence::ExecuteDone() {}

void LogoScene::LogoSequence::ExecuteDisplay() {
  // Until a second has elapsed the call does nothing and the state stays Display.
  if (IsElap(1.0f)) GoNext(eState::Done);
}

void LogoScene::LogoSequence::ExecuteDone() {}
