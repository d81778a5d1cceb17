/*
 * Checks the helpers that change colours, snap and blend vectors and rectangles, and place or
 * scale sprites. Most cases confirm two things at once: the component asked for changes, and its
 * neighbours keep their values. The last two tests use the runtime fixture, because they need a
 * running clock or live game objects. The sprite test works on one renderer from start to end, so
 * each expectation includes what earlier calls left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/MathUtil.h"
#include "framework/core/SpriteExtensions.h"
#include "framework/core/VectorUtil.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

TEST(ColorUtils, ComponentsBlendsAndMixes) {
  Color c{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_EQ(ColorUtil::SetR(c, 1), (Color{1, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ(ColorUtil::SetA(c, 0), (Color{0.2f, 0.4f, 0.6f, 0}));
  EXPECT_EQ(ColorUtil::MultiRGB(c, 0.5f), (Color{0.1f, 0.2f, 0.3f, 0.8f}));
  // Each colour channel goes half way to 1, so red is 0.2 + 0.8 * 0.5 = 0.6, while alpha stays.
  Color w = ColorUtil::BlendWhite(c, 0.5f);
  EXPECT_FLOAT_EQ(w.r, 0.6f);
  EXPECT_FLOAT_EQ(w.b, 0.8f);
  EXPECT_FLOAT_EQ(w.a, 0.8f);
  // At ratio 2 red becomes 0.2 + 0.8 * 2 = 1.8 and alpha 0.8 - 0.8 * 2 = -0.8.
  Color between = ColorUtil::Between(c, {1, 1, 1, 0}, 2);  // not clamped
  EXPECT_FLOAT_EQ(between.r, 1.8f);
  EXPECT_FLOAT_EQ(between.a, -0.8f);
}

TEST(VectorUtils, GridSnapsTowardsZeroAndRectsBlendEdgeByEdge) {
  struct Case {
    Vector2 v, grid, want;
  } cases[] = {{{-1.5f, 2.5f}, {1, 1}, {-1, 2}}, {{7, -7}, {5, 2}, {5, -6}}, {{0.3f, 9}, {0.25f, 3}, {0.25f, 9}}};
  // Cells are cut towards zero: -7 on a grid of 2 is -3.5 cells, which becomes -3 and gives -6,
  // not -8.
  for (const Case& c : cases) {
    Vector2 g = VectorUtil::Grid(c.v, c.grid);
    EXPECT_FLOAT_EQ(g.x, c.want.x);
    EXPECT_FLOAT_EQ(g.y, c.want.y);
  }
  EXPECT_EQ(VectorUtil::Grid(Vector3(-1.5f, 2.5f, 7.7f), 1.0f), Vector3(-1, 2, 7.7f));
  // The z component passes through unsnapped, even when the grid has a z of its own.
  EXPECT_EQ(VectorUtil::Grid(Vector3(3.5f, 3.5f, 3.5f), Vector3(2, 3, 100)), Vector3(2, 3, 3.5f));
  EXPECT_EQ(VectorUtil::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));

  engine::Rect r1{0, 0, 10, 10}, r2{10, 20, 30, 40};
  EXPECT_EQ(VectorUtil::RectRatio(r1, r2, 0), r1);
  EXPECT_EQ(VectorUtil::RectRatio(r1, r2, 1), r2);
  EXPECT_EQ(VectorUtil::RectRatio(r1, r2, 0.5f), (engine::Rect{5, 10, 20, 25}));
  EXPECT_EQ(VectorUtil::RectRatio(r1, r2, 2), (engine::Rect{20, 40, 50, 70}));
}

using Timed = tw::test::RuntimeTest;

TEST_F(Timed, TimeCurveFollowsTheClockNotItsArgument) {
  EXPECT_NEAR(MathUtil::TimeCurve(123), -0.5f, 1e-6);  // at the start
  // Twelve frames of pi / 12 bring the clock to pi. The three expected values fit -cos(time) / 2,
  // whatever argument is passed.
  SetFrameDelta(3.14159265f / 12);
  Step(12);
  EXPECT_NEAR(engine::Time::TimeSinceStart(), 3.14159265f, 1e-5);
  EXPECT_NEAR(MathUtil::TimeCurve(-5), 0.5f, 1e-5);
  Step(6);  // at 3 pi / 2 the wave crosses zero
  EXPECT_NEAR(MathUtil::TimeCurve(0), 0.0f, 1e-5);
}

TEST_F(Timed, SpritesFitWorldUnits) {
  // A 64 x 32 pixel sprite at 32 pixels a unit: 2 x 1 units, cut from a 128 x 64 texture.
  auto tex = std::make_shared<engine::Texture>(128, 64);
  auto sprite = engine::Sprite::Create(tex, {64, 32, 64, 32}, {0.25f, 0.5f}, 32);
  // The pivot is 0.25 * 64 = 16 and 0.5 * 32 = 16 pixels into the sprite, divided by the texture's
  // size; the sprite's offset in the texture is not added.
  EXPECT_EQ(SpriteExtensions::GetPivot(sprite.get()), Vector2(16.0f / 128, 16.0f / 64));
  auto* r = engine::GameObject::Create("S")->AddComponent<engine::SpriteRenderer>();
  r->sprite = sprite;
  r->transform()->SetLocalScale({1, 1, 3});
  // The scale is the wanted size over the sprite's own size: 4 / 2 and 3 / 1. The z scale of 3 is
  // kept.
  SpriteExtensions::SetScaleUnit(r, 4, 3);
  EXPECT_EQ(r->transform()->LocalScale(), Vector3(2, 3, 3));
  SpriteExtensions::SetScaleUnitX(r, 1);
  EXPECT_EQ(r->transform()->LocalScale(), Vector3(0.5f, 3, 3));
  SpriteExtensions::SetPositionX(r, 5, false);
  EXPECT_FLOAT_EQ(r->transform()->Position().x, 5);
  // The shift uses the sprite's unscaled width of 2, although at scale 0.5 it covers only 1 unit.
  SpriteExtensions::SetPositionX(r, 5, true);
  EXPECT_FLOAT_EQ(r->transform()->Position().x, 6);  // half the 2-unit bounds
  SpriteExtensions::SetLPositionY(r, 1, true);
  // Again unscaled: half of the 1-unit height is added to 1, regardless of the y scale of 3.
  EXPECT_FLOAT_EQ(r->transform()->LocalPosition().y, 1.5f);
  SpriteExtensions::SetSizeY(r, 7);
  EXPECT_EQ(r->size, Vector2(1, 7));
  ColorUtil::SetAlpha(r, 0.25f);
  ColorUtil::SetGreen(r, 0);
  EXPECT_EQ(r->color, (Color{1, 0, 1, 0.25f}));
}

}  // namespace
