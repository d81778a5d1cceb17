#pragma once
// ResultScene.ActorInfoObject: the experience panel, one bar for the main
// character (0) and one for the partner (1).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"

namespace ResultScene {

class ActorInfoLine;

class ActorInfoObject : public engine::Behaviour {
  TW_TYPE(ActorInfoObject, engine::Behaviour)
 public:
  std::vector<engine::Ptr<ActorInfoLine>> Actors;

  void Initialize();
  // Both bars' fill at once; ends when neither animates.
  engine::Routine BeforeExpUpdate();
  // The after-level-up fill of the bars that gained a level.
  engine::Routine AfterExpUpdate(bool actor0, bool actor1);
  bool IsEnd() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ResultScene
