// Song select as the game runs it: started like the executable over the
// built content, opened through the scene flow, used by touches at the
// controls' screen positions. The demo catalogue lists u001, u002 and u003
// (Hard locked, Awake locked and secret).
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/audio/SongPreviewPlayer.h"
#include "flow/audio/SoundExtensions.h"
#include "flow/audio/SoundManager.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/CommonDialog.h"
#include "flow/dialog/OkDialog.h"
#include "engine/assets/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "masterdata/ids/CommonDialogID.h"
#include "scenes/songselect/IPlayConfirmDialog.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/SceneID.h"
#include "play/sequence/PlaySequence.h"
#include "save/config/ConfigData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/BannerSelector.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/songselect/BackGroundChanger.h"
#include "play/stage/BackGroundCrossFadeObject.h"
#include "play/stage/BackGroundObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "flow/cache/AssetsCache.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/catalogues/SongInfo.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/songselect/SongSelectSlider.h"
#include "scenes/songselect/SongSelector.h"
#include "scenes/settings/OptionDialog.h"
#include "tests/support/GameTest.h"

namespace {

// A stand-in of the settings dialog in its play-confirm form.
class ConfirmStandIn : public CommonDialog, public IPlayConfirmDialog {
  // The confirmation test puts this dialog in place of the settings, so it can check that the
  // play-confirm form was asked for and choose the exit code itself.
  TW_TYPE(ConfirmStandIn, CommonDialog)
 public:
  void SetPlayConfirmType() override { isPlayConfirm = true; }
  // The code decides what song select does next: PlayEnter starts the play, while the test's 0
  // returns to the list.
  void Close(int code) { SetExitCodeClose(code); }
  bool isPlayConfirm = false;
};
// The registered name is the one the test's layout text uses to create the component. The
// interface is declared as well, since song select's request arrives through IPlayConfirmDialog.
TW_DEFINE_TYPE(ConfirmStandIn, "SongSelectTest.ConfirmStandIn") { t.Implements<IPlayConfirmDialog>(); }

using Flow = SequenceManager::eState;
using SelectState = SongSelectSequence::eState;
using ID::DifficultID;
using ID::SongID;

// The helpers find controls through the live scene and touch them at their screen positions, then
// step the game until the effect shows. Open must have succeeded before Selector or Panel is used,
// as both dereference the scene's instances.
class SongSelectFromContent : public tw::test::GameTest {
 protected:
  void TearDown() override {
    // The ordeal is kept in SceneResources, outside the scene, so it would carry over into the
    // next test if a test ended before leaving it.
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
    GameTest::TearDown();
  }
  // Returns null if the scene does not open or does not reach Display within 600 steps, so callers
  // assert the result before using it. The 30 further steps let the screen settle before the first
  // touch.
  SongSelectSequence* Open() {
    if (!OpenScene(Flow::SongSelect)) return nullptr;
    SongSelectSequence* sequence = SongSelectSequence::Ins();
    if (!sequence || !StepUntil([&] { return sequence->State() == SelectState::Display; }, 600)) return nullptr;
    Step(30);
    return sequence;
  }
  static SongSelect::SongSelector& Selector() { return *SongSelect::SongSelector::Ins(); }
  static SongSelect::SongInfo& Panel() { return *SongSelect::SongInfo::Ins(); }
  // The shown difficulty button of a difficulty.
  static SongSelect::DifficultSelectorLine* Button(SongSelectSequence& sequence, DifficultID d) {
    // Slots in LineObjects can be empty, and a difficulty without a button gives null.
    for (const auto& line : sequence.DifficultSelector()->LineObjects)
      if (line && line->DifficultIDValue() == d) return line.Get();
    return nullptr;
  }
  void TapDifficulty(SongSelectSequence& sequence, DifficultID d) {
    SongSelect::DifficultSelectorLine* button = Button(sequence, d);
    // A failed ASSERT leaves just this helper, not the calling test; the caller's check of the
    // chosen difficulty then fails as well.
    ASSERT_TRUE(button);
    TapControl(button);
  }
  // One line's pitch upwards: the next song comes to the highlight.
  void ScrollToNext() {
    engine::Vector3 corners[4];
    // Corner 0 is the bottom left and corner 2 the top right, so their mean x is the middle of the
    // list.
    static_cast<engine::RectTransform*>(Selector().Slider->transform())->GetWorldCorners(corners);
    const float x = (corners[0].x + corners[2].x) / 2;
    // Converts the line's size from a 1080-unit-high layout to screen pixels; on a 720-pixel-high
    // screen, 150 units would become 100 pixels.
    const float pitch = Selector().Slider->axisSize() * static_cast<float>(kHeight) / 1080.0f;
    // The drag covers 0.8 of a line, and the slider settles on the nearest one, so a small error
    // in the distance does not change which song is reached. Screen y grows upwards here.
    const engine::Vector2 from{x, corners[0].y + 150}, to{x, corners[0].y + 150 + pitch * 0.8f};
    Input().Drag(0, from, to, 10).Wait().Up(0, to).Wait();
    // Gives the slider time to come to rest, since callers read the selected song right after
    // this.
    Step(40);
  }
  // Taps the play button and waits for the scene to finish.
  bool Decide(SongSelectSequence& sequence) {
    TapControl(Panel().PlayButton.Get());
    // With the confirmation on, the settings dialog comes first; its enter button starts the play.
    confirmed = false;
    Option::OptionDialog* option = nullptr;
    // The wait ends either when the settings can take a touch or when the scene is over, so option
    // can still be null afterwards. Ins() is asked before the sequence, which must not be touched
    // once the scene is gone.
    if (StepUntil([&] {
          option = engine::FindObjectOfType<Option::OptionDialog>();
          return (option && option->IsTransitionable()) || !SongSelectSequence::Ins() || sequence.IsDone();
        }, 240) && option) {
      confirmed = true;
      TapControl(option->PlayConfirmEnterButton.Get());
    }
    return StepUntil([&] { return !SongSelectSequence::Ins() || sequence.IsDone(); }, 120);
  }
  // Set by the latest Decide call: true if the settings dialog came up before the play.
  bool confirmed = false;
  static OkDialog* Message() { return engine::FindObjectOfType<OkDialog>(); }
  static SoundManager::BGMPlayer<Tarnwick::SystemBGM::Cue>& MenuMusic() { return SoundManager::Ins()->HomeBGM; }
  // Music that has no instance yet counts as silent, which also avoids dereferencing null.
  static bool MenuMusicSounds() { return MenuMusic().Instance && SoundExtensions::IsPlaying(*MenuMusic().Instance); }
  static bool PreviewPlays(SongID song) {
    return SongPreviewPlayer::Ins() && SongPreviewPlayer::Ins()->PlayingSongID == song;
  }
};

// Follows one choice through the whole flow: the list, the preview, the difficulty, the
// confirmation, the stored selection and at last the play scene.
TEST_F(SongSelectFromContent, APlayerScrollsPicksADifficultyHearsThePreviewAndPlaysThatChart) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // A first visit: the first song at Easy, its preview after the settling wait.
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u001));
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Easy));
  // The preview does not start at once, so the test polls for up to 120 steps instead of checking
  // straight after opening.
  ASSERT_TRUE(StepUntil([] { return PreviewPlays(SongID::u001); }, 120)) << "the preview of u001 plays";
  SaveScreenshot("songselect-u001-easy");

  ScrollToNext();
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  ASSERT_TRUE(StepUntil([] { return PreviewPlays(SongID::u002); }, 120)) << "the preview follows the list";

  TapDifficulty(*sequence, DifficultID::Hard);
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Hard));
  // Changing the difficulty rebuilds the list, and the highlight must stay on the same song.
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  EXPECT_EQ(Panel().HighScoreText->GetText(), SongSelect::SongInfo::NoScoreText);
  SaveScreenshot("songselect-u002-hard");

  ASSERT_TRUE(Decide(*sequence));
  EXPECT_TRUE(confirmed) << "the confirmation is on in a new record: the settings came first";
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Play);
  // The choice is written to two places: SceneResources for the play that follows, and MiscData
  // for the next visit to song select.
  EXPECT_EQ(SceneResources::Ins()->SongID, SongID(SongID::u002));
  EXPECT_EQ(SceneResources::Ins()->DifficultID, DifficultID(DifficultID::Hard));
  EXPECT_EQ(UserDatas::MiscData::LastSelectedSongID(), SongID(SongID::u002));
  EXPECT_EQ(UserDatas::MiscData::LastSelectedDifficultID(), DifficultID(DifficultID::Hard));

  // The flow follows the exit code into the play of that chart.
  ASSERT_TRUE(StepUntil([] { return PlaySequence::Ins() && !PlaySequence::Ins()->IsLoading(); }, 60 * 20));
  PlaySequence* play = PlaySequence::Ins();
  EXPECT_EQ(play->SongID, SongID(SongID::u002));
  EXPECT_EQ(play->DifficultID, DifficultID(DifficultID::Hard));
  EXPECT_TRUE(SceneResources::Ins()->IsScoreLoaded());
  // The play can be loaded while the sequence manager is still finishing the change of scene, so
  // its state gets a wait of its own.
  EXPECT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Play; }, 60));
}

TEST_F(SongSelectFromContent, TheNextVisitStartsAtTheLastSelection) {
  // The stored selection is read while the scene opens, so it has to be in place before Open.
  UserDatas::MiscData::LastSelectedSongID(SongID::u002);
  UserDatas::MiscData::LastSelectedDifficultID(DifficultID::Normal);
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Normal));
  // The list is u001, u002, u003, which puts u002 at index 1.
  EXPECT_EQ(Selector().Slider->Index, 1);
}

TEST_F(SongSelectFromContent, BackGoesHomeAndKeepsTheHighlightedChoice) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  ScrollToNext();
  TapControl(Panel().BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 60));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Home);
  // Leaving saves the highlighted song even though nothing was played; the difficulty is still the
  // Easy of a first visit.
  EXPECT_EQ(UserDatas::MiscData::LastSelectedSongID(), SongID(SongID::u002));
  EXPECT_EQ(UserDatas::MiscData::LastSelectedDifficultID(), DifficultID(DifficultID::Easy));
  // The flow asks for the home scene.
  ASSERT_TRUE(StepUntil([] { return LoadingManager::Ins()->SceneID == ID::SceneID::Home; }, 120));
}

TEST_F(SongSelectFromContent, BackInAnOrdealGoesToTheMapAndEndsTheOrdeal) {
  // The ordeal must be set before the scene opens, because it decides which songs and difficulties
  // are listed.
  SceneResources::Ins()->OrdealID = ID::OrdealID::Main01_Song01;
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // Only the ordeal's song, at its highest difficulty; the bonus labels show.
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u001));
  // A first visit asks for Easy, which this ordeal does not offer. It has Normal and Hard, so the
  // choice falls on Hard.
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Hard));
  EXPECT_EQ(Selector().SongFolder.DisplayKeys.size(), 1u);
  EXPECT_TRUE(Panel().OrdealObject->ActiveSelf());
  struct Bonus {
    DifficultID::Enum difficulty;
    const char* text;
  };
  // The label depends on the button's difficulty, not on what the ordeal offers: Awake shows the
  // high bonus though it cannot be chosen here. A null text means that the label is hidden.
  for (Bonus b : {Bonus{DifficultID::Easy, nullptr},
                  Bonus{DifficultID::Normal, SongSelect::DifficultSelectorLine::NormalBonusText},
                  Bonus{DifficultID::Hard, SongSelect::DifficultSelectorLine::HighBonusText},
                  Bonus{DifficultID::Awake, SongSelect::DifficultSelectorLine::HighBonusText}}) {
    engine::Text* label = Button(*sequence, b.difficulty)->TpBonusText.Get();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject()->ActiveSelf(), b.text != nullptr) << DifficultID(b.difficulty).EnumName();
    if (b.text) {
      EXPECT_EQ(label->GetText(), b.text);
    }
  }
  SaveScreenshot("songselect-ordeal");
  TapControl(Panel().BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 60));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Map);
  // Back drops the ordeal, so a later visit to song select gets the normal list; the exit leads to
  // the map instead of home.
  EXPECT_FALSE(SceneResources::Ins()->OrdealID.IsValid());
  ASSERT_TRUE(StepUntil([] { return LoadingManager::Ins()->SceneID == ID::SceneID::Map; }, 120));
}

TEST_F(SongSelectFromContent, ALockedChoiceIsRefusedWithItsWorldAndBothDecidingButtonsRespondAgain) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // Two scrolls lead from u001 over u002 to u003, the song whose Hard is locked.
  ScrollToNext();
  ScrollToNext();
  ASSERT_EQ(sequence->SongID(), SongID(SongID::u003));
  TapDifficulty(*sequence, DifficultID::Hard);
  ASSERT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Hard));
  // The button and the panel show the lock; Awake (secret) has no key but a chart.
  EXPECT_TRUE(Button(*sequence, DifficultID::Hard)->LockImage->gameObject()->ActiveSelf());
  EXPECT_TRUE(Panel().LockImage->gameObject()->ActiveSelf());
  SaveScreenshot("songselect-locked");

  const std::string expected = std::string(SongSelectSequence::DifficultyLockedText) + "ランタン街道" +
                               SongSelectSequence::LockedTextEnd;
  // The second pass is a test in itself: the jacket can only answer if the refusal after the play
  // button left the scene usable.
  for (ValsetEngine::UI::AnimButton* decide : {Panel().PlayButton.Get(), Panel().JacketButton.Get()}) {
    TapControl(decide);
    ASSERT_TRUE(StepUntil([] { return Message() != nullptr; }, 60)) << "the refusal is shown";
    EXPECT_EQ(Message()->Text->GetText(), expected);
    // A refused choice leaves the scene in Display, and both buttons already take touches again
    // while the message is still open.
    EXPECT_EQ(sequence->State(), SelectState::Display);
    EXPECT_TRUE(Panel().PlayButton->Collision());
    EXPECT_TRUE(Panel().JacketButton->Collision());
    // Lets the message finish opening, so that the screenshot shows it whole and its button takes
    // the tap.
    Step(30);
    if (decide == Panel().PlayButton.Get()) SaveScreenshot("songselect-locked-message");
    TapControl(Message()->OkButton.Get());
    // The old message has to be gone before the next pass, which would otherwise find it at once
    // and mistake it for the new refusal.
    ASSERT_TRUE(StepUntil([] { return Message() == nullptr; }, 120)) << "the message closes";
  }
  EXPECT_FALSE(sequence->IsDone());
}

TEST_F(SongSelectFromContent, APreviewPausesTheMenuMusicAndAFailedOneResumesItOverASecond) {
  // Opening song select directly does not pass through home, so the menu music is started by hand
  // to give the preview something to pause.
  SoundManager::Ins()->HomeBGM.Play(Tarnwick::SystemBGM::Cue::Home);
  Step(5);
  ASSERT_TRUE(MenuMusicSounds());
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(StepUntil([] { return PreviewPlays(SongID::u001); }, 120));
  EXPECT_TRUE(StepUntil([] { return !MenuMusicSounds(); }, 120)) << "the preview pauses the menu music";

  // u003's preview sheet fails to load as a missing file does: the menu music comes back.
  AllowLog("cue sheet u003p failed to load");
  // Loads u003's preview sheet name from a path with no file, which yields a real handle in its
  // error state.
  std::shared_ptr<Sound::CueSheetLoadHandle> broken =
      SoundManager::Ins()->LoadCueSheet("u003p", "Music/SongPreviews/missing.acb", "");
  ASSERT_TRUE(StepUntil([&] { return !broken->IsLoading(); }, 30));
  ASSERT_TRUE(broken->IsError());
  // Put into the player's own list before u003 is reached, so that the player meets a sheet for
  // that song that has already failed.
  SongPreviewPlayer::Ins()->CueSheetList.push_back(broken);
  ScrollToNext();
  ScrollToNext();
  ASSERT_EQ(sequence->SongID(), SongID(SongID::u003));
  ASSERT_TRUE(StepUntil([] { return MenuMusicSounds(); }, 120)) << "the menu music resumes";
  EXPECT_TRUE(MenuMusic().IsFadeIn);
  // The fade is in milliseconds, so the music returns over one second.
  EXPECT_EQ(MenuMusic().Instance->FadeInTime(), 1000);
  EXPECT_FALSE(SongPreviewPlayer::Ins()->IsPlaying());
  // The list still answers.
  ScrollToNext();
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u001));
  ASSERT_TRUE(StepUntil([] { return PreviewPlays(SongID::u001); }, 120));
}

TEST_F(SongSelectFromContent, WithoutTheNoteSpeedConfirmationReturnGoesStraightToThePlay) {
  // The setting belongs to the shared user data and not to the scene. The destructor below turns
  // it on again even if an ASSERT leaves the test early.
  UserData::Config()->Game.IsConfirmNoteSpeed = false;
  struct Restore {
    ~Restore() { UserData::Config()->Game.IsConfirmNoteSpeed = true; }
  } restore;
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // The Return key decides as the play button does.
  Input().Key(engine::KeyCode::Return, true).Wait().Key(engine::KeyCode::Return, false).Wait();
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 120));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Play);
  // The flag stays false because no settings dialog was opened on the way to the play.
  EXPECT_FALSE(sequence->IsDisplayOption);
  ASSERT_TRUE(StepUntil([] { return PlaySequence::Ins() && !PlaySequence::Ins()->IsLoading(); }, 60 * 20));
  EXPECT_EQ(PlaySequence::Ins()->SongID, SongID(SongID::u001));
}

TEST_F(SongSelectFromContent, AWorldWithFewerSongsThanLinesStillLoopsAndTheBackgroundFollowsTheSong) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  BannerSelector* banner = sequence->Header->Banner.Get();
  ASSERT_TRUE(banner);
  // One step to the right in the banner goes from All to Main_01, whose songs are u002 and u003.
  TapControl(banner->RightButton.Get());
  Step(10);
  EXPECT_EQ(UserDatas::MiscData::LastSelectedSongSelectCategoryID(), ID::MapID(ID::MapID::Main_01));
  ASSERT_EQ(Selector().SongFolder.DisplayKeys.size(), 2u);
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  // Two songs are fewer than the lines on screen, yet the loop stays on; the scrolls further down
  // rely on it to get from u003 back to u002.
  EXPECT_TRUE(Selector().Slider->m_IsLoop);
  SaveScreenshot("songselect-two-songs");

  // One background object for the Default skin; the picture is the song's first.
  auto shows = [](SongID song) {
    BackGroundChanger* changer = BackGroundChanger::Ins();
    const ID::BackGround2dID picture(song.SongInfo()->PrimaryBackGround());
    if (!changer || changer->BackGroundList.size() != 1 || changer->CurrentTextureID != picture) return false;
    auto* background = dynamic_cast<BackGroundObject*>(changer->BackGroundList.begin()->second.Get());
    return background && background->gameObject()->ActiveSelf() && background->Renderer() &&
           background->Renderer()->sprite == AssetsCache::Get<engine::Sprite>(picture.Address());
  };
  EXPECT_TRUE(StepUntil([&] { return shows(SongID::u002); }, 60));
  // With two songs, each scroll switches to the other one, so the last step returns to a
  // background that was shown before.
  for (SongID next : {SongID::u003, SongID::u002, SongID::u003}) {
    ScrollToNext();
    EXPECT_EQ(sequence->SongID(), next);
    EXPECT_TRUE(StepUntil([&] { return shows(next); }, 60)) << next.EnumName();
  }
}

TEST_F(SongSelectFromContent, ScrollingFastAcrossSkinsLeavesOnlyTheLastSongsBackground) {
  // u002 shows its pictures as a cross-fade for this test.
  std::shared_ptr<ID::SongInfo> info = SongID(SongID::u002).SongInfo();
  ASSERT_TRUE(info);
  // The info is shared with the catalogue, so the old skin is kept and put back by the destructor
  // below, whichever way the test ends.
  const ID::BackGroundSkinID before = info->BackGroundSkinID;
  info->BackGroundSkinID = ID::BackGroundSkinID::CrossFade_01;
  struct Restore {
    std::shared_ptr<ID::SongInfo> info;
    ID::BackGroundSkinID skin;
    ~Restore() { info->BackGroundSkinID = skin; }
  } restore{info, before};

  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  BackGroundChanger& changer = *BackGroundChanger::Ins();
  // Two changes in one frame: u002's is still loading when u003's starts.
  Selector().SetSelectIndex(1);
  Selector().SetSelectIndex(2);
  ASSERT_EQ(sequence->SongID(), SongID(SongID::u003));
  Step(30);
  int active = 0;
  // An object for u002's skin may remain in the list, but it must be inactive: exactly one
  // background shows, and it has u003's Default skin.
  for (auto& [skin, object] : changer.BackGroundList)
    if (object && object->gameObject()->ActiveSelf()) {
      ++active;
      EXPECT_EQ(skin, ID::BackGroundSkinID(ID::BackGroundSkinID::Default));
    }
  EXPECT_EQ(active, 1);
  EXPECT_EQ(changer.CurrentBackGroundID, ID::BackGroundSkinID(ID::BackGroundSkinID::Default));

  // Back on u002: its cross-fade shows its two pictures, cycling every 3 s.
  Input().Drag(0, {200, 300}, {200, 300 - 100}, 10).Wait().Up(0, {200, 200}).Wait();
  Step(40);
  ASSERT_EQ(sequence->SongID(), SongID(SongID::u002));
  // Waits until the skin has its object in the list, because the lookup with [] below would
  // otherwise insert an empty entry.
  ASSERT_TRUE(StepUntil([&] { return changer.CurrentBackGroundID == ID::BackGroundSkinID::CrossFade_01 &&
                                     changer.BackGroundList.count(ID::BackGroundSkinID::CrossFade_01); }, 60));
  auto* crossFade = dynamic_cast<BackGroundCrossFadeObject*>(changer.BackGroundList[ID::BackGroundSkinID::CrossFade_01].Get());
  ASSERT_TRUE(crossFade);
  EXPECT_TRUE(StepUntil([&] { return crossFade->gameObject()->ActiveSelf(); }, 60));
  // The main renderer holds the first picture and the second renderer the next one, so both are
  // ready before the first fade.
  EXPECT_EQ(crossFade->Renderer->sprite, AssetsCache::Get<engine::Sprite>(ID::BackGround2dID(info->BackGroundPictures[0]).Address()));
  EXPECT_EQ(crossFade->SubRenderer->sprite, AssetsCache::Get<engine::Sprite>(ID::BackGround2dID(info->BackGroundPictures[1]).Address()));
  SaveScreenshot("songselect-crossfade");
}

TEST_F(SongSelectFromContent, WhileThePlayConfirmationIsOpenTheListAndTheDecidingButtonsDoNothing) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // Sets the flag by hand with no dialog open. This shows that the flag itself blocks the input,
  // not a dialog lying over the controls.
  sequence->IsDisplayOption = true;
  ScrollToNext();
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u001));
  TapControl(Panel().PlayButton.Get());
  Step(30);
  // After 30 steps a working play button would have moved the state on from Display.
  EXPECT_EQ(sequence->State(), SelectState::Display);
  sequence->IsDisplayOption = false;
}

TEST_F(SongSelectFromContent, TheNoteSpeedConfirmationClosedGoesBackAndConfirmedStartsThePlay) {
  UserData::Config()->Game.IsConfirmNoteSpeed = true;
  std::string error;
  auto layout = engine::Layout::Parse(R"({"name": "Confirm", "transform": {"type": "RectTransform",
      "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "engine.CanvasGroup", "alpha": 0}, {"type": "SongSelectTest.ConfirmStandIn"}]})", error);
  ASSERT_TRUE(layout) << error;
  auto& originals = DialogManager::Ins()->DialogOriginals;
  const size_t config = static_cast<size_t>(ID::CommonDialogID(ID::CommonDialogID::Config).IntValue());
  // The originals are indexed by the dialog's id, so a shorter list is grown first. The entry
  // remembered below is then null, and null is what gets restored.
  if (originals.size() <= config) originals.resize(config + 1);
  const std::shared_ptr<engine::Layout> before = originals[config];
  originals[config] = layout;
  struct Restore {
    std::vector<std::shared_ptr<engine::Layout>>& list;
    size_t index;
    std::shared_ptr<engine::Layout> layout;
    ~Restore() { list[index] = layout; }
  } restore{originals, config, before};

  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  auto confirm = [&]() -> ConfirmStandIn* {
    ConfirmStandIn* dialog = nullptr;
    if (!StepUntil([&] { return (dialog = engine::FindObjectOfType<ConfirmStandIn>()) && dialog->State() == CommonDialog::eState::Display; }, 120))
      return nullptr;
    return dialog;
  };
  TapControl(Panel().PlayButton.Get());
  ConfirmStandIn* dialog = confirm();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isPlayConfirm);
  // While the dialog is open, the scene waits in Decide and the header takes no input; both must
  // be undone if the player goes back.
  EXPECT_EQ(sequence->State(), SelectState::Decide);
  EXPECT_TRUE(sequence->IsDisplayOption);
  EXPECT_FALSE(sequence->Header->CanvasGroup->Interactable());

  // Any trace of the cancelled decision would show here: the state, the flag, the header and both
  // buttons have to return to what they were.
  dialog->Close(0);
  ASSERT_TRUE(StepUntil([&] { return sequence->State() == SelectState::Display; }, 120));
  EXPECT_FALSE(sequence->IsDisplayOption);
  EXPECT_TRUE(sequence->Header->CanvasGroup->Interactable());
  EXPECT_TRUE(Panel().PlayButton->Collision());
  EXPECT_TRUE(Panel().JacketButton->Collision());

  // The jacket decides too; confirmed, the play starts.
  TapControl(Panel().JacketButton.Get());
  dialog = confirm();
  ASSERT_TRUE(dialog);
  // The same dialog closed with PlayEnter ends the scene with the Play exit code instead of
  // returning to the list.
  dialog->Close(IPlayConfirmDialog::PlayEnter);
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 120));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Play);
  ASSERT_TRUE(StepUntil([] { return PlaySequence::Ins() && !PlaySequence::Ins()->IsLoading(); }, 60 * 20));
  EXPECT_EQ(PlaySequence::Ins()->SongID, SongID(SongID::u001));
}

TEST_F(SongSelectFromContent, HomesSongButtonLeadsHereAndBackLeadsHome) {
  ASSERT_TRUE(OpenScene(Flow::Home));
  using Home = HomeScene::HomeSequence;
  // The scene being open does not yet mean that home takes touches, so the test waits for its
  // Display state and 30 more steps before tapping.
  ASSERT_TRUE(StepUntil([] { return Home::Ins() && Home::Ins()->State() == Home::eState::Display; }, 600));
  Step(30);
  TapControl(Home::Ins()->MusicButton.Get());
  ASSERT_TRUE(StepUntil([] { return SongSelectSequence::Ins() && SongSelectSequence::Ins()->State() == SelectState::Display; },
                        60 * 10))
      << "home's song button opens song select";
  SongSelectSequence* sequence = SongSelectSequence::Ins();
  // Song select can be in Display before the sequence manager has completed the change, so the
  // manager's state is awaited before Back is tapped.
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect; }, 120));
  Step(30);
  TapControl(Panel().BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 60));
  // Checks the whole way back: a new home scene exists and the sequence manager has settled on it,
  // not merely been asked for it.
  ASSERT_TRUE(StepUntil([] { return Home::Ins() && SequenceManager::Ins()->State() == Flow::Home; }, 60 * 10))
      << "back leads home";
}

TEST_F(SongSelectFromContent, OpensTablet) {
  // The size is set before opening, so the scene is built with the tablet layout from the start.
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  EXPECT_TRUE(SongSelectSequence::IsTabletLayout());
  struct Screen {
    int width, height;
    bool tablet;
  };
  // The border is a width of 1.5 times the height, itself still tablet: 1800 / 1200 is exactly
  // 1.5, 1801 / 1200 is just above it, and 1280 / 720 is about 1.78.
  for (Screen screen : {Screen{1800, 1200, true}, Screen{1801, 1200, false}, Screen{1280, 720, false}}) {
    engine::RenderSystem::Get().SetScreenSize(screen.width, screen.height);
    EXPECT_EQ(SongSelectSequence::IsTabletLayout(), screen.tablet) << screen.width << " x " << screen.height;
  }
  // The loop ended on a phone size, so the tablet size is set again before looking at the open
  // scene and taking the screenshot.
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  // The scene holds a selector for each layout, and just the one that fits the screen may be
  // active.
  EXPECT_TRUE(sequence->TabletDifficultSelector->gameObject()->ActiveSelf());
  EXPECT_FALSE(sequence->DefaultDifficultSelector->gameObject()->ActiveSelf());
  SaveScreenshot("songselect-tablet");
}

}  // namespace
