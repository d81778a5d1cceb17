#pragma once
// PlayScene.HeaderObject: the bar at the top of the play: song information,
// score, gauge, the pause button, and the boost effect and status text the
// play sequence animates.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/ReferenceSizeFitScaler.h"
#include "framework/ui/TWButton.h"

class SongInfoObject;
class ScoreInfoObject;
class GaugeObject;

namespace PlayScene {

class HeaderObject : public engine::Behaviour {
  TW_TYPE(HeaderObject, engine::Behaviour)
 public:
  engine::Ptr<SongInfoObject> SongInfo;
  engine::Ptr<engine::Transform> GaugeParent;
  engine::Ptr<ScoreInfoObject> ScoreInfo;
  engine::Ptr<ValsetEngine::UI::TWButton> PauseButton;
  engine::Ptr<engine::CanvasGroup> PauseButtonCnavasGroup;
  engine::Ptr<ValsetEngine::UI::ReferenceSizeFitScaler> SizeScaler;
  engine::Ptr<engine::Animator> BoostEffect;
  engine::Ptr<engine::Animator> StatusText;

  GaugeObject* Gauge() const { return gauge_.Get(); }
  void Gauge(GaugeObject* gauge) { gauge_ = gauge; }

  // A press asks the play to pause and fades the button out.
  void OnPushPause();

 protected:
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ptr<GaugeObject> gauge_;
  bool bound_ = false;
};

}  // namespace PlayScene
