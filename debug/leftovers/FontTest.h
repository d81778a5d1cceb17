#pragma once
// A running six-digit counter on a rich and a plain text (100000 a second,
// wrapping at 1000000), and the rich text's outline set from two fields.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"

class FontTest : public engine::Behaviour {
  TW_TYPE(FontTest, engine::Behaviour)
 public:
  engine::Ptr<engine::Text> Text;
  engine::Ptr<engine::Text> NormalText;
  engine::Color OutlineColor{0, 0, 0, 1};
  float OutlineThickness = 0;
  float Counter = 0;

  // Applies OutlineColor and OutlineThickness to the rich text's outline.
  void SetShader();

 protected:
  void Update() override;
};
