#pragma once
// LegacySpriteFader: the fade without a blending shader: a second renderer
// over the first, the two cross-faded by alpha, both scrolling their main
// texture every frame.
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/stage/SpriteFader.h"

class LegacySpriteFader : public SpriteFader {
  TW_TYPE(LegacySpriteFader, SpriteFader)
 public:
  LegacySpriteFader() = default;
  LegacySpriteFader(const LegacySpriteFader&) = default;
  LegacySpriteFader& operator=(const LegacySpriteFader&) = default;

  engine::Ptr<engine::SpriteRenderer> SubRenderer;

  void Update(float second) override;
  void SetTexture(int index) override;
  void SetTransition(int nextIndex, float second, float time) override;
  void SetTransition(std::shared_ptr<engine::Sprite> mainTex, std::shared_ptr<engine::Sprite> subTex, float second,
                     float time) override;
  void Retarget(const engine::CloneMap& map) override;
};
