// The settings dialog from the built content, opened by the common header's
// button and driven by touches at its controls: note speed, offsets per
// output kind, volumes (the audio categories follow at once), the other
// options; closing writes the record, and a second start reads it.
#include "scenes/settings/OptionDialog.h"

#include <gtest/gtest.h>

#include "engine/audio/SoundCategory.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/audio/SystemVoice.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/Incrementer.h"
#include "framework/ui/TWButton.h"
#include "framework/ui/VolumeSlider.h"
#include "save/config/ConfigData.h"
#include "scenes/characters/ActorIconImage.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/settings/Option_AudioMuteSettings.h"
#include "scenes/settings/Option_Navigator.h"
#include "scenes/settings/Option_NavigatorIcon.h"
#include "scenes/settings/Option_Other.h"
#include "scenes/settings/Option_Play.h"
#include "scenes/settings/Option_Sound.h"
#include "tests/scenes/settings/OptionDialogFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

using Option::OptionDialog;
using DialogState = OptionDialog::eState;
using UserDatas::ConfigData;
using tw::test::OptionDialogTest;

TEST_F(OptionDialogTest, SettingsChangedByTouchAreWrittenOnCloseAndReadAtTheNextStart) {
  OptionDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(header->CurrentSequence, HeaderObject::eSequence::Option);
  auto* play = Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->SpeedValueText->GetText(), "4.0");
  EXPECT_EQ(play->TimingValueText->GetText(), "0");
  EXPECT_EQ(play->TimingKindText->GetText(), Option::Option_Play::kWiredText);
  Screenshot("Option_Play_Phone");

  // Note speed two steps up, the wired offset +11 ms.
  Step_(play->SpeedIncrementer.Get(), 1, 2);
  EXPECT_EQ(play->SpeedValueText->GetText(), "5.0");
  Step_(play->TimingIncrementer.Get(), 10);
  Step_(play->TimingIncrementer.Get(), 1);
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, 11);
  EXPECT_EQ(play->TimingValueText->GetText(), "<color=#ff6666>+11</color>");
  // Wireless keeps its own offset (−200 in a new record); −1 changes only it.
  Step_(play->TimingKindIncrementer.Get(), 1);
  EXPECT_TRUE(Live()->Game.IsUseWirelessAdjust);
  EXPECT_EQ(play->TimingKindText->GetText(), Option::Option_Play::kWirelessText);
  EXPECT_EQ(play->TimingValueText->GetText(), "<color=#6666ff>-200</color>");
  Step_(play->TimingIncrementer.Get(), -1);
  EXPECT_EQ(Live()->Game.WirelessAdjust, -201);
  Step_(play->TimingKindIncrementer.Get(), -1);
  EXPECT_EQ(play->TimingValueText->GetText(), "<color=#ff6666>+11</color>");
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, 11);
  // The confirmation before a play off.
  Tap(play->ConfirmNoteSpeedToggle.Get());
  EXPECT_FALSE(Live()->Game.IsConfirmNoteSpeed);

  // Sound: a touch at the middle of a slider is step 10 of 20; the note sounds' category follows at once.
  ASSERT_TRUE(ToTab(dialog, 1, DialogState::Sound));
  auto* sound = Page<Option::Option_Sound>(dialog, OptionDialog::eLayer::Sound);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->FxVolumeSlider->Value(), 20.0f);
  Tap(sound->FxVolumeSlider.Get());
  EXPECT_EQ(sound->FxVolumeSlider->Value(), 10.0f);
  EXPECT_FLOAT_EQ(Live()->Game.FxVolume, 0.5f);
  EXPECT_FLOAT_EQ(engine::SoundCategory::GetVolume("NoteFX"), 0.5f);
  Tap(sound->VoiceVolumeSlider.Get());
  EXPECT_FLOAT_EQ(Live()->Game.VoiceVolume, 0.5f);
  EXPECT_FALSE(sound->AudioMuteSettings->BluetoothCover->ActiveSelf()) << "wired output: the mutes can be used";
  Screenshot("Option_Sound_Phone");

  ASSERT_TRUE(ToTab(dialog, 2, DialogState::Other));
  auto* other = Page<Option::Option_Other>(dialog, OptionDialog::eLayer::Other);
  ASSERT_TRUE(other);
  EXPECT_TRUE(other->DisablePostProcessToggle->IsOn()) << "a new record has quality level 0";
  Tap(other->HiTouchStelthToggle.Get());
  EXPECT_TRUE(Live()->Graphic.IsStelthHiTouch);
  Screenshot("Option_Other_Phone");

  ASSERT_TRUE(CloseAndWait(dialog));
  EXPECT_EQ(header->CurrentSequence, HeaderObject::eSequence::Home);
  std::shared_ptr<ConfigData> stored = ConfigData::Load("", false);
  ASSERT_TRUE(stored) << "closing wrote the settings";
  EXPECT_EQ(stored->Game.NoteSpeed.IntValue(), ID::ConfigNoteSpeedID(ID::ConfigNoteSpeedID::_500).IntValue());
  EXPECT_EQ(stored->Game.WiredAudioAdjust, 11);
  EXPECT_EQ(stored->Game.WirelessAdjust, -201);
  EXPECT_FALSE(stored->Game.IsUseWirelessAdjust);
  EXPECT_FALSE(stored->Game.IsConfirmNoteSpeed);
  EXPECT_FLOAT_EQ(stored->Game.FxVolume, 0.5f);
  EXPECT_FLOAT_EQ(stored->Game.VoiceVolume, 0.5f);
  EXPECT_TRUE(stored->Graphic.IsStelthHiTouch);

  // A second start reads them: the live record is reset and loaded from the folder.
  ConfigData::Ins()->Game = ConfigData::GAME();
  LoadUserData();
  dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  play = Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play);
  EXPECT_EQ(play->SpeedValueText->GetText(), "5.0");
  EXPECT_EQ(play->TimingValueText->GetText(), "<color=#ff6666>+11</color>");
  EXPECT_FALSE(play->ConfirmNoteSpeedToggle->IsOn());
  ASSERT_TRUE(CloseAndWait(dialog));
}

TEST_F(OptionDialogTest, StoredOffsetBeyondTheRangeIsClampedAndWrittenBackWhenShown) {
  Live()->Game.WiredAudioAdjust = 800;
  OptionDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Live()->Game.WiredAudioAdjust, 500);
  // The note speed stops at the last of the 40 speeds.
  auto* play = Page<Option::Option_Play>(dialog, OptionDialog::eLayer::Play);
  play->SpeedIncrementer->SetValue(45);
  EXPECT_EQ(Live()->Game.NoteSpeed.IntValue(), 39);
  ASSERT_TRUE(CloseAndWait(dialog));
  EXPECT_EQ(ConfigData::Load("", false)->Game.WiredAudioAdjust, 500);
}

TEST_F(OptionDialogTest, CloseDuringLoadingOnlyRecordsTheCodeAndToggleDuringAChangeIsIgnored) {
  ASSERT_TRUE(Header());
  Tap(header->ConfigButton.Get());
  OptionDialog* dialog = Shown<OptionDialog>();
  ASSERT_TRUE(dialog);
  ASSERT_NE(dialog->State(), DialogState::Play);
  dialog->Close(static_cast<int>(OptionDialog::eExitCode::PlayEnter));
  EXPECT_EQ(dialog->ExitCode(), 1);
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Play); })) << "the early close left the dialog open";
  // Sound is asked for, and Other while that change runs: Other is ignored.
  Tap(dialog->CategoryToggles[1].Get());
  ASSERT_TRUE(dialog->LayerMatrix.IsTransition());
  dialog->CategoryToggles[2]->SetIsOn(true);
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Sound); }));
  Step(30);
  EXPECT_EQ(dialog->State(), DialogState::Sound);
  ASSERT_TRUE(CloseAndWait(dialog));
}

TEST_F(OptionDialogTest, TheNavigatorPageListsTheSelectableVoicesAndDecideStoresTheTouchedOne) {
  OptionDialog* dialog = OpenFromHeader();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(ToTab(dialog, 1, DialogState::Sound));
  auto* sound = Page<Option::Option_Sound>(dialog, OptionDialog::eLayer::Sound);
  EXPECT_EQ(sound->NavigatorIcon->ActorText->GetText(), ID::SystemVoiceSkinID(ID::SystemVoiceSkinID::Pelwyn).DispName());
  Tap(sound->NavigatorButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Navigator); }));
  auto* page = Page<Option::Option_Navigator>(dialog, OptionDialog::eLayer::Navigator);
  ASSERT_TRUE(page);
  using V = ID::SystemVoiceSkinID;
  // The default voices in value order; the bought one is locked.
  EXPECT_EQ(page->SkinList, (std::vector<V>{V::None, V::Pelwyn, V::Marbelle}));
  ASSERT_EQ(page->Icons.size(), 3u);
  EXPECT_EQ(page->SelectIndex, 1) << "the configured voice is preselected";
  // No credit and no character for the silent voice; a credit in parentheses otherwise.
  EXPECT_FALSE(page->Icons[0]->CvText->gameObject()->ActiveSelf());
  EXPECT_FALSE(page->Icons[0]->IconImage->gameObject()->ActiveSelf());
  EXPECT_TRUE(page->Icons[2]->CvText->gameObject()->ActiveSelf());
  EXPECT_EQ(page->Icons[2]->CvText->GetText(), "(CV:" + V(V::Marbelle).Cv() + ")");
  // The chosen entry alone is drawn in the selected colour.
  auto highlighted = [&](size_t chosen) {
    Step(10);
    for (size_t i = 0; i < page->Icons.size(); ++i) {
      const Option::Option_NavigatorIcon* icon = page->Icons[i].Get();
      const engine::Color drawn = icon->BackImageButton->targetGraphic->CanvasRendererColor();
      if ((drawn == icon->BackImageButton->colors.selectedColor) != (i == chosen)) return false;
    }
    // Visibly: the tinted background of the chosen entry stands out from the others'.
    const auto* button = page->Icons[chosen]->BackImageButton.Get();
    const engine::Color base = button->targetGraphic->GetColor();
    auto luma = [&](const engine::Color& tint) {
      return 0.3f * base.r * tint.r + 0.59f * base.g * tint.g + 0.11f * base.b * tint.b;
    };
    return luma(button->colors.selectedColor) - luma(button->colors.normalColor) > 0.1f;
  };
  EXPECT_TRUE(highlighted(1));
  Screenshot("Option_Navigator_Phone");

  Tap(page->Icons[2]->BackImageButton.Get());
  EXPECT_EQ(page->SelectIndex, 2);
  EXPECT_TRUE(highlighted(2)) << "the highlight follows the touch";
  EXPECT_TRUE(StepUntil([] { return SystemVoice::SkinID() == V::Marbelle; })) << "touching an entry previews its voice";
  Tap(page->DecideButton.Get());
  EXPECT_EQ(Live()->System.SystemVoice, V(V::Marbelle));
  EXPECT_EQ(ConfigData::Load("", false)->System.SystemVoice, V(V::Marbelle)) << "deciding writes the records";
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Sound); }));
  EXPECT_EQ(sound->NavigatorIcon->ActorText->GetText(), V(V::Marbelle).DispName());

  // Opened again the page is rebuilt; a configured voice that is not selectable preselects the first.
  Live()->System.SystemVoice = V::Dovane;
  Tap(sound->NavigatorIcon->BackImageButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Navigator); }));
  EXPECT_EQ(page->SelectIndex, 0);
  ASSERT_EQ(page->Icons.size(), 3u);
  Tap(page->DecideButton.Get());
  EXPECT_EQ(Live()->System.SystemVoice, V(V::None));
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Sound); }));

  // A voice previewed and not decided gives way to the configured one when the dialog closes.
  Tap(sound->NavigatorButton.Get());
  ASSERT_TRUE(StepUntil([&] { return Rests(dialog, DialogState::Navigator); }));
  Tap(page->Icons[1]->BackImageButton.Get());
  ASSERT_TRUE(StepUntil([] { return SystemVoice::SkinID() == V::Pelwyn; }));
  ASSERT_TRUE(CloseAndWait(dialog));
  EXPECT_EQ(SystemVoice::SkinID(), V(V::None));
}

}  // namespace
