// The fitters outside the layout-base family, the one-shot layout groups and
// the union mask.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/AspectScaler.h"
#include "framework/ui/ContentSizeFitterEx.h"
#include "framework/ui/HorizontalLayoutGroupInEditor.h"
#include "framework/ui/IgnoreLayoutElement.h"
#include "framework/ui/TextSizeFitter.h"
#include "framework/ui/UguiUnionMask.h"
#include "framework/ui/VerticalLayoutGroupInEditor.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using namespace ValsetEngine::UI;

class Standalone : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  engine::Canvas* canvas = nullptr;
};

TEST_F(Standalone, AspectScalerFitsItsParentAtTheReferenceRatio) {
  struct Case {
    float match;
    Vector2 parent;
    Vector2 size;
    float scale;
    Vector2 nextReference;
  } cases[] = {
      // A parent of no size: the reference is the size and is kept; as it is
      // taller and wider than the parent it is then shrunk as far as it goes.
      {1, {0, 0}, {90, 50.625f}, 0.01f, {160, 90}},
      {1, {400, 180}, {320, 180}, 1, {320, 180}},  // height sets the size, the ratio the width
      {1, {100, 180}, {320, 180}, 100.0f / 320, {320, 180}},  // too wide for the parent: scaled down
      {1, {1, 180}, {320, 180}, 0.01f, {320, 180}},           // never below 0.01
      {0, {200, 400}, {200, 112.5f}, 1, {200, 112.5f}},       // width sets the size
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    canvas->gameObject()->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
    auto* parent = MakeRect("Parent", canvas->transform(), {0, 0}, c.parent);
    auto* self = MakeRect("Self", parent, {0, 0}, {200, 10});
    self->gameObject()->SetActive(false);
    auto* a = self->gameObject()->AddComponent<AspectScaler>();
    a->ReferenceResolution = {160, 90};
    self->gameObject()->SetActive(true);
    Step();
    EXPECT_NEAR(self->SizeDelta().x, c.size.x, 1e-3) << c.parent.x << "x" << c.parent.y;
    EXPECT_NEAR(self->SizeDelta().y, c.size.y, 1e-3);
    EXPECT_NEAR(self->LocalScale().x, c.scale, 1e-6);
    EXPECT_NEAR(a->ReferenceResolution.x, c.nextReference.x, 1e-3);
    EXPECT_NEAR(a->ReferenceResolution.y, c.nextReference.y, 1e-3);
  }
  AspectScaler check;
  check.ReferenceResolution = {0, -3};
  check.OnValidate();
  EXPECT_EQ(check.ReferenceResolution, Vector2(1, 1));
}

TEST_F(Standalone, ContentAndTextFitters) {
  auto* parent = MakeRect("Parent", canvas->transform(), {0, 0}, {200, 150});
  auto* content = MakeRect("Content", parent, {0, 0}, {10, 10});
  auto* element = content->gameObject()->AddComponent<engine::LayoutElement>();
  element->SetMinWidth(50);
  element->SetMinHeight(300);
  element->SetPreferredWidth(80);
  auto* f = content->gameObject()->AddComponent<ContentSizeFitterEx>();
  f->SetHorizontalFit(ContentSizeFitterEx::FitMode::MinSizeExpanded);
  f->SetVerticalFit(ContentSizeFitterEx::FitMode::MinSizeExpanded);
  Step();
  EXPECT_EQ(content->SizeDelta(), Vector2(200, 300));  // the parent's width is larger, the minimum height is
  f->SetHorizontalFit(ContentSizeFitterEx::FitMode::PreferredSize);
  f->SetVerticalFit(ContentSizeFitterEx::FitMode::MinSize);
  Step();
  EXPECT_EQ(content->SizeDelta(), Vector2(80, 300));

  auto* labelRect = MakeRect("Label", canvas->transform(), {0, 0}, {5, 5});
  auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
  label->SetText("Tarnwick");
  auto* t = labelRect->gameObject()->AddComponent<TextSizeFitter>();
  t->MinSize = {40, 30};
  t->Rebuild();
  EXPECT_EQ(labelRect->SizeDelta(), Vector2(40, 30));  // neither axis fitted: still raised to MinSize
  t->IsHorizontal = true;
  t->Rebuild();
  EXPECT_EQ(labelRect->SizeDelta().x, std::max(40.0f, label->PreferredWidth()));
  EXPECT_GT(labelRect->SizeDelta().x, 40);
}

TEST_F(Standalone, OneShotGroupsStopAfterTheirFirstFrame) {
  auto* a = MakeRect("Row", canvas->transform(), {0, 0}, {200, 40})->gameObject()
                ->AddComponent<HorizontalLayoutGroupInEditor>();
  auto* b = MakeRect("Column", canvas->transform(), {0, 0}, {40, 200})->gameObject()
                ->AddComponent<VerticalLayoutGroupInEditor>();
  b->IsUpdateOnce = true;
  b->IsDestroyComponent = true;
  engine::Ptr<VerticalLayoutGroupInEditor> held(b);
  Step();
  EXPECT_TRUE(a->Enabled());
  EXPECT_TRUE(a->IsFirstUpdated);
  EXPECT_FALSE(held);  // destroyed at its first frame
  Step();
  EXPECT_FALSE(a->Enabled());

  auto* go = MakeRect("Ignored", canvas->transform(), {0, 0}, {10, 10})->gameObject();
  go->AddComponent<IgnoreLayoutElement>();
  EXPECT_EQ(go->GetComponent<IgnoreLayoutElement>(), nullptr);
  ASSERT_NE(go->GetComponent<engine::LayoutElement>(), nullptr);
  EXPECT_TRUE(go->GetComponent<engine::LayoutElement>()->IgnoreLayout());
}

TEST_F(Standalone, UnionMaskWidensWhatAMaskedTargetShows) {
  // Union (x 40..120) holds a mask (x 200..280); the target inside the mask
  // covers the screen's middle band, and shows in both shapes.
  auto* unionImage = MakeImage("Union", canvas->transform(), {-80, 0}, {80, 80}, {0, 0, 1, 1});
  auto* u = unionImage->gameObject()->AddComponent<UguiUnionMask>();
  auto* maskImage = MakeImage("Mask", unionImage->transform(), {160, 0}, {80, 80}, {1, 1, 1, 1});
  maskImage->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  auto* target = MakeImage("Target", maskImage->transform(), {-80, 0}, {320, 60}, {1, 0, 0, 1});
  u->m_TargetRenderer = target;
  Step();
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 80, 120).r, 255);    // in the union's shape
  EXPECT_EQ(PixelAt(*frame, 240, 120).r, 255);   // in the mask's shape
  EXPECT_EQ(PixelAt(*frame, 160, 120).r, 0);     // in neither
  EXPECT_EQ(PixelAt(*frame, 80, 155).b, 255);    // the union's graphic itself shows
  EXPECT_EQ(PixelAt(*frame, 240, 155).r, 0);     // the hidden mask graphic does not

  // The outermost union (depth 0) with its target one mask deep.
  auto st = u->MaskMaterial()->stencil;
  EXPECT_EQ(st.reference, 1);
  EXPECT_EQ(st.readMask, 0);
  EXPECT_EQ(st.writeMask, 1);
  EXPECT_EQ(st.compare, engine::CompareFunction::Always);
  EXPECT_EQ(u->UnmaskMaterial()->stencil.pass, engine::StencilOp::Zero);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "0, 1, 1"));

  u->SetEnabled(false);  // without the union only the mask's shape shows the target
  Step();
  frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 80, 120).b, 255);
  EXPECT_EQ(PixelAt(*frame, 240, 120).r, 255);
  EXPECT_FALSE(u->MaskMaterial());
}

}  // namespace
