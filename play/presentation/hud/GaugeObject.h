#pragma once
// GaugeObject: the life gauge of the header: the fill of the current gauge,
// whether the required number of gauges is filled, and how many are.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayGauge;

class GaugeObject : public engine::Behaviour {
  TW_TYPE(GaugeObject, engine::Behaviour)
 public:
  engine::Ptr<engine::Image> FillImage;
  // Exactly one of the two is shown.
  engine::Ptr<engine::GameObject> LessObject;
  engine::Ptr<engine::GameObject> OverObject;
  engine::Ptr<engine::Text> GaugeCountText;

  void Initialize();
  void UpdateGauge();
  void Show(const PlayGauge& gauge);

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool subscribed_ = false;
};
