// The listening lane on level sounds (a silent one-measure calibration cue,
// a one-frame tap sound): when each beat's tap sounds against the offset in
// force and how loud, one a frame, none past the end of the beat list; and
// the listening screen that ends after the first loop, on that cue and on the
// built content's, which lasts the whole beat list.
#include "scenes/settings/AudioAdjustLane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/TWButton.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/AudioAdjustObject.h"
#include "tests/scenes/settings/CalibrationTest.h"

namespace {

using Option::AudioAdjustLane;
using Option::AudioAdjustObject;
using State = AudioAdjustLane::eState;

class AudioAdjustLaneTest : public tw::test::CalibrationTest {
 protected:
  AudioAdjustLane* MakeLane() {
    auto* go = engine::GameObject::Create("ListeningLane");
    return go->AddComponent<AudioAdjustLane>();
  }
  struct Heard {
    int frame;
    float volume;
  };
  // Runs the lane for frames and lists the taps heard: a tap started in a
  // frame is rendered in the next.
  std::vector<Heard> Listen(int frames) {
    std::vector<Heard> heard;
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      if (Rendered() > 0) heard.push_back({frame - 1, Rendered() / kTapLevel});
    }
    return heard;
  }
};

TEST_F(AudioAdjustLaneTest, EachBeatSoundsWhenThePlaybackTimePlusTheOffsetReachesIt) {
  StartLevelSound();
  // A frame is 16.667 ms; the beats lie at 0, 530.97, 1061.95, 1592.92 and
  // 2123.89 ms; the cue loops after 2123.90 ms. Accents: 0.6, 0.6, 1.0, 0.6, 1.0.
  struct Row {
    int offsetMs;
    std::vector<int> frames;
    std::vector<float> volumes;
  };
  for (const Row& row : {Row{0, {0, 32, 64, 96}, {0.6f, 0.6f, 1.0f, 0.6f}},
                         Row{100, {0, 26, 58, 90, 122}, {0.6f, 0.6f, 1.0f, 0.6f, 1.0f}},
                         Row{-100, {6, 38, 70, 102}, {0.6f, 0.6f, 1.0f, 0.6f}}}) {
    SCOPED_TRACE("offset " + std::to_string(row.offsetMs));
    UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = row.offsetMs;
    AudioAdjustLane* lane = MakeLane();
    lane->GoNext(State::Playing);
    const std::vector<Heard> heard = Listen(140);
    ASSERT_EQ(heard.size(), row.frames.size());
    for (size_t i = 0; i < heard.size(); ++i) {
      EXPECT_EQ(heard[i].frame, row.frames[i]) << "beat " << i;
      EXPECT_FLOAT_EQ(heard[i].volume, row.volumes[i]) << "beat " << i;
    }
    EXPECT_EQ(lane->Player.LoopCount, 1);
    engine::Object::DestroyImmediate(lane->gameObject());
    Step(2);
  }
}

TEST_F(AudioAdjustLaneTest, BeatsDueInOneLongFrameSoundOneAFrameAndAnOffsetChangeMovesTheNextTap) {
  StartLevelSound();
  AudioAdjustLane* lane = MakeLane();
  lane->GoNext(State::Playing);  // beat 0 at once
  Step(24);                      // to 400 ms
  // +500 ms and the longest frame (1/3 s), to 733.3 ms: beats 1 (due from
  // 31 ms) and 2 (from 562 ms) are both due.
  UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = 500;
  SetFrameDelta(1 / 3.0f);
  Step();
  SetFrameDelta(1 / 60.0f);
  const std::vector<Heard> heard = Listen(24);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].frame, 0) << "beat 1 in the long frame";
  EXPECT_EQ(heard[1].frame, 1) << "beat 2 in the next";
  // Beat 3 (1592.92 ms) is due from 1092.92 ms: 21 frames after 750 ms.
  EXPECT_EQ(heard[2].frame, 22);
}

TEST_F(AudioAdjustLaneTest, NoTapAfterTheLastBeatOfTheList) {
  StartLevelSound();
  // A calibration cue that does not loop: its time runs on past its end.
  root->WriteSheet("WU0/Music/SystemBGM.acb",
                   R"([{"id": 2, "name": "Home_AudioAdjust", "file": "SystemBGM/Home_AudioAdjust.wav"}])");
  engine::SoundSystem::Get().AddCueSheet("SystemBGM", "WU0/Music/SystemBGM.acb", "");
  Step();
  SoundManager::Ins()->HomeBGM.Acb = engine::SoundSystem::Get().GetCueSheet("SystemBGM");
  ASSERT_TRUE(SoundManager::Ins()->HomeBGM.Acb->IsReady());
  AudioAdjustLane* lane = MakeLane();
  lane->GoNext(State::Playing);
  SetFrameDelta(1 / 3.0f);  // every beat falls in a frame of its own
  int heard = 0;
  for (int frame = 0; frame < 560; ++frame) {
    Step();
    if (Rendered() > 0) ++heard;
  }
  EXPECT_GT(lane->Player.Second, 185.0f);
  EXPECT_EQ(heard, 339);
  EXPECT_EQ(lane->BeatIndex, 338);
}

TEST_F(AudioAdjustLaneTest, TheListeningScreenPlaysOneLoopAfterASecondAndAgainOnASecondRun) {
  StartLevelSound();
  engine::RectTransform* canvasRect = SceneCanvas();
  auto* go = engine::GameObject::Create<engine::RectTransform>("Screen", canvasRect);
  go->SetActive(false);
  auto* lane = go->AddComponent<AudioAdjustLane>();
  auto* screen = go->AddComponent<AudioAdjustObject>();
  auto* cancel = engine::GameObject::Create<engine::RectTransform>("Cancel", go->transform());
  cancel->AddComponent<engine::Image>();
  screen->CancelButton = cancel->AddComponent<ValsetEngine::UI::TWButton>();
  screen->Lane = lane;
  go->SetActive(true);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    EXPECT_EQ(screen->State(), AudioAdjustObject::eState::Intro);
    int frames = 0;
    while (screen->State() == AudioAdjustObject::eState::Intro && frames < 100) {
      EXPECT_EQ(lane->State(), State::Idle);
      Step();
      ++frames;
    }
    EXPECT_NEAR(frames, 62, 2) << "a second of intro";
    ASSERT_EQ(screen->State(), AudioAdjustObject::eState::Playing);
    EXPECT_EQ(lane->State(), State::Playing);
    ASSERT_TRUE(StepUntil([&] { return screen->State() == AudioAdjustObject::eState::Done; }, 200));
    EXPECT_EQ(lane->State(), State::Idle);
    EXPECT_NEAR(lane->Player.Second, 0, 0.02) << "at the first loop";
    screen->GoNext(AudioAdjustObject::eState::Intro);
  }
  // Cancel while playing: the lane goes idle and the screen ends.
  Step(70);
  ASSERT_EQ(screen->State(), AudioAdjustObject::eState::Playing);
  Tap(screen->CancelButton.Get());
  EXPECT_EQ(screen->State(), AudioAdjustObject::eState::Done);
  EXPECT_EQ(lane->State(), State::Idle);
  EXPECT_LT(lane->Player.LoopCount, 1);
}

// The listening screen of the built content on its real cue.
TEST_F(AudioAdjustLaneTest, TheListeningScreenFromTheContentEndsAfterOneLoopOfTheCue) {
  StartContentSound();
  engine::GameObject* go = FromContent("UI/Option/AudioAdjust");
  ASSERT_TRUE(go);
  auto* screen = go->GetComponent<AudioAdjustObject>();
  ASSERT_TRUE(screen && screen->Lane && screen->CancelButton);
  ASSERT_TRUE(StepUntil([&] { return screen->State() == AudioAdjustObject::eState::Playing; }, 80));
  Step(30);
  EXPECT_EQ(screen->Lane->BeatIndex, 0) << "the first beat has sounded";
  Screenshot("AudioAdjust_Phone");
  // The cue lasts the beat list (three minutes): frames of a third of a
  // second, each beat in a frame of its own.
  SetFrameDelta(1 / 3.0f);
  const bool ended = StepUntil([&] { return screen->State() == AudioAdjustObject::eState::Done; }, 600);
  SetFrameDelta(1 / 60.0f);
  ASSERT_TRUE(ended);
  EXPECT_GT(screen->Lane->Player.PlayBack.GetTimeSyncedWithAudio(), 180000.0);
  EXPECT_EQ(screen->Lane->BeatIndex, 338) << "every beat of the list in the loop";
  EXPECT_EQ(screen->Lane->Player.PlayBack.GetStatus(), engine::PlaybackStatus::Playing) << "Idle leaves the music on";
  go->SetActive(false);
  Step();
  EXPECT_EQ(screen->Lane->Player.PlayBack.GetStatus(), engine::PlaybackStatus::Stop);
}

}  // namespace
