#pragma once
// ScoreInfoObject: the running score of the header. The shown value moves a
// fifth of the way to the score every frame of the play (a frame step, not a
// time step), and stands still outside the Play state.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"

class ScoreInfoObject : public engine::Behaviour {
  TW_TYPE(ScoreInfoObject, engine::Behaviour)
 public:
  // Seven digits with leading zeros, drawn dim behind the value.
  engine::Ptr<engine::Text> BackText;
  // The same number without leading zeros.
  engine::Ptr<engine::Text> ValueText;

  float DispValue = 0.0f;
  float AddRatio = 0.2f;

  void Initialize();
  // One frame's step towards target.
  void Step(float target);

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Only while the play runs.
  void Tick();
  void Show();
};
