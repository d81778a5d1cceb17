#pragma once
// MapScene.MapViewScroll: brings a chosen object (a touched step, the
// character) to the middle of the view along a curve; any drag by the player
// takes over at once.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/ui/EventHandlers.h"
#include "framework/statemachine/SingletonInScene.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace MapScene {

class MapViewScroll : public SingletonInScene<MapViewScroll>, public engine::IDragHandler {
  TW_TYPE(MapViewScroll, SingletonInScene<MapViewScroll>)
 public:
  engine::Ptr<engine::ScrollRect> ScrollRect;
  // Lies over the map while the manager is not idle.
  engine::Ptr<engine::GameObject> FilterObject;
  engine::AnimationCurve MoveCurve;
  float ScrollSecond = 0.5f;
  engine::Ptr<engine::RectTransform> TargetTransform;
  engine::Vector3 TargetPosition{0, 0, 0};
  engine::Vector3 StartPosition{0, 0, 0};
  float ScrollPosition = 0;

  void SetTarget(engine::RectTransform* target, bool skip);
  void UpdateTarget();
  void OnDrag(engine::PointerEventData& e) override;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;
};

}  // namespace MapScene
