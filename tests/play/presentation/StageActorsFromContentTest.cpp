// The two stage characters over a demo chart: the cues they take from its
// flicks, the state each is in at given seconds of an auto play, the
// animation speed that follows the tempo, and the jump's timing.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "masterdata/settings/LaneSO.h"
#include "play/presentation/actors/ActorAnimator.h"
#include "play/presentation/actors/ActorBase.h"
#include "play/presentation/actors/ActorManager.h"
#include "play/score/ScoreResource.h"
#include "play/sequence/PlaySequence.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"
#include "tests/support/GameTest.h"

namespace {

using ActorState = Actor::ActorBase::eState;
using Anime = ID::ActorCommonAnimeID;

class StageActorsFromContent : public tw::test::GameTest {
 protected:
  PlaySequence* OpenPlay(const char* song, ID::DifficultID::Enum difficulty) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = true;
    if (!OpenScene(SequenceManager::eState::Play)) return nullptr;
    return PlaySequence::Ins();
  }

  struct Cue {
    float second;
    Anime anime;
    bool operator==(const Cue& o) const { return std::fabs(second - o.second) < 1e-4f && anime == o.anime; }
  };
  static std::vector<Cue> CuesOf(const Actor::ActorBase& actor) {
    std::vector<Cue> cues;
    for (const auto& cue : actor.ActorAnimator->Animes) cues.push_back({cue->Second(), cue->AnimeID});
    return cues;
  }
  static std::string Show(const std::vector<Cue>& cues) {
    std::ostringstream out;
    for (const Cue& c : cues) out << c.second << " " << c.anime.EnumName() << "; ";
    return out.str();
  }
};


TEST_F(StageActorsFromContent, TheCharactersFollowTheFlicksOfTheDemoChart) {
  // u001 Normal, 120 BPM (a beat is 0.5 s), its first beat at 2 s. The main
  // character jumps at 10 s and the partner at 14 s (both landing at 18 s),
  // they swap sides at 18 s (landing at 19 s); then the main character, now
  // on the right, makes a ready jump at 26 s that holds until its next flick
  // at 48 s, and the partner, now on the left, jumps at 30 s and 46 s.
  // The characters show through while they cross.
  UserData::Config()->Graphic.IsStelthHiTouch = true;
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Normal);
  ASSERT_TRUE(sequence);
  Actor::ActorManager& manager = *Actor::ActorManager::Ins();
  ASSERT_TRUE(manager.Actors.Left && manager.Actors.Right);
  Actor::ActorBase& left = *manager.Actors.Left;
  Actor::ActorBase& right = *manager.Actors.Right;
  EXPECT_EQ(left.ActorID, ID::ActorID::Marbelle);
  EXPECT_EQ(right.ActorID, ID::ActorID::Pelwyn);

  // The cue lists as built from the chart (the walk at 0 may already be taken).
  const std::vector<Cue> leftCues{{10.0f, Anime::Jump}, {18.0f, Anime::HiTouchRight}, {26.0f, Anime::Jump},
                                  {48.0f, Anime::Jump}};
  const std::vector<Cue> rightCues{{14.0f, Anime::Jump}, {18.0f, Anime::HiTouchLeft}, {30.0f, Anime::Jump},
                                   {46.0f, Anime::Jump}};
  auto withoutWalk = [](std::vector<Cue> cues) {
    if (!cues.empty() && cues.front().anime == Anime::Walk) cues.erase(cues.begin());
    return cues;
  };
  EXPECT_EQ(withoutWalk(CuesOf(left)), leftCues) << Show(CuesOf(left));
  EXPECT_EQ(withoutWalk(CuesOf(right)), rightCues) << Show(CuesOf(right));

  // The state of each character at given seconds of the chart, with its side
  // lane and its animation speed (a walk at 120 BPM is 2; a jump's speed is
  // one over its rise, a ready jump's one over half its length).
  using Side = ID::SideLaneID;
  struct Row {
    float second;
    ActorState leftState;
    Side leftLane;
    float leftSpeed;
    ActorState rightState;
    Side rightLane;
    float rightSpeed;
  };
  const std::vector<Row> table{
      {6.0f, ActorState::StartIdle, Side::Left, 2.0f, ActorState::StartIdle, Side::Right, 2.0f},
      {10.2f, ActorState::Jump, Side::Left, 2.0f, ActorState::StartIdle, Side::Right, 2.0f},
      {14.2f, ActorState::Jump, Side::Left, 2.0f, ActorState::Jump, Side::Right, 2.0f},
      {18.3f, ActorState::HiTouch, Side::Right, 1.0f, ActorState::HiTouch, Side::Left, 1.0f},
      {19.3f, ActorState::Idle, Side::Right, 2.0f, ActorState::Idle, Side::Left, 2.0f},
      {26.3f, ActorState::Jump, Side::Right, 1.0f / 11.0f, ActorState::Idle, Side::Left, 2.0f},
      {30.2f, ActorState::Jump, Side::Right, 1.0f / 11.0f, ActorState::Jump, Side::Left, 2.0f},
      {31.3f, ActorState::Jump, Side::Right, 1.0f / 11.0f, ActorState::Idle, Side::Left, 2.0f},
      {46.2f, ActorState::Jump, Side::Right, 1.0f / 11.0f, ActorState::Jump, Side::Left, 2.0f},
      {48.1f, ActorState::Jump, Side::Right, 4.0f, ActorState::Idle, Side::Left, 2.0f},
      {48.8f, ActorState::Idle, Side::Right, 2.0f, ActorState::Idle, Side::Left, 2.0f},
  };
  std::cout << " second | main       lane   speed | partner    lane   speed\n";
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  for (const Row& row : table) {
    ASSERT_TRUE(StepUntil([&] { return sequence->ScorePlayer->Second >= row.second; }, 60 * 60)) << row.second;
    const float leftSpeed = left.ActorAnimator->Animator->Speed();
    const float rightSpeed = right.ActorAnimator->Animator->Speed();
    std::cout << std::fixed << std::setprecision(2) << std::setw(7) << row.second << " | " << std::setw(10)
              << engine::EnumName(left.State()) << " " << std::setw(6) << left.LaneID.EnumName() << " " << std::setw(6)
              << leftSpeed << " | " << std::setw(10) << engine::EnumName(right.State()) << " " << std::setw(6)
              << right.LaneID.EnumName() << " " << std::setw(6) << rightSpeed << "\n";
    EXPECT_EQ(left.State(), row.leftState) << row.second;
    EXPECT_EQ(right.State(), row.rightState) << row.second;
    EXPECT_EQ(left.LaneID, row.leftLane) << row.second;
    EXPECT_EQ(right.LaneID, row.rightLane) << row.second;
    // A cue is taken in the first frame at or after its second, so a jump
    // lasts up to a frame less than its flick names.
    EXPECT_NEAR(leftSpeed, row.leftSpeed, row.leftSpeed * 0.04f) << row.second;
    EXPECT_NEAR(rightSpeed, row.rightSpeed, row.rightSpeed * 0.04f) << row.second;
    const float alpha = left.ActorAnimator->Sprite->color.a;
    EXPECT_FLOAT_EQ(alpha, left.State() == ActorState::HiTouch ? 0.6f : 1.0f) << row.second;
    if (left.IsIdle()) {
      EXPECT_EQ(left.transform()->LocalPosition(), lanes.ActorOrigin(left.LaneID)) << row.second;
    }
    if (right.IsIdle()) {
      EXPECT_EQ(right.transform()->LocalPosition(), lanes.ActorOrigin(right.LaneID)) << row.second;
    }
  }
  EXPECT_TRUE(left.ActorAnimator->Sprite->sprite) << "the character's frame is drawn";
}

TEST_F(StageActorsFromContent, PauseHoldsAJumpAndACueAlreadyDueLandsAtOnce) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Normal);
  ASSERT_TRUE(sequence);
  Actor::ActorBase& left = *Actor::ActorManager::Ins()->Actors.Left;
  // Into the rise of the jump at 10 s.
  ASSERT_TRUE(StepUntil([&] { return sequence->ScorePlayer->Second >= 10.1f; }, 60 * 20));
  ASSERT_EQ(left.State(), ActorState::Jump);
  SaveScreenshot("play-stage-jump");
  sequence->Pause();
  Step(3);
  const engine::Vector3 held = left.transform()->LocalPosition();
  Step(30);
  EXPECT_EQ(left.transform()->LocalPosition(), held) << "paused, the character holds still";
  EXPECT_FALSE(left.ActorAnimator->Enabled());
  sequence->Resume();
  ASSERT_TRUE(StepUntil([&] { return sequence->State() == PlaySequence::eState::Play; }, 120));
  Step(10);
  EXPECT_TRUE(left.ActorAnimator->Enabled());
  EXPECT_GT(left.transform()->LocalPosition().y, held.y) << "it goes on rising from where it stood";

  // A jump cue whose landing has passed: the character lands at once.
  const Score::Raw::Flick* early = nullptr;
  for (const auto& flick : sequence->ScoreResource()->FlickList)
    if (flick->Direction == ID::Direction4ID::Up && flick->AnimType != Score::Raw::Flick::eAnimType::None) {
      early = flick.get();
      break;
    }
  ASSERT_TRUE(early);
  ASSERT_TRUE(StepUntil([&] { return sequence->ScorePlayer->Second >= 19.5f; }, 60 * 20));
  Score::Raw::ActorAnime due(early->Grid(), Anime::Jump);
  due.Param = early;
  left.ActorAnimator->ChangeAnimation(due, true);
  Step();
  EXPECT_EQ(left.State(), ActorState::Idle);
  const engine::Vector3 at = left.transform()->LocalPosition();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  EXPECT_EQ(at, SO::LaneSO::Ins()->ActorOrigin(left.LaneID));
}

TEST(StageActorJump, TimingFollowsTheBeat) {
  struct Row {
    float total;
    bool ready;
    float rise, hang, fall, speed;
    bool hasFall;
  };
  // 120 BPM: a beat is 0.5 s.
  for (const Row& row : {Row{2.0f, false, 0.5f, 1.0f, 0.5f, 2.0f, true}, Row{0.6f, false, 0.3f, 0.0f, 0.3f, 1.0f / 0.3f, true},
                         Row{1.0f, false, 0.5f, 0.0f, 0.5f, 2.0f, true}, Row{0.6f, true, 0.5f, 0.0f, 0.3f, 1.0f / 0.3f, false},
                         Row{22.0f, true, 0.5f, 21.0f, 0.5f, 1.0f / 11.0f, false}}) {
    const Actor::ActorBase::JumpTiming t = Actor::ActorBase::MakeJumpTiming(row.total, 0.5f, row.ready);
    EXPECT_FLOAT_EQ(t.rise, row.rise) << row.total;
    EXPECT_FLOAT_EQ(t.hang, row.hang) << row.total;
    EXPECT_FLOAT_EQ(t.fall, row.fall) << row.total;
    EXPECT_NEAR(t.speed, row.speed, 1e-4) << row.total;
    EXPECT_EQ(t.hasFall, row.hasFall) << row.total;
  }
}

}  // namespace
