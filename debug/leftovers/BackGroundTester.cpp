/*
 * Crossfades two images and scrolls their textures in step, frame by frame.
 */
#include "debug/leftovers/BackGroundTester.h"

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"

TW_DEFINE_TYPE(BackGroundTester, "BackGroundTester") {
  TW_FIELD(MainSprite);
  TW_FIELD(SubSprite);
  TW_FIELD(Fader);
  TW_FIELD(Scroll);
}

namespace {

void SetAlpha(engine::Image& image, float alpha) {
  engine::Color c = image.GetColor();
  c.a = alpha;
  image.SetColor(c);
}

}  // namespace

void BackGroundTester::Update() {
  engine::Behaviour::Update();
  if (!MainSprite || !SubSprite) return;
  SetAlpha(*MainSprite, 1 - Fader);
  SetAlpha(*SubSprite, Fader);
  const std::shared_ptr<engine::Material> main = MainSprite->GetMaterial();
  const std::shared_ptr<engine::Material> sub = SubSprite->GetMaterial();
  // The fade above is already applied, so images without materials still fade but do not scroll.
  if (!main || !sub) return;
  // The main material's offset holds the scroll position. At -0.035 a second, one texture width
  // takes about 29 seconds.
  engine::Vector2 offset = main->mainTextureOffset;
  offset.x += Scroll * engine::Time::DeltaTime();
  main->mainTextureOffset = offset;
  sub->mainTextureOffset = offset;
}
