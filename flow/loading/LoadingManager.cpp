/*
 * Drives a scene change as a chain of state routines that hand over to the next with GoNext when
 * their part is finished. Load stores the names, transition and loader that the routines read and
 * starts the chain, which ends in ExecuteDone; until then another Load is refused. The loader and
 * the new scene's sequence run as coroutines of their own, while the state routines poll them each
 * frame. SceneName stays after the change, since the next Load takes it as the scene to release.
 */
#include "flow/loading/LoadingManager.h"

#include "engine/assets/SceneLoading.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/core/NetFormat.h"

TW_DEFINE_TYPE(LoadingManager, "LoadingManager") {
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteSceneLoad);
  TW_METHOD(ExecuteTransitionClose);
  TW_METHOD(ExecuteBeforeSceneRelease);
  TW_METHOD(ExecuteAASLoad);
  TW_METHOD(ExecuteResourcesLoad);
  TW_METHOD(ExecuteAfterTask);
  TW_METHOD(ExecuteAASRelease);
  TW_METHOD(ExecuteSceneInitialize);
  TW_METHOD(ExecuteTransitionOpen);
  TW_METHOD(ExecuteDone);
}

namespace {

ID::SceneID SceneIDOf(const std::optional<std::string>& name) {
  return name ? ID::SceneID::GetSceneID(*name) : ID::SceneID(ID::SceneID::Invalid);
}

// Depth first, in sibling order.
ISequance* FindInChildren(const engine::Transform* parent) {
  for (engine::Transform* child : parent->Children()) {
    if (ISequance* own = FindInterface<ISequance>(child->gameObject())) return own;
    if (ISequance* below = FindInChildren(child)) return below;
  }
  return nullptr;
}

}  // namespace

float LoadingManager::TotalProgress() const {
  if (!IsExecute()) return 1.0f;
  // A factor is worth a fifth: FactorIndex 2 with CurrentProgress 0.5 gives 0.4 + 0.1 = 0.5.
  return static_cast<float>(FactorIndex) * 0.2f + CurrentProgress * 0.2f;
}

bool LoadingManager::Load(const std::string& sceneName, ISceneTransition* transition, ResourceLoaderImpl* loader) {
  if (IsExecute()) {
    engine::Log::Error("LoadingManager Is Executing " + engine::EnumName(State()));
    if (transition) transition->Destroy();
    return false;
  }
  // Comes after the refusal above, so a refused request cannot empty the lists of a loader that is
  // in use.
  if (loader) loader->Ready();
  Resource = loader;
  // Must precede the new name. On the first change it stays empty, so BeforeSceneID is Invalid and
  // no sequence is released.
  BeforeSceneName = SceneName;
  SceneName = sceneName;
  SceneID = SceneIDOf(SceneName);
  BeforeSceneID = SceneIDOf(BeforeSceneName);
  Transition = InterfacePtr<ISceneTransition>(transition);
  GoNext(eState::SceneLoad);
  return true;
}

engine::Routine LoadingManager::LoadAndWait(std::string sceneName, ISceneTransition* transition,
                                            ResourceLoaderImpl* loader) {
  Load(sceneName, transition, loader);
  while (!IsDone()) co_yield nullptr;
}

ISequance* LoadingManager::FindSequence(const std::optional<std::string>& sceneName) {
  if (!sceneName || !engine::Runtime::Current()) return nullptr;
  engine::Scene* scene = engine::SceneManager::Get().GetSceneByName(*sceneName);
  if (!scene || !scene->IsLoaded()) return nullptr;
  for (engine::GameObject* root : scene->GetRootGameObjects()) {
    if (!root) continue;
    if (ISequance* own = FindInterface<ISequance>(root)) return own;
    if (ISequance* child = FindInChildren(root->transform())) return child;
  }
  return nullptr;
}

void LoadingManager::GoNext(eState next, bool /*blockSameState*/) {
  // Read before the base call, which changes the state; the timer below is likewise that of the
  // state being left. 0.1234 s in SceneLoad is logged as "SceneLoad Done. 123.4ms".
  const eState leaving = State();
  if (leaving == eState::TransitionClose || leaving == eState::TransitionOpen)
    Log += engine::EnumName(leaving) + " Done.\n";
  else
    Log += NetFormat::Composite("{0} Done. {1:F1}ms\n", {engine::EnumName(leaving).c_str(), StateTimer() * 1000.0f});
  StateMonoBehavior<eState>::GoNext(next, false);
}

void LoadingManager::SetProgressStatus() {
  CurrentFactorStatus = NetFormat::Composite("{0} {1:F1}%", {engine::EnumName(State()).c_str(), CurrentProgress * 100.0f});
}

engine::Routine LoadingManager::ExecuteIdle() { co_yield nullptr; }

engine::Routine LoadingManager::ExecuteSceneLoad() {
  // Drops the line GoNext wrote on leaving Idle or Done, so Log begins with SceneLoad.
  Log.clear();
  CurrentFactorStatus.clear();
  CurrentProgress = 0;
  FactorIndex = 0;
  if (Transition) Transition->IsOpenable(false);
  SceneLoadAsync = engine::LoadSceneAsync(*SceneName, engine::LoadSceneMode::Single);
  // Keeps the old scene until the cover is closed and its sequence released;
  // ExecuteBeforeSceneRelease lifts the hold.
  SceneLoadAsync->SetAllowSceneActivation(false);
  // A held load stops at 0.9; a failed one is done at once.
  while (SceneLoadAsync->Progress() < 0.9f && !SceneLoadAsync->IsDone()) {
    // Scaled to the 0.9 at which a held load stops: 0.45 shows as 50.0%.
    CurrentProgress = SceneLoadAsync->Progress() / 0.9f;
    SetProgressStatus();
    co_yield nullptr;
  }
  CurrentProgress = 1;
  GoNext(eState::TransitionClose);
}

engine::Routine LoadingManager::ExecuteTransitionClose() {
  CurrentProgress = 0;
  CurrentFactorStatus.clear();
  if (Transition) {
    while (Transition && !Transition->IsClosed()) {
      CurrentFactorStatus = "Screen Close Waiting";
      co_yield nullptr;
    }
  }
  GoNext(eState::BeforeSceneRelease);
}

engine::Routine LoadingManager::ExecuteBeforeSceneRelease() {
  CurrentFactorStatus.clear();
  // Has to finish before activation, because FindSequence needs the old scene still loaded and
  // Single mode replaces it.
  if (ISequance* before = FindSequence(BeforeSceneName)) co_yield before->OnRelease();
  if (SceneLoadAsync) {
    SceneLoadAsync->SetAllowSceneActivation(true);
    while (!SceneLoadAsync->IsDone()) {
      CurrentFactorStatus = "Scene Load Waiting";
      co_yield nullptr;
    }
    // A failed load is only logged; the chain goes on, so the transition is still told to open.
    if (!SceneLoadAsync->Succeeded()) engine::Log::Error(SceneLoadAsync->Error());
  }
  GoNext(eState::AASLoad);
}

engine::Routine LoadingManager::ExecuteAASLoad() {
  FactorIndex += 1;
  CurrentProgress = 0;
  if (Resource) {
    // Started beside this routine rather than awaited, so that progress can be copied each frame
    // until State reaches DoneAAS.
    StartCoroutine(Resource->DoLoadAAS());
    while (Resource->State < ResourceLoaderImpl::eState::DoneAAS) {
      CurrentProgress = Resource->AddressProgress();
      SetProgressStatus();
      co_yield nullptr;
    }
  }
  CurrentProgress = 1;
  GoNext(eState::ResourcesLoad);
}

engine::Routine LoadingManager::ExecuteResourcesLoad() {
  FactorIndex += 1;
  CurrentProgress = 0;
  if (Resource) {
    StartCoroutine(Resource->DoLoadResources());
    while (Resource->State < ResourceLoaderImpl::eState::DoneResources) {
      CurrentProgress = Resource->ResourcesProgress();
      SetProgressStatus();
      co_yield nullptr;
    }
  }
  CurrentProgress = 1;
  GoNext(eState::AfterTask);
}

engine::Routine LoadingManager::ExecuteAfterTask() {
  FactorIndex += 1;
  CurrentProgress = 0;
  if (Resource) {
    StartCoroutine(Resource->DoAfterTask());
    while (Resource->State != ResourceLoaderImpl::eState::Done) {
      // The task reports no progress, so half is shown: 0.6 + 0.1 = 0.7 in total.
      CurrentProgress = 0.5f;
      SetProgressStatus();
      co_yield nullptr;
    }
  }
  CurrentProgress = 1;
  GoNext(eState::AASRelease);
}

engine::Routine LoadingManager::ExecuteAASRelease() {
  CurrentFactorStatus.clear();
  // Passes straight on and leaves FactorIndex alone, so the last factor has index 4 and the total
  // ends at 1.
  GoNext(eState::SceneInitialize);
  co_return;
}

engine::Routine LoadingManager::ExecuteSceneInitialize() {
  FactorIndex += 1;
  CurrentProgress = 0;
  CurrentFactorStatus = "Scene Initialize";
  if (ISequance* sequence = FindSequence(SceneName)) {
    InterfacePtr<ISequance> held(sequence);
    StartCoroutine(sequence->OnLoad());
    // The wait follows LoadProgress, not the end of OnLoad, and stops as well if held becomes
    // empty.
    while (held && held->LoadProgress() < 1.0f) {
      CurrentProgress = held->LoadProgress();
      co_yield nullptr;
    }
  }
  CurrentProgress = 1;
  GoNext(eState::TransitionOpen);
}

engine::Routine LoadingManager::ExecuteTransitionOpen() {
  CurrentFactorStatus.clear();
  if (Transition) {
    // Lifts the hold set in ExecuteSceneLoad, now that the new scene's sequence has loaded.
    Transition->IsOpenable(true);
    while (Transition && !Transition->IsDone()) {
      CurrentFactorStatus = "Screen Open Waiting";
      co_yield nullptr;
    }
  }
  GoNext(eState::Done);
}

engine::Routine LoadingManager::ExecuteDone() {
  CurrentFactorStatus = "Done";
  if (Transition) Transition->Destroy();
  Transition.Reset();
  co_yield nullptr;
}
