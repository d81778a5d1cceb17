// Home as the player reaches it from the title: the header, both characters'
// pictures, the menu buttons by touch (music, shop and back to the title
// leave with their codes and the scene flow asks for the scene they name),
// the record button that never acts, and the characters' voice lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Playback.h"
#include "engine/render/RenderSystem.h"
#include "flow/audio/SoundManager.h"
#include "flow/dialog/WaitingFilter.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/PersonID.h"
#include "save/actor/ActorData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/home/PictureArea.h"
#include "scenes/title/TitleSequence.h"
#include "tests/scenes/support/SceneChecks.h"
#include "tests/support/GameTest.h"

namespace {

using HomeScene::HomeSequence;
using Flow = SequenceManager::eState;

class HomeScene_ : public tw::test::GameTest {
 protected:
  // Title, a touch, home waiting for the player.
  HomeSequence* FromTitle() {
    if (!StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }))
      return nullptr;
    TapAt({kWidth / 2.0f, kHeight / 2.0f});
    if (!StepUntil([] { return HomeSequence::Ins() && HomeSequence::Ins()->IsTransitinalable(); })) return nullptr;
    Step(60);  // the header's title image and the content come in
    return HomeSequence::Ins();
  }
};

TEST_F(HomeScene_, TheTitleLeadsHomeWithTheHeaderAndBothPictures) {
  HomeSequence* home = FromTitle();
  ASSERT_TRUE(home);
  EXPECT_EQ(SequenceManager::Ins()->State(), Flow::Home);
  EXPECT_EQ(home->MainPicture->ActorID, UserData::Actor()->MainID);
  EXPECT_EQ(home->PartnerPicture->ActorID, UserData::Actor()->PartnerID);
  EXPECT_FALSE(home->IsNeedPictureResourceLoading());
  EXPECT_EQ(home->Header->CurrentSequence, HeaderObject::eSequence::Home);
  const std::vector<std::string> texts = tw::test::ShownTexts(home->MapButton->transform()->Parent()->gameObject());
  for (const char* shown : {"ワールドマップ", "ミュージック", "ショップ", "レコード", "タイトルへ"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  auto frame = Capture();
  ASSERT_TRUE(frame);
  EXPECT_GT(tw::test::DistinctColours(*frame), 40u);
  SaveScreenshot("home");
}

// The tablet's 4:3 screen: the title and home as a tablet shows them.
TEST_F(HomeScene_, TitleAndHomeOnATabletScreen) {
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  ASSERT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
  Step(10);
  SaveScreenshot("title-tablet");
  TapAt({512, 384});
  ASSERT_TRUE(StepUntil([] { return HomeSequence::Ins() && HomeSequence::Ins()->IsTransitinalable(); }));
  Step(60);
  auto frame = Capture();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 1024);
  EXPECT_GT(tw::test::DistinctColours(*frame), 40u);
  SaveScreenshot("home-tablet");
}

// Song select pauses the menu music; home coming back resumes it where it
// stopped instead of starting it again.
TEST_F(HomeScene_, ComingBackHomeResumesTheMenuMusicWhereItPaused) {
  ASSERT_TRUE(FromTitle());
  auto& music = SoundManager::Ins()->HomeBGM;
  ASSERT_EQ(music.LastCue, static_cast<int>(Tarnwick::SystemBGM::Cue::Home));
  Step(240);
  music.Pause();
  const std::int64_t paused = music.PauseTime;
  ASSERT_GT(paused, 3000) << "four seconds of music have played";
  ASSERT_TRUE(OpenScene(SequenceManager::eState::Home));
  Step(2);
  EXPECT_EQ(music.LastCue, static_cast<int>(Tarnwick::SystemBGM::Cue::Home));
  EXPECT_GE(music.LastPlayback.GetTime(), paused) << "resumed, not restarted";
}

TEST_F(HomeScene_, TheRecordButtonNeverActs) {
  HomeSequence* home = FromTitle();
  ASSERT_TRUE(home);
  EXPECT_FALSE(home->RecordButton->IsInteractable());
  TapControl(home->RecordButton.Get());
  Step(30);
  EXPECT_EQ(home->State(), HomeSequence::eState::Display);
  EXPECT_EQ(home->ExitCode, HomeSequence::eExitCode::None);
}

// Each button leaves with its code, and the scene flow asks for the scene it names.
TEST_F(HomeScene_, TheMenuButtonsLeaveForTheirScenes) {
  for (const auto& [name, code, next] :
       std::initializer_list<std::tuple<const char*, HomeSequence::eExitCode, Flow>>{
           {"music", HomeSequence::eExitCode::Music, Flow::SongSelect},
           {"shop", HomeSequence::eExitCode::Shop, Flow::Shop},
           {"back", HomeSequence::eExitCode::Title, Flow::Title}}) {
    SCOPED_TRACE(name);
    HomeSequence* home = HomeSequence::Ins();
    if (!home || !home->IsTransitinalable()) {
      ASSERT_TRUE(OpenScene(Flow::Home));
      ASSERT_TRUE(StepUntil([] { return HomeSequence::Ins() && HomeSequence::Ins()->IsTransitinalable(); }));
      home = HomeSequence::Ins();
    }
    Step(60);
    int decided = 0;
    home->AddEnter(HomeSequence::eState::Decided, [&] { ++decided; });
    ValsetEngine::UI::AnimButton* button = code == HomeSequence::eExitCode::Music ? home->MusicButton.Get()
                                           : code == HomeSequence::eExitCode::Shop ? home->ShopButton.Get()
                                                                                   : home->BackButton.Get();
    engine::Ptr<HomeSequence> held(home);
    TapControl(button);
    ASSERT_TRUE(StepUntil([&] { return !held || held->IsDone(); }, 120));
    if (held) {
      EXPECT_EQ(held->ExitCode, code);
      EXPECT_EQ(decided, code == HomeSequence::eExitCode::Title ? 0 : 1) << "back to the title skips Decided";
    }
    ASSERT_TRUE(StepUntil([&] { return SequenceManager::Ins()->State() == next; }, 600));
    if (next == Flow::Title)
      EXPECT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
    else
      EXPECT_TRUE(StepUntil([] { return LoadingManager::Ins()->IsDone(); }, 600));
  }
}

TEST_F(HomeScene_, TouchingACharacterPlaysOneLineAtATime) {
  HomeSequence* home = FromTitle();
  ASSERT_TRUE(home);
  ASSERT_EQ(UserData::Actor()->MainID, ID::ActorID::Marbelle);
  ASSERT_TRUE(ID::PersonID::CueSheets.count(ID::PersonID::Marbelle.Value)) << "home loads the shown characters' voices";
  TapControl(home->MainActorButton.Get());
  engine::Playback first = home->LastVoicePlayback;
  EXPECT_EQ(first.GetStatus(), engine::PlaybackStatus::Playing);
  TapControl(home->PartnerActorButton.Get());
  EXPECT_EQ(home->LastVoicePlayback.Id(), first.Id()) << "a line is never interrupted or overlapped";
  EXPECT_EQ(home->State(), HomeSequence::eState::Display);
}

TEST_F(HomeScene_, OnlyMarbelleAndPelwynHaveLines) {
  HomeSequence* home = FromTitle();
  ASSERT_TRUE(home);
  home->PlayHomeVoice(ID::ActorID::Rondel);
  EXPECT_EQ(home->LastVoicePlayback.GetStatus(), engine::PlaybackStatus::Stop) << "no line was started";
  home->PlayHomeVoice(ID::ActorID::Pelwyn);
  EXPECT_NE(home->LastVoicePlayback.GetStatus(), engine::PlaybackStatus::Stop);
}

// New characters chosen while home is shown: their pictures load under the
// waiting overlay, which stays at least two seconds; unchanged ones show no overlay.
TEST_F(HomeScene_, NewCharactersLoadTheirPicturesUnderTheOverlay) {
  HomeSequence* home = FromTitle();
  ASSERT_TRUE(home);
  WaitingFilter* filter = WaitingFilter::Ins();
  ASSERT_TRUE(filter);
  home->StartCoroutine(home->ExecuteLoadPictures());
  EXPECT_TRUE(filter->WaitingList.empty()) << "the same characters: no overlay";

  UserData::Actor()->SetMainID(ID::ActorID::Pelwyn, false);  // the partner becomes Marbelle
  ASSERT_TRUE(home->IsNeedPictureResourceLoading());
  bool ended = false;
  home->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield home->ExecuteLoadPictures();
    ended = true;
  }));
  int frames = 0, shown = 0;
  while (!ended && frames < 600) {
    Step();
    ++frames;
    if (!filter->WaitingList.empty()) ++shown;
  }
  ASSERT_TRUE(ended);
  EXPECT_GE(shown, 118) << "the overlay stays at least two seconds";
  EXPECT_EQ(home->MainPicture->ActorID, ID::ActorID::Pelwyn);
  EXPECT_EQ(home->PartnerPicture->ActorID, ID::ActorID::Marbelle);
  EXPECT_FALSE(home->IsNeedPictureResourceLoading());
}

// In event mode the shop and the world map stay shut and the characters say nothing.
TEST_F(HomeScene_, EventModeShutsTheShopTheMapAndTheVoices) {
  const ScenesDebugFlags::FlagReader installed = ScenesDebugFlags::EventModeReader;
  ScenesDebugFlags::EventModeReader = +[] { return true; };
  HomeSequence* home = FromTitle();
  if (home) {
    EXPECT_FALSE(TitleSequence::Ins()) << "the title is gone";
    EXPECT_FALSE(home->ShopButton->IsInteractable());
    EXPECT_FALSE(home->MapButton->IsInteractable());
    EXPECT_TRUE(home->MusicButton->IsInteractable());
    TapControl(home->MainActorButton.Get());
    EXPECT_EQ(home->LastVoicePlayback.GetStatus(), engine::PlaybackStatus::Stop);
  }
  ScenesDebugFlags::EventModeReader = installed;
  ASSERT_TRUE(home);
}

}  // namespace
