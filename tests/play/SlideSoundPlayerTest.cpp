/*
 * Plays a slide's loop and end sounds and recognises them by the loudness of the left output
 * channel. The fixture starts the audio manager and takes the player from it; the tests call Play,
 * Stop and End, then Step so that the output catches up before Left is read. Cues sounding
 * together add their levels, so the sum tells which of them are running.
 */
#include <gtest/gtest.h>

#include "play/SlideSoundPlayer.h"
#include "tests/flow/audio/AudioFixture.h"

namespace {

using Tarnwick::SE_Play::Cue;

class SlideSoundPlayerTest : public tw::test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    SoundManager* manager = StartManager();
    // The manager keeps ownership and slide only borrows. The cast gives null if the manager made
    // another type, and the assertion then ends the set-up.
    slide = dynamic_cast<SlideSoundPlayer*>(manager->SlideSoundPlayer.get());
    ASSERT_NE(slide, nullptr) << "the audio manager makes it by its registered name";
  }
  SlideSoundPlayer* slide = nullptr;
};

TEST_F(SlideSoundPlayerTest, TheManagerInitialisesItOnTheNoteSheet) {
  EXPECT_EQ(slide->Acb, sound->GetCueSheet("SE_Play"));
  ASSERT_NE(slide->HoldPlayer, nullptr);
  ASSERT_NE(slide->EndPlayer, nullptr);
  slide->Play();
  Step();
  EXPECT_FLOAT_EQ(Left(), Level(Cue::Slide_Hold));
  slide->Stop();
  slide->End(false);
  Step();
  EXPECT_FLOAT_EQ(Left(), Level(Cue::Slide_End));
}

TEST_F(SlideSoundPlayerTest, TwoSlidesStartingTogetherPlayOneLoopFromItsStart) {
  slide->Play();
  Step(10);
  slide->Play();
  slide->Play();
  Step();
  EXPECT_FLOAT_EQ(Left(), Level(Cue::Slide_Hold)) << "one loop, not two";
  EXPECT_EQ(slide->HoldPlayer->GetStatus(), engine::PlaybackStatus::Playing);
}

TEST_F(SlideSoundPlayerTest, TheEndSoundStopsTheLoopOnlyWhenAsked) {
  struct Case {
    bool isHoldStop;
    float level;
  } cases[] = {
      {false, Level(Cue::Slide_Hold) + Level(Cue::Slide_End)},
      {true, Level(Cue::Slide_End)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isHoldStop);
    slide->Play();
    slide->End(c.isHoldStop);
    Step();
    EXPECT_FLOAT_EQ(Left(), c.level);
    // End(false) leaves the loop running, so both players are stopped and silence is confirmed
    // before the next case; otherwise its level would include the leftovers.
    slide->Stop();
    slide->EndPlayer->Stop();
    Step();
    EXPECT_FLOAT_EQ(Left(), 0);
  }
}

}  // namespace
