// The layout fitters and safe-area components on a 320 x 240 screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/AspectRatioFitter_Layout_MinSize.h"
#include "framework/ui/AspectRatio_Expander.h"
#include "framework/ui/ParentLayoutFitter.h"
#include "framework/ui/RectSizeFitter.h"
#include "framework/ui/ReferenceSizeFitScaler.h"
#include "framework/ui/ReferenceSizeScaler.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SafeAreaScaler.h"
#include "framework/ui/SafeArea_Expander_Scaler.h"
#include "framework/ui/ScreenSizeFitter.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using namespace ValsetEngine::UI;

class Fitters : public tw::test::UiTest {
 protected:
  // The canvas is made here and not in each test, so the tests that loop over cases get a new one
  // whenever they call TearDown and SetUp again.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }
  // A full-screen panel under the canvas, as screens hold their content.
  engine::RectTransform* Panel() {
    // With anchors at opposite corners and a size delta of 0, the panel is exactly as large as the
    // canvas and follows its changes.
    auto* p = MakeRect("Panel", canvas->transform(), {0, 0}, {0, 0});
    p->SetAnchorMin({0, 0});
    p->SetAnchorMax({1, 1});
    return p;
  }
  // The element's rectangle in screen pixels.
  static Rect ScreenRect(engine::RectTransform* rt) {
    // Uses the lower-left and upper-right corners, which describe the whole rectangle as long as
    // the element is not rotated.
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  // Switches the object off before adding the component, so that the caller can fill in the fields
  // first. The caller then activates the object, and the component starts with those values. Two
  // tests leave it off and call the component's methods directly instead.
  template <class T>
  T* AddInactive(engine::RectTransform* rt) {
    rt->gameObject()->SetActive(false);
    T* c = rt->gameObject()->AddComponent<T>();
    return c;
  }

  engine::Canvas* canvas = nullptr;
};

// Screens with cut-outs (pixels from the lower left), each with what the
// safe-area components make of it.
struct Notched {
  const char* name;
  int w, h;
  Rect safe;
  // Safe size divided by screen size, applied to both x and y of the scale. With a right notch and
  // a home bar the shares are 280 / 320 = 0.875 and 228 / 240 = 0.95; Bigger takes the larger of
  // the two.
  float scaleBigger, scaleVertical, scaleHorizontal;
  // Half the margin, since the pivot is in the middle. The margin falls from 40 to 10 as the inset
  // grows to 40: an inset of 32 gives 40 - 32 / 40 x 30 = 16, so the position is 8, and an inset
  // of 12 gives 31, so 15.5. Right is a positive number just like left.
  float leftMargin, rightMargin, bottomMargin;  // expander positions (pivot 0.5, not stretched)
  // Here the insets of both sides are added before the limit applies. With 32 on either side the
  // sum of 64 is cut to 40 and the width is 10, although each side alone would give 16.
  float minWidth, minHeight;                     // what the expander reports
};

// Margins run from 10 (an inset at the limit, 40 px) to 40 (no inset).
const Notched kNotched[] = {
    {"none", 320, 240, {0, 0, 320, 240}, 1, 1, 1, 20, 20, 20, 40, 40},
    {"left notch", 320, 240, {32, 0, 288, 240}, 1, 1, 0.9f, 8, 20, 20, 16, 40},
    {"both sides", 320, 240, {32, 0, 256, 240}, 1, 1, 0.8f, 8, 8, 20, 10, 40},
    {"right notch, home bar", 320, 240, {0, 12, 280, 228}, 0.95f, 0.95f, 0.875f, 20, 5, 15.5f, 10, 31},
    {"portrait top notch", 240, 320, {0, 0, 240, 280}, 1, 0.875f, 1, 20, 20, 20, 40, 10},
};

TEST_F(Fitters, SafeAreaComponentsPlaceContentForNotchedScreens) {
  for (const Notched& c : kNotched) {
    TearDown();
    SetUp();
    engine::Screen::SetResolution(c.w, c.h);
    engine::Screen::SetSafeArea(c.safe);
    // The canvas has to take on the new resolution before anything is laid out in it, as the
    // panel's size comes from the canvas.
    engine::Canvas::ForceUpdateCanvases();
    SCOPED_TRACE(c.name);

    auto* content = Panel();
    AddInactive<SafeArea>(content);
    content->gameObject()->SetActive(true);
    Rect r = ScreenRect(content);
    EXPECT_NEAR(r.x, c.safe.x, 1e-3);
    EXPECT_NEAR(r.y, c.safe.y, 1e-3);
    EXPECT_NEAR(r.width, c.safe.width, 1e-3);
    EXPECT_NEAR(r.height, c.safe.height, 1e-3);

    for (auto [axis, want] : {std::pair{SafeAreaScaler::eAxis::Bigger, c.scaleBigger},
                              std::pair{SafeAreaScaler::eAxis::Vertical, c.scaleVertical},
                              std::pair{SafeAreaScaler::eAxis::Horizontal, c.scaleHorizontal}}) {
      auto* scaled = MakeRect("Scaled", canvas->transform(), {0, 0}, {100, 100});
      auto* s = AddInactive<SafeAreaScaler>(scaled);
      s->m_Axis = axis;
      scaled->gameObject()->SetActive(true);
      EXPECT_NEAR(scaled->LocalScale().x, want, 1e-5) << engine::EnumName(axis);
      EXPECT_NEAR(scaled->LocalScale().y, want, 1e-5) << engine::EnumName(axis);
    }

    for (auto [flag, want] : {std::pair{ePadding::Left, c.leftMargin}, std::pair{ePadding::Right, c.rightMargin},
                              std::pair{ePadding::Bottom, c.bottomMargin}}) {
      auto* moved = MakeRect("Moved", canvas->transform(), {0, 0}, {50, 50});
      auto* e = AddInactive<SafeArea_Expander>(moved);
      e->m_Padding = flag;
      e->m_MarginRangeX = {10, 40};
      e->m_MarginRangeY = {10, 40};
      e->m_SafeAreaMarginLimit = {40, 40};
      moved->gameObject()->SetActive(true);
      // The bottom padding moves the element along y, the other two along x.
      float got = flag == ePadding::Bottom ? moved->AnchoredPosition().y : moved->AnchoredPosition().x;
      EXPECT_NEAR(got, want, 1e-4) << engine::EnumName(flag);
    }

    auto* element = MakeRect("Element", canvas->transform(), {0, 0}, {50, 50});
    auto* e = AddInactive<SafeArea_Expander>(element);
    e->m_MarginRangeX = {10, 40};
    e->m_MarginRangeY = {10, 40};
    e->m_SafeAreaMarginLimit = {40, 40};
    // In this mode the component reports a minimum size to a layout. No layout group is present,
    // so the two calculation steps are called by hand.
    e->m_LayoutBehavior = eLayoutBehavior::LayoutElement;
    element->gameObject()->SetActive(true);
    e->CalculateLayoutInputHorizontal();
    e->CalculateLayoutInputVertical();
    EXPECT_NEAR(e->MinWidth(), c.minWidth, 1e-4);
    EXPECT_NEAR(e->MinHeight(), c.minHeight, 1e-4);
  }
}

// The safe height of 210 out of 240 puts the upper anchor at 0.875. Padding the top concerns the
// vertical axis only: the tracker lists just y properties, and the width delta of 30 survives.
TEST_F(Fitters, SafeAreaPaddingOnOneSideStillSetsEveryAnchor) {
  engine::Screen::SetSafeArea({0, 0, 320, 210});
  auto* content = Panel();
  auto* s = AddInactive<SafeArea>(content);
  s->m_Padding = ePadding::Top;
  content->SetSizeDelta({30, 30});
  content->gameObject()->SetActive(true);
  EXPECT_EQ(content->AnchorMin(), Vector2(0, 0));
  EXPECT_NEAR(content->AnchorMax().y, 0.875f, 1e-6);
  EXPECT_EQ(content->AnchorMax().x, 1);
  EXPECT_EQ(content->SizeDelta(), Vector2(30, 0));  // only the padded axis loses its size delta
  EXPECT_EQ(s->Tracker().DrivenOn(content), engine::DrivenTransformProperties::SizeDeltaY |
                                                engine::DrivenTransformProperties::AnchoredPositionY |
                                                engine::DrivenTransformProperties::AnchorMinY |
                                                engine::DrivenTransformProperties::AnchorMaxY);
}

TEST_F(Fitters, ExpanderWithoutLimitReportsTheMaximum) {
  auto* element = MakeRect("Element", canvas->transform(), {0, 0}, {50, 50});
  auto* e = AddInactive<SafeArea_Expander_Scaler>(element);
  e->m_Padding = ePadding::Top;
  e->m_MarginRangeY = {10, 40};
  // A limit of 0 gives nothing to measure the inset against, so the margin stays at the top of its
  // range, 40, and the scale at 40 / 40 = 1.
  e->m_SafeAreaMarginLimit = {0, 0};
  auto* target = MakeRect("Target", canvas->transform(), {0, 0}, {50, 50});
  e->m_ScalingTarget.emplace_back(target);
  element->gameObject()->SetActive(true);
  e->CalculateLayoutInputVertical();
  EXPECT_EQ(e->MinHeight(), 40);
  EXPECT_EQ(element->AnchoredPosition(), Vector2(0, 0));  // the top moves nothing
  e->UpdateRect();
  EXPECT_EQ(target->LocalScale(), Vector3(1, 1, 1));
  engine::Screen::SetSafeArea({0, 0, 320, 220});
  e->m_SafeAreaMarginLimit = {40, 40};
  // The top inset is 240 - 220 = 20, so the margin is 40 - 20 / 40 x 30 = 25. The target's scale
  // is that margin over its maximum, 25 / 40 = 0.625.
  e->CalculateLayoutInputVertical();  // 20 of 40: half way
  e->UpdateRect();
  EXPECT_NEAR(target->LocalScale().x, 25.0f / 40.0f, 1e-6);
}

TEST_F(Fitters, ScreenAndParentFitters) {
  auto* child = MakeRect("Full", canvas->transform(), {10, 10}, {50, 50});
  auto* f = AddInactive<ScreenSizeFitter>(child);
  // The value 3 selects both axes at once, so width and height both follow the screen. The element
  // also loses its offset of 10 and ends up at the centre.
  f->m_Axis = static_cast<eAxis>(3);
  child->gameObject()->SetActive(true);
  EXPECT_EQ(ScreenRect(child).width, 320);
  EXPECT_EQ(ScreenRect(child).height, 240);
  EXPECT_EQ(child->Position(), Vector3(160, 120, 0));

  auto* reporting = MakeRect("Reporting", canvas->transform(), {10, 10}, {50, 50});
  auto* r = AddInactive<ScreenSizeFitter>(reporting);
  r->m_LayoutBehavior = eLayoutBehavior::LayoutElement;
  r->m_Axis = eAxis::Horizontal;
  // The minimum applies to the axis that is not followed: the width reports the screen's 320, the
  // height this 33.
  r->m_LayoutMinSize = {0, 33};
  reporting->gameObject()->SetActive(true);
  r->UpdateRect();
  EXPECT_EQ(reporting->SizeDelta(), Vector2(50, 50));  // a layout element never moves itself
  r->CalculateLayoutInputHorizontal();
  EXPECT_EQ(r->MinWidth(), 320);
  EXPECT_EQ(r->MinHeight(), 33);

  auto* row = MakeRect("Row", canvas->transform(), {0, 0}, {200, 60});
  auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // With height neither controlled nor expanded by the group, the fitter may set it. The item is
  // not a child of the row; it takes the row's height of 60 through m_ParentGroup.
  group->childControlHeight = group->childForceExpandHeight = false;
  auto* item = MakeRect("Item", canvas->transform(), {0, 0}, {30, 10});
  auto* p = AddInactive<ParentLayoutFitter>(item);
  p->m_Axis = static_cast<eAxis>(3);
  p->m_ParentGroup = group;
  item->gameObject()->SetActive(true);
  EXPECT_EQ(item->SizeDelta(), Vector2(30, 60));  // the group expands widths, so only the height follows
}

TEST_F(Fitters, RectSizeFitterCoversItsTarget) {
  auto* target = MakeRect("Target", canvas->transform(), {20, -10}, {80, 40});
  auto* cover = MakeRect("Cover", canvas->transform(), {0, 0}, {10, 10});
  auto* f = AddInactive<RectSizeFitter>(cover);
  f->m_Target = target;
  // The padding is added to the target's size: 80 + 4 + 6 = 90 across and 40 + 3 + 5 = 48 down.
  f->Padding = engine::RectOffset(4, 6, 3, 5);
  cover->gameObject()->SetActive(true);
  EXPECT_EQ(cover->SizeDelta(), Vector2(90, 48));
  EXPECT_EQ(cover->LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(cover->Position(), Vector3(180 - 4, 110 - 3, 0));
}

// The aspect ratio is mapped from its range onto the margin range, and the element is placed at
// the negated margin. 5 / 3 lies half way between 4 / 3 and 2, so the margin is half way from 20
// to -10, which is 5, and the position is -5.
TEST_F(Fitters, AspectFitters) {
  struct Case {
    float aspect;  // screen width / height
    float want;
  } cases[] = {{1.0f, -20}, {5.0f / 3.0f, -5}, {2.0f, 10}, {3.0f, 10}};  // outside the range: its nearer end
  for (const Case& c : cases) {
    engine::Screen::SetResolution(static_cast<int>(240 * c.aspect), 240);
    auto* rt = MakeRect("Aspect", canvas->transform(), {0, 0}, {10, 10});
    auto* e = AddInactive<AspectRatio_Expander>(rt);
    e->m_Padding = ePadding::Bottom;
    e->m_AspectRatioRange = {4.0f / 3.0f, 2.0f};
    e->m_MarginRangeY = {20, -10};
    rt->gameObject()->SetActive(true);
    EXPECT_NEAR(rt->AnchoredPosition().y, c.want, 1e-4) << c.aspect;
  }
  engine::Screen::SetResolution(320, 240);

  auto* wide = MakeRect("Wide", canvas->transform(), {0, 0}, {10, 50});
  auto* a = AddInactive<AspectRatioFitter_Layout>(wide);
  // The height of 50 times the ratio of 2 gives the width of 100. Only the computed axis is
  // reported as a minimum; the height that controls it reports 0.
  a->m_AspectMode = AspectRatioFitter_Layout::eAxis::HeightControlsWidth;
  a->m_AspectRatio = 2;
  wide->gameObject()->SetActive(true);
  EXPECT_EQ(wide->SizeDelta(), Vector2(100, 50));
  EXPECT_EQ(a->MinWidth(), 100);
  EXPECT_EQ(a->MinHeight(), 0);

  auto* parent = MakeRect("Parent", canvas->transform(), {0, 0}, {60, 200});
  auto* m = AddInactive<AspectRatioFitter_Layout_MinSize>(MakeRect("Min", parent, {0, 0}, {120, 80}));
  // The smaller of the two shares decides: 60 / 120 = 0.5 against 200 / 80 = 2.5, so 120 x 80
  // becomes 60 x 40.
  m->m_DefaultMinSize = {120, 80};
  m->m_ParentTransform = parent;
  m->CalculateLayoutInputHorizontal();
  EXPECT_EQ(m->rectTransform()->SizeDelta(), Vector2(60, 40));  // shrunk into the parent, proportions kept
  EXPECT_EQ(m->MinWidth(), 60);
  parent->SetSizeDelta({400, 400});
  m->CalculateLayoutInputHorizontal();
  EXPECT_EQ(m->rectTransform()->SizeDelta(), Vector2(60, 40));  // the default fits: the shrunk size stays
}

class ReferenceScalers : public Fitters {
 protected:
  // A canvas scaled from a 640 x 480 reference, matching by `match`.
  engine::CanvasScaler* ScaledCanvas(float match, int w, int h) {
    engine::Screen::SetResolution(w, h);
    auto* s = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    s->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    s->referenceResolution = {640, 480};
    s->matchWidthOrHeight = match;
    // The scaler needs a frame to size the canvas; what the tests read from the canvas depends on
    // it.
    Step();
    return s;
  }
};

// The ratio is taken on the axis the canvas does not match, and is capped at 1. At 640 x 240
// matched by width, 240 / 480 = 0.5: the target is scaled by 0.5 and made 640 / 0.5 = 1280 wide,
// so it still fills the canvas. At 320 x 480 matched by height, the same happens with 320 / 640
// and a height of 480 / 0.5 = 960.
TEST_F(ReferenceScalers, FitScalerFollowsTheCanvasShareOfTheReference) {
  struct Case {
    float match;
    int w, h;
    Vector2 size;
    float scale;
  } cases[] = {
      {0, 320, 480, {640, 100}, 1},     // a canvas taller than the reference: ratio 1
      {0, 640, 240, {1280, 100}, 0.5f},  // half the reference height
      {1, 320, 480, {400, 960}, 0.5f},   // half the reference width (matching height)
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    auto* scaler = ScaledCanvas(c.match, c.w, c.h);
    auto* host = MakeRect("Host", canvas->transform(), {0, 0}, {10, 10});
    auto* target = MakeRect("Target", canvas->transform(), {5, 5}, {10, 10});
    auto* f = AddInactive<ReferenceSizeFitScaler>(host);
    f->m_ReferenceSize = {400, 100};
    f->m_Scaler = scaler;
    f->m_ScaleTarget = target;
    host->gameObject()->SetActive(true);
    EXPECT_EQ(target->SizeDelta(), c.size) << c.w << "x" << c.h;
    EXPECT_EQ(target->LocalScale().x, c.scale);
    EXPECT_EQ(target->AnchoredPosition(), Vector2(0, 0));
  }
  // Without a scaler the target goes back to the reference size.
  auto* target = MakeRect("Lone", canvas->transform(), {5, 5}, {10, 10});
  auto* f = AddInactive<ReferenceSizeFitScaler>(MakeRect("Host2", canvas->transform(), {0, 0}, {10, 10}));
  f->m_ReferenceSize = {400, 100};
  f->m_ScaleTarget = target;
  // Called directly because the host stays inactive, with m_Scaler never set.
  f->UpdateRect();
  EXPECT_EQ(target->SizeDelta(), Vector2(400, 100));
}

// This scaler works anew in each frame, so its fields may be changed while it is active and a Step
// shows the result. The width comes from the canvas, or from the host once IsFitThis is set: 640
// first, then 300.
TEST_F(ReferenceScalers, FrameScalerNeverGrowsAndRefusesToShrinkItself) {
  auto* scaler = ScaledCanvas(0, 640, 960);  // twice the reference height
  auto* host = MakeRect("Host", canvas->transform(), {0, 0}, {300, 50});
  auto* s = host->gameObject()->AddComponent<ReferenceSizeScaler>();
  auto* target = MakeRect("Target", canvas->transform(), {0, 0}, {10, 10});
  s->Scaler = scaler;
  s->ScaleTarget = target;
  s->ReferenceSize = 120;
  Step();
  EXPECT_EQ(target->LocalScale(), Vector3(1, 1, 1));  // limited to 1
  EXPECT_EQ(target->SizeDelta(), Vector2(640, 120));
  s->IsFitThis = true;
  Step();
  EXPECT_EQ(target->SizeDelta(), Vector2(300, 120));

  engine::Screen::SetResolution(640, 240);  // half the reference height
  // Fitting to the host while also resizing it would feed the result back in: 300 / 0.5 = 600,
  // then 1200, growing with every frame. The component logs an error and changes nothing instead,
  // and several frames are run to show that the size holds.
  s->ScaleTarget = host;
  Step(5);
  EXPECT_EQ(host->SizeDelta(), Vector2(300, 50));  // untouched frame after frame
  EXPECT_EQ(host->LocalScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ReferenceSizeScaler"));
  s->IsFitThis = false;  // aimed at itself without fitting its own size is fine
  Step();
  // The width now comes from the canvas, which the scaler does not change, so the result is stable
  // at 640 / 0.5 = 1280.
  EXPECT_EQ(host->SizeDelta(), Vector2(640 / 0.5f, 120));
  EXPECT_EQ(host->LocalScale().x, 0.5f);
}

}  // namespace
