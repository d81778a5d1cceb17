// Which sound a judged note makes, and when note sounds are off.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "play/core/PlayConfig.h"
#include "play/note/NoteSound.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/SlideVertex.h"
#include "play/score/raw/Tap.h"

namespace {

using Cue = NoteSound::Cue;

// Replaces the sound player and the settings lookup with callbacks into the fixture, so each test
// can read which cue was asked for without any audio.
class NoteSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first callback receives cues, the second the pan angle. Both capture this fixture, as
    // does the lookup below, so TearDown has to remove them before the fixture is destroyed.
    NoteSound::SetPlayer({[this](Cue cue) { played.push_back(cue); }, [this](float angle) { pan = angle; }});
    // The lookup reads config when it is called, so a test can change a setting between two sounds
    // without installing it again.
    PlayConfig::SetLookup([this] { return config; });
  }
  void TearDown() override {
    NoteSound::SetPlayer({});
    PlayConfig::SetLookup(nullptr);
  }
  // What one call played (nothing or one cue).
  template <class F>
  std::optional<Cue> Played(F call) {
    // Cleared first, so the result belongs to this call alone. More than one cue fails the
    // expectation, and the first is still returned.
    played.clear();
    call();
    EXPECT_LE(played.size(), 1u);
    return played.empty() ? std::nullopt : std::optional<Cue>(played.front());
  }
  static Score::Raw::Tap TapOf(int objectType) {
    Score::Raw::Tap tap(0, 0, 864);
    tap.ObjectType = objectType;
    return tap;
  }
  static Score::Raw::Flick FlickOf(ID::LaneID lane, ID::Direction4ID direction) {
    return Score::Raw::Flick(0, 0, 864, lane, direction, Score::Raw::Flick::eAnimType::None);
  }

  // The default values leave every kind of note audible, which the settings test checks before it
  // changes anything.
  PlayConfig::Values config;
  std::vector<Cue> played;
  // Empty means that no pan was set, which a plain 0 could not be told apart from.
  std::optional<float> pan;
};

TEST_F(NoteSoundTest, TapsSoundByJudgementAndKind) {
  struct Case {
    int objectType;
    ID::JudgeID judge;
    Cue cue;
  };
  // Object type 1 plays ExTap_Just whatever the judgement, even for a Miss. For types 0 and 2 the
  // judgement picks the cue, with JustPlus and Just sharing one.
  const Case cases[] = {{0, ID::JudgeID::JustPlus, Cue::Tap_Just}, {0, ID::JudgeID::Just, Cue::Tap_Just},
                        {2, ID::JudgeID::Near, Cue::Tap_Near},     {0, ID::JudgeID::Miss, Cue::Tap_Miss},
                        {1, ID::JudgeID::Miss, Cue::ExTap_Just},   {1, ID::JudgeID::JustPlus, Cue::ExTap_Just}};
  for (const Case& c : cases) {
    // Emptied for each case, so the 0 expected below must have been set by this very call and not
    // by the one before.
    pan.reset();
    Score::Raw::Tap tap = TapOf(c.objectType);
    EXPECT_EQ(Played([&] { tap.PlaySound(c.judge, false); }), c.cue) << c.objectType << " " << c.judge.ToString();
    EXPECT_EQ(pan, 0.0f) << "the note player's pan is centred afterwards";
  }
}

TEST_F(NoteSoundTest, FlicksSoundByDirectionAndLane) {
  struct Case {
    ID::LaneID lane;
    ID::Direction4ID direction;
    Cue cue;
  };
  // Sideways flicks share one cue and ignore the lane. Vertical ones go by lane: Left gives
  // Flick_Up_L, while Center and Right both give Flick_Up_R, and Down has no cue of its own.
  const Case cases[] = {{ID::LaneID::Center, ID::Direction4ID::Left, Cue::Flick_HiTouch},
                        {ID::LaneID::Left, ID::Direction4ID::Right, Cue::Flick_HiTouch},
                        {ID::LaneID::Left, ID::Direction4ID::Up, Cue::Flick_Up_L},
                        {ID::LaneID::Center, ID::Direction4ID::Down, Cue::Flick_Up_R},
                        {ID::LaneID::Right, ID::Direction4ID::Up, Cue::Flick_Up_R}};
  for (const Case& c : cases) {
    Score::Raw::Flick flick = FlickOf(c.lane, c.direction);
    EXPECT_EQ(Played([&] { flick.PlaySound(false); }), c.cue) << c.lane.ToString() << c.direction.ToString();
  }
}

TEST_F(NoteSoundTest, SlideVerticesSoundUnlessMuted) {
  struct Case {
    ID::SlideVertexID type;
    std::optional<Cue> cue;
  };
  // The two mute types expect no cue at all, while ExTap borrows the tap's cue.
  const Case cases[] = {{ID::SlideVertexID::Tap, Cue::Slide_Vertex},     {ID::SlideVertexID::Joint, Cue::Slide_Vertex},
                        {ID::SlideVertexID::JointColor, Cue::Slide_Vertex}, {ID::SlideVertexID::ExTap, Cue::ExTap_Just},
                        {ID::SlideVertexID::JointColorMute, std::nullopt}, {ID::SlideVertexID::TapMute, std::nullopt}};
  for (const Case& c : cases) {
    Score::Raw::SlideVertex vertex(0, 0, 864, ID::LaneID::Center, c.type);
    EXPECT_EQ(Played([&] { vertex.PlaySound(false); }), c.cue) << c.type.ToString();
    // Forcing overrides the settings but not the vertex type, so a muted vertex stays silent here
    // too.
    EXPECT_EQ(Played([&] { vertex.PlaySound(true); }), c.cue) << c.type.ToString() << " forced";
  }
}

TEST_F(NoteSoundTest, TheSettingsSilenceNotesUnlessForced) {
  Score::Raw::Tap tap = TapOf(0);
  Score::Raw::Flick flick = FlickOf(ID::LaneID::Center, ID::Direction4ID::Up);
  Score::Raw::SlideVertex vertex(0, 0, 864, ID::LaneID::Center, ID::SlideVertexID::Tap);
  // The answers come in the order tap, flick, vertex, and none of the calls is forced.
  auto sounds = [&] {
    return std::vector<bool>{Played([&] { tap.PlaySound(ID::JudgeID::Just, false); }).has_value(),
                             Played([&] { flick.PlaySound(false); }).has_value(),
                             Played([&] { vertex.PlaySound(false); }).has_value()};
  };
  EXPECT_EQ(sounds(), (std::vector<bool>{true, true, true}));

  config.IsTapNoteFxMute = true;  // taps and vertices only
  EXPECT_EQ(sounds(), (std::vector<bool>{false, true, false}));
  // Back to the defaults before each setting, so every silence below is caused by one setting
  // alone.
  config = {};
  config.IsNoteFxMute = true;
  EXPECT_EQ(sounds(), (std::vector<bool>{false, false, false}));
  config = {};
  config.FxVolume = 0.0f;
  EXPECT_EQ(sounds(), (std::vector<bool>{false, false, false}));
  config = {};
  // Left on for the rest of the test, so the forced calls below have a setting to override.
  config.IsUseWirelessAdjust = true;
  EXPECT_EQ(sounds(), (std::vector<bool>{false, false, false}));

  pan.reset();
  EXPECT_EQ(Played([&] { tap.PlaySound(ID::JudgeID::Near, true); }), Cue::Tap_Near);
  EXPECT_EQ(Played([&] { flick.PlaySound(true); }), Cue::Flick_Up_R);
  EXPECT_EQ(Played([&] { vertex.PlaySound(true); }), Cue::Slide_Vertex);
  // The same tap and judgement as the forced call, now unforced, stays silent: forcing lasts for
  // one call and changes no setting.
  EXPECT_EQ(Played([&] { tap.PlaySound(ID::JudgeID::Near, false); }), std::nullopt);
}

TEST_F(NoteSoundTest, WithoutAPlayerNothingSounds) {
  NoteSound::SetPlayer({});
  Score::Raw::Tap tap = TapOf(0);
  // Forced, so the missing player is the only possible reason for the silence, and the call must
  // cope with empty callbacks.
  tap.PlaySound(ID::JudgeID::Just, true);
  EXPECT_TRUE(played.empty());
}

}  // namespace
