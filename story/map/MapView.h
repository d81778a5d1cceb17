#pragma once
// MapScene.MapView: builds the visible map from its layout asset (the
// background sized to the map, a step object per step, a way object per way)
// and works out from the saved progress which steps are reached, which can
// be reached next and at what price.
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/statemachine/SingletonInScene.h"

namespace engine {
class AspectRatioFitter;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace Map {
class MapActor;
class MapInfo;
}  // namespace Map

namespace MapScene {

class MapIcon;
class StepObject;
class WayObject;

class MapView : public SingletonInScene<MapView> {
  TW_TYPE(MapView, SingletonInScene<MapView>)
 public:
  engine::Ptr<Map::MapActor> MapActor;
  engine::Ptr<engine::Image> BackImage;
  engine::Ptr<engine::AspectRatioFitter> BackImageFitter;
  engine::Ptr<StepObject> StepOriginal;
  engine::Ptr<WayObject> WayOriginal;
  engine::Ptr<MapIcon> IconOriginal;
  engine::Ptr<engine::Transform> StepTransform;
  engine::Ptr<engine::Transform> StepIconTransform;
  engine::Ptr<engine::Transform> WayTransform;
  // The scroll content, sized to the map.
  engine::Ptr<engine::RectTransform> Content;
  std::vector<engine::Ptr<StepObject>> StepObjects;
  std::vector<engine::Ptr<WayObject>> WayObjects;
  const Map::MapInfo* Info = nullptr;

  void Initialize(const Map::MapInfo& info);
  void UpdateUserStepState();
  // The first step object with that step ID, or none.
  StepObject* FindStepObject(int stepID) const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace MapScene
