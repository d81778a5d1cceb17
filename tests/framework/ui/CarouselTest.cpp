// The carousel (recycled views over a list, finger drags, snapping, looping,
// gliding to an index) and its one-axis scroll rect, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/DropdownScrollTemplate.h"
#include "framework/ui/NonDragScrollRect.h"
#include "framework/ui/TouchSliderInt.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;
using ValsetEngine::UI::ScrollRectTest;
using ValsetEngine::UI::TouchSliderInt;
using ValsetEngine::UI::TouchSliderIntView;

// A carousel of `items` numbers in a 100 x 200 (vertical) or 200 x 100
// (horizontal) window at the screen's centre; views are 40 long with 10
// between them, so the pitch is 50 and 7 views cover the window.
class Carousel : public tw::test::UiTest {
 protected:
  // The slider is built while switched off, so its type, size, spacing, loop flag and content are
  // set before it goes active. Source holds 0 to items - 1, so an item's value equals its index.
  // The slider members below stay null until this has run.
  void Build(bool vertical, bool loop, int items) {
    auto* canvas = MakeCanvas();
    Vector2 size = vertical ? Vector2(100, 200) : Vector2(200, 100);
    auto* root = MakeRect("Slider", canvas->transform(), {0, 0}, size);
    root->gameObject()->SetActive(false);
    content = MakeRect("Content", root, {0, 0}, {0, 0});
    content->SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
    content->SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
    content->SetPivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
    content->SetSizeDelta(vertical ? Vector2(0, 400) : Vector2(400, 0));
    engine::HorizontalOrVerticalLayoutGroup* group =
        vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                       content->gameObject()->AddComponent<engine::VerticalLayoutGroup>())
                 : content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    slider = root->gameObject()->AddComponent<TouchSliderInt>();
    slider->m_SliderType = vertical ? ScrollRectTest::eSliderType::Vertical : ScrollRectTest::eSliderType::Horizontal;
    slider->m_Size = 40;
    slider->m_Spacing = 10;
    slider->m_IsLoop = loop;
    slider->m_Content = content;
    root->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});  // takes the touches
    root->gameObject()->SetActive(true);

    auto* orig = MakeRect("View", canvas->transform(), {0, 0}, vertical ? Vector2(100, 40) : Vector2(40, 100));
    templateView = orig->gameObject()->AddComponent<TouchSliderIntView>();
    for (int i = 0; i < items; ++i) slider->Source.push_back(i);
    // Bind writes the items' numbers into the views whenever the slider reports a change. Resting
    // and the checks on Value read those numbers, so without this hook they would see old ones
    // after a recycle.
    slider->onDisplayChanged = [this] { Bind(); };
    slider->onBeginDrag = [this] { events.push_back("begin"); };
    slider->onEndDrag = [this] { events.push_back("end"); };
    slider->onIndexChanged = [this] { events.push_back("index"); };
    slider->Create(templateView, [this](TouchSliderIntView*) { ++made; }, false, true);
    slider->SetIndex(0, false, true);
    Bind();
    // Cleared last, so a test sees only the events it causes itself.
    events.clear();
  }
  void Bind() {
    slider->ForEach([](TouchSliderIntView* v, const int& item) { v->Bind(item); });
  }
  // The item shown at the window's resting slot (the top or left edge).
  int Resting() const {
    // Returns the number last bound to the active view whose leading edge lies within half a pixel
    // of the slot. The slots follow from the centre (160, 120): 120 + 200 / 2 = 220 for the top,
    // 160 - 200 / 2 = 60 for the left. With no view there the result is -1, which is no item.
    for (auto& v : slider->Objects) {
      if (!v->gameObject()->ActiveSelf()) continue;
      engine::Vector3 c[4];
      static_cast<engine::RectTransform*>(v->transform())->GetWorldCorners(c);
      bool vertical = slider->vertical();
      float edge = vertical ? c[1].y : c[0].x;
      float slot = vertical ? 220.0f : 60.0f;
      if (std::abs(edge - slot) < 0.5f) return v->Value;
    }
    return -1;
  }
  void SettleFrames(int n = 60) { Step(n); }

  engine::RectTransform* content = nullptr;
  TouchSliderInt* slider = nullptr;
  TouchSliderIntView* templateView = nullptr;
  std::vector<std::string> events;
  int made = 0;
};

TEST_F(Carousel, LoopingCarouselRecyclesSnapsAndWraps) {
  Build(true, true, 10);
  EXPECT_EQ(slider->RequiredObjectCount(), 7);
  EXPECT_EQ(made, 7);  // 7 views for 10 items
  EXPECT_EQ(slider->Objects.size(), 7u);
  EXPECT_FALSE(templateView->gameObject()->ActiveSelf());
  // The seven views cover indexes -1 to 5, so the current item sits in Objects[1].
  EXPECT_EQ(slider->LoopStartIndex, -1);
  EXPECT_EQ(slider->Objects[0]->Value, 9);  // one view before the current, wrapped
  EXPECT_EQ(Resting(), 0);

  // A finger drag up by more than half a pitch moves to the next item.
  engine::InputScript script;
  // 70 pixels are 1.4 pitches: past 25, where item 1 takes over, and short of 75, where item 2
  // would.
  script.Drag(0, {160, 100}, {160, 170}, 7);
  std::vector<int> indexes;
  for (int f = 0; f < 9; ++f) {
    Step();
    indexes.push_back(slider->Index);
    EXPECT_EQ(slider->Objects.size(), 7u);
  }
  EXPECT_EQ(slider->Index, 1);
  EXPECT_EQ(events.front(), "begin");
  EXPECT_EQ(events.back(), "end");
  SettleFrames();
  EXPECT_EQ(Resting(), 1);
  // The content is back at zero although item 1 is at rest: the step now lies in which items the
  // views show, not in an offset. A looping list can so run on without its content drifting away.
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
  EXPECT_FALSE(slider->IsDragging);

  // Gliding back two items past the start wraps to the last item.
  events.clear();
  // Begin and index are reported inside the call, before a frame has run, while Index itself
  // follows the glide step by step.
  slider->SetTargetIndex(-1);
  EXPECT_EQ(slider->TargetIndex, 9);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "index"}));
  std::vector<int> passed;
  // The limit of 60 frames ends the loop even if the glide does not. Repeats are dropped, so the
  // list holds the path taken: 1, 0, then straight to 9.
  for (int f = 0; f < 60 && slider->IsDragging; ++f) {
    Step();
    if (passed.empty() || passed.back() != slider->Index) passed.push_back(slider->Index);
  }
  EXPECT_EQ(passed, (std::vector<int>{1, 0, 9}));
  SettleFrames();
  EXPECT_EQ(slider->Index, 9);
  EXPECT_EQ(Resting(), 9);
  EXPECT_EQ(slider->Objects[1]->Value, 9);
  EXPECT_EQ(slider->Objects[2]->Value, 0);  // the views after the last item show the first ones
  EXPECT_EQ(events.back(), "end");

  // And forward from the last to the first counts one step on.
  slider->SetTargetIndex(10);
  EXPECT_EQ(slider->TargetIndex, 0);
  for (int f = 0; f < 60 && slider->IsDragging; ++f) Step();
  EXPECT_EQ(slider->Index, 0);
  SettleFrames();
  EXPECT_EQ(Resting(), 0);

  // Placing at once: at rest immediately, only the settle reports.
  events.clear();
  // False as the second argument keeps the index event back; the call with true further down
  // reports index and then end.
  slider->SetIndex(6, false, true);
  EXPECT_EQ(events, (std::vector<std::string>{"end"}));
  Bind();
  EXPECT_EQ(Resting(), 6);
  events.clear();
  slider->SetIndex(3, true, false);
  EXPECT_EQ(events, (std::vector<std::string>{"index", "end"}));
}

// With no distance to cover there is no glide: all three events come within the call, and a caller
// waiting for the end still gets it.
TEST_F(Carousel, TargetAtTheCurrentIndexSettlesAtOnce) {
  Build(true, true, 10);
  slider->SetIndex(4, false, true);
  events.clear();
  slider->SetTargetIndex(4);
  EXPECT_FALSE(slider->IsDragging);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "index", "end"}));
  SettleFrames();
  Bind();
  EXPECT_EQ(Resting(), 4);
}

TEST_F(Carousel, DragsSnapAtHalfAPitch) {
  // Horizontal, not looping: moving the content left by x pixels.
  struct Case {
    float x;
    int index;
  } cases[] = {{24.5f, 0}, {25, 1}, {74, 1}, {75, 2}, {-40, 0}, {400, 4}};
  for (const Case& c : cases) {
    // The fixture is already set up when the test body starts, so each case takes that scene down
    // before it begins a new one.
    TearDown();
    SetUp();
    Build(false, false, 5);
    slider->SetIndex(0, false, true);
    // The drag handlers are called directly instead of playing a finger drag, which keeps the
    // offset exact to the half pixel.
    slider->OnBeginDrag();
    content->SetAnchoredPosition({-c.x, 0});
    slider->OnDrag();
    EXPECT_EQ(slider->Index, c.index) << c.x;
  }
}

// Clamp reads the loop flag when called, so one slider serves both modes. Looping takes the
// remainder by 5, made positive: -1 gives 4 and 12 gives 2.
TEST_F(Carousel, ClampsWrapsAndCountsTheShortWayRound) {
  Build(false, true, 5);
  struct Case {
    bool loop;
    int in, out;
  } cases[] = {{true, -1, 4}, {true, 5, 0}, {true, 12, 2}, {false, -1, 0}, {false, 7, 4}, {false, 3, 3}};
  for (const Case& c : cases) {
    slider->m_IsLoop = c.loop;
    EXPECT_EQ(slider->Clamp(c.in), c.out) << c.loop << " " << c.in;
  }
  TearDown();
  SetUp();
  Build(false, true, 10);
  slider->SetIndex(9, false, true);
  // The distance adds up over index changes, so it starts from zero here. Going from 9 to 0 must
  // add 1, not -9.
  slider->TotalDistance = 0;
  slider->SetIndexImpl(0);
  EXPECT_EQ(slider->TotalDistance, 1);  // 9 -> 0 is one step forward
  slider->SetIndexImpl(9);
  EXPECT_EQ(slider->TotalDistance, 0);  // and back
}

// Without looping no item may appear twice, so only three views stay on, one for each item.
TEST_F(Carousel, FewItemsTurnSpareViewsOffAndEmptySourceIsAnError) {
  Build(false, false, 3);
  int on = 0;
  for (auto& v : slider->Objects) on += v->gameObject()->ActiveSelf();
  EXPECT_EQ(on, 3);
  EXPECT_EQ(slider->DispObjectCount(), 3);
  EXPECT_EQ(Resting(), 0);
  slider->SetTargetIndex(2);
  SettleFrames();
  EXPECT_EQ(slider->Index, 2);
  slider->SetTargetIndex(5);  // clamped to the last
  SettleFrames();
  EXPECT_EQ(slider->Index, 2);

  slider->Source.clear();
  // An empty source has no index to clamp to: the call logs an error and leaves Index as it was.
  slider->SetIndexImpl(1);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Slider source is empty."));
  EXPECT_EQ(slider->Index, 2);
}

TEST_F(Carousel, RequiredViewsFollowTheWindow) {
  Build(true, true, 10);
  slider->rectTransform()->SetSizeDelta({100, 1000});
  slider->m_Size = 190;  // pitch 200
  // The count matches the whole pitches that fit in the window plus three: 1000 / 200 + 3 = 8. At
  // a content scale of 2 a pitch covers 400, so 1000 / 400 = 2.5 counts as 2 and the result is 5.
  EXPECT_EQ(slider->RequiredObjectCount(), 8);
  content->SetLocalScale({1, 2, 1});
  EXPECT_EQ(slider->RequiredObjectCount(), 5);
}

TEST_F(Carousel, ScrollRectReportsMovesOnItsAxisOnly) {
  Build(false, false, 5);
  std::vector<Vector2> reports;
  slider->onValueChanged.AddListener([&](Vector2 v) { reports.push_back(v); });
  Step();
  reports.clear();
  engine::InputScript script;
  // The finger goes 60 left and 40 up, and only the 60 may reach the content. It is still down
  // after three frames and released after eight.
  script.Drag(0, {160, 120}, {100, 160}, 6);
  Step(3);
  EXPECT_EQ(content->AnchoredPosition().y, 0);  // the other axis never moves
  EXPECT_LT(content->AnchoredPosition().x, 0);
  EXPECT_FALSE(reports.empty());
  EXPECT_TRUE(slider->IsDraggingContent());
  Step(5);
  EXPECT_FALSE(slider->IsDraggingContent());
}

TEST_F(Carousel, DropDownListOpensAtTheSelectedEntry) {
  auto* canvas = MakeCanvas();
  auto* dropdown = MakeRect("Dropdown", canvas->transform(), {0, 0}, {100, 30})->gameObject()
                       ->AddComponent<engine::Dropdown>();
  for (int i = 0; i < 10; ++i) dropdown->options.emplace_back("Option " + std::to_string(i));
  dropdown->SetValueWithoutNotify(5);
  auto* list = MakeRect("List", dropdown->transform(), {0, 0}, {100, 100});
  list->gameObject()->SetActive(false);
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  auto* viewport = MakeRect("Viewport", list, {0, 0}, {100, 100});
  auto* content = MakeRect("Content", viewport, {0, 0}, {100, 500});
  content->SetPivot({0.5f, 1});
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  MakeRect("Item", content, {0, 0}, {100, 50});
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = false;
  auto* t = list->gameObject()->AddComponent<DropdownScrollTemplate>();
  DropdownScrollTemplate* active = nullptr;
  t->OnActive = [&](DropdownScrollTemplate* x) { active = x; };
  list->gameObject()->SetActive(true);
  EXPECT_EQ(list->SizeDelta(), Vector2(100, engine::Screen::Height() / 2.0f));  // half the screen tall
  EXPECT_EQ(scroll->scrollSensitivity, 20);
  // Fixes the window height that the sum below uses. The normalized position is 1 at the top, so
  // 0.575 down reads 1 - 0.575 = 0.425.
  viewport->SetSizeDelta({100, 100});
  Step();
  // (50 x 5 - 0.2 x 100) / (500 - 100) = 0.575 down from the top
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.425f, 1e-4);
  EXPECT_EQ(active, t);
}

TEST_F(Carousel, NonDragScrollRectMovesOnlyByTheWheelWhileAllowed) {
  auto* canvas = MakeCanvas();
  auto* view = MakeImage("View", canvas->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
  auto* scroll = view->gameObject()->AddComponent<NonDragScrollRect>();
  auto* content = MakeRect("Content", view->transform(), {0, 0}, {100, 400});
  scroll->content = content;
  scroll->horizontal = false;
  // Without bounds or inertia nothing pulls the content back or lets it coast after the wheel, so
  // its position can be compared exactly.
  scroll->movementType = engine::ScrollMovementType::Unrestricted;
  scroll->inertia = false;
  Step();
  engine::InputScript script;
  script.Drag(0, {160, 120}, {160, 180}, 6);
  Step(10);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
  script.MouseMove({160, 120}).Scroll({0, -2});
  Step(2);
  float moved = content->AnchoredPosition().y;
  EXPECT_NE(moved, 0);
  scroll->IsScrollable = false;
  script.Scroll({0, -2});
  Step(2);
  EXPECT_EQ(content->AnchoredPosition().y, moved);
}

}  // namespace
