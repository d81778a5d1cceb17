// The play debug windows in a play of the built content, used by scripted
// clicks at their drawn places: where they open at each screen size (above
// the lanes' touch areas, clear of the header), that wall flicks and slides
// reach the lanes beside them, that a window the tester moved stays put, and
// that resuming from the menu leaves the play as the pause dialog's resume
// does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/overlay/DebugRoot.h"
#include "debug/play/PlayDebugMenu.h"
#include "debug/play/QualityMenu.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/lane/LaneCache.h"
#include "play/presentation/PauseDialog.h"
#include "play/presentation/PlayHeaderObject.h"
#include "play/presentation/UIManager.h"
#include "play/presentation/hud/GaugeObject.h"
#include "play/sequence/PlaySequence.h"
#include "tests/debug/support/OverlayTest.h"

namespace {

using State = PlaySequence::eState;
using Flow = SequenceManager::eState;
using Window::WindowBase;

// A rectangle in screen pixels, y up.
struct Box {
  float left, bottom, right, top;
  // The comparisons are strict, so boxes that merely share an edge do not overlap: a window whose
  // bottom is at 500 may stand on an area whose top is at 500.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// A window's position is its top left corner with y up, so the box hangs down from it, and the
// size is unscaled until multiplied here. At position (10, 700), size 200 by 100 and scale 0.5 the
// box runs from 10 to 110 across and from 650 up to 700.
Box Drawn(const WindowBase& window) {
  const float w = window.Width() * window.scale.x, h = window.Height() * window.scale.y;
  return {window.position.x, window.position.y - h, window.position.x + w, window.position.y};
}

class PlayDebugWindowsTest : public tw::test::OverlayTest {
 protected:
  // Leaves a running play with menu and quality filled in, or returns null when a step fails or
  // times out. Callers must assert on the result before they use either window. The screen size
  // and the choice of song are set before the scene opens, so the play starts with them.
  PlaySequence* OpenPlay(int width, int height) {
    engine::RenderSystem::Get().SetScreenSize(width, height);
    DebugScene::DebugRoot::Ins();
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse("u001");
    resources.DifficultID = ID::DifficultID::Enum::Normal;
    resources.IsAuto = false;
    if (!OpenScene(Flow::Play)) return nullptr;
    PlaySequence* sequence = PlaySequence::Ins();
    // The null check comes first because the wait dereferences the sequence. The wait gives the
    // play up to 600 frames to get from its opening states to Play.
    if (!sequence || !StepUntil([&] { return sequence->State() == State::Play; }, 600)) return nullptr;
    menu = PlayDebugMenu::Ins();
    quality = engine::FindObjectOfType<QualityMenu>();
    // Finding the two objects is not enough: the tests click controls by name, so this waits until
    // both windows have listed theirs.
    if (!menu || !quality || !StepUntil([&] { return menu->Controls.Has("Pause") && quality->Controls.Has("Slider"); }, 60))
      return nullptr;
    return sequence;
  }
  // Every lane's touch areas (taps, flicks), widened by a finger's radius.
  static std::vector<Box> LaneAreas() {
    const LaneCache* cache = SO::LaneSO::Ins()->GetCache();
    const SO::NoteSO& notes = *SO::NoteSO::Ins();
    const float r = notes.TapCollisionFingerRadius;
    std::vector<Box> areas;
    for (int lane = 0; lane < 3; ++lane) {
      const ID::LaneID id(lane);
      // The ground lane has a tap width of its own. The start -(a - 1) / 2 keeps the widened area
      // centred on the lane: a width of 1.4 starts at -0.2 and ends at 1.2, so it reaches 0.2 past
      // either side. The flick area below takes the plain lane, from 0 with width 1.
      const float a = id.IsGround() ? notes.TapCenterCollisionWidth : notes.TapSideCollisionWidth;
      for (engine::Rect rect : {cache->Tap().MakeRect(id, -(a - 1) / 2, a, notes.TapSideCollisionHeightInner,
                                                      notes.TapSideCollisionHeightOuter),
                                cache->Flick().MakeRect(id, 0, 1, notes.FlickCollisionHeightInner,
                                                        notes.FlickCollisionHeightOuter)})
        areas.push_back({rect.xMin() - r, rect.yMin() - r, rect.xMax() + r, rect.yMax() + r});
    }
    return areas;
  }
  // Corner 0 serves as the bottom left and corner 2 as the top right, which describes the header
  // fully as long as it is not rotated.
  static Box HeaderBox() {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(UIManager::Ins()->Header()->transform())->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }
  // A flick up a wall's judge line from a fraction of its height: whether
  // every frame of it reached the play as a touch of its own.
  bool FlickReachesThePlay(PlaySequence* sequence, ID::LaneID lane, float up) {
    const LaneCache::LaneInfo& info = SO::LaneSO::Ins()->GetCache()->Flick();
    const engine::Vector3 foot = info.ScreenOrigin[static_cast<std::size_t>(lane.IntValue())];
    // A wall's extent along its judge line is the x of its target size, although on the screen
    // that line runs upwards, which is why it is added to y below. With up at 0 the flick starts
    // at the foot, with 1 at the top end.
    const float wall = info.TargetSize[static_cast<std::size_t>(lane.IntValue())].x;
    const engine::Vector2 from{foot.x, foot.y + wall * up};
    // Finger 3 is the number the loop below looks for, so other points in the list do not count.
    // The flick goes 60 pixels straight up.
    Input().Drag(3, from, {from.x, from.y + 60}, 4);
    int seen = 0;
    // Steps past the end of the flick and counts the frames in which the play's own detector lists
    // the finger. Five sightings are enough, which leaves room for frames before the touch begins
    // or after it ends; a flick that a window swallows after three frames fails.
    for (int frame = 0; frame < 7; ++frame) {
      Step();
      for (const JudgePointData& point : sequence->ScorePlayer->PointDetector.PointList)
        if (point.FingerID == 3) ++seen;
    }
    return seen >= 5;
  }

  // Both pointers are looked up anew by OpenPlay and are not owned here. They belong to the play
  // opened last, so do not use them after leaving it.
  PlayDebugMenu* menu = nullptr;
  QualityMenu* quality = nullptr;
};

// Runs one whole play per screen size. The drawn boxes are checked first, then flicks beside the
// windows, and the scene is left at the end so that the next size starts from a newly opened play.
TEST_F(PlayDebugWindowsTest, TheWindowsOpenAboveTheLanesAndBelowTheHeaderAtEverySize) {
  struct Size {
    int width, height;
  } sizes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    PlaySequence* sequence = OpenPlay(size.width, size.height);
    ASSERT_TRUE(sequence);
    const Box screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    const Box header = HeaderBox();
    const std::vector<Box> lanes = LaneAreas();
    // The casts give the two window types a common pointer type, which the braced list needs.
    for (const WindowBase* window : {static_cast<const WindowBase*>(menu), static_cast<const WindowBase*>(quality)}) {
      const Box box = Drawn(*window);
      SCOPED_TRACE(window->label);
      EXPECT_TRUE(box.left >= 0 && box.right <= screen.right && box.bottom >= 0 && box.top <= screen.top);
      EXPECT_FALSE(box.Overlaps(header)) << "the header and its pause button stay in reach";
      for (const Box& lane : lanes) EXPECT_FALSE(box.Overlaps(lane)) << "over a lane's touch area or judge line";
      // Without this bound a window could meet the checks above by shrinking until nobody can read
      // it.
      EXPECT_GT(window->scale.x, 0.5f) << "legible";
    }
    EXPECT_LT(Drawn(*menu).right, size.width / 2.0f) << "the menu at the left";
    EXPECT_GT(Drawn(*quality).left, size.width / 2.0f) << "the quality slider at the right";
    SaveScreenshot("debug-play-windows-" + std::to_string(size.width) + "x" + std::to_string(size.height));

    // Taken before the flicks, so that any drag they cause shows up as a difference afterwards.
    const engine::Vector2 menuAt = menu->position, qualityAt = quality->position;
    // Lanes 0 and 2 are the walls. The heights go from near the foot to the very top, where the
    // flick runs on 60 pixels beyond the wall's end, towards the windows.
    for (ID::LaneID wall : {ID::LaneID(0), ID::LaneID(2)})
      for (float up : {0.1f, 0.5f, 0.9f, 1.0f})
        EXPECT_TRUE(FlickReachesThePlay(sequence, wall, up)) << "wall " << wall.IntValue() << " at " << up;
    EXPECT_EQ(menu->position, menuAt) << "no flick drags a window";
    EXPECT_EQ(quality->position, qualityAt);
    ASSERT_TRUE(OpenScene(Flow::SongSelect));
  }
}

TEST_F(PlayDebugWindowsTest, AWindowTheTesterMovedStaysWhenTheScreenChanges) {
  ASSERT_TRUE(OpenPlay(1280, 720));
  // The drag has to start on the header control, the part by which the window is moved.
  const engine::Vector2 header = menu->ControlCentre(WindowBase::Control::Header);
  Input().MouseMove(header).Wait().MouseButton(0, true).Wait();
  // Four separate moves with a frame between them, as a hand would make them: the pointer ends 160
  // pixels right of and 40 below its start.
  for (int i = 1; i <= 4; ++i) Input().MouseMove({header.x + 40.0f * i, header.y - 10.0f * i}).Wait();
  Input().MouseButton(0, false);
  Step(10);
  const engine::Vector2 moved = menu->position;
  // The window opened at the left margin, so after the drag its left edge is the margin plus the
  // 160 pixels. The tolerance of 1 allows for rounding in the pointer's way.
  EXPECT_NEAR(moved.x, PlayWindowPlacement::kMargin + 160, 1);
  // Once moved by hand the window no longer follows its computed place; the size change below
  // depends on this.
  EXPECT_FALSE(menu->Placement.IsFollowing());

  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  Step(4);
  EXPECT_EQ(menu->position, moved) << "the moved window stays";
  // The quality window was not touched, so it is placed again for the width of 1024, with its
  // right edge one margin from the screen's.
  EXPECT_FLOAT_EQ(Drawn(*quality).right, 1024 - PlayWindowPlacement::kMargin) << "the other follows the new right edge";
  // A window's y is its top edge, so this puts it one margin below the header as laid out at the
  // new size.
  EXPECT_FLOAT_EQ(quality->position.y, HeaderBox().bottom - PlayWindowPlacement::kMargin);
}

// Leaves the pause in three ways and holds them to the same end state, so a menu button that skips
// part of what the dialog does is noticed. Retry is included because it too must end in a running
// play without a dialog.
TEST_F(PlayDebugWindowsTest, ResumingFromTheMenuLeavesThePlayAsTheDialogsResumeDoes) {
  enum How { MenuResume, DialogResume, MenuRetry };
  struct Case {
    const char* name;
    How how;
  } cases[] = {{"menu Resume", MenuResume}, {"dialog resume", DialogResume}, {"menu Retry", MenuRetry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySequence* sequence = OpenPlay(1280, 720);
    ASSERT_TRUE(sequence);
    PlayScene::PauseDialog* dialog = UIManager::Ins()->PauseDialog.Get();
    Step(60);
    ClickControl(menu->Controls, "Pause");
    // Waits for the dialog to be fully displayed, not just for the Pause state, because its resume
    // button is tapped next.
    ASSERT_TRUE(StepUntil([&] { return dialog->State() == CommonDialog::eState::Display; }, 60));
    EXPECT_EQ(sequence->State(), State::Pause);
    EXPECT_TRUE(menu->Controls.Has("Resume")) << "the menu offers Resume while paused";
    if (c.how == MenuResume) SaveScreenshot("debug-play-paused");

    switch (c.how) {
      case MenuResume: ClickControl(menu->Controls, "Resume"); break;
      // The dialog is part of the game's own interface, so it is tapped through its button object,
      // while the menu's buttons are found by name among its drawn controls.
      case DialogResume: TapControl(dialog->ResumeButton.Get()); break;
      case MenuRetry: ClickControl(menu->Controls, "Retry"); break;
    }
    // The two conditions are awaited together, since the play's state and the dialog's closing
    // need not change in the same frame.
    ASSERT_TRUE(StepUntil([&] { return sequence->State() == State::Play && !dialog->gameObject()->ActiveSelf(); }, 600));
    // Runs on for a while before checking again, so that a dialog that comes back late is caught.
    Step(40);
    EXPECT_FALSE(dialog->gameObject()->ActiveSelf()) << "no dialog over the running play";
    EXPECT_FALSE(sequence->ScorePlayer->IsPause()) << "the clock runs";
    EXPECT_FLOAT_EQ(UIManager::Ins()->Header()->PauseButtonCnavasGroup->Alpha(), 1) << "the pause button is back";
    EXPECT_TRUE(menu->Controls.Has("Pause"));
    EXPECT_FALSE(menu->Controls.Has("Resume"));
    if (c.how == MenuResume) SaveScreenshot("debug-play-resumed-from-menu");
    // A second pause shows that the first one left no state behind that blocks the next.
    ClickControl(menu->Controls, "Pause");
    EXPECT_TRUE(StepUntil([&] { return dialog->State() == CommonDialog::eState::Display; }, 60)) << "it pauses again";
    ASSERT_TRUE(OpenScene(Flow::SongSelect));
  }
}

}  // namespace
