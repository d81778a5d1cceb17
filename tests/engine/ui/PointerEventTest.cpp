// Scripted touches and mouse moves through the event system.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Vector2;

// The members are public, and MakeImage is made public again, because the setup functions in
// WhatBlocksAClick reach them through a PointerEvents reference, which protected access would not
// allow.
class PointerEvents : public tw::test::UiTest {
 public:
  using UiTest::MakeImage;
  // A button of 100 x 50 centred on the screen (x 110..210, y 95..145).
  engine::Button* MakeButton() {
    // The canvas is kept so that a test can add covers or a canvas group to it after the button is
    // made.
    canvas = MakeCanvas();
    auto* img = MakeImage("Button", canvas->transform(), {0, 0}, {100, 50}, {1, 1, 1, 1});
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    b->targetGraphic = img;
    b->onClick.AddListener([this] { ++clicks; });
    return b;
  }
  engine::Canvas* canvas = nullptr;
  // Counts over the life of the fixture. MakeButton does not reset it, so a test that builds
  // several buttons sets it back to 0 itself.
  int clicks = 0;
};

TEST_F(PointerEvents, ATouchOnAButtonClicksItOnce) {
  MakeButton();
  engine::InputScript script;
  script.Down(0, {160, 120}).Wait().Up(0, {160, 120});
  // The script spans two frames; the further ones would show a click that came twice.
  Step(4);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ATouchThatBeginsAndEndsBetweenFramesStillClicks) {
  MakeButton();
  auto& in = engine::InputSystem::Get();
  // Both calls go straight to the input system with no step between them, which puts the press and
  // the release in the same gap between frames. The input has to spread them over two frames, or
  // the press would never be seen.
  in.TouchDown(2, {150, 110});
  in.TouchUp(2, {150, 110});
  Step();
  EXPECT_EQ(clicks, 0);  // the press shows this frame, the release the next
  Step();
  EXPECT_EQ(clicks, 1);
  Step(2);
  EXPECT_EQ(clicks, 1);
}

// `down` and `up` are screen positions, and `clicks` is the count expected after the release. The
// button covers x 110 to 210 and y 95 to 145.
struct ClickCase {
  const char* name;
  Vector2 down;
  Vector2 up;
  int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickCases : public PointerEvents, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCases, ClickNeedsPressAndReleaseOnTheButton) {
  MakeButton();
  const ClickCase& c = GetParam();
  engine::InputScript script;
  // The move gets a frame of its own before the release, so the pointer is already at `up` when
  // the touch ends.
  script.Down(0, c.down).Wait().Move(0, c.up).Wait().Up(0, c.up);
  Step(5);
  EXPECT_EQ(clicks, c.clicks);
}

// A click depends on where the press and the release land, not on the distance between them: (115,
// 100) to (205, 140) crosses most of the button and still counts. The last case puts both exactly
// on x = 210, the right edge, which is already outside.
INSTANTIATE_TEST_SUITE_P(Cases, ClickCases,
                         ::testing::Values(ClickCase{"inside", {160, 120}, {165, 122}, 1},
                                           ClickCase{"releasedOutside", {160, 120}, {300, 120}, 0},
                                           ClickCase{"pressedOutside", {20, 20}, {160, 120}, 0},
                                           ClickCase{"leftAndCameBack", {115, 100}, {205, 140}, 1},
                                           ClickCase{"edgeExclusive", {210, 120}, {210, 120}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row changes one thing about a working button and then taps its centre. Turning off the
// group's raycast blocking gives 0 clicks because the button itself is no longer hit. A cover is
// added to the canvas after the button and so lies above it; at alpha 0.1 it still takes the
// touch.
TEST_F(PointerEvents, WhatBlocksAClick) {
  struct Case {
    const char* name;
    std::function<void(PointerEvents&, engine::Button*)> setup;
    int clicks;
  } cases[] = {
      {"not interactable", [](PointerEvents&, engine::Button* b) { b->SetInteractable(false); }, 0},
      {"group not interactable",
       [](PointerEvents& t, engine::Button*) { t.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false); }, 0},
      {"group lets raycasts through",
       [](PointerEvents& t, engine::Button*) { t.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }, 0},
      {"covered by an image",
       [](PointerEvents& t, engine::Button*) { t.MakeImage("Cover", t.canvas->transform(), {0, 0}, {300, 200}, {0, 0, 0, 0.1f}); }, 0},
      {"covered by an image without raycasts",
       [](PointerEvents& t, engine::Button*) {
         // With raycastTarget off, the same cover is passed over and the button below gets its
         // click.
         t.MakeImage("Cover", t.canvas->transform(), {0, 0}, {300, 200}, {0, 0, 0, 0.1f})->raycastTarget = false;
       },
       1},
      {"disabled", [](PointerEvents&, engine::Button* b) { b->SetEnabled(false); }, 0},
  };
  for (auto& c : cases) {
    // A new scene for each row, so that no cover or canvas group is left from the row before. The
    // click count belongs to the fixture and outlives the scene, hence the reset after it.
    TearDown();
    SetUp();
    clicks = 0;
    engine::Button* b = MakeButton();
    c.setup(*this, b);
    engine::InputScript script;
    script.Down(0, {160, 120}).Wait().Up(0, {160, 120});
    Step(3);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

// Records the events that reach its object.
class Recorder : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IScrollHandler {
 public:
  std::vector<std::string> events;
  // Stays 0 until the first click, then holds the count carried by the latest one.
  int lastClickCount = 0;
  void OnPointerEnter(engine::PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { events.push_back("exit"); }
  void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(engine::PointerEventData& e) override {
    events.push_back("click");
    lastClickCount = e.clickCount;
  }
  void OnBeginDrag(engine::PointerEventData&) override { events.push_back("beginDrag"); }
  void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { events.push_back("endDrag"); }
  void OnScroll(engine::PointerEventData&) override { events.push_back("scroll"); }
};

TEST_F(PointerEvents, EventsArriveInOrder) {
  canvas = MakeCanvas();
  auto* img = MakeImage("Target", canvas->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
  auto* rec = img->gameObject()->AddComponent<Recorder>();
  engine::InputScript script;
  // The first move is only 5 from the press and brings no event. The one to 180, 20 from the
  // press, starts the drag and also delivers its first drag event; the one to 190 delivers the
  // second.
  script.Down(0, {160, 120}).Wait().Move(0, {165, 120}).Wait().Move(0, {180, 120}).Wait().Move(0, {190, 120});
  script.Wait().Up(0, {190, 120});
  Step(6);
  // The object takes both the press and the drag, so the release over it
  // still clicks (a drag handler above a button would take the click away).
  std::vector<std::string> want = {"enter", "down", "beginDrag", "drag", "drag", "up", "click", "endDrag", "exit"};
  EXPECT_EQ(rec->events, want);
}

TEST_F(PointerEvents, MouseHoverEntersAndLeavesAndDoubleClicksCount) {
  canvas = MakeCanvas();
  auto* img = MakeImage("Target", canvas->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
  auto* rec = img->gameObject()->AddComponent<Recorder>();
  engine::InputScript script;
  script.MouseMove({160, 120}).Wait().MouseButton(0, true).Wait().MouseButton(0, false).Wait();
  // The last scroll happens at (5, 5), off the target, so the expected list ends with "exit" and
  // has no "scroll".
  script.MouseButton(0, true).Wait().MouseButton(0, false).Wait().MouseMove({5, 5}).Wait().Scroll({0, 1});
  Step(8);
  std::vector<std::string> want = {"enter", "down", "up", "click", "down", "up", "click", "exit"};
  EXPECT_EQ(rec->events, want);
  EXPECT_EQ(rec->lastClickCount, 2);

  // Scrolling over it reaches it.
  script.MouseMove({160, 120}).Wait().Scroll({0, 1});
  Step(3);
  // Only the last event is compared, since moving back onto the target adds events before the
  // scroll.
  EXPECT_EQ(rec->events.back(), "scroll");
}

// All three images cover the screen centre. C comes first through its canvas's sortingOrder of 2,
// then B before A, because a child is drawn over its parent.
TEST_F(PointerEvents, RaycastAllListsTopmostFirst) {
  auto* low = MakeCanvas("Low");
  auto* high = MakeCanvas("High");
  high->sortingOrder = 2;
  auto* a = MakeImage("A", low->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
  auto* b = MakeImage("B", a->transform(), {0, 0}, {50, 50}, {1, 1, 1, 1});
  auto* c = MakeImage("C", high->transform(), {0, 0}, {20, 20}, {1, 1, 1, 1});
  Step();
  engine::PointerEventData e;
  e.position = {160, 120};
  std::vector<engine::RaycastResult> hits;
  engine::EventSystem::current()->RaycastAll(e, hits);
  // Asserted rather than expected, because the lines below index three hits.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.Get(), c->gameObject());
  EXPECT_EQ(hits[1].gameObject.Get(), b->gameObject());
  EXPECT_EQ(hits[2].gameObject.Get(), a->gameObject());
}

}  // namespace

namespace {

// The click count lives on between taps: two taps three frames apart reach 2, and a tap after 30
// idle frames starts again at 1 instead of going on to 3.
TEST_F(PointerEvents, QuickTapsCountUpAndSlowOnesStartAgain) {
  canvas = MakeCanvas();
  auto* img = MakeImage("Target", canvas->transform(), {0, 0}, {100, 100}, {1, 1, 1, 1});
  auto* rec = img->gameObject()->AddComponent<Recorder>();
  engine::InputScript script;
  script.Tap(0, {160, 120}).Wait(3).Tap(0, {160, 120});
  Step(6);
  EXPECT_EQ(rec->lastClickCount, 2);
  script.Wait(30).Tap(0, {160, 120});  // half a second later
  // Covers the 30 frames of waiting and the frames the tap itself needs.
  Step(33);
  EXPECT_EQ(rec->lastClickCount, 1);
}

}  // namespace
