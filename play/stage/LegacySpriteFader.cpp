/*
 * Cross-fades two stacked sprite renderers by alpha. A picture change puts sprites on Renderer and
 * SubRenderer and stores the transition's start and length; Update then turns the current second
 * into the two alphas and scrolls both materials. The base class's Initialize fills Pictures and
 * reaches this SetTexture through the virtual call.
 */
#include "play/stage/LegacySpriteFader.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Retarget.h"
#include "framework/core/ColorUtil.h"

TW_DEFINE_TYPE(LegacySpriteFader, "LegacySpriteFader") { TW_FIELD(SubRenderer); }

void LegacySpriteFader::SetTexture(int index) {
  if (!InRange(index)) return;
  const std::shared_ptr<engine::Sprite>& picture = Pictures[static_cast<size_t>(index)];
  if (Renderer) Renderer->sprite = picture;
  // The second renderer gets the same picture, so the alphas left by the last Update cannot bring
  // up an older one.
  if (SubRenderer) SubRenderer->sprite = picture;
  BeforePictureIndex = index;
}

void LegacySpriteFader::SetTransition(int nextIndex, float second, float time) {
  if (!InRange(nextIndex)) return;
  SetTransition(Pictures[static_cast<size_t>(BeforePictureIndex)], Pictures[static_cast<size_t>(nextIndex)], second,
                time);
  BeforePictureIndex = nextIndex;
}

void LegacySpriteFader::SetTransition(std::shared_ptr<engine::Sprite> mainTex, std::shared_ptr<engine::Sprite> subTex,
                                      float second, float time) {
  if (Renderer) Renderer->sprite = std::move(mainTex);
  if (SubRenderer) SubRenderer->sprite = std::move(subTex);
  TransitionTime = time;
  TransitionStartSecond = second;
  Update(second);
}

void LegacySpriteFader::Update(float second) {
  // The scroll is per frame, whatever the second.
  engine::Material* main = Renderer ? Renderer->GetMaterial() : nullptr;
  if (main) {
    engine::Vector4 now = main->GetVector("_MainTex");
    // Adds one frame's step to the stored offset: from x = 0.5 with Scroll.x = -0.035 and a frame
    // of 0.02 s, x becomes 0.4993.
    engine::Vector4 offset{now.x + Scroll.x * engine::Time::DeltaTime(), now.y + Scroll.y * engine::Time::DeltaTime(),
                           0.0f, 0.0f};
    main->SetVector("_MainTex", offset);
    if (SubRenderer) SubRenderer->GetMaterial()->SetVector("_MainTex", offset);
  }
  if (!EnableFader) return;
  const float a = TransitionCurve.Evaluate(Progress(second));
  // The two alphas sum to 1: a = 0.25 gives the main sprite 0.75 and the sub sprite 0.25.
  if (Renderer) ColorUtil::SetAlpha(Renderer.Get(), 1.0f - a);
  if (SubRenderer) ColorUtil::SetAlpha(SubRenderer.Get(), a);
}

void LegacySpriteFader::Retarget(const engine::CloneMap& map) {
  SpriteFader::Retarget(map);
  engine::Retarget(SubRenderer, map);
}
