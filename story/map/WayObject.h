#pragma once
// MapScene.WayObject: the line between two steps with its price label; the
// label shows while the way still leads to an unreached step and costs points.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "story/map/MapInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UguiLineRender;

namespace MapScene {

class StepObject;

class WayObject : public engine::Behaviour {
  TW_TYPE(WayObject, engine::Behaviour)
 public:
  engine::Ptr<UguiLineRender> LineRenderer;
  engine::Ptr<engine::GameObject> TextObject;
  engine::Ptr<engine::Text> TpText;
  Map::WayInfo Info;
  engine::Ptr<StepObject> InStep;
  engine::Ptr<StepObject> OutStep;

  // Both steps exist.
  bool IsValid() const { return InStep && OutStep; }

  void Initialize(const Map::WayInfo& info, StepObject* inStep, StepObject* outStep);
  void UpdateRenderer();
  void UpdateArrivalState();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace MapScene
