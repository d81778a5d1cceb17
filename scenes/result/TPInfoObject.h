#pragma once
// ResultScene.TPInfoObject: the point panel: the gauge reached, the play's
// points (one per filled gauge), one line per bonus and the total earned.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/TpBonusID.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace ResultScene {

class TPInfoLine;

class TPInfoObject : public engine::Behaviour {
  TW_TYPE(TPInfoObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> PlayTPText;
  engine::Ptr<engine::Text> TotalTPText;
  engine::Ptr<engine::Image> GaugeFillImage;
  engine::Ptr<engine::Image> GaugeLessImage;
  engine::Ptr<engine::Image> GaugeOverImage;
  engine::Ptr<engine::Transform> LineParent;
  engine::Ptr<TPInfoLine> LineOriginal;
  std::vector<engine::Ptr<TPInfoLine>> Lines;

  void Initialize();

  // The points a bonus line shows: its Amount, or an ordeal's share of the gauge.
  static std::int32_t LinePoints(ID::TpBonusID bonus, float gaugeCount);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ResultScene
