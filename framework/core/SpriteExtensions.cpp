#include "framework/core/SpriteExtensions.h"

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using engine::NotNull;
using engine::Vector3;

namespace {
Vector3 BoundsOf(engine::SpriteRenderer* r) {
  NotNull(r);
  std::shared_ptr<engine::Sprite>& s = r->sprite;
  return NotNull(s)->BoundsSize();
}

template <int Axis>
void SetWorld(engine::SpriteRenderer* r, float v, bool centering) {
  Vector3 b = BoundsOf(r);
  Vector3 p = r->transform()->Position();
  p[Axis] = v + (centering ? b[Axis] * 0.5f : 0.0f);
  r->transform()->SetPosition(p);
}

template <int Axis>
void SetLocal(engine::SpriteRenderer* r, float v, bool centering) {
  Vector3 b = BoundsOf(r);
  Vector3 p = r->transform()->LocalPosition();
  p[Axis] = v + (centering ? b[Axis] * 0.5f : 0.0f);
  r->transform()->SetLocalPosition(p);
}
}  // namespace

void SpriteExtensions::SetScaleUnit(engine::SpriteRenderer* sprite, float xUnit, float yUnit) {
  Vector3 b = BoundsOf(sprite);
  Vector3 s = sprite->transform()->LocalScale();
  sprite->transform()->SetLocalScale({xUnit / b.x, yUnit / b.y, s.z});
}

void SpriteExtensions::SetScaleUnitX(engine::SpriteRenderer* sprite, float unit) {
  Vector3 b = BoundsOf(sprite);
  Vector3 s = sprite->transform()->LocalScale();
  sprite->transform()->SetLocalScale({unit / b.x, s.y, s.z});
}

void SpriteExtensions::SetScaleUnitY(engine::SpriteRenderer* sprite, float unit) {
  Vector3 b = BoundsOf(sprite);
  Vector3 s = sprite->transform()->LocalScale();
  sprite->transform()->SetLocalScale({s.x, unit / b.y, s.z});
}

void SpriteExtensions::SetSizeX(engine::SpriteRenderer* sprite, float value) { NotNull(sprite)->size.x = value; }
void SpriteExtensions::SetSizeY(engine::SpriteRenderer* sprite, float value) { NotNull(sprite)->size.y = value; }

void SpriteExtensions::SetPositionX(engine::SpriteRenderer* s, float x, bool c) { SetWorld<0>(s, x, c); }
void SpriteExtensions::SetPositionY(engine::SpriteRenderer* s, float y, bool c) { SetWorld<1>(s, y, c); }
void SpriteExtensions::SetPositionZ(engine::SpriteRenderer* s, float z, bool c) { SetWorld<2>(s, z, c); }
void SpriteExtensions::SetLPositionX(engine::SpriteRenderer* s, float v, bool c) { SetLocal<0>(s, v, c); }
void SpriteExtensions::SetLPositionY(engine::SpriteRenderer* s, float v, bool c) { SetLocal<1>(s, v, c); }
void SpriteExtensions::SetLPositionZ(engine::SpriteRenderer* s, float v, bool c) { SetLocal<2>(s, v, c); }

engine::Vector2 SpriteExtensions::GetPivot(engine::Sprite* sprite) {
  NotNull(sprite);
  std::shared_ptr<engine::Texture>& t = sprite->texture;
  NotNull(t);
  engine::Vector2 px = sprite->PivotPixels();
  return {px.x / static_cast<float>(t->Width()), px.y / static_cast<float>(t->Height())};
}
