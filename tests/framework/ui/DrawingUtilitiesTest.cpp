/*
 * Checks small drawing and device helpers: the mesh of a line, a scrolling texture rectangle, hit
 * tests by screen point, tinting of child sprites, per-label text effects and vibration. Each test
 * builds its own scene, sets a component's fields, and then either calls the component directly or
 * runs frames with Step. Results are read back from component state, mesh data or the pixels and
 * textures that Capture draws. The vibration hooks are static and outlive a scene, so their test
 * puts them back itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "framework/ui/AndroidNative.h"
#include "framework/ui/RawImageUVScroll.h"
#include "framework/ui/SetChildColor.h"
#include "framework/ui/TextMaterialExtensions.h"
#include "framework/ui/UguiLineRender.h"
#include "framework/ui/UguiTextDisableAntiArias.h"
#include "framework/ui/UguiUtil.h"
#include "framework/ui/Viverator.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class DrawingUtilities : public tw::test::UiTest {};

// The first two vertices lie at the start point and the last two at the end point, each 1.5 to one
// side of the line, which makes a band 3 wide. The two triangles share the edge between vertices 1
// and 2. Vertex 3 belongs to the end point and so carries its blue.
TEST_F(DrawingUtilities, LineBandVertices) {
  struct Case {
    Vector2 from, to;
    std::vector<Vector3> want;
  } cases[] = {
      {{0, 0}, {100, 0}, {{0, -1.5f, 0}, {0, 1.5f, 0}, {100, -1.5f, 0}, {100, 1.5f, 0}}},
      {{0, 0}, {0, 100}, {{-1.5f, 0, 0}, {1.5f, 0, 0}, {-1.5f, 100, 0}, {1.5f, 100, 0}}},
  };
  auto* canvas = MakeCanvas();
  auto* line = MakeRect("Line", canvas->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<UguiLineRender>();
  for (const Case& c : cases) {
    line->StartPoint = {c.from, {1, 0, 0, 1}};
    line->EndPoint = {c.to, {0, 0, 1, 1}};
    engine::VertexHelper vh;
    line->BuildMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 4);
    for (int i = 0; i < 4; ++i) {
      engine::UIVertex v;
      vh.PopulateUIVertex(v, i);
      EXPECT_NEAR(v.position.x, c.want[static_cast<size_t>(i)].x, 1e-5);
      EXPECT_NEAR(v.position.y, c.want[static_cast<size_t>(i)].y, 1e-5);
    }
    EXPECT_EQ(vh.Indices(), (std::vector<int>{0, 1, 2, 1, 2, 3}));
    engine::UIVertex last;
    vh.PopulateUIVertex(last, 3);
    EXPECT_EQ(last.color, (engine::Color32{0, 0, 255, 255}));
  }
  // The result is at right angles to the input and of length 1: 3 x 0.8 - 4 x 0.6 = 0, and 0.64 +
  // 0.36 = 1.
  EXPECT_EQ(UguiLineRender::CalcurateVerticalVector({3, 4}).x, 0.8f);
  EXPECT_NEAR(UguiLineRender::CalcurateVerticalVector({3, 4}).y, -0.6f, 1e-6);
  // Channels: clamped, times 255, halves to the even neighbour.
  struct Channel {
    float c;
    unsigned char b;
  } channels[] = {{0.5f, 128}, {1.2f, 255}, {-0.1f, 0}, {0.5f / 255.0f * 3, 2}, {1, 255}};
  // 0.5 x 255 = 127.5 goes to 128, and the fourth case is 1.5, which goes to 2.
  for (const Channel& ch : channels) EXPECT_EQ(engine::ToByte(ch.c), ch.b) << ch.c;

  // Drawn, the band is a filled strip between the points.
  line->StartPoint = {{-50, 0}, {1, 0, 0, 1}};
  line->EndPoint = {{50, 0}, {1, 0, 0, 1}};
  // Centred on y = 120, a weight of 6 covers 117 to 123, so the pixel at 126 is outside the band.
  line->Weight = 6;
  Step();
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 160, 120).r, 255);
  EXPECT_EQ(PixelAt(*frame, 160, 126).r, 0);
}

// The offset is speed times 3 seconds with whole turns cut off towards zero: 1.5 leaves 0.5, and
// -1.5 leaves -0.5 where rounding down would give 0.5. The rectangle starts as 2 x 3 to show that
// scrolling sets its size to 1 x 1.
TEST_F(DrawingUtilities, UvScrollWrapsKeepingTheSign) {
  struct Case {
    Vector2 speed;
    float x;
  } cases[] = {{{0.5f, 0}, 0.5f}, {{-0.5f, 0}, -0.5f}, {{0.25f, 0}, 0.75f}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    auto* canvas = MakeCanvas();
    auto* go = MakeRect("Raw", canvas->transform(), {0, 0}, {10, 10})->gameObject();
    auto* raw = go->AddComponent<engine::RawImage>();
    raw->SetUvRect({0, 0, 2, 3});
    auto* scroll = go->AddComponent<RawImageUVScroll>();
    scroll->Speed = c.speed;
    SetFrameDelta(0.25f);
    Step(12);  // 3 seconds
    EXPECT_NEAR(raw->UvRect().x, c.x, 1e-5) << c.speed.x;
    EXPECT_EQ(raw->UvRect().width, 1);
    EXPECT_EQ(raw->UvRect().height, 1);
  }
}

TEST_F(DrawingUtilities, RaycastHelpers) {
  auto* canvas = MakeCanvas();
  auto* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {200, 100}, {1, 1, 1, 1});
  auto* button = MakeImage("Button", panel->transform(), {50, 0}, {40, 40}, {1, 1, 1, 1});
  Step();
  // The panel spans 60 to 260 across and the button 190 to 230, so x = 210 hits both, the button
  // first because it is drawn on top. The list is held by reference and read before the next cast.
  const auto& hits = UguiUtil::Raycast(210, 120);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.Get(), button->gameObject());
  EXPECT_TRUE(UguiUtil::ContainObject(hits, panel->gameObject()));
  EXPECT_TRUE(UguiUtil::IsTarget(panel->rectTransform(), {210, 120}));   // "Canvas/Panel/Button" holds "Panel"
  EXPECT_FALSE(UguiUtil::IsTarget(button->rectTransform(), {100, 120}));  // the panel alone is hit there
  EXPECT_FALSE(UguiUtil::IsTarget(panel->rectTransform(), {5, 5}));       // nothing is hit
  EXPECT_TRUE(UguiUtil::Raycast(5, 5).empty());

  std::vector<engine::RectTransform*> rects;
  for (int i = 0; i < 3; ++i) rects.push_back(MakeRect("R", canvas->transform(), {0, 0}, {100, 20}));
  rects[1]->gameObject()->SetActive(false);
  // The inactive rect adds nothing: 2 x 100 = 200 across and 2 x 20 = 40 down.
  EXPECT_FLOAT_EQ(UguiUtil::GetActiveWidth(rects), 200);
  EXPECT_FLOAT_EQ(UguiUtil::GetActiveHeight(rects), 40);
}

TEST_F(DrawingUtilities, ChildColourReachesActiveSpriteRenderers) {
  auto* root = engine::GameObject::Create("Root");
  auto* own = root->AddComponent<engine::SpriteRenderer>();
  auto* child = engine::GameObject::Create("Child", root->transform())->AddComponent<engine::SpriteRenderer>();
  auto* hidden = engine::GameObject::Create("Hidden", root->transform());
  auto* hiddenRenderer = hidden->AddComponent<engine::SpriteRenderer>();
  hidden->SetActive(false);
  auto* setter = root->AddComponent<SetChildColor>();
  setter->Color = {0, 1, 0, 1};
  // The colour reaches the setter's own object as well as its child. The inactive child is skipped
  // and keeps its default white.
  setter->SetColor();
  EXPECT_EQ(own->color, setter->Color);
  EXPECT_EQ(child->color, setter->Color);
  EXPECT_EQ(hiddenRenderer->color, engine::Color::White());
}

TEST_F(DrawingUtilities, TextMaterialAndSampling) {
  auto* canvas = MakeCanvas();
  auto* go = MakeRect("Label", canvas->transform(), {0, 0}, {200, 60})->gameObject();
  auto* text = go->AddComponent<engine::Text>();
  text->SetText("縁");
  text->SetFontSize(30);
  auto shared = std::make_shared<engine::Material>();
  text->SetMaterial(shared);
  Step();
  Capture();
  // Measured after a draw without an outline. An outline of 0.1 x 30 = 3 then widens the texture
  // on both sides, hence the 6 more below.
  int plainWidth = text->TextTexture()->Width();
  TextMaterialExtensions::SetOutlineWidth(text, 0.1f);  // a tenth of 30 units
  TextMaterialExtensions::SetOutlineColor(text, {1, 0, 0, 1});
  TextMaterialExtensions::SetGlowPower(text, 0.7f);
  EXPECT_FALSE(shared->HasProperty("_OutlineWidth"));  // the shared material is left alone
  EXPECT_FLOAT_EQ(text->GetFontMaterial()->GetFloat("_GlowPower"), 0.7f);
  EXPECT_FLOAT_EQ(text->EffectiveOutlineWidth(), 3);
  Capture();
  EXPECT_EQ(text->TextTexture()->Width(), plainWidth + 6);

  // The point filter lands on the default font's own texture, so it is not confined to this label.
  go->AddComponent<UguiTextDisableAntiArias>();
  Step();
  EXPECT_EQ(engine::Font::Default()->GetMaterial()->mainTexture->filterMode, engine::FilterMode::Point);
  Capture();
  EXPECT_EQ(text->TextTexture()->filterMode, engine::FilterMode::Point);
}

TEST_F(DrawingUtilities, VibrationNeverVibrates) {
  int vibrations = 0;
  AndroidNative::SetVibrator([&](long long) { ++vibrations; });
  for (bool setting : {true, false}) {
    // The setting is captured by value because the source stays installed after the loop variable
    // is gone.
    Viverator::SetEnableSource([setting] { return setting; });
    EXPECT_EQ(Viverator::IsEnable(), setting);
    Viverator::Short();
    Viverator::Middle();
  }
  EXPECT_EQ(vibrations, 0);
  // The direct call does reach the hook, which proves that the zero above comes from Viverator and
  // not from a dead counter.
  AndroidNative::Vibrate(30);
  EXPECT_EQ(vibrations, 1);
  // The hook refers to the local counter, so it must be removed before the test returns.
  AndroidNative::SetVibrator(nullptr);
  AndroidNative::Vibrate(30);  // no bridge: logged, not raised
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Viveration Error\n"));
  Viverator::SetEnableSource(nullptr);
  EXPECT_TRUE(Viverator::IsEnable());  // before the settings load: a new record's value
  EXPECT_TRUE(AndroidNative::isAndroid());
}

}  // namespace
