// The lanes of both lane skins as the play scene builds them from the
// content: every lane-length sprite runs from the bottom edge of the screen
// (a, where the screen's lower edge meets the ground) to the far end; the
// judge line spans the field; the belts reach 2a (Default) or stand 70 high
// at z 20 (Flat); the flat skin has no flick margins.
#include <gtest/gtest.h>

#include "engine/render/Bounds.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/ids/SideLaneID.h"
#include "masterdata/settings/LaneSO.h"
#include "play/presentation/LaneManager.h"
#include "play/sequence/PlaySequence.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"
#include "tests/support/GameTest.h"

namespace {

// Opens the play scene once for each lane skin and measures the built sprites' bounds against the
// lane settings. OpenWith puts the skin and song into the shared singletons, opens the scene and
// hands back the lane; each test then casts the lane's judge line to its skin's class and compares
// extents. Nearly all expected sizes come from LaneSO and from a, so they move with the settings;
// the flat belts' length and centre are the fixed exceptions.
class LanesFromContent : public tw::test::GameTest {
 protected:
  NoteLaneBase* OpenWith(ID::LaneSkinID skin) {
    // Skin, song and difficulty go in before OpenScene, so that they are in place when the scene
    // builds its lane.
    UserData::Config()->Graphic.LaneSkinID = skin;
    SceneResources::Ins()->SongID = ID::SongID::Parse("u001");
    SceneResources::Ins()->DifficultID = ID::DifficultID::Easy;
    // A scene that does not open gives null, as does a missing LaneManager, so callers assert the
    // result before they use it.
    if (!OpenScene(SequenceManager::eState::Play)) return nullptr;
    Step(2);
    return LaneManager::Ins() ? LaneManager::Ins()->Lane() : nullptr;
  }
  static engine::Bounds Of(const engine::Ptr<engine::SpriteRenderer>& sprite) { return sprite->GetBounds(); }
};

// An absolute tolerance in world units, the same for narrow margins and for the whole depth.
constexpr float kTolerance = 0.05f;

TEST_F(LanesFromContent, TheDefaultLaneRunsFromTheScreensEdgeToTheFarEnd) {
  NoteLaneBase* lane = OpenWith(ID::LaneSkinID::Default);
  ASSERT_TRUE(lane);
  EXPECT_EQ(lane->GetTypeInfo().Name(), "NoteLane");
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  const float a = lanes.GetDownCrossZ(true).z;
  ASSERT_GT(a, 0.0f) << "the screen's lower edge meets the ground before the judge line's far side";
  const float xl = lanes.SideLaneOriginX(ID::SideLaneID::Left), xr = lanes.SideLaneOriginX(ID::SideLaneID::Right);

  const engine::Bounds ground = Of(lane->GroundSprite);
  EXPECT_NEAR(ground.min().z, a, kTolerance);
  EXPECT_NEAR(ground.max().z, lanes.Depth, kTolerance);
  EXPECT_NEAR(ground.size.x, lanes.TotalWidth(), kTolerance);
  // Near end and length are checked, so the far end follows: a + (Depth - a) = Depth.
  for (const auto* wall : {&lane->LeftSprite, &lane->RightSprite}) {
    const engine::Bounds b = Of(*wall);
    EXPECT_NEAR(b.min().z, a, kTolerance);
    EXPECT_NEAR(b.size.z, lanes.Depth - a, kTolerance);
    EXPECT_NEAR(b.size.y, lanes.Height, kTolerance);
  }
  EXPECT_NEAR(Of(lane->LeftSprite).center.x, xl, kTolerance);
  EXPECT_NEAR(Of(lane->RightSprite).center.x, xr, kTolerance);
  EXPECT_NEAR(Of(lane->LeftSupportLineSprite).center.y, lanes.Height / 2, kTolerance);
  ASSERT_TRUE(lane->LeftFlickSprite && lane->RightFlickSprite);
  EXPECT_NEAR(Of(lane->LeftFlickSprite).size.x, lanes.FlickWidth, kTolerance);
  // The margins lie inside the field, each with its outer edge on its wall: the left centre is
  // half a width to the right of xl, the right one half a width to the left of xr.
  EXPECT_NEAR(Of(lane->LeftFlickSprite).center.x, xl + lanes.FlickWidth / 2, kTolerance);
  EXPECT_NEAR(Of(lane->RightFlickSprite).center.x, xr - lanes.FlickWidth / 2, kTolerance);

  // The cast gives null for a judge line of another class, so the assertion checks the skin's type
  // as well as guarding the reads below.
  auto* judge = dynamic_cast<JudgeLine*>(lane->JudgeLine.Get());
  ASSERT_TRUE(judge);
  EXPECT_NEAR(Of(judge->GroundSprite).size.x, lanes.TotalWidth(), kTolerance);
  EXPECT_NEAR(Of(judge->GroundAddiveSprite).size.x, lanes.TotalWidth(), kTolerance);
  EXPECT_NEAR(Of(judge->LeftSprite).size.y, lanes.Height, kTolerance);
  EXPECT_NEAR(Of(judge->LeftSprite).center.x, xl, kTolerance);
  EXPECT_NEAR(Of(judge->RightAddiveSprite).center.y, lanes.Height / 2, kTolerance);
  EXPECT_NEAR(Of(judge->GroundBeltSprite).size.z, 2 * a, kTolerance) << "belts reach the screen's edge";
  EXPECT_NEAR(Of(judge->LeftBeltSprite).size.z, 2 * a, kTolerance);
  // The mirroring shows only in the sign of the scale; the bounds stay positive, so the length
  // below is still 2a.
  EXPECT_LT(judge->RightBeltSprite->transform()->LocalScale().y, 0.0f) << "the right belt is mirrored";
  EXPECT_NEAR(Of(judge->RightBeltSprite).size.z, 2 * a, kTolerance);

  // The cut-out plane stands at the far end; the notes have their parents.
  EXPECT_NEAR(LaneManager::Ins()->CutoutPlane->transform()->LocalPosition().z, lanes.Depth, kTolerance);
  EXPECT_EQ(LaneManager::Ins()->NoteParents.size(), 3u);
  EXPECT_EQ(LaneManager::Ins()->JudgeLine(), lane->JudgeLine.Get());
}

TEST_F(LanesFromContent, TheFlatLaneHasFixedBeltsAndNoFlickMargins) {
  NoteLaneBase* lane = OpenWith(ID::LaneSkinID::Flat);
  ASSERT_TRUE(lane);
  EXPECT_EQ(lane->GetTypeInfo().Name(), "NoteLaneFlat");
  // This pointer is empty with the flat skin, so code that reads the margins has to test it first.
  EXPECT_FALSE(lane->LeftFlickSprite);
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  const float a = lanes.GetDownCrossZ(true).z;
  EXPECT_NEAR(Of(lane->GroundSprite).min().z, a, kTolerance);
  auto* judge = dynamic_cast<JudgeLineFlat*>(lane->JudgeLine.Get());
  ASSERT_TRUE(judge);
  for (const auto* belt : {&judge->GroundBeltSprite, &judge->LeftBeltSprite, &judge->RightBeltSprite}) {
    // Measured along z. With the centre at 20 a belt runs from 20 - 35 = -15 to 20 + 35 = 55,
    // independent of a.
    EXPECT_NEAR(Of(*belt).size.z, 70.0f, kTolerance) << "70 high whatever the camera";
    EXPECT_NEAR(Of(*belt).center.z, 20.0f, kTolerance);
  }
  EXPECT_NEAR(Of(judge->LeftBeltSprite).center.y, lanes.Height / 2, kTolerance);
  SaveScreenshot("play-lane-flat");
}

}  // namespace
