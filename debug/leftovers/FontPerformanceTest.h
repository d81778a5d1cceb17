#pragma once
// Many copies of one text under this object, to see what drawing them costs.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

class FontPerformanceTest : public engine::Behaviour {
  TW_TYPE(FontPerformanceTest, engine::Behaviour)
 public:
  engine::Ptr<engine::GameObject> Original;
  int Count = 0;

 protected:
  void Awake() override;
};
