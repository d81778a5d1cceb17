// The sprite player's frame lookup and its two trajectories.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/settings/LaneSO.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/Rhythm.h"
#include "play/actor/ActorAnimePlayer.h"
#include "play/actor/ActorSpriteResourceBase.h"
#include "tests/support/TestRuntime.h"

namespace {

using Actor::ActorAnimePlayer;
using Flick = Score::Raw::Flick;

// Pins how the sprite player turns its public fields into a sprite, and how its static curves turn
// a time into a position. The lookup tests fill a resource by hand or take a character's own, then
// change the animation and the frame index and read the sprite back. The curve test fixes the end
// values of the two easings and the Bezier. The trajectory tests then rely on those values and
// take every position from the lane settings, so no coordinate is written here.
struct Sheet : Actor::ActorSpriteResourceBase<int> {
  // Fills the base's own list directly, so a test decides exactly which animations and frames
  // exist.
  explicit Sheet(std::vector<Actor::ResourceInfo> infos) { _infos = std::move(infos); }
};

std::shared_ptr<engine::Sprite> MakeSprite() { return std::make_shared<engine::Sprite>(); }

class ActorAnimePlayerTest : public tw::test::RuntimeTest {
 protected:
  // The player lives on its game object, so a test gets a plain pointer and does not delete it.
  ActorAnimePlayer* NewPlayer() { return engine::GameObject::Create("Actor")->AddComponent<ActorAnimePlayer>(); }
};

TEST_F(ActorAnimePlayerTest, DrawsTheResourcesFrameAtItsAnimationAndIndex) {
  ActorAnimePlayer* player = NewPlayer();
  EXPECT_FALSE(player->IsVaild());
  EXPECT_EQ(player->CurrentSprite(), nullptr) << "no resource, no sprite";

  auto idle0 = MakeSprite(), idle1 = MakeSprite(), walk0 = MakeSprite();
  std::vector<Actor::ResourceInfo> infos(2);
  infos[0].Sprites = {idle0, idle1};
  infos[1].Sprites = {walk0};
  player->CommonSpriteResource = std::make_shared<Sheet>(infos);
  EXPECT_TRUE(player->IsVaild());
  EXPECT_EQ(player->CurrentSprite(), idle0);
  // Only the field changes between the two reads, so the sprite has to be looked up again on each
  // call and not remembered.
  player->Index = 1;
  EXPECT_EQ(player->CurrentSprite(), idle1);
  player->AnimeID = 1;
  // The index goes back to 0 because the second animation has a single frame; index 1 would lie
  // outside it.
  player->Index = 0;
  EXPECT_EQ(player->CurrentSprite(), walk0);
}

TEST_F(ActorAnimePlayerTest, ASheetLeavesAFrameOutsideItToTheCallerWhileACharacterLogsIt) {
  // One animation without frames: (0, 0) fails on the frame and (-1, 0) on the animation, so both
  // bounds are covered.
  Sheet sheet(std::vector<Actor::ResourceInfo>(1));
  EXPECT_EQ(sheet.Animations().size(), 1u);
  EXPECT_THROW(sheet.GetSprite(0, 0), std::out_of_range);
  EXPECT_THROW(sheet.GetSprite(-1, 0), std::out_of_range);

  // Without installed records the character has one empty animation.
  ActorAnimePlayer* player = NewPlayer();
  player->CommonSpriteResource = Actor::SpriteResourceOf(ID::ActorID::Pelwyn);
  ASSERT_TRUE(player->IsVaild());
  player->AnimeID = 7;
  EXPECT_EQ(player->CurrentSprite(), nullptr);
  // Exactly one entry also shows that fetching the character's resource and asking whether it is
  // valid log nothing; only the lookup of animation 7 does.
  auto errors = log->Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Sprite resource access error.\nAnimeID : 7, Index : 0\n")) << errors[0];
  EXPECT_EQ(Actor::SpriteResourceOf(ID::AnyID()), nullptr) << "a value of no type is no resource";
}

TEST(ActorAnimePlayerCurves, EasingsAndTheBezierComputeAsDefined) {
  EXPECT_FLOAT_EQ(ActorAnimePlayer::EaseOutExpo(0), 0);
  // The ease-out ends 2^-10 short of 1 and does not reach it. The ease-in mirrors this by starting
  // at 2^-10, so code that needs an exact end has to supply it itself.
  EXPECT_FLOAT_EQ(ActorAnimePlayer::EaseOutExpo(1), 1 - std::pow(2.0f, -10.0f));
  EXPECT_FLOAT_EQ(ActorAnimePlayer::EaseInExpo(1), 1);
  EXPECT_FLOAT_EQ(ActorAnimePlayer::EaseInExpo(0), std::pow(2.0f, -10.0f));
  // With t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives 0 + 5 + 1 = 6. The middle value
  // pulls the curve towards itself but is not passed through.
  EXPECT_FLOAT_EQ(ActorAnimePlayer::B_SplineCurveX(0, 10, 4, 0.5f), 0.25f * 0 + 0.5f * 10 + 0.25f * 4);
  EXPECT_FLOAT_EQ(ActorAnimePlayer::B_SplineCurveY(2, 10, 4, 0), 2);
  EXPECT_FLOAT_EQ(ActorAnimePlayer::B_SplineCurveY(2, 10, 4, 1), 4);
}

class ActorTrajectories : public tw::test::RuntimeTest {
 protected:
  // Bound while the fixture is constructed, before SetUp runs, so the settings object must exist
  // by then and outlive the test.
  const SO::LaneSO& lane = *SO::LaneSO::Ins();
  // 120 BPM: one beat is 0.5 s.
  Score::Raw::Rhythm rhythm{0, 120.0f, 4, 4};
  engine::Vector3 Origin(ID::SideLaneID side) const { return lane.ActorOrigin(side); }
  engine::Vector3 Top(ID::SideLaneID side) const { return lane.ActorOrigin(side) + lane.ActorJumpHeight; }
};

// A failure here is reported at these lines and not at the caller's, so callers that loop need a
// trace to name the case.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ActorTrajectories, AJumpRisesHoldsAndFallsByTheBeat) {
  const float rising = 1 - std::pow(2.0f, -5.0f);  // half-way through the rise
  const float falling = std::pow(2.0f, -10.0f);    // the first instant of the fall
  // One sample of a jump. The total and the animation type choose the timing: at 0.5 s a beat, the
  // border between a long and a short jump is 1.0 s.
  struct Case {
    const char* what;
    float total;
    Flick::eAnimType anim;
    float second;
    float towardsTop;  // 0 at the origin, 1 at the top
  };
  // The rise at its end and the fall at its start both give 1 - 2^-10, so a jump without a hold
  // has no step at its peak. The long jump reaches exactly 1 only while it holds. The ready jump
  // rises 0.5 s and falls 0.3 s, so it lands at 0.8 s, later than its total of 0.6 s.
  const Case cases[] = {
      // Longer than two beats: rise 0.5 s, hold 2 s, fall 0.5 s.
      {"long: start", 3.0f, Flick::eAnimType::Grid, 0.0f, 0},
      {"long: before the start", 3.0f, Flick::eAnimType::Grid, -0.2f, 0},
      {"long: mid-rise", 3.0f, Flick::eAnimType::Grid, 0.25f, rising},
      {"long: end of the rise holds the top", 3.0f, Flick::eAnimType::Grid, 0.5f, 1},
      {"long: end of the hold", 3.0f, Flick::eAnimType::Grid, 2.49f, 1},
      {"long: the fall begins", 3.0f, Flick::eAnimType::Grid, 2.5f, 1 - falling},
      {"long: landed", 3.0f, Flick::eAnimType::Grid, 3.0f, 0},
      // Shorter than two beats: rise and fall 0.3 s each, no hold.
      {"short: mid-rise", 0.6f, Flick::eAnimType::Grid, 0.15f, rising},
      {"short: the fall begins at once", 0.6f, Flick::eAnimType::Grid, 0.3f, 1 - falling},
      {"short: landed", 0.6f, Flick::eAnimType::Grid, 0.6f, 0},
      // A ready flick's short jump rises over a whole beat, falls over half the jump.
      {"ready: mid-rise", 0.6f, Flick::eAnimType::Ready, 0.25f, rising},
      {"ready: the fall begins", 0.6f, Flick::eAnimType::Ready, 0.5f, 1 - falling},
      {"ready: landed", 0.6f, Flick::eAnimType::Ready, 0.8f, 0},
  };
  for (ID::LaneID laneID : {ID::LaneID::Left, ID::LaneID::Right}) {
    const ID::SideLaneID side = laneID.SideLaneID();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on " + laneID.EnumName());
      Flick flick(0, 0, 864, laneID, ID::Direction4ID::Up, c.anim);
      // Scales the way from origin to top: 0 gives the origin, 1 the top, and 1 - 2^-5 = 0.96875
      // the middle of the rise.
      const engine::Vector3 expected = Origin(side) + (Top(side) - Origin(side)) * c.towardsTop;
      ExpectNear(ActorAnimePlayer::JumpEvaluate(c.second, c.total, flick, rhythm), expected);
    }
  }
}

TEST_F(ActorTrajectories, AHighTouchCrossesToTheOtherSideOverTheRelay) {
  Flick flick(0, 0, 864, ID::LaneID::Left, ID::Direction4ID::Right, Flick::eAnimType::Grid);
  const engine::Vector3 left = Origin(ID::SideLaneID::Left), right = Origin(ID::SideLaneID::Right);
  // Depth is 0 in each of these results, whatever the lane's origins hold, so only x and y come
  // from the settings.
  ExpectNear(ActorAnimePlayer::HiTouchEvaluate(0, 0.5f, flick), {left.x, left.y, 0});
  ExpectNear(ActorAnimePlayer::HiTouchEvaluate(0.5f, 0.5f, flick), {right.x, right.y, 0});
  // Beyond the interval it stays at the end.
  ExpectNear(ActorAnimePlayer::HiTouchEvaluate(2.0f, 0.5f, flick), {right.x, right.y, 0});
  // Half-way: a quarter of each end and half of the raised midpoint.
  const engine::Vector3 relay = (left + right) * 0.5f + lane.ActorHiTouchRelayPos;
  // 0.25 s of 0.5 s is t = 0.5, hence the Bezier weights 0.25, 0.5 and 0.25 with the relay point
  // as the middle one.
  const engine::Vector3 mid = left * 0.25f + relay * 0.5f + right * 0.25f;
  ExpectNear(ActorAnimePlayer::HiTouchEvaluate(0.25f, 0.5f, flick), {mid.x, mid.y, 0});

  // After a ready jump the crossing starts from the jump's top; from the right it goes left.
  Flick ready(0, 0, 864, ID::LaneID::Right, ID::Direction4ID::Up, Flick::eAnimType::Ready);
  Flick back(0, 0, 864, ID::LaneID::Right, ID::Direction4ID::Left, Flick::eAnimType::Grid);
  // The start is chosen through this link to the preceding flick; it is a plain address, so that
  // flick must stay alive during the calls.
  back.Before = &ready;
  const engine::Vector3 top = Top(ID::SideLaneID::Right);
  ExpectNear(ActorAnimePlayer::HiTouchEvaluate(0, 0.5f, back), {top.x, top.y, 0});
  ExpectNear(ActorAnimePlayer::HiTouchEvaluate(0.5f, 0.5f, back), {left.x, left.y, 0});
}

}  // namespace
