/*
 * Drives the game from scene to scene. Each scene state runs the same routine: wait for the
 * scene's sequence to appear, wait until it is done, turn its exit code into the next state, load
 * that scene and enter its state. Sequences are found by type name and cached by state number, and
 * resource loaders come from a table that other layers can extend. The legacy loads reach a scene
 * without a transition or a resource loader.
 */
#include "flow/scene/SequenceManager.h"

#include <array>
#include <map>

#include "engine/assets/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "flow/core/InterfacePtr.h"
#include "flow/dialog/SequenceFilter.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/loading/SceneTransitionManager.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneResources.h"
#include "flow/startup/StartupSteps.h"
#include "framework/core/NetFormat.h"

TW_DEFINE_TYPE(SequenceManager, "SequenceManager") {
  TW_METHOD(ExecuteRoot);
  TW_METHOD(ExecuteLogo);
  TW_METHOD(ExecuteTitle);
  TW_METHOD(ExecuteHome);
  TW_METHOD(ExecuteSongSelect);
  TW_METHOD(ExecutePlay);
  TW_METHOD(ExecuteResult);
  TW_METHOD(ExecuteMap);
  TW_METHOD(ExecuteShop);
  TW_METHOD(ExecuteInvalid);
}

namespace {

using eState = SequenceManager::eState;
// Covers the states from Root to Shop. State numbers index the cache directly, so a further scene
// needs a larger count as well as a type name; GetSequence answers null for a number outside the
// range.
constexpr int kSceneCount = 9;

// An entry tests false again once its sequence has been destroyed, so a scene loaded a second time
// is searched for afresh.
std::array<InterfacePtr<ISequance>, kSceneCount>& CachedSequences() {
  static std::array<InterfacePtr<ISequance>, kSceneCount> cache;
  return cache;
}

// The table holds functions, so a loader is fetched only when its scene is about to load. Play has
// no entry here; SetLoaderInstance can add one.
std::map<eState, std::function<ResourceLoaderImpl*()>>& Loaders() {
  static std::map<eState, std::function<ResourceLoaderImpl*()>> loaders{
      {eState::Title, [] { return static_cast<ResourceLoaderImpl*>(TitleLoader::Ins()); }},
      {eState::Home, [] { return static_cast<ResourceLoaderImpl*>(HomeLoader::Ins()); }},
      {eState::SongSelect, [] { return static_cast<ResourceLoaderImpl*>(SongSelectLoader::Ins()); }},
      {eState::Result, [] { return static_cast<ResourceLoaderImpl*>(ResultLoader::Ins()); }},
      {eState::Map, [] { return static_cast<ResourceLoaderImpl*>(MapLoader::Ins()); }},
      {eState::Shop, [] { return static_cast<ResourceLoaderImpl*>(ShopLoader::Ins()); }},
  };
  return loaders;
}

// Matching by registered name lets the manager find a sequence without including its class. The
// cast to Component is needed because ISequance itself carries no type information of the concrete
// object.
ISequance* FindSequenceOfType(const std::string& typeName) {
  for (ISequance* s : engine::FindObjectsOfType<ISequance>()) {
    auto* c = dynamic_cast<engine::Component*>(s);
    if (c && c->GetTypeInfo().FullName() == typeName) return s;
  }
  return nullptr;
}

}  // namespace

std::string SequenceManager::GetSceneName(eState state) {
  // The number is padded to two digits: if Home has the value 3, the scene is "03_Home". Renaming
  // or renumbering a state therefore changes which scene is loaded.
  return NetFormat::Composite("{0:D2}_{1}", {static_cast<int>(state), engine::EnumName(state).c_str()});
}

// These strings must equal the full registered type names, namespace included, because
// FindSequenceOfType compares them whole.
const char* SequenceManager::GetSequenceTypeName(eState state) {
  switch (state) {
    case eState::Root: return "RootSequence";
    case eState::Logo: return "LogoScene.LogoSequence";
    case eState::Title: return "TitleSequence";
    case eState::Home: return "HomeScene.HomeSequence";
    case eState::SongSelect: return "SongSelectSequence";
    case eState::Play: return "PlaySequence";
    case eState::Result: return "ResultScene.ResultSequence";
    case eState::Map: return "MapScene.MapSequence";
    case eState::Shop: return "ShopScene.ShopSequence";
    default: return "";
  }
}

ISequance* SequenceManager::GetSequence(int id) {
  if (id < 0 || id >= kSceneCount) return nullptr;
  InterfacePtr<ISequance>& cached = CachedSequences()[static_cast<std::size_t>(id)];
  // A miss is not remembered: while the scene has no sequence yet, each call searches the live
  // objects again.
  if (!cached) cached = InterfacePtr<ISequance>(FindSequenceOfType(GetSequenceTypeName(static_cast<eState>(id))));
  return cached.Get();
}

const engine::TypeInfo* SequenceManager::GetSequenceType(int id) {
  auto* c = dynamic_cast<engine::Component*>(GetSequence(id));
  return c ? &c->GetTypeInfo() : nullptr;
}

ResourceLoaderImpl* SequenceManager::GetLoaderInstance(eState state) {
  auto it = Loaders().find(state);
  // A state without an entry, or with an empty function, has no loader, and the caller receives
  // null.
  return it == Loaders().end() || !it->second ? nullptr : it->second();
}

void SequenceManager::SetLoaderInstance(eState state, std::function<ResourceLoaderImpl*()> loader) {
  Loaders()[state] = std::move(loader);
}

// Reads the code in the enumeration of the scene being left, so equal names can have different
// numbers: Map is 1 from home but 3 from song select. Codes without a case, None among them for
// most scenes, give no next state.
std::optional<eState> SequenceManager::NextState(eState current, int exitCode) {
  switch (current) {
    // These two have a single successor, so their exit code is not looked at.
    case eState::Root:
    case eState::Logo:
      return eState::Title;
    case eState::Title:
      switch (static_cast<TitleSequenceExitCodes::eExitCode>(exitCode)) {
        case TitleSequenceExitCodes::eExitCode::Home: return eState::Home;
        case TitleSequenceExitCodes::eExitCode::Reload: return eState::Title;
        default: return std::nullopt;
      }
    case eState::Home: {
      using E = HomeScene::HomeSequenceExitCodes::eExitCode;
      switch (static_cast<E>(exitCode)) {
        case E::Map: return eState::Map;
        case E::Music: return eState::SongSelect;
        case E::Shop: return eState::Shop;
        case E::Title: return eState::Title;
        default: return std::nullopt;
      }
    }
    case eState::SongSelect: {
      using E = SongSelectSequenceExitCodes::eExitCode;
      switch (static_cast<E>(exitCode)) {
        case E::Play: return eState::Play;
        case E::Home: return eState::Home;
        case E::Map: return eState::Map;
        default: return std::nullopt;
      }
    }
    case eState::Play: {
      using E = PlaySequenceExitCodes::eExitCode;
      switch (static_cast<E>(exitCode)) {
        case E::Result: return eState::Result;
        case E::SongSelect: return eState::SongSelect;
        default: return std::nullopt;
      }
    }
    case eState::Result: {
      using E = ResultScene::ResultSequenceExitCodes::eExitCode;
      switch (static_cast<E>(exitCode)) {
        case E::SongSelect: return eState::SongSelect;
        case E::Map: return eState::Map;
        // Retry goes straight back to Play, with the song and difficulty still held by
        // SceneResources.
        case E::Retry: return eState::Play;
        default: return std::nullopt;
      }
    }
    case eState::Map: {
      using E = MapScene::MapSequenceExitCodes::eExitCode;
      switch (static_cast<E>(exitCode)) {
        case E::Home: return eState::Home;
        // An ordeal is played through song select; SceneRoutine leaves OrdealID alone on this
        // path.
        case E::Ordeal: return eState::SongSelect;
        case E::Reload: return eState::Map;
        default: return std::nullopt;
      }
    }
    case eState::Shop:
      // None is the shop's only code, so here it means a normal finish and leads home, unlike None
      // elsewhere.
      if (exitCode == static_cast<int>(ShopScene::ShopSequenceExitCodes::eExitCode::None)) return eState::Home;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

engine::Routine SequenceManager::WaitCurrentSequence() {
  // Ends also when the sequence is destroyed before it is done.
  InterfacePtr<ISequance> current(CurrentSequence());
  if (!current) co_return;
  while (current && !current->IsDone()) co_yield nullptr;
}

// The state is entered only after the load has ended. With allowState false the scene changes but
// the state machine stays where it was.
engine::Routine SequenceManager::LoadAndWait(eState state, bool allowState) {
  ISceneTransition* transition = SceneTransitionManager::MakeDefaultTransition();
  co_yield LoadingManager::Ins()->LoadAndWait(GetSceneName(state), transition, GetLoaderInstance(state));
  if (allowState) Enter(state);
}

engine::Routine SequenceManager::LoadAndWait(eState state, ResourceLoaderImpl* loader, ISceneTransition* transition,
                                             bool allowScene) {
  // The caller's loader is used as given, even when null; only a missing transition is replaced by
  // the default one.
  if (!transition) transition = SceneTransitionManager::MakeDefaultTransition();
  co_yield LoadingManager::Ins()->LoadAndWait(GetSceneName(state), transition, loader);
  // The manager is looked up again after the load, since it may have gone while the routine was
  // waiting.
  if (allowScene && ExistInstance()) Ins()->Enter(state);
}

engine::Routine SequenceManager::LoadAndWaitLegacy(eState state, bool allowState) {
  // The load handle is polled once a frame, and the state follows when it reports done.
  auto load = engine::LoadSceneAsync(GetSceneName(state));
  while (!load->IsDone()) co_yield nullptr;
  if (allowState) Enter(state);
}

void SequenceManager::LoadLegacy(eState state, bool allowState) {
  engine::SceneManager::Get().LoadScene(GetSceneName(state));
  // The state is entered directly after the request; SceneRoutine then waits for the new sequence
  // to appear.
  if (allowState) Enter(state);
}

// The loading methods above change state through here, so the sequence filter is switched off
// before each state they enter.
void SequenceManager::Enter(eState state) {
  SequenceFilter::SetEnabled(false);
  GoNext(state, false);
}

// The shared life of a scene state. For example, a title that finishes with Home makes NextState
// answer Home; that scene is loaded and entered, and this routine starts again for it.
engine::Routine SequenceManager::SceneRoutine(eState state) {
  while (!GetSequence(static_cast<int>(state))) co_yield nullptr;
  // Kept in a pointer that notices destruction, because the sequence may vanish during the wait
  // below and is examined again after it.
  InterfacePtr<ISequance> sequence(GetSequence(static_cast<int>(state)));
  co_yield WaitCurrentSequence();
  // A scene that went away unfinished (loaded over by other means) leads nowhere.
  if (!sequence || !sequence->IsDone()) co_return;
  auto* exit = dynamic_cast<ISequanceExit*>(sequence.Get());
  // A sequence that offers no exit code counts as 0, which is enough for Root and Logo.
  const int code = exit ? exit->ExitCodeValue() : 0;
  std::optional<eState> next = NextState(state, code);
  // With no successor the error is logged and nothing is loaded, so the finished scene stays up.
  if (!next) {
    engine::Log::Error("SequenceManager: " + engine::EnumName(state) + " finished with exit code " +
                       std::to_string(code) + ", which leads nowhere");
    co_return;
  }
  // The user data is reloaded before the title scene is, so the new title starts with the fresh
  // data.
  if (state == eState::Title && code == static_cast<int>(TitleSequenceExitCodes::eExitCode::Reload))
    co_yield StartupSteps::RunUserDataReload();
  // Song select is reached from home for free play and from the map for an ordeal. Clearing the id
  // only on the way from home keeps an old ordeal out of free play without losing one chosen on
  // the map.
  if (state == eState::Home && code == static_cast<int>(HomeScene::HomeSequenceExitCodes::eExitCode::Music))
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
  // Entering the next state is the last step, so anything the new scene relies on must be done
  // above.
  co_yield LoadAndWait(*next, true);
}

// The Execute methods for scenes only name their state; a change to the common flow belongs in
// SceneRoutine.
engine::Routine SequenceManager::ExecuteRoot() { return SceneRoutine(eState::Root); }
engine::Routine SequenceManager::ExecuteLogo() { return SceneRoutine(eState::Logo); }
engine::Routine SequenceManager::ExecuteTitle() { return SceneRoutine(eState::Title); }
engine::Routine SequenceManager::ExecuteHome() { return SceneRoutine(eState::Home); }
engine::Routine SequenceManager::ExecuteSongSelect() { return SceneRoutine(eState::SongSelect); }
engine::Routine SequenceManager::ExecutePlay() { return SceneRoutine(eState::Play); }
engine::Routine SequenceManager::ExecuteResult() { return SceneRoutine(eState::Result); }
engine::Routine SequenceManager::ExecuteMap() { return SceneRoutine(eState::Map); }
engine::Routine SequenceManager::ExecuteShop() { return SceneRoutine(eState::Shop); }
// Waits one frame and ends, without looking for a sequence or loading a scene.
engine::Routine SequenceManager::ExecuteInvalid() { co_yield nullptr; }
