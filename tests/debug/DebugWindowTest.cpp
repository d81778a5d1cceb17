// Debug windows on the headless debug GUI: moving and scaling limits,
// minimising, the background mode, drags of the body and of the eight
// handles by scripted mouse input, the pointer over the background, the
// shared tool tip, and integers typed into a window.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "debug/window/ExampleWindow.h"
#include "debug/window/ToolTipView.h"
#include "debug/window/WindowExtension.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/UiTest.h"

namespace {

using Window::WindowBase;
using Window::WindowEdge;
using Bound = Window::WindowEdge::BoundEdgeID;
using Corner = Window::WindowEdge::CornerEdgeID;

// Drives one ExampleWindow with scripted mouse input and direct calls, then compares its position,
// scale and state. The helpers set the pointer or a button and step frames in between, because the
// window reacts to input only when a frame runs. A window's position is its top-left corner with y
// up, so the window reaches down from position.y. Control and handle centres are asked of the
// window and go stale once it moves or scales, so they are read again after such a change.
class DebugWindowTest : public tw::test::UiTest {
 protected:
  void SetUp() override {
    // The handle cases write this size out, as in 1280 - W and a top of 720, so the numbers have
    // to change together.
    width = 1280;
    height = 720;
    UiTest::SetUp();
    window = engine::GameObject::Create("ExampleWindow")->AddComponent<ExampleWindow>();
    window->position = {20, 600};
    // A window that has not been drawn has no background for the pointer to overlap, so frames run
    // before a test begins.
    Step(2);
  }
  // The pointer rests on the start for a frame before the press, then travels in four equal parts
  // with a frame after each: from x 100 to 140 it passes 110, 120, 130 and 140. The button is
  // still down at the end point, so the whole distance counts before the release.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    auto& input = engine::InputSystem::Get();
    input.MouseMove(from);
    Step();
    input.MouseButton(0, true);
    Step();
    for (int i = 1; i <= 4; ++i) {
      input.MouseMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
      Step();
    }
    input.MouseButton(0, false);
    Step(2);
  }
  void Hover(engine::Vector2 at) {
    engine::InputSystem::Get().MouseMove(at);
    Step(2);
  }
  // The window's rect: left, top (y up), width, height as drawn.
  struct Rect {
    float x, top, w, h;
  };
  // Scaling leaves the top-left corner alone, so only the width and height are multiplied.
  Rect Drawn() const { return {window->position.x, window->position.y, window->Width() * window->scale.x, window->Height() * window->scale.y}; }
  // Press and release happen at one point but in different frames, so the window sees the button
  // go down and no travel that would turn the click into a drag.
  void Click(engine::Vector2 at, int button = 0) {
    auto& input = engine::InputSystem::Get();
    input.MouseMove(at);
    Step();
    input.MouseButton(button, true);
    Step();
    input.MouseButton(button, false);
    Step(2);
  }
  // A plain pointer to a component that lives with its game object; once a test has destroyed the
  // window it must not be used.
  ExampleWindow* window = nullptr;
};

TEST_F(DebugWindowTest, ScalingByACornerFollowsTheDragAndStaysWithinLimits) {
  // Each axis proposes the current scale plus the drag divided by the unscaled size, with y
  // negated. Here x gives 1 + W/W = 2 and y stays at 1, so 2 wins.
  window->Scaling({window->Width(), 0});
  EXPECT_FLOAT_EQ(window->scale.x, 2);
  EXPECT_FLOAT_EQ(window->scale.y, 2) << "the larger candidate scales both axes";
  window->Scaling({100000, 0});
  EXPECT_FLOAT_EQ(window->scale.x, 4);
  window->scale = {1, 1};
  // Left and up both shrink, so even the larger candidate is far below the limit and 0.25 is kept.
  window->Scaling({-100000, 100000});
  EXPECT_FLOAT_EQ(window->scale.x, 0.25f);
  window->scale = {1, 1};
  window->Scaling({0, -window->Height() * 0.5f});
  EXPECT_FLOAT_EQ(window->scale.y, 1.5f) << "dragging down grows";
}

TEST_F(DebugWindowTest, MovingStopsAtTheScreenEdges) {
  // A move past an edge is cut to the edge, not refused. The top may lie between Height() and the
  // screen's height, the left side between 0 and the screen's width less the window's.
  window->Move({10000, 10000});
  EXPECT_FLOAT_EQ(window->position.x, width - window->Width()) << "right side on the right edge";
  EXPECT_FLOAT_EQ(window->position.y, height) << "top on the top edge";
  window->Move({-10000, -10000});
  EXPECT_FLOAT_EQ(window->position.x, 0);
  EXPECT_FLOAT_EQ(window->position.y, window->Height());
  window->SetMinimaize(true);
  window->Move({0, -10000});
  EXPECT_FLOAT_EQ(window->position.y, WindowBase::kHeaderHeight) << "a minimised window keeps only its header on screen";
}

TEST_F(DebugWindowTest, MinimisingHidesTheContentAndTheModeButtonCyclesTheBackground) {
  Click(window->ControlCentre(WindowBase::Control::Header));
  EXPECT_TRUE(window->IsMinimaize());
  for (const auto* child : window->ChildList()) EXPECT_FALSE(child->active);
  Click(window->ControlCentre(WindowBase::Control::Header));
  EXPECT_FALSE(window->IsMinimaize());
  Click(window->ControlCentre(WindowBase::Control::WindowMode));
  EXPECT_EQ(window->WindowMode(), Window::WindowModeID::NoBack);
  Click(window->ControlCentre(WindowBase::Control::WindowMode));
  EXPECT_EQ(window->WindowMode(), Window::WindowModeID::Opacity);
  Click(window->ControlCentre(WindowBase::Control::Body), 1);
  EXPECT_TRUE(window->IsMinimaize()) << "a right click minimises";
}

TEST_F(DebugWindowTest, DragsMoveByTheBodyAndScaleByTheCorner) {
  // A copy, because the drag changes window->position itself.
  engine::Vector2 before = window->position;
  engine::Vector2 header = window->ControlCentre(WindowBase::Control::Header);
  Drag(header, {header.x + 40, header.y - 30});
  EXPECT_NEAR(window->position.x, before.x + 40, 0.5f);
  EXPECT_NEAR(window->position.y, before.y - 30, 0.5f);
  EXPECT_FALSE(window->IsMinimaize()) << "a drag of the header is no click";
  // The mode has to fall back to None on release, or later pointer moves would still count as a
  // drag.
  EXPECT_EQ(window->DrugMode(), Window::DrugModeID::None);

  engine::Vector2 corner = window->ControlCentre(WindowBase::Control::Corner);
  // The top-left of the screen leaves room to grow to the right and down. The corner centre read
  // before this move is stale and is fetched again after the redraw.
  window->position = {0, static_cast<float>(height)};
  Step(2);
  corner = window->ControlCentre(WindowBase::Control::Corner);
  // Four steps of W/8 each add 0.125 to the scale, which makes 1.5.
  Drag(corner, {corner.x + window->Width() * 0.5f, corner.y});
  EXPECT_NEAR(window->scale.x, 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(window->position.x, 0) << "scaling leaves the top-left in place";
}

TEST_F(DebugWindowTest, TheCloseButtonDestroysTheWindow) {
  // The engine::Ptr turns false when its object is destroyed, so it can be asked about the window
  // where the plain pointer cannot.
  engine::Ptr<ExampleWindow> alive(window);
  Click(window->ControlCentre(WindowBase::Control::Close));
  EXPECT_FALSE(alive);
}

// Each handle dragged from its centre: bound handles move the window as its
// body does (and stop at the screen's edges), corner handles scale it about
// its top-left corner (the larger axis wins, 0.25 to 4).
TEST_F(DebugWindowTest, TheEightHandlesMoveOrScaleTheWindowByScriptedDrags) {
  // The stopping cases rely on the sample window's size. The down case ends at 250 - 80 = 170,
  // which must be less than H to hit the limit; the right case ends at 900 + 120 = 1020, which
  // must exceed 1280 - W, so W has to be over 260.
  const float W = window->Width(), H = window->Height();
  struct Case {
    const char* name;
    // Bound and corner handles are separate enums, so a variant lets one row hold either, and
    // std::visit picks the matching HandleCentre.
    std::variant<Bound, Corner> handle;
    engine::Vector2 start;  // the window's top-left, y up
    // The corners read a drag alike, whichever is held: right and down grow, left and up shrink.
    // Left-up dragged by (-300, 150) therefore shrinks the window although the pointer moves away
    // from it.
    engine::Vector2 drag;
    Rect expected;
  } cases[] = {
      {"left moves", Bound::Left, {200, 600}, {40, -30}, {240, 570, W, H}},
      {"up moves", Bound::Up, {200, 600}, {-50, 20}, {150, 620, W, H}},
      {"up stops at the top", Bound::Up, {200, 700}, {0, 60}, {200, 720, W, H}},
      {"right stops at the right side", Bound::Right, {900, 600}, {120, 0}, {1280 - W, 600, W, H}},
      {"down stops at the bottom", Bound::Down, {200, 250}, {0, -80}, {200, H, W, H}},
      {"right-down grows by x", Corner::RightDown, {200, 600}, {W / 2, 0}, {200, 600, 1.5f * W, 1.5f * H}},
      {"left-down grows by y", Corner::LeftDown, {200, 600}, {0, -H / 2}, {200, 600, 1.5f * W, 1.5f * H}},
      {"right-up shrinks on both axes", Corner::RightUp, {200, 600}, {-W / 2, H / 2}, {200, 600, W / 2, H / 2}},
      {"right-up: the larger axis wins", Corner::RightUp, {200, 600}, {-W / 2, 0}, {200, 600, W, H}},
      {"left-up stops at 0.25", Corner::LeftUp, {200, 600}, {-300, 150}, {200, 600, W / 4, H / 4}},
      {"right-down stops at 4", Corner::RightDown, {0, 720}, {1200, 0}, {0, 720, 4 * W, 4 * H}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row before left the window moved or scaled, so each row starts again from scale 1, and
    // the frames let the handles reach their new places.
    window->scale = {1, 1};
    window->position = c.start;
    Step(2);
    const engine::Vector2 from = std::visit([&](auto id) { return window->HandleCentre(id); }, c.handle);
    // A centre at the origin would start the drag in the screen's corner and miss the handle, so
    // the test ends here instead of reporting misleading distances.
    ASSERT_NE(from, engine::Vector2(0, 0));
    Drag(from, from + c.drag);
    const Rect r = Drawn();
    EXPECT_NEAR(r.x, c.expected.x, 0.5f);
    EXPECT_NEAR(r.top, c.expected.top, 0.5f);
    EXPECT_NEAR(r.w, c.expected.w, 0.5f);
    EXPECT_NEAR(r.h, c.expected.h, 0.5f);
    EXPECT_EQ(window->DrugMode(), Window::DrugModeID::None);
    EXPECT_FALSE(window->IsMinimaize()) << "a drag is no click";
  }
}

TEST_F(DebugWindowTest, TheHandlesFrameTheWindowOrOnlyItsHeaderAndTakeThePresetColours) {
  // A reference, so reads after minimising see the new rectangles.
  const WindowEdge& edge = window->Edge();
  const float bottom = window->Edge().Corner(Corner::RightDown).max.y;
  // The edge rectangles count y downwards, unlike position, so bottom minus top gives the height.
  EXPECT_NEAR(bottom - edge.Corner(Corner::LeftUp).min.y, window->Height(), 0.5f);
  window->SetMinimaize(true);
  Step(2);
  EXPECT_NEAR(edge.Bound(Bound::Down).max.y - edge.Bound(Bound::Up).min.y, WindowBase::kHeaderHeight, 0.5f)
      << "minimised, the handles move with the header";
  // A bound handle of the header still moves the window.
  const engine::Vector2 before = window->position;
  const engine::Vector2 down = window->HandleCentre(Bound::Down);
  Drag(down, {down.x + 30, down.y});
  EXPECT_NEAR(window->position.x, before.x + 30, 0.5f);

  Window::WindowParam::ColorSet colors;
  colors.Bound = {1, 0, 0, 1};
  colors.Corner = {0, 1, 0, 1};
  // The buttons are read with no frame in between, so the preset has to reach them within the
  // call.
  window->SetColorPreset(colors);
  for (const auto& b : edge.BoundEdgeButtons) EXPECT_EQ(b.color, colors.Bound);
  for (const auto& b : edge.CornerEdgeButtons) EXPECT_EQ(b.color, colors.Corner);
}

TEST_F(DebugWindowTest, TheMouseOverlapsOnlyTheDrawnBackground) {
  // No frame runs between creating this window and asking it, so it has never been drawn. It is
  // destroyed before the hover cases, which are about the fixture's window alone.
  auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<ExampleWindow>();
  EXPECT_FALSE(fresh->IsMouseOverlap()) << "not drawn yet: no background";
  engine::Object::Destroy(fresh->gameObject());
  const engine::Vector2 body = window->ControlCentre(WindowBase::Control::Body);
  struct Case {
    const char* name;
    engine::Vector2 mouse;
    bool expected;
  } cases[] = {
      {"body", body, true},
      {"header", window->ControlCentre(WindowBase::Control::Header), true},
      {"left of the window", {window->position.x - 5, body.y}, false},
      {"below the window", {body.x, window->position.y - window->Height() - 5}, false},
  };
  for (const Case& c : cases) {
    Hover(c.mouse);
    EXPECT_EQ(window->IsMouseOverlap(), c.expected) << c.name;
  }
  // The pointer stays over the body from here on; what changes the answer is the window's own
  // state.
  Hover(body);
  window->SetMinimaize(true);
  Step(2);
  EXPECT_FALSE(window->IsMouseOverlap()) << "minimised, the background has no height";
  window->SetMinimaize(false);
  Step(2);
  window->gameObject()->SetActive(false);
  EXPECT_FALSE(window->IsMouseOverlap()) << "hidden";
}

TEST_F(DebugWindowTest, TheToolTipShowsWhileThePointerIsOverItsElement) {
  // Far enough from the slider to count as outside it. With the window at (20, 600) the slider
  // point comes out at (120, 526): 100 in from the left and 2 * 32 + 10 = 74 below the top.
  const engine::Vector2 away = window->ControlCentre(WindowBase::Control::Body) + engine::Vector2(100, -60);
  // The slider, the window's second child, 8 units in.
  const engine::Vector2 slider{window->position.x + 100, window->position.y - 2 * 32 - 10};
  Hover(away);
  Hover(slider);
  EXPECT_EQ(Window::ToolTipView::Instance(), nullptr) << "without a view nothing happens";

  auto* view = engine::GameObject::Create("ToolTipView")->AddComponent<Window::ToolTipView>();
  EXPECT_FALSE(view->IsActive()) << "the view starts hidden";
  EXPECT_EQ(Window::ToolTipView::Instance(), view);
  EXPECT_EQ(view->DefaultPosition, engine::Vector3(16, -16, 0));
  // The pointer still rests on the slider from the round without a view. The tip appears on
  // entering, so the pointer has to leave first.
  Hover(away);
  Hover(slider);
  ASSERT_TRUE(view->IsActive());
  EXPECT_EQ(view->TooltipText, "A slider: dragging it leaves the window in place.");
  EXPECT_EQ(view->position, engine::Vector3(slider.x, slider.y, 0)) << "at the pointer";
  EXPECT_GT(view->BackImageSize.x, 100);
  EXPECT_GT(view->BackImageSize.y, 10);
  Hover(slider + engine::Vector2(4, 0));
  EXPECT_EQ(view->position, engine::Vector3(slider.x, slider.y, 0)) << "placed when the pointer enters";
  Hover(away);
  EXPECT_FALSE(view->IsActive()) << "the pointer left";

  Hover(slider);
  ASSERT_TRUE(view->IsActive());
  // The pointer does not leave the slider here, so hiding the tip depends on the destruction
  // alone. The window pointer is dead from this point, and the remaining steps use only the view.
  engine::Object::Destroy(window->gameObject());
  Step(2);
  EXPECT_FALSE(view->IsActive()) << "the trigger went with its window";

  view->ShowTooltip("Direct", {300, 200, 0});
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(view->TooltipText, "Direct");
  view->HideTooltip();
  EXPECT_FALSE(view->IsActive());
  engine::Object::Destroy(view->gameObject());
  Step();
  EXPECT_EQ(Window::ToolTipView::Instance(), nullptr);
}

// The rows hold the fallback, the text, the limit and the result. A parsed number is clamped to 0
// up to max - 1, so "12" with a limit of 10 gives 9 and "-4" gives 0; with a limit of 0 the lower
// bound wins and "8" gives 0. Text that is no whole number gives the fallback, and so does
// 99999999999, which does not fit an int: the result is 3, not 9.
TEST(DebugWindowExtension, ParseIntReadsASignedWholeNumberWithBlanksFallsBackAndClamps) {
  struct Case {
    int value;
    const char* text;
    int max;
    int expected;
  } cases[] = {
      {3, "7", 10, 7},   {3, "+3", 10, 3},  {1, " 3", 10, 3},   {1, "3 ", 10, 3},   {1, "\t4\n", 10, 4},
      {3, "x", 10, 3},   {3, "", 10, 3},    {3, "  ", 10, 3},   {3, "12", 10, 9},   {3, "-4", 10, 0},
      {3, "5a", 10, 3},  {3, "1.5", 10, 3}, {3, "+-3", 10, 3},  {3, "--3", 10, 3},  {3, "+", 10, 3},
      {3, "3 4", 10, 3}, {3, "99999999999", 10, 3}, {3, "-0", 10, 0}, {3, "8", 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Window::WindowExtension::ParseInt(c.value, c.text, c.max), c.expected) << '"' << c.text << '"';
  // The character tools read their inputs with the same parser.
  EXPECT_EQ(Window::WindowExtension::TryParseInt(" +12 "), 12);
  // TryParseInt takes no fallback and reports unreadable text as an empty optional.
  EXPECT_EQ(Window::WindowExtension::TryParseInt("+-12"), std::nullopt);
}

}  // namespace
