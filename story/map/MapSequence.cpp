/*
 * Runs the map scene from loading to exit. OnLoad builds the header, loads the chosen map through
 * MapRes, prepares the save record and only then starts MapManager. The chosen map travels through
 * SceneResources: a banner change writes it there and leaves with the Reload exit code, and OnLoad
 * reads it back. The Reload state is a different path, which swaps MapInfo and restarts the
 * manager without loading assets again. Each exit sets ExitCode before moving to Done.
 */
#include "story/map/MapSequence.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Retarget.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/WaitingFilter.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/UIExtensions.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/ui/LayerManager.h"
#include "save/progress/MapStatusFiles.h"
#include "save/userdata/MiscData.h"
#include "scenes/common/BannerSelector.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/common/HeaderPlacement.h"
#include "story/map/MapActor.h"
#include "story/map/MapInfo.h"
#include "story/map/MapManager.h"
#include "story/map/MapRes.h"

namespace MapScene {

TW_DEFINE_TYPE(MapSequence, "MapScene.MapSequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(ContentAnimator);
  TW_FIELD(SafeAreaContentAnimator);
  TW_FIELD(FilterImage);
  TW_FIELD(Canvas);
  TW_FIELD(MapID);
  TW_FIELD(Header);
  TW_FIELD(HeaderParent);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteReload);
  TW_METHOD(ExecuteMap);
  TW_METHOD(ExecuteDone);
}

namespace {
constexpr float kFilterFadeSecond = 0.4f;
constexpr float kReloadSecuritySecond = 1.0f;
}  // namespace

// The references copied here still point at the original's objects until OnCloned redirects them.
// subscribed_ is left out, so a copy does not take over the original's subscription and makes its
// own in Awake.
MapSequence::MapSequence(const MapSequence& other)
    : ExitCodeSequence(other),
      ContentAnimator(other.ContentAnimator),
      SafeAreaContentAnimator(other.SafeAreaContentAnimator),
      FilterImage(other.FilterImage),
      Canvas(other.Canvas),
      MapID(other.MapID),
      Header(other.Header),
      HeaderParent(other.HeaderParent) {}

// Assignment replaces whatever handlers the manager held. subscribed_ records that ours were set,
// so OnDestroy leaves the handlers alone if there was no manager here.
void MapSequence::Awake() {
  ExitCodeSequence::Awake();
  LayerManager::AddContaints(ContentAnimator.Get());
  LayerManager::AddContaints(SafeAreaContentAnimator.Get());
  if (LayerManager* layers = LayerManager::Ins()) {
    layers->OnCnotentIn = engine::Delegate<void()>(this, &MapSequence::OnContentIn);
    layers->OnCnotentOut = engine::Delegate<void()>(this, &MapSequence::OnContentOut);
    subscribed_ = true;
  }
}

void MapSequence::OnDestroy() {
  LayerManager::RemoveOnDestroy(ContentAnimator.Get());
  LayerManager::RemoveOnDestroy(SafeAreaContentAnimator.Get());
  // Another sequence may have put its own handlers in place by now; the comparisons below then
  // fail and those handlers stay.
  if (subscribed_ && LayerManager::IsExist()) {
    LayerManager* layers = LayerManager::Ins();
    // The manager holds one handler of each kind: only ours is cleared.
    if (layers->OnCnotentIn == engine::Delegate<void()>(this, &MapSequence::OnContentIn)) layers->OnCnotentIn = {};
    if (layers->OnCnotentOut == engine::Delegate<void()>(this, &MapSequence::OnContentOut)) layers->OnCnotentOut = {};
  }
  if (Header && Header->Banner)
    Header->Banner->OnBannerChanged -= engine::Delegate<void()>(this, &MapSequence::OnBannerChanged);
  ExitCodeSequence::OnDestroy();
}

void MapSequence::OnContentIn() { UIExtensions::SwicthActiveFade(FilterImage.Get(), false, kFilterFadeSecond); }

void MapSequence::OnContentOut() { UIExtensions::SwicthActiveFade(FilterImage.Get(), true, kFilterFadeSecond); }

void MapSequence::OnBannerChanged() {
  if (!Header || !Header->Banner) return;
  // Stored before the exit, because OnLoad takes its map from here and overwrites the MapID field
  // with it.
  SceneResources::Ins()->MapID = Header->Banner->SelectedMapID();
  ExitCode = eExitCode::Reload;
  GoNext(eState::Done);
}

// When OnLoad runs again, the existing header is kept and its handlers are not added a second
// time. Without a parent the scene goes on with no header, hence the null tests elsewhere.
engine::Routine MapSequence::MakeHeader() {
  if (Header || !HeaderParent) co_return;
  co_yield HeaderPlacement::Place(HeaderParent, Header, "MapSequence");
  if (!Header) co_return;
  Header->Initialize(HeaderObject::eType::Map, HeaderObject::eSequence::Map);
  if (Header->Banner) Header->Banner->OnBannerChanged += engine::Delegate<void()>(this, &MapSequence::OnBannerChanged);
  // The figure on the map follows a main character chosen in the header's character select.
  Header->OnActorSelectDialogClosed += [] {
    // The actor is looked up at call time and the sequence is not captured, so the handler does
    // not depend on this object's lifetime.
    if (Map::MapActor* actor = Map::MapActor::Ins()) actor->FollowMainActor();
  };
}

engine::Routine MapSequence::OnLoad() {
  ExitCode = eExitCode::None;
  _loadProgress = 0;
  mapMissing_ = false;
  co_yield MakeHeader();
  if (Header) Header->SetActorID();
  MapID = SceneResources::Ins()->MapID;

  MapRes* res = MapRes::Ins();
  if (res) co_yield res->Load(MapID);
  if (!res || !res->MapInfo) {
    // Waiting for a layout that is not there would hang the scene.
    engine::Log::Error("MapSequence: no map layout at " + MapID.Address() + "; going back home.");
    // Progress still goes to 1 as after a normal load; ExecuteMap later reads this flag, shows the
    // message and goes home.
    mapMissing_ = true;
    _loadProgress = 1;
    co_return;
  }

  std::shared_ptr<UserDatas::MapStatus> status = UserDatas::MapStatusFiles::Ins().Load(MapID, false);
  if (status) {
    // The check needs the loaded layout, so it must stay below the MapRes load. The record is
    // saved before MapManager is sent to Enter.
    status->CheckInitialized(*res->MapInfo);
    UserDatas::MapStatusFiles::Ins().Save(UserDatas::MapStatusKey(MapID));
  } else {
    engine::Log::Error("MapSequence: no save record for the map " + MapID.EnumName());
  }

  if (MapManager* manager = MapManager::Ins()) manager->GoNext(MapManager::eState::Enter);
  if (ContentAnimator) AnimatorExtensions::Jump_Idle(ContentAnimator.Get());
  if (SafeAreaContentAnimator) AnimatorExtensions::Jump_Idle(SafeAreaContentAnimator.Get());
  _loadProgress = 1;
}

// The info must not be null: ExecuteReload waits until MapInfo is set, and MapRes::Reload sets it
// to exactly this value. It is stored before the state change because ExecuteReload reads it from
// the field.
void MapSequence::Reload(std::shared_ptr<Map::MapInfo> info) {
  _reloadInfo = std::move(info);
  GoNext(eState::Reload);
}

void MapSequence::ExitHome() {
  ExitCode = eExitCode::Home;
  GoNext(eState::Done);
}

void MapSequence::ExitOrdeal() {
  ExitCode = eExitCode::Ordeal;
  GoNext(eState::Done);
}

engine::Routine MapSequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  if (loading->IsIdle()) {
    // Opened on its own, not by the scene flow.
    SceneResources::Ins()->MapID = UserDatas::MiscData::LastSelectedMapID();
    engine::Scene* scene = gameObject()->scene();
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, MapLoader::Ins()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  GoNext(eState::Map);
}

engine::Routine MapSequence::ExecuteReload() {
  MapRes* res = MapRes::Ins();
  if (!res) co_return;
  if (WaitingFilter* filter = WaitingFilter::Ins())
    co_yield filter->Wait(res->Reload(_reloadInfo), kReloadSecuritySecond);
  else
    co_yield res->Reload(_reloadInfo);
  while (!res->MapInfo) co_yield nullptr;
  if (MapManager* manager = MapManager::Ins()) manager->GoNext(MapManager::eState::Enter);
  GoNext(eState::Map);
}

engine::Routine MapSequence::ExecuteMap() {
  if (mapMissing_) {
    co_yield DialogManager::Wait_Ok(MissingMapText);
    ExitHome();
    co_return;
  }
  // MapManager runs the play on the map, so this state only passes time; leaving it comes from
  // Reload, an exit method or a banner change.
  co_yield engine::WaitForSeconds{1.0f};
}

engine::Routine MapSequence::ExecuteDone() { co_yield nullptr; }

// A new reference to a scene object belongs both here and in the copy constructor; left out here,
// a clone would go on using the original's object. MapID is a plain value and needs no
// redirecting.
void MapSequence::OnCloned(const engine::CloneMap& map) {
  ExitCodeSequence::OnCloned(map);
  engine::Retarget(ContentAnimator, map);
  engine::Retarget(SafeAreaContentAnimator, map);
  engine::Retarget(FilterImage, map);
  engine::Retarget(Canvas, map);
  engine::Retarget(Header, map);
  engine::Retarget(HeaderParent, map);
}

}  // namespace MapScene
