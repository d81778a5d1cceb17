// The map's scroll on the built content: the content's world position along
// the curve, a drag that takes over mid-scroll, the tablet screen; and the
// banner that reloads the scene for another world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "scenes/common/BannerSelector.h"
#include "scenes/common/HeaderObject.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "story/map/MapActor.h"
#include "story/map/MapInfo.h"
#include "story/map/MapRes.h"
#include "story/map/MapViewScroll.h"
#include "story/worldselect/WorldSelectBanner.h"
#include "story/worldselect/WorldSelectDialog.h"
#include "tests/story/map/support/MapTest.h"

namespace {

using namespace tw::test::map;
using ID::StepStateID;
using MapScene::MapViewScroll;

class MapScroll : public MapMove {
 protected:
  void SetUp() override {
    MapMove::SetUp();
    Walk(ID::MapID::Main_01, {{0, StepStateID::AfterEvent}, {1, StepStateID::AfterEvent}}, 1);
  }
  static MapViewScroll* Scroll() { return MapViewScroll::Ins(); }
  static engine::RectTransform* Content() { return Scroll()->ScrollRect->content.Get(); }
  static engine::RectTransform* StepRect(int id) { return MapView::Ins()->FindStepObject(id)->StepImage->rectTransform(); }
  // The middle of the view in world units: the viewport's half size times the canvas's scale.
  static engine::Vector2 HalfView() {
    engine::ScrollRect* rect = Scroll()->ScrollRect.Get();
    engine::RectTransform* viewport = rect->viewport ? rect->viewport.Get() : rect->rectTransform();
    const float scale = MapSequence::Ins()->Canvas->transform()->LocalScale().x;
    return {viewport->GetRect().width * 0.5f * scale, viewport->GetRect().height * 0.5f * scale};
  }
  static void ExpectNear(engine::Vector3 actual, engine::Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_EQ(actual.z, 0.0f) << what;
  }
};

TEST_F(MapScroll, TheContentMovesAlongTheCurveByTheDistanceFromTheTargetToTheMiddle) {
  OpenIdle(ID::MapID::Main_01);
  // The scroll's own sums, without the scroll view holding the content within its bounds.
  Scroll()->ScrollRect->movementType = engine::ScrollMovementType::Unrestricted;
  const engine::AnimationCurve linear({{0, 0, 1, 1}, {1, 1, 1, 1}});
  const engine::AnimationCurve twice({{0, 0, 2, 2}, {1, 2, 2, 2}});
  const engine::AnimationCurve belowZero({{0, -1, 2, 2}, {1, 1, 2, 2}});
  const engine::AnimationCurve eased({{0, 0}, {1, 1}});  // flat ends, as the content's
  struct Case {
    const char* name;
    engine::AnimationCurve curve;
    float seconds;  // the scroll's duration
    int frames;     // stepped after the target is set (1/60 s each)
    bool skip;
    float progress;  // the expected curve value, clamped
  };
  const Case cases[] = {
      {"at the start nothing has moved", linear, 1, 0, false, 0},
      {"a quarter of the way", linear, 1, 15, false, 0.25f},
      {"half way on a longer scroll", linear, 2, 60, false, 0.5f},
      {"at the end", linear, 1, 60, false, 1},
      {"held at the end afterwards", linear, 1, 90, false, 1},
      {"a curve above one is clamped", twice, 1, 45, false, 1},
      {"a curve below zero is clamped", belowZero, 1, 15, false, 0},
      {"an eased curve at its middle", eased, 1, 30, false, 0.5f},
      {"an eased curve early on", eased, 1, 15, false, 0.15625f},
      {"a skip is at the end in the same frame", linear, 1, 0, true, 1},
  };
  const int targets[] = {0, 3};
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scroll()->MoveCurve = c.curve;
    Scroll()->ScrollSecond = c.seconds;
    // From wherever the last case left the content, alternately to two steps.
    engine::RectTransform* target = StepRect(targets[round++ % 2]);
    const engine::Vector3 start = Content()->Position();
    const engine::Vector3 aim = target->Position();
    Scroll()->SetTarget(target, c.skip);
    Step(c.frames);
    const engine::Vector2 half = HalfView();
    ExpectNear(Content()->Position(),
               {start.x + c.progress * (half.x - aim.x), start.y + c.progress * (half.y - aim.y)}, "content");
    if (c.progress == 1) ExpectNear(target->Position(), half, "the target in the middle");
  }
}

TEST_F(MapScroll, ADragDuringAScrollStopsItAndTheNextScrollStartsWhereTheContentIs) {
  OpenIdle(ID::MapID::Main_01);
  Scroll()->MoveCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
  Scroll()->ScrollSecond = 1;
  engine::RectTransform* far = StepRect(4);
  const engine::Vector3 aim = far->Position();
  const engine::Vector3 start = Content()->Position();
  Scroll()->SetTarget(far, false);
  Step(20);
  ASSERT_NE(Content()->Position().x, start.x) << "under way";

  // A finger drags the map the other way, from a spot of the view without steps.
  const engine::Vector2 half = HalfView();
  const engine::Vector2 from{half.x, 60};
  Input().Drag(0, from, {from.x + 240, from.y}, 8);
  Step(12);
  EXPECT_FALSE(Scroll()->TargetTransform) << "the drag took over";
  const engine::Vector3 left = Content()->Position();
  Step(80);
  const float end = start.x + (half.x - aim.x);
  EXPECT_GT(std::abs(Content()->Position().x - end), 100.0f) << "not pulled on to the scroll's end";
  EXPECT_GE(Content()->Position().x, left.x - 1.0f) << "not pulled back towards the far step";

  // The next scroll starts from the content as it is then.
  const engine::Vector3 now = Content()->Position();
  Scroll()->SetTarget(far, false);
  EXPECT_EQ(Scroll()->StartPosition.x, now.x);
  EXPECT_EQ(Scroll()->StartPosition.y, now.y);
  Step(10);
  EXPECT_LT(Content()->Position().x, now.x) << "scrolling again, towards the far step";
}

TEST_F(MapScroll, OnATabletScreenTheMapShowsTheCharacterAndAnswersTouches) {
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  OpenIdle(ID::MapID::Main_01);
  // The character is brought into the view, as far as the map's edge lets it.
  engine::Vector3 corners[4];
  Scroll()->ScrollRect->rectTransform()->GetWorldCorners(corners);
  const engine::Vector3 actor = Map::MapActor::Ins()->ActorImage->rectTransform()->Position();
  EXPECT_GT(actor.x, corners[0].x);
  EXPECT_LT(actor.x, corners[2].x);
  EXPECT_GT(actor.y, corners[0].y);
  EXPECT_LT(actor.y, corners[2].y);
  SaveScreenshot("map-main01-tablet");
  // A touch on a reachable step still reaches it.
  UserData::Actor()->SetTP(100);
  Step(2);
  TapControl(StepAt(0)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->StepID == 0 && MapManager::Ins()->IsIdle(); }, 300));
}

TEST_F(MapScroll, ChoosingAnotherWorldOnTheBannerReloadsTheSceneForIt) {
  OpenIdle(ID::MapID::Main_01);
  HeaderObject* header = MapSequence::Ins()->Header.Get();
  ASSERT_TRUE(header && header->Banner);
  TapControl(header->Banner->BannerButton.Get());
  WorldSelect::WorldSelectDialog* select = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    select = engine::FindObjectOfType<WorldSelect::WorldSelectDialog>();
    return select && select->State() == WorldSelect::WorldSelectDialog::eState::Display;
  }, 300));
  WorldSelect::WorldSelectBanner* other = nullptr;
  auto* content = select->MainSlider->content.Get();
  for (int i = 0; i < content->ChildCount() && !other; ++i)
    if (auto* banner = content->GetChild(i)->gameObject()->GetComponent<WorldSelect::WorldSelectBanner>();
        banner && banner->MapID == ID::MapID::Main_00)
      other = banner;
  ASSERT_TRUE(other);
  Step(20);
  TapControl(other->Button.Get());
  ASSERT_TRUE(StepUntil([] { return MapSequence::Ins() && MapSequence::Ins()->IsDone(); }, 600));
  EXPECT_EQ(MapSequence::Ins()->ExitCode, MapSequence::eExitCode::Reload);
  EXPECT_EQ(SceneResources::Ins()->MapID, ID::MapID::Main_00);
  // The scene flow loads the map scene again, for the chosen world.
  ASSERT_TRUE(StepUntil(
      [] {
        return MapSequence::Ins() && MapSequence::Ins()->State() == MapSequence::eState::Map &&
               MapSequence::Ins()->MapID == ID::MapID::Main_00;
      },
      900));
  EXPECT_EQ(SequenceManager::Ins()->State(), Flow::Map);
  EXPECT_EQ(MapScene::MapRes::Ins()->MapInfo->SourceID(), ID::MapID::Main_00);
  EXPECT_EQ(MapView::Ins()->StepObjects.size(), 4u);
}

}  // namespace
