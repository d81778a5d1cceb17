#pragma once
// PlayResultEffect_old: the older, text-only end banner (the play uses
// PlayScene.PlayResultEffect); the state's text in its colour, faded in and out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "masterdata/ids/PlayStateID.h"

class PlayResultEffect_old : public engine::Behaviour {
  TW_TYPE(PlayResultEffect_old, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> Text;
  engine::Ptr<engine::CanvasGroup> Group;
  // By ID::PlayStateID value.
  std::vector<engine::Color> Color;

  ID::PlayStateID StateID() const { return stateID_; }
  void SetText(ID::PlayStateID state);

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine Show();
  ID::PlayStateID stateID_ = ID::PlayStateID::Invalid;
};
