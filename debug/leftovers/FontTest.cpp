/*
 * Advances one counter per frame and writes the same formatted string to both texts, so that they
 * can be compared digit for digit. The outline is separate: changed outline fields show only after
 * another SetShader call.
 */
#include "debug/leftovers/FontTest.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/NetFormat.h"
#include "framework/ui/TextMaterialExtensions.h"

TW_DEFINE_TYPE(FontTest, "FontTest") {
  TW_FIELD(Text);
  TW_FIELD(NormalText);
  TW_FIELD(OutlineColor);
  TW_FIELD(OutlineThickness);
}

void FontTest::Update() {
  engine::Behaviour::Update();
  // The remainder keeps the number within six digits: 999000 plus 1667, a frame of 1/60 second,
  // wraps to 667 and shows as 000667.
  Counter = std::fmod(Counter + 100000.0f * engine::Time::DeltaTime(), 1000000.0f);
  const std::string text = NetFormat::Format(static_cast<int>(Counter), "D6");
  if (Text) Text->SetText(text);
  if (NormalText) NormalText->SetText(text);
}

void FontTest::SetShader() {
  if (!Text) return;
  TextMaterialExtensions::SetOutlineColor(Text.Get(), OutlineColor);
  TextMaterialExtensions::SetOutlineWidth(Text.Get(), OutlineThickness);
}
