#pragma once
// MapScene.MapIcon: the picture of a step's event above the step: the
// event's icon while it is pending, a plain text mark once done (when it had
// a conversation), and a blinking caption on the map's completion step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/EventID.h"

namespace engine {
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace MapScene {

class StepObject;

class MapIcon : public engine::Behaviour {
  TW_TYPE(MapIcon, engine::Behaviour)
 public:
  static constexpr float BossBlinkPeriod = 1.4f;

  engine::Ptr<engine::Image> IconImage;
  engine::Ptr<engine::Image> TextIconImage;
  engine::Ptr<engine::Image> FrameImage;
  engine::Ptr<engine::RawImage> BackImage;
  engine::Ptr<engine::Text> IconText;
  engine::Ptr<StepObject> Step;
  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  ID::EventID EventID = ID::EventID::Invalid;
  engine::Color BossTextColor1{1, 1, 1, 1};
  engine::Color BossTextColor2{1, 1, 1, 1};

  void Initialize(StepObject* step);
  void SetAlpha(float alpha);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace MapScene
