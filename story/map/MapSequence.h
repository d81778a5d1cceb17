#pragma once
// MapScene.MapSequence: the root of the world-map scene. It loads one map's
// resources and save record, hands control to the map manager and ends the
// scene with an exit code: home, song select for an ordeal, or the map scene
// again for another map. It owns the scene's common header, whose banner
// selects the map.
#include <memory>

#include "engine/core/Ptr.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "masterdata/ids/MapID.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine
namespace Map {
class MapInfo;
}
class HeaderObject;

namespace MapScene {

namespace MapSequenceStates {
TW_ENUM(eState, Loading = 0, Reload = 1, Map = 2, Done = 3)
}

class MapSequence : public ExitCodeSequence<MapSequence, MapSequenceStates::eState,
                                            MapSequenceExitCodes::eExitCode> {
  TW_TYPE(MapSequence, ExitCodeSequence<MapSequence, MapSequenceStates::eState, MapSequenceExitCodes::eExitCode>)
 public:
  using eState = MapSequenceStates::eState;
  // Shown when the chosen world has no layout in the content; the scene then goes home.
  static constexpr const char* MissingMapText = "このワールドのマップが見つかりません。\nホームに戻ります。";

  MapSequence() = default;
  // A copy starts unsubscribed.
  MapSequence(const MapSequence& other);

  engine::Ptr<engine::Animator> ContentAnimator;
  engine::Ptr<engine::Animator> SafeAreaContentAnimator;
  engine::Ptr<engine::CanvasGroup> FilterImage;
  engine::Ptr<engine::Canvas> Canvas;
  ID::MapID MapID = ID::MapID::Main_00;
  engine::Ptr<HeaderObject> Header;
  // Where the common header's layout is placed.
  engine::Ptr<engine::RectTransform> HeaderParent;

  float LoadProgress() const override { return _loadProgress; }
  // The map's layout was not in the content.
  bool IsMapMissing() const { return mapMissing_; }

  engine::Routine OnLoad() override;
  void Reload(std::shared_ptr<Map::MapInfo> info);
  void ExitHome();
  void ExitOrdeal();

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteReload();
  engine::Routine ExecuteMap();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine MakeHeader();
  void OnContentIn();
  void OnContentOut();
  void OnBannerChanged();

  float _loadProgress = 0;
  std::shared_ptr<Map::MapInfo> _reloadInfo;
  bool subscribed_ = false;
  bool mapMissing_ = false;
};

}  // namespace MapScene
