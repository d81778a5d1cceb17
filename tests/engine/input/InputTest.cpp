/*
 * Feeds raw input events to the input system, directly or through a script, and checks what game
 * code polls after each frame. Step() runs a frame, and only then do queued events show in the
 * polled state. When a press and its release arrive together, the release is held back to the next
 * frame, so polling sees both. Scripts add waits that spread events over frames, and the tests
 * count those frames exactly.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"

namespace {

using Inputs = tw::test::RuntimeTest;

TEST_F(Inputs, ATapBetweenFramesShowsBeganThenEnded) {
  auto& in = engine::InputSystem::Get();
  in.TouchDown(3, {10, 20});
  in.TouchUp(3, {10, 20});
  Step();
  // ASSERT ends the test here if no touch exists, so GetTouch(0) is not reached with an empty
  // list.
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 3);
  Step();
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  // An ended touch stays listed for the one frame that reports it, then drops out.
  Step();
  EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST_F(Inputs, MovesAccumulateDeltaAndHeldTouchesAreStationary) {
  auto& in = engine::InputSystem::Get();
  in.TouchDown(0, {0, 0});
  Step();
  in.TouchMove(0, {5, 0});
  // Both moves land in one frame and merge: the delta runs from the last frame's (0,0) to (8,4),
  // not just the final hop of (3,4). The raw position stays where the finger went down.
  in.TouchMove(0, {8, 4});
  Step();
  auto t = engine::Input::GetTouch(0);
  EXPECT_EQ(t.phase, engine::TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, engine::Vector2(8, 4));
  EXPECT_EQ(t.rawPosition, engine::Vector2(0, 0));
  Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
}

TEST_F(Inputs, MouseClickWithinOneFrameIsDownThenUp) {
  auto& in = engine::InputSystem::Get();
  in.MouseButton(0, true);
  in.MouseButton(0, false);
  Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // The release is already queued but must not show yet, or the click would begin and end unseen.
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
  Step();
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

}  // namespace

#include "engine/input/InputScript.h"

namespace {

using engine::TouchPhase;

TEST_F(Inputs, AScriptedDragShowsEveryPhaseWithDeltas) {
  engine::InputScript script;
  // Three moves split (30,60) into steps of (10,20). With the press and the release that makes
  // five frames with a touch, so the sixth pass of the loop finds none and is skipped.
  script.Drag(4, {0, 0}, {30, 60}, 3);
  std::vector<TouchPhase> phases;
  std::vector<engine::Vector2> deltas;
  for (int i = 0; i < 6; ++i) {
    Step();
    if (engine::Input::TouchCount() == 0) continue;
    phases.push_back(engine::Input::GetTouch(0).phase);
    deltas.push_back(engine::Input::GetTouch(0).deltaPosition);
    EXPECT_EQ(engine::Input::GetTouch(0).rawPosition, engine::Vector2(0, 0));
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                             TouchPhase::Moved, TouchPhase::Ended}));
  EXPECT_EQ(deltas[1], engine::Vector2(10, 20));
  // The finger lifts where the last move left it, so the final frame has no delta.
  EXPECT_EQ(deltas[4], engine::Vector2(0, 0));
  EXPECT_TRUE(script.Done());
}

TEST_F(Inputs, TheMouseActsAsAMouseAndAsFingerMinusOne) {
  auto& in = engine::InputSystem::Get();
  in.SetMouseAsTouch(true);
  engine::InputScript script;
  // Each wait ends a frame's worth of events: move and press, then the drag, then the release,
  // matching the three steps below.
  script.MouseMove({5, 6}).MouseButton(0, true).Wait().MouseMove({9, 6}).Wait().MouseButton(0, false);
  Step();
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).fingerId, -1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(engine::Input::MousePosition(), engine::Vector3(9, 6, 0));
  Step();
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  in.SetMouseAsTouch(false);
  // With the mapping off, the same press reaches the mouse state alone and adds no touch. The
  // finished script simply plays on with what is added.
  script.MouseButton(0, true);
  Step();
  EXPECT_EQ(engine::Input::TouchCount(), 0);
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
}

TEST_F(Inputs, KeysTextAndTheAccelerometer) {
  engine::InputScript script;
  // The key's release waits a frame, as a button's does, while the text arrives in the first frame
  // and is gone in the second.
  script.Key(engine::KeyCode::Space, true).Key(engine::KeyCode::Space, false).Text("あa");
  Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Space));
  EXPECT_EQ(engine::Input::InputString(), "あa");
  Step();
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Space));
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
  EXPECT_EQ(engine::Input::InputString(), "");
  // No accelerometer on the desktop.
  EXPECT_EQ(engine::Input::Acceleration(), engine::Vector3(0, 0, 0));
}

// A script fed for a whole session lets go of what it played; a wait still
// to come when it has played on holds back what is added after it.
TEST_F(Inputs, AScriptPlayedOnKeepsItsWaitsForLaterEvents) {
  engine::InputScript script;
  // The second round repeats the first on the same script, so leftovers of played events or of a
  // used wait would shift its frames.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    script.Key(engine::KeyCode::Space, true).Wait(3);
    Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    // Done() is already true although the three-frame wait has not run out; it speaks of events,
    // not of waits.
    EXPECT_TRUE(script.Done());
    script.Key(engine::KeyCode::Space, false);
    // Two more frames pass under the wait, and the release added after it arrives on the third.
    Step(2);
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Space)) << "still held through the wait";
    Step();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Space));
    EXPECT_TRUE(script.Done());
  }
}

TEST_F(Inputs, TwoFingersAreTrackedApart) {
  engine::InputScript script;
  script.Down(0, {1, 1}).Down(1, {50, 50}).Wait().Move(1, {60, 50}).Up(0, {1, 1});
  // The first frame presses both fingers; the second carries one's move and the other's release
  // together, since events of different fingers do not hold each other back.
  Step(2);
  ASSERT_EQ(engine::Input::TouchCount(), 2);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(engine::Input::GetTouch(1).phase, TouchPhase::Moved);
  Step();
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  // The index is a place in the current list, not a finger id: once finger 0 is gone, finger 1
  // moves up to index 0.
  EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
