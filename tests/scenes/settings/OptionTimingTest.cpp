// The timing calibration page from the built content, reached by touch from
// the header's settings button and the Play tab: the panel that matches the
// audibility of tap sounds, the change of panel when the page's mutes or
// volume change it, the back button, the result slots of the tapping panel
// and the offsets written when the dialog closes.
#include "scenes/settings/Option_Timing.h"

#include <gtest/gtest.h>

#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/VolumeSlider.h"
#include "flow/audio/SoundManager.h"
#include "scenes/settings/AudioAdjustLane.h"
#include "scenes/settings/JudgeAdjustLane.h"
#include "scenes/settings/JudgeAdjustLine.h"
#include "scenes/settings/Option_AudioMuteSettings.h"
#include "scenes/settings/Option_Play.h"
#include "scenes/settings/Option_Sound.h"
#include "scenes/settings/Option_TimingResultIcon.h"
#include "scenes/settings/Timing_Default.h"
#include "scenes/settings/Timing_MuteFx.h"
#include "tests/scenes/settings/OptionDialogFixture.h"

namespace {

using Option::Option_Timing;
using Option::OptionDialog;
using T = Option_Timing::eState;

class OptionTimingTest : public tw::test::OptionDialogTest {
 protected:
  // The audio manager on the built content's sounds: the lanes play the calibration cue.
  void SetUp() override {
    OptionDialogTest::SetUp();
    SoundManager* manager = SoundManager::Ins();
    manager->StartCoroutine(manager->Initialize());
    ASSERT_TRUE(StepUntil([&] { return manager->HomeBGM.Acb && !manager->HomeBGM.Acb->IsLoading(); }, 30));
    ASSERT_TRUE(manager->HomeBGM.Acb->IsReady()) << manager->HomeBGM.Acb->ErrorText();
  }
  // The dialog opened from the header, moved by the Play tab's button to the timing page.
  Option_Timing* OpenTiming() {
    dialog = OpenFromHeader();
    if (!dialog) return nullptr;
    auto* play = Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play);
    Tap(play->TimingDetailButton.Get());
    EXPECT_TRUE(StepUntil([&] { return Rests(dialog, S::Timing); })) << "the timing button opens the page";
    return Page<Option_Timing>(dialog, OptionDialog::eLayer::Timing);
  }
  // The page shows the one panel of its state and that panel has started.
  static bool Shows(Option_Timing* page, T state) {
    if (page->State() != state || page->IsAdjustTypeChanged) return false;
    const bool listening = state == T::Default;
    const bool started = listening ? page->DefaultObject->State() != Option::Timing_Default::eState::Done
                                   : page->MuteFxObject->State() != Option::Timing_MuteFx::eState::Done;
    return started && page->DefaultObject->gameObject()->ActiveSelf() == listening &&
           page->MuteFxObject->gameObject()->ActiveSelf() == !listening && !page->ContentFilter->ActiveSelf();
  }
  bool Settles(Option_Timing* page, T state) {
    return StepUntil([&] { return Shows(page, state); });
  }
  void TapAt(engine::Vector2 at) {
    input->Down(0, at).Wait().Up(0, at).Wait();
    Step(3);
  }
  // A touch at the slider's left end: step 0.
  void TapSliderStart(engine::Slider* slider) {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(slider->transform())->GetWorldCorners(corners);
    TapAt({corners[0].x + 1, (corners[0].y + corners[2].y) / 2});
  }

  OptionDialog* dialog = nullptr;
};

TEST_F(OptionTimingTest, ThePageRunsThePanelOfTheAudibilityAndChangesItWhenAMuteChangesIt) {
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::Default)) << "tap sounds are audible in a new record: the listening panel";
  Option::Timing_Default* listening = page->DefaultObject.Get();
  ASSERT_TRUE(StepUntil([&] { return listening->State() == Option::Timing_Default::eState::Playing; }));
  EXPECT_EQ(listening->TimingValueText->GetText(), "0");
  EXPECT_FLOAT_EQ(page->FxVolumeSlider->Value(), 20.0f);
  EXPECT_FALSE(page->AudioMuteSettings->BluetoothCover->ActiveSelf());
  Screenshot("Option_Timing_Listening_Phone");

  // The listening panel's counter changes the wired offset.
  Step_(listening->TimingIncrementer.Get(), 10);
  Step_(listening->TimingIncrementer.Get(), 1, 2);
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, 12);
  EXPECT_EQ(listening->TimingValueText->GetText(), "<color=#ff6666>+12</color>");

  // Muting tap sounds here: the change runs behind the blocker, then the tapping panel starts.
  Tap(page->AudioMuteSettings->TapFxMuteToggle.Get());
  EXPECT_TRUE(Live()->Game.IsTapNoteFxMute);
  EXPECT_TRUE(ConfigData::Load("", false)->Game.IsTapNoteFxMute) << "a mute is written at once";
  EXPECT_TRUE(page->IsAdjustTypeChanged);
  EXPECT_TRUE(page->ContentFilter->ActiveSelf());
  EXPECT_EQ(listening->State(), Option::Timing_Default::eState::Done);
  EXPECT_EQ(listening->Lane->State(), Option::AudioAdjustLane::eState::Idle) << "the taps stop";
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  Option::Timing_MuteFx* tapping = page->MuteFxObject.Get();
  ASSERT_TRUE(StepUntil([&] { return tapping->State() == Option::Timing_MuteFx::eState::Playing; }));
  EXPECT_EQ(tapping->TimingValueText->GetText(), "<color=#ff6666>+12</color>") << "the same offset";
  Step_(tapping->TimingIncrementer.Get(), -10, 2);
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, -8);
  EXPECT_EQ(tapping->TimingValueText->GetText(), "<color=#6666ff>-8</color>");

  // Un-muting does the reverse.
  Tap(page->AudioMuteSettings->TapFxMuteToggle.Get());
  EXPECT_EQ(tapping->State(), Option::Timing_MuteFx::eState::Done);
  ASSERT_TRUE(Settles(page, T::Default));
  EXPECT_EQ(listening->State(), Option::Timing_Default::eState::Intro) << "the listening panel starts again";
  EXPECT_EQ(listening->TimingValueText->GetText(), "<color=#6666ff>-8</color>");

  // Back to the Play tab, which shows the offset; closing writes it.
  Tap(page->ChangeButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, S::Play); }));
  auto* play = Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play);
  EXPECT_EQ(play->TimingValueText->GetText(), "<color=#6666ff>-8</color>");
  EXPECT_FALSE(page->gameObject()->ActiveSelf()) << "leaving the page deactivates it and its panels";
  ASSERT_TRUE(CloseAndWait(dialog));
  std::shared_ptr<ConfigData> stored = ConfigData::Load("", false);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Game.WiredAudioAdjust, -8);
  EXPECT_FALSE(stored->Game.IsTapNoteFxMute);
}

TEST_F(OptionTimingTest, TheVolumeSliderAtZeroChangesToTheTappingPanelAndTheRecordFollows) {
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::Default));
  TapSliderStart(page->FxVolumeSlider.Get());
  EXPECT_FLOAT_EQ(page->FxVolumeSlider->Value(), 0.0f);
  EXPECT_FLOAT_EQ(Live()->Game.FxVolume, 0.0f);
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  ASSERT_TRUE(StepUntil([&] { return page->MuteFxObject->State() == Option::Timing_MuteFx::eState::Playing; }));
  Step(5);
  // Any step above 0 makes taps audible again; the move sounds a tap (one voice beside the music).
  const int voices = engine::SoundSystem::Get().VoiceCount();
  const engine::Vector2 middle = Centre(page->FxVolumeSlider.Get());
  input->Down(0, middle).Wait();
  Step(2);
  EXPECT_EQ(engine::SoundSystem::Get().VoiceCount(), voices + 1);
  input->Up(0, middle).Wait();
  Step(3);
  EXPECT_FLOAT_EQ(Live()->Game.FxVolume, 0.5f);
  ASSERT_TRUE(Settles(page, T::Default));

  // The page's slider was set when the page was made: the Sound tab's change does not show on it.
  ASSERT_TRUE(ToTab(dialog, 1, S::Sound));
  TapSliderStart(Page<Option::Option_Sound>(dialog, OptionDialog::eLayer::Sound)->FxVolumeSlider.Get());
  EXPECT_FLOAT_EQ(Live()->Game.FxVolume, 0.0f);
  ASSERT_TRUE(ToTab(dialog, 0, S::Play));
  Tap(Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play)->TimingDetailButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, S::Timing); }));
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  EXPECT_FLOAT_EQ(page->FxVolumeSlider->Value(), 10.0f);
  ASSERT_TRUE(CloseAndWait(dialog));
  EXPECT_FLOAT_EQ(ConfigData::Load("", false)->Game.FxVolume, 0.0f);
}

TEST_F(OptionTimingTest, WithWirelessOutputThePageShowsTheTappingPanelUnderTheCoveredMutes) {
  Live()->Game.IsUseWirelessAdjust = true;
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  EXPECT_TRUE(page->AudioMuteSettings->BluetoothCover->ActiveSelf());
  EXPECT_FALSE(page->AudioMuteSettings->FxMuteToggle->IsInteractable());
  Option::Timing_MuteFx* tapping = page->MuteFxObject.Get();
  ASSERT_TRUE(StepUntil([&] { return tapping->State() == Option::Timing_MuteFx::eState::Playing; }));
  EXPECT_EQ(tapping->TimingValueText->GetText(), "<color=#6666ff>-200</color>") << "the wireless offset";
  Step(60);
  EXPECT_TRUE(Shows(page, T::NoteFxMute)) << "the tapping panel never ends by itself";
  ASSERT_TRUE(CloseAndWait(dialog));
}

TEST_F(OptionTimingTest, TheBlockerHoldsTheWholeDialogWhileThePanelsChange) {
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::Default));
  Tap(page->AudioMuteSettings->FxMuteToggle.Get());
  ASSERT_TRUE(page->ContentFilter->ActiveSelf());
  // Neither the category bar nor the page's own controls take a touch meanwhile.
  Tap(dialog->CategoryToggles[1].Get());
  Tap(page->ChangeButton.Get());
  EXPECT_EQ(dialog->State(), S::Timing);
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  EXPECT_TRUE(Live()->Game.IsNoteFxMute);
  EXPECT_FALSE(page->AudioMuteSettings->TapFxMuteToggle->IsInteractable()) << "note sounds muted: no tap-sound mute";
  ASSERT_TRUE(ToTab(dialog, 1, S::Sound)) << "afterwards the bar works again";
  ASSERT_TRUE(CloseAndWait(dialog));
}

TEST_F(OptionTimingTest, AListeningRunEndsAfterOneLoopAndAMuteThenWaitsForTheNextOpening) {
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::Default));
  Option::Timing_Default* listening = page->DefaultObject.Get();
  ASSERT_TRUE(StepUntil([&] { return listening->State() == Option::Timing_Default::eState::Playing; }));
  // The run is one pass of the calibration music, three minutes: in frames
  // of a third of a second, each beat still in a frame of its own.
  SetFrameDelta(1 / 3.0f);
  const bool ended = StepUntil([&] { return listening->State() == Option::Timing_Default::eState::Done; }, 600);
  SetFrameDelta(1 / 60.0f);
  ASSERT_TRUE(ended) << "one loop of the calibration music";
  EXPECT_GT(listening->Lane->Player.PlayBack.GetTimeSyncedWithAudio(), 180000.0) << "a run of three minutes";
  EXPECT_EQ(listening->Lane->BeatIndex, 338) << "every beat of the list sounded";
  EXPECT_GE(listening->Lane->Player.LoopCount, 1);
  EXPECT_EQ(listening->Lane->State(), Option::AudioAdjustLane::eState::Idle) << "the taps stop";

  Tap(page->AudioMuteSettings->FxMuteToggle.Get());
  EXPECT_TRUE(Live()->Game.IsNoteFxMute);
  Step(60);
  EXPECT_EQ(page->State(), T::Default);
  EXPECT_FALSE(page->IsAdjustTypeChanged);
  EXPECT_TRUE(listening->gameObject()->ActiveSelf()) << "the finished panel stays";
  EXPECT_FALSE(page->MuteFxObject->gameObject()->ActiveSelf());

  // Opened again, the page follows the mute; leaving it turned the lanes off.
  auto reopen = [&] {
    Tap(page->ChangeButton.Get());
    EXPECT_TRUE(StepUntil([&] { return Rests(dialog, S::Play); }));
    EXPECT_FALSE(listening->Lane->gameObject()->ActiveInHierarchy());
    Tap(Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play)->TimingDetailButton.Get());
    return StepUntil([&] { return Rests(dialog, S::Timing); });
  };
  ASSERT_TRUE(reopen());
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  // Un-muted there, a second listening run plays a whole loop.
  Tap(page->AudioMuteSettings->FxMuteToggle.Get());
  EXPECT_FALSE(Live()->Game.IsNoteFxMute);
  ASSERT_TRUE(Settles(page, T::Default));
  ASSERT_TRUE(StepUntil([&] { return listening->State() == Option::Timing_Default::eState::Playing; }));
  Step(60);
  EXPECT_EQ(listening->State(), Option::Timing_Default::eState::Playing);
  EXPECT_EQ(listening->Lane->State(), Option::AudioAdjustLane::eState::Playing);
  ASSERT_TRUE(CloseAndWait(dialog));
}

TEST_F(OptionTimingTest, TouchesOnTheTappingLaneFillTheSlotsOnePerFrame) {
  Live()->Game.IsTapNoteFxMute = true;
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  Option::Timing_MuteFx* tapping = page->MuteFxObject.Get();
  Option::JudgeAdjustLane* lane = tapping->Lane.Get();
  ASSERT_TRUE(lane);
  const engine::Vector2 at = Centre(lane->TapCollision.Get());
  TapAt(at);
  EXPECT_EQ(tapping->NextResultIndex, 0) << "no result before the lane plays";

  ASSERT_TRUE(StepUntil([&] { return tapping->State() == Option::Timing_MuteFx::eState::Playing; }));
  Step(90);
  const auto lines = lane->gameObject()->GetComponentsInChildren<Option::JudgeAdjustLine>();
  EXPECT_GT(lines.size(), 5u) << "beat lines scroll";
  TapAt(at);
  EXPECT_EQ(tapping->NextResultIndex, 1);
  EXPECT_NE(tapping->TimingIcons[0]->Valueltext->GetText(), "");
  // Two fingers in one frame are one tap.
  input->Down(0, at).Down(1, {at.x + 200, at.y}).Wait().Up(0, at).Up(1, {at.x + 200, at.y}).Wait();
  Step(3);
  EXPECT_EQ(tapping->NextResultIndex, 2);
  // The counter lies outside the touch area.
  Step_(tapping->TimingIncrementer.Get(), 1);
  EXPECT_EQ(tapping->NextResultIndex, 2);
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, 1);
  Screenshot("Option_Timing_Tapping_Phone");
  ASSERT_TRUE(CloseAndWait(dialog));
}

TEST_F(OptionTimingTest, TheTwoMuteBlocksShowTheFlagsTheOtherOneChanged) {
  // The Sound tab first, so that both blocks exist before either changes a flag.
  dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(ToTab(dialog, 1, S::Sound));
  ASSERT_TRUE(ToTab(dialog, 0, S::Play));
  Tap(Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play)->TimingDetailButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, S::Timing); }));
  Option_Timing* page = Page<Option_Timing>(dialog, OptionDialog::eLayer::Timing);
  ASSERT_TRUE(Settles(page, T::Default));
  Tap(page->AudioMuteSettings->TapFxMuteToggle.Get());
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  ASSERT_TRUE(ToTab(dialog, 1, S::Sound));
  Option::Option_AudioMuteSettings* soundMutes =
      Page<Option::Option_Sound>(dialog, OptionDialog::eLayer::Sound)->AudioMuteSettings.Get();
  EXPECT_TRUE(soundMutes->TapFxMuteToggle->IsOn()) << "muted on the timing page";
  // One touch on the Sound tab un-mutes, and the timing page shows it.
  Tap(soundMutes->TapFxMuteToggle.Get());
  EXPECT_FALSE(Live()->Game.IsTapNoteFxMute);
  ASSERT_TRUE(ToTab(dialog, 0, S::Play));
  Tap(Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play)->TimingDetailButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, S::Timing); }));
  ASSERT_TRUE(Settles(page, T::Default));
  EXPECT_FALSE(page->AudioMuteSettings->TapFxMuteToggle->IsOn());
  Tap(page->AudioMuteSettings->TapFxMuteToggle.Get());
  EXPECT_TRUE(Live()->Game.IsTapNoteFxMute) << "one touch mutes again";
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  ASSERT_TRUE(CloseAndWait(dialog));
}

// The result slots: the error in ms with swapped colours, the grade with its side.
TEST_F(OptionTimingTest, TapsFillTheResultSlotsInTurnWithTheirErrorAndGrade) {
  Live()->Game.IsNoteFxMute = true;
  Live()->Game.WiredAudioAdjust = 800;
  Option_Timing* page = OpenTiming();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  Option::Timing_MuteFx* tapping = page->MuteFxObject.Get();
  ASSERT_TRUE(StepUntil([&] { return tapping->State() == Option::Timing_MuteFx::eState::Playing; }));
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, 500) << "a stored 800 is shown and stored as 500";
  EXPECT_EQ(tapping->TimingValueText->GetText(), "<color=#ff6666>+500</color>");
  ASSERT_EQ(tapping->TimingIcons.size(), 4u);

  struct Case {
    float distance;  // s, positive when early
    const char* value;
    const char* label;
  } cases[] = {
      {0.030f, "<color=#ff6666>-30ms</color>", "<color=#bb6666>Just Fast</color>"},      // JustPlus reads Just
      {-0.012f, "<color=#6666ff>+12ms</color>", "<color=#6666bb>Just Late</color>"},
      {-0.045f, "<color=#6666ff>+45ms</color>", "<color=#6666bb>Just Late</color>"},
      {0.070f, "<color=#ff6666>-70ms</color>", "<color=#bb6666>Near Fast</color>"},
      {0.0f, "0ms", "Just"},                                                               // the fifth: slot 0 again
      {-0.100f, "<color=#6666ff>+100ms</color>", "<color=#6666bb> Late</color>"},         // a miss has no grade word
      {0.2654f, "<color=#ff6666>-265ms</color>", "<color=#bb6666> Fast</color>"},         // beyond every window
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    tapping->OnLaneTap(c.distance);
    const Option_TimingResultIcon* slot = tapping->TimingIcons[i % 4].Get();
    EXPECT_EQ(slot->Valueltext->GetText(), c.value) << c.distance;
    EXPECT_EQ(slot->Labeltext->GetText(), c.label) << c.distance;
    EXPECT_EQ(tapping->NextResultIndex, static_cast<int>((i + 1) % 4));
  }
  EXPECT_EQ(tapping->TimingIcons[3]->Valueltext->GetText(), "<color=#ff6666>-70ms</color>") << "untouched";

  // Started again, the panel empties its slots and begins with the first.
  Tap(page->AudioMuteSettings->FxMuteToggle.Get());
  ASSERT_TRUE(Settles(page, T::Default));
  Tap(page->AudioMuteSettings->FxMuteToggle.Get());
  ASSERT_TRUE(Settles(page, T::NoteFxMute));
  EXPECT_EQ(tapping->NextResultIndex, 0);
  for (const auto& slot : tapping->TimingIcons) EXPECT_EQ(slot->Valueltext->GetText(), "");
  ASSERT_TRUE(CloseAndWait(dialog));
}

}  // namespace
