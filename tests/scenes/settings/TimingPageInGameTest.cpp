// The timing page in the running game, reached by touch from home: the
// header's settings button, the Play tab's timing button. A player who reads
// the page before reaching for a mute finds the listening run still going (it
// lasts as long as the calibration music), so the mute changes the panel.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "save/config/ConfigData.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/settings/AudioAdjustLane.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/settings/Option_AudioMuteSettings.h"
#include "scenes/settings/Option_Play.h"
#include "scenes/settings/Option_Timing.h"
#include "scenes/settings/Timing_Default.h"
#include "scenes/settings/Timing_MuteFx.h"
#include "scenes/title/TitleSequence.h"
#include "tests/support/GameTest.h"

namespace {

using Option::OptionDialog;
using Option::Option_Timing;
using T = Option_Timing::eState;

class TimingPageInGame : public tw::test::GameTest {
 protected:
  template <class P>
  static P* Page(OptionDialog* d, OptionDialog::eLayer layer) {
    return d->LayerMatrix.GetLayer(layer).Group->GetComponent<P>();
  }
  static bool Rests(OptionDialog* d, OptionDialog::eState state) {
    return d->State() == state && !d->LayerMatrix.IsTransition();
  }
  // The one panel of the state is up, and the blocker is down.
  static bool Shows(Option_Timing* page, T state) {
    const bool listening = state == T::Default;
    return page->State() == state && !page->IsAdjustTypeChanged &&
           page->DefaultObject->gameObject()->ActiveSelf() == listening &&
           page->MuteFxObject->gameObject()->ActiveSelf() == !listening && !page->ContentFilter->ActiveSelf();
  }
  // Title, home, the header's settings button, the timing button.
  Option_Timing* OpenTimingFromHome() {
    if (!StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }))
      return nullptr;
    TapAt({kWidth / 2.0f, kHeight / 2.0f});
    if (!StepUntil([] { return HomeScene::HomeSequence::Ins() && HomeScene::HomeSequence::Ins()->IsTransitinalable(); }))
      return nullptr;
    Step(60);
    TapControl(HomeScene::HomeSequence::Ins()->Header->ConfigButton.Get());
    if (!StepUntil([&] {
          dialog = engine::FindObjectOfType<OptionDialog>();
          return dialog && Rests(dialog, OptionDialog::eState::Play);
        }))
      return nullptr;
    TapControl(Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play)->TimingDetailButton.Get());
    if (!StepUntil([&] { return Rests(dialog, OptionDialog::eState::Timing); })) return nullptr;
    return Page<Option_Timing>(dialog, OptionDialog::eLayer::Timing);
  }

  OptionDialog* dialog = nullptr;
};

TEST_F(TimingPageInGame, AMuteFiveSecondsIntoTheListeningRunBringsInTheTappingPanelAndBack) {
  Option_Timing* page = OpenTimingFromHome();
  ASSERT_TRUE(page);
  ASSERT_TRUE(StepUntil([&] { return Shows(page, T::Default); })) << "tap sounds are audible: the listening panel";
  // Five seconds spent reading the page: the run goes on, and so do its taps.
  Step(300);
  ASSERT_EQ(page->DefaultObject->State(), Option::Timing_Default::eState::Playing);
  EXPECT_GE(page->DefaultObject->Lane->BeatIndex, 6);
  SaveScreenshot("timing-page-listening");

  Option::Option_AudioMuteSettings* mutes = page->AudioMuteSettings.Get();
  TapControl(mutes->TapFxMuteToggle.Get());
  EXPECT_TRUE(UserDatas::ConfigData::Ins()->Game.IsTapNoteFxMute);
  ASSERT_TRUE(StepUntil([&] { return Shows(page, T::NoteFxMute); }, 120)) << "the mute brings in the tapping panel";
  ASSERT_TRUE(StepUntil([&] { return page->MuteFxObject->State() == Option::Timing_MuteFx::eState::Playing; }, 120));
  Step(30);
  SaveScreenshot("timing-page-muted");

  // Un-muted, the listening panel comes back on the same page.
  TapControl(mutes->TapFxMuteToggle.Get());
  EXPECT_FALSE(UserDatas::ConfigData::Ins()->Game.IsTapNoteFxMute);
  EXPECT_TRUE(StepUntil([&] { return Shows(page, T::Default); }, 120));
}

}  // namespace
