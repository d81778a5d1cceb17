#pragma once
// SpriteFader: drives a picture background's material. The picture scrolls
// with the song time, and a transition blends from the picture shown to the
// next one over a time, through the shader parameters "_Offset",
// "_SubTextureOffset", "_SubTex" and "_Fader".
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "masterdata/ids/BackGround2dID.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

class SpriteFader : public engine::Reflectable {
  TW_TYPE(SpriteFader, engine::Reflectable)
 public:
  SpriteFader() = default;
  SpriteFader(const SpriteFader&) = default;
  SpriteFader& operator=(const SpriteFader&) = default;
  ~SpriteFader() override = default;

  // Texture units per second.
  engine::Vector2 Scroll{-0.035f, 0.0f};
  engine::Vector2 SubTextureOffset{0.0f, 0.0f};
  // Transition progress 0..1 to the fade amount.
  engine::AnimationCurve TransitionCurve;
  engine::Ptr<engine::SpriteRenderer> Renderer;
  bool EnableFader = true;
  float TransitionTime = 0.0f;
  float TransitionStartSecond = 0.0f;
  int BeforePictureIndex = 0;
  std::vector<std::shared_ptr<engine::Sprite>> Pictures;

  // The renderer's own material; none without a renderer.
  engine::Material* Material() const;

  // The pictures from the asset cache (none for a picture not cached), then the first one.
  virtual void Initialize(const std::vector<ID::BackGround2dID>& ids);
  virtual void Update(float second);
  // Shows one picture; indices out of range are ignored.
  virtual void SetTexture(int index);
  virtual void SetTransition(int nextIndex, float second, float time);
  virtual void SetTransition(std::shared_ptr<engine::Sprite> mainTex, std::shared_ptr<engine::Sprite> subTex,
                             float second, float time);

  // Points the renderers at the copied tree.
  virtual void Retarget(const engine::CloneMap& map);

 protected:
  // Transition progress at second: 1 at once without a transition time.
  float Progress(float second) const;
  bool InRange(int index) const { return index >= 0 && index < static_cast<int>(Pictures.size()); }
};
