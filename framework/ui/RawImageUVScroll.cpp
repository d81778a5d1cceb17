/*
 * Advances the image's texture offset by Speed times the frame time, wrapping it at one texture
 * length.
 */
#include "framework/ui/RawImageUVScroll.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(RawImageUVScroll, "RawImageUVScroll") {
  TW_FIELD(Speed);
  TW_FIELD(Image);
}

void RawImageUVScroll::Awake() {
  engine::Behaviour::Awake();
  // Replaces whatever Image held before, including a value from the type's fields.
  Image = GetComponent<engine::RawImage>();
}

void RawImageUVScroll::Update() {
  engine::Behaviour::Update();
  engine::RawImage* img = Image.Get();
  if (!img) return;
  engine::Rect r = img->UvRect();
  float dt = engine::Time::DeltaTime();
  r.x += Speed.x * dt;
  r.y += Speed.y * dt;
  // The remainder keeps the sign: a leftward scroll stays in (-1, 0].
  r.x = std::fmod(r.x, 1.0f);
  // For example 1.25 becomes 0.25 and -1.25 becomes -0.25, which keeps the offset small however
  // long it scrolls.
  r.y = std::fmod(r.y, 1.0f);
  // Fixes the shown area at one full texture, overwriting any other tiling.
  r.width = 1;
  r.height = 1;
  img->SetUvRect(r);
}

void RawImageUVScroll::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Image, map);
}
