/*
 * Keeps two sprite renderers fitted to the lane camera and fades the upper one, so that the lower
 * picture shows through. The layout is redone every frame with BackGroundObject's static routine,
 * while the fade moves only when a caller hands UpdateFade a cycle position.
 */
#include "play/stage/BackGroundCrossFadeObject.h"

#include "engine/core/TypeInfo.h"
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Retarget.h"
#include "framework/core/ColorUtil.h"
#include "masterdata/id/IDExtensions.h"
#include "play/stage/BackGroundObject.h"

TW_DEFINE_TYPE(BackGroundCrossFadeObject, "BackGroundCrossFadeObject") {
  TW_FIELD(Renderer);
  TW_FIELD(SubRenderer);
  TW_FIELD(AlphaCurve);
  TW_FIELD(AdjustAmount);
}

void BackGroundCrossFadeObject::Start() {
  engine::Behaviour::Start();
  if (engine::SpriteRenderer* renderer = Renderer.Get()) {
    engine::Vector3 size = renderer->GetBounds().size;
    renderer->size = {size.x * 2.0f, size.y * 2.0f};
  }
}

void BackGroundCrossFadeObject::Update() {
  engine::Behaviour::Update();
  UpdateLayout();
}

void BackGroundCrossFadeObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Renderer, map);
  engine::Retarget(SubRenderer, map);
}

void BackGroundCrossFadeObject::UpdateFade(float t) {
  // The curve is read a quarter cycle ahead and wrapped back into range: t = 0.9 becomes 1.15 and
  // is evaluated at 0.15.
  if (SubRenderer) ColorUtil::SetAlpha(SubRenderer.Get(), AlphaCurve.Evaluate(std::fmod(t + 0.25f, 1.0f)));
}

void BackGroundCrossFadeObject::SetTexture(ID::BackGround2dID id) {
  std::shared_ptr<engine::Sprite> picture = ID::IDExtensions::GetAsset<engine::Sprite>(id);
  if (Renderer) Renderer->sprite = picture;
  if (SubRenderer) SubRenderer->sprite = picture;
}

void BackGroundCrossFadeObject::UpdateLayout() {
  // Either renderer may be null here, because the shared routine returns early on one.
  BackGroundObject::UpateLayoutImpl(Renderer.Get(), AdjustAmount);
  BackGroundObject::UpateLayoutImpl(SubRenderer.Get(), AdjustAmount);
}
