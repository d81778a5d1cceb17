// Every slide of every demo chart in the running play over the built content,
// by a finger that lands on the centre of its head 50 ms before its start and
// is moved to the head's centre every frame: the slide is held to its end and
// every judge point is a hit. And by the same finger taken off the band
// sideways half way along, by more than the band's half width, and kept
// beside the head from then on: the slide is lost once BadLate's second has
// passed without a finger on it, and its later points miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "flow/scene/SceneResources.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "masterdata/settings/NoteSO.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/sequence/PlaySequence.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using J = ID::JudgeID::Enum;
using Score::Objects::SlideNote;
using SlideState = SlideNote::eState;

constexpr float kFollowFrame = 1.0f / 60.0f;
constexpr float kLandingLead = 0.05f;  // how early the finger lands
constexpr float kNeverSecond = std::numeric_limits<float>::infinity();

struct DemoChart {
  const char* song;
  ID::DifficultID::Enum difficulty;
};

std::string DemoChartName(const testing::TestParamInfo<DemoChart>& info) {
  return std::string(info.param.song) + "_" + ID::DifficultID(info.param.difficulty).EnumName();
}

class SlideHeadFollowed : public tw::test::GameTest, public testing::WithParamInterface<DemoChart> {
 protected:
  // One slide of the chart (by its index) and what its finger did and saw.
  struct Followed {
    size_t index = 0;
    float start = 0.0f;
    float end = 0.0f;  // its last vertex
    std::vector<float> pointSeconds;
    int finger = 0;
    bool down = false;
    bool lifted = false;
    engine::Vector2 at;
    // When its finger goes off the band; never when held throughout.
    float leaveAt = kNeverSecond;
    // The first frame with its finger off, and the first in Failed after it.
    float leftAt = kNeverSecond;
    float failedAt = kNeverSecond;
    bool held = false;
    // Failed in some frame after it was first held and before its finger left.
    bool lostOnTheWay = false;
    std::vector<ID::JudgeID> grades;
    std::vector<float> gaps;
  };

  static ::ScorePlayer& Clock() { return *PlaySequence::Ins()->ScorePlayer; }
  static float BadLate() { return ID::JudgeLimitID::GetRecord(ID::JudgeLimitID::Enum::BadLate).Second; }

  // The play of this test's chart, taken by touches; its slides.
  std::vector<Followed> OpenPlay() {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(GetParam().song);
    resources.DifficultID = GetParam().difficulty;
    resources.IsAuto = false;
    std::vector<Followed> slides;
    if (!OpenScene(Flow::Play) || !PlaySequence::Ins()) return slides;
    const auto& datas = Clock().SlidePlayer->Datas();
    for (size_t n = 0; n < datas.size(); ++n) {
      Followed f;
      f.index = n;
      f.start = datas[n]->Second();
      f.end = datas[n]->Second() + datas[n]->Last()->Second();
      for (const auto& point : datas[n]->JudgeList()) f.pointSeconds.push_back(datas[n]->Second() + point->Second());
      slides.push_back(f);
    }
    return slides;
  }

  static const SlideNote* ObjectOf(size_t index) {
    const Score::Raw::Slide* data = Clock().SlidePlayer->Datas()[index].get();
    for (const SlideNote* slide : Clock().SlidePlayer->ActiveObjects())
      if (slide->ScoreData == data && slide->gameObject()->ActiveSelf()) return slide;
    return nullptr;
  }
  static engine::Rect HeadRect(const SlideNote& slide) {
    const SO::NoteSO& notes = *SO::NoteSO::Ins();
    return slide.MakeWorldRect(notes.SlideJudgeThicknessInner, notes.SlideJudgeThicknessOuter);
  }
  // Beside the head, off the band across its width by more than half of it
  // (and the finger's radius), on the side the head comes from.
  static engine::Vector2 BesideHead(const SlideNote& slide) {
    const SO::NoteSO& notes = *SO::NoteSO::Ins();
    const engine::Rect head = HeadRect(slide);
    // The active segment's end.
    const engine::Rect end = slide.MakeWorldRect(notes.SlideJudgeThicknessInner, notes.SlideJudgeThicknessOuter, 1e6f);
    const auto& vertices = slide.ScoreData->VertexList();
    const bool ground = vertices[static_cast<size_t>(slide.Mesh().ActiveIndex())]->LaneID().IsGround();
    const float half = (ground ? head.width : head.height) * 0.5f;
    const float off = half + notes.SlideCollisionFingerRadius + 1.0f;
    const float travel = ground ? end.center().x - head.center().x : end.center().y - head.center().y;
    const float side = travel > 0.0f ? -off : off;
    return head.center() + (ground ? engine::Vector2{side, 0.0f} : engine::Vector2{0.0f, side});
  }

  // The chart played until every slide in `slides` has come and gone, each
  // by its own finger; a finger that leaves does so at `leaveShare` of its
  // slide's length. Whether they all went.
  bool PlayChart(std::vector<Followed>& slides, float leaveShare = kNeverSecond) {
    if (!PlaySequence::Ins()) return false;
    judging_.clear();
    for (Followed& f : slides) {
      judging_[Clock().SlidePlayer->Datas()[f.index].get()] = &f;
      if (leaveShare != kNeverSecond) f.leaveAt = f.start + (f.end - f.start) * leaveShare;
    }
    PlaySequence::Ins()->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
        [this](Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) {
          auto* slide = dynamic_cast<SlideNote*>(note);
          auto f = slide ? judging_.find(slide->ScoreData) : judging_.end();
          if (f == judging_.end()) return;
          f->second->grades.push_back(grade);
          f->second->gaps.push_back(gap);
        });
    auto allLifted = [&] {
      for (const Followed& f : slides)
        if (!f.lifted) return false;
      return true;
    };
    for (int frame = 0; frame < 60 * 240 && PlaySequence::Ins() && !allLifted(); ++frame) {
      const float next = Clock().Second + kFollowFrame;
      for (Followed& f : slides) {
        if (f.lifted) continue;
        const SlideNote* slide = ObjectOf(f.index);
        if (!f.down) {
          if (!slide || next < f.start - kLandingLead) continue;
          f.at = HeadRect(*slide).center();
          f.finger = TakeFinger();
          Input().Down(f.finger, f.at);
          f.down = true;
        } else if (slide) {
          f.at = next >= f.leaveAt ? BesideHead(*slide) : HeadRect(*slide).center();
          Input().Move(f.finger, f.at);
        } else {
          Input().Up(f.finger, f.at);
          busy_[static_cast<size_t>(f.finger)] = false;
          f.lifted = true;
        }
      }
      Step();
      for (Followed& f : slides) {
        const SlideNote* slide = f.down ? ObjectOf(f.index) : nullptr;
        if (!slide) continue;
        const float now = Clock().Second;
        if (f.leftAt == kNeverSecond && now >= f.leaveAt) f.leftAt = now;
        f.held = f.held || slide->State() == SlideState::Success;
        if (!f.held || slide->State() != SlideState::Failed) continue;
        if (f.leftAt == kNeverSecond) f.lostOnTheWay = true;
        else if (f.failedAt == kNeverSecond) f.failedAt = now;
      }
    }
    // Judgements after this (the play left running) are not theirs to keep.
    judging_.clear();
    return allLifted();
  }

  // The slides in rounds in which no two are on the field at once, so that
  // no finger comes near another's slide.
  static std::vector<std::vector<Followed>> Apart(const std::vector<Followed>& slides) {
    std::vector<std::vector<Followed>> rounds;
    for (const Followed& f : slides) {
      auto fits = [&](const std::vector<Followed>& round) {
        for (const Followed& other : round)
          if (f.start - kLandingLead - 0.1f < other.end + BadLate() + 0.1f &&
              other.start - kLandingLead - 0.1f < f.end + BadLate() + 0.1f)
            return false;
        return true;
      };
      auto round = std::find_if(rounds.begin(), rounds.end(), fits);
      if (round == rounds.end()) round = rounds.insert(rounds.end(), std::vector<Followed>{});
      round->push_back(f);
    }
    return rounds;
  }

 private:
  // The lowest finger not down.
  int TakeFinger() {
    size_t finger = 1;
    while (finger < busy_.size() && busy_[finger]) ++finger;
    if (finger == busy_.size()) busy_.push_back(false);
    busy_[finger] = true;
    return static_cast<int>(finger);
  }

  std::vector<bool> busy_ = std::vector<bool>(2, false);
  // The slides of the play now, by their chart data.
  std::map<const Score::Raw::Slide*, Followed*> judging_;
};

TEST_P(SlideHeadFollowed, AFingerOnTheHeadHoldsEverySlideToItsEnd) {
  // All at once, as a player holds them.
  std::vector<Followed> slides = OpenPlay();
  ASSERT_FALSE(slides.empty());
  ASSERT_TRUE(PlayChart(slides)) << "every slide came and went";
  for (const Followed& f : slides) {
    SCOPED_TRACE(testing::Message() << "slide " << f.index << " at " << f.start << " s");
    EXPECT_TRUE(f.held);
    EXPECT_FALSE(f.lostOnTheWay);
    ASSERT_EQ(f.grades.size(), f.pointSeconds.size()) << "every judge point once";
    for (size_t i = 0; i < f.grades.size(); ++i) {
      EXPECT_EQ(f.grades[i], J::JustPlus) << "judge point " << i;
      EXPECT_EQ(f.gaps[i], 0.0f) << "judge point " << i;
    }
  }
  ASSERT_TRUE(PlaySequence::Ins());
  EXPECT_FALSE(PlaySequence::Ins()->Gauge->IsDeath);
}

TEST_P(SlideHeadFollowed, AFingerThatLeavesTheBandSidewaysLosesTheSlideAfterBadLate) {
  std::vector<Followed> all = OpenPlay();
  ASSERT_FALSE(all.empty());
  bool first = true;
  for (std::vector<Followed>& slides : Apart(all)) {
    if (!first) {
      ASSERT_FALSE(OpenPlay().empty()) << "the play again, for the next round";
    }
    first = false;
    ASSERT_TRUE(PlayChart(slides, 0.5f));
    for (const Followed& f : slides) {
      SCOPED_TRACE(testing::Message() << "slide " << f.index << " at " << f.start << " s");
      ASSERT_TRUE(f.held);
      EXPECT_FALSE(f.lostOnTheWay) << "before its finger left";
      ASSERT_NE(f.failedAt, kNeverSecond) << "lost once its finger left";
      // Off since the frame before it was first seen off: held for BadLate's second, then lost.
      EXPECT_GT(f.failedAt - (f.leftAt - kFollowFrame), BadLate());
      EXPECT_LE(f.failedAt - (f.leftAt - kFollowFrame), BadLate() + kFollowFrame + 1e-4f);
      ASSERT_EQ(f.grades.size(), f.pointSeconds.size());
      bool missed = false;
      for (size_t i = 0; i < f.grades.size(); ++i) {
        // Points due up to the frame it was lost in were judged while held.
        const bool held = f.pointSeconds[i] <= f.failedAt + 1e-4f;
        EXPECT_EQ(f.grades[i], held ? J::JustPlus : J::Miss) << "judge point " << i;
        missed = missed || !held;
      }
      EXPECT_TRUE(missed) << "a judge point came after it was lost";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    DemoCharts, SlideHeadFollowed,
    testing::Values(DemoChart{"u001", ID::DifficultID::Enum::Easy}, DemoChart{"u001", ID::DifficultID::Enum::Normal},
                    DemoChart{"u001", ID::DifficultID::Enum::Hard}, DemoChart{"u001", ID::DifficultID::Enum::Awake},
                    DemoChart{"u002", ID::DifficultID::Enum::Easy}, DemoChart{"u002", ID::DifficultID::Enum::Normal},
                    DemoChart{"u002", ID::DifficultID::Enum::Hard}, DemoChart{"u002", ID::DifficultID::Enum::Awake},
                    DemoChart{"u003", ID::DifficultID::Enum::Easy}, DemoChart{"u003", ID::DifficultID::Enum::Normal},
                    DemoChart{"u003", ID::DifficultID::Enum::Hard}, DemoChart{"u003", ID::DifficultID::Enum::Awake}),
    DemoChartName);

}  // namespace
