/*
 * Tests the sound manager from start-up through playing, pausing and loading to its destruction.
 * The facades and music players start cues on the manager's players, a Step renders one frame, and
 * the last sample is compared with the known level of the cue. Levels of sounds playing together
 * add up, so a single sample shows which of them are heard. Sheets are registered as soon as a
 * load is requested but become ready only after a frame, so the order of loads, steps and checks
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/characters/ICueSheetLoader.h"
#include "engine/audio/SoundCategory.h"
#include "engine/core/GameObject.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SE_Map.h"
#include "flow/audio/SE_Play.h"
#include "flow/audio/SE_System.h"
#include "flow/audio/SongPreviewPlayer.h"
#include "flow/audio/SoundExtensions.h"
#include "tests/flow/audio/AudioFixture.h"

namespace {

using engine::PlaybackStatus;
using Tarnwick::SystemBGM::Cue;

class SoundManagerTest : public tw::test::AudioTest {};

TEST_F(SoundManagerTest, StartUpRegistersTheFixedSheetsAndMakesThePlayersInItsFirstStep) {
  SoundManager* m = SoundManager::Ins();
  // An inactive object handed to the manager before start-up; it is switched on once the
  // initialisation has run, as the check on ActiveSelf shows.
  engine::GameObject* setUp = engine::GameObject::Create("Middleware set-up");
  setUp->SetActive(false);
  m->AfterLoadEnableObjects.push_back(setUp);
  EXPECT_FALSE(SE_Common::PlayPositive()) << "no middleware player before start-up";

  // Advanced by hand instead of through StartCoroutine, to show that the first step completes the
  // routine: a false result means there is nothing left to run.
  engine::Routine init = m->Initialize();
  EXPECT_FALSE(init.MoveNext()) << "files are read in place: nothing to stage, nothing to wait for";
  EXPECT_TRUE(m->IsInitialized);
  EXPECT_TRUE(setUp->ActiveSelf());
  EXPECT_EQ(sound->CueSheetNames(), (std::vector<std::string>{"SE_System", "SE_Common", "SE_Play", "SE_Map", "SystemBGM"}));

  // Holds references to the manager's own pointers, which avoids copying the unique_ptr members.
  // The two music players are separate instances bound to one sheet, so SystemBGM appears twice.
  struct Bound {
    const char* sheet;
    const std::shared_ptr<engine::CueSheet>& acb;
    const std::unique_ptr<engine::SoundPlayer>& instance;
  } bound[] = {{"SE_System", m->SE_System.Acb, m->SE_System.Instance},
               {"SE_Common", m->SE_Common.Acb, m->SE_Common.Instance},
               {"SE_Play", m->SE_Play.Acb, m->SE_Play.Instance},
               {"SE_Map", m->SE_Map.Acb, m->SE_Map.Instance},
               {"SystemBGM", m->HomeBGM.Acb, m->HomeBGM.Instance},
               {"SystemBGM", m->ResultBGM.Acb, m->ResultBGM.Instance}};
  for (const Bound& b : bound) {
    EXPECT_EQ(b.acb, sound->GetCueSheet(b.sheet)) << b.sheet;
    EXPECT_NE(b.instance, nullptr) << b.sheet;
  }
  EXPECT_EQ(m->SystemAcb, sound->GetCueSheet("SE_System"));
  EXPECT_TRUE(m->HomeBGM.Instance->HasFader());
  // Set before anything has played; it gives a Resume without an earlier Play a cue to start.
  EXPECT_EQ(m->HomeBGM.LastCue, static_cast<int>(Cue::Home));
  EXPECT_TRUE(m->ResultBGM.Instance->HasFader());
  EXPECT_EQ(m->ResultBGM.Instance->FadeOutTime(), 2000);
  EXPECT_FALSE(m->SE_System.Instance->HasFader());

  ASSERT_TRUE(m->SongPreviewPlayer);
  const auto& preview = m->SongPreviewPlayer->Players.Instance;
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->HasFader());
  EXPECT_EQ(preview->FadeInTime(), 1200);
  EXPECT_EQ(preview->FadeOutTime(), 1200);
  EXPECT_NE(m->SlideSoundPlayer, nullptr) << "made by its registered name";

  // Registration came first; it takes this frame for the sheets to become ready.
  Step();
  for (const std::string& name : sound->CueSheetNames()) EXPECT_TRUE(sound->GetCueSheet(name)->IsReady()) << name;
}

TEST_F(SoundManagerTest, FacadesPlayTheirCuesByNumber) {
  SoundManager* m = StartManager();
  using Tarnwick::SE_Common::Cue;
  // Callables are stored, not playbacks, so each sound starts only when its turn comes in the
  // loop.
  struct Case {
    const char* what;
    std::function<engine::Playback()> play;
    float level;
  } cases[] = {
      {"PlayPositive", [] { return SE_Common::PlayPositive(); }, Level(Cue::Button_Decision)},
      {"PlayNegative", [] { return SE_Common::PlayNegative(); }, Level(Cue::Button_Cancel)},
      {"PlayInvalid", [] { return SE_Common::PlayInvalid(); }, Level(Cue::Button_Invalid)},
      {"PlayParamChange", [] { return SE_Common::PlayParamChange(); }, Level(Cue::Button_Param)},
      {"SE_Common at half volume", [] { return SE_Common::Play(Cue::Touch_Common, 0.5f); },
       Level(Cue::Touch_Common) * 0.5f},
      {"SE_System", [] { return SE_System::Play(Tarnwick::SE_System::Cue::Title_Enter); },
       Level(Tarnwick::SE_System::Cue::Title_Enter)},
      {"SE_Play", [] { return SE_Play::Play(Tarnwick::SE_Play::Cue::Tap_Near); },
       Level(Tarnwick::SE_Play::Cue::Tap_Near)},
      {"SE_Map", [] { return SE_Map::Play(Tarnwick::SE_Map::Cue::Talk_Pyoko); },
       Level(Tarnwick::SE_Map::Cue::Talk_Pyoko)},
  };
  for (const Case& c : cases) {
    engine::Playback pb = c.play();
    Step();
    EXPECT_FLOAT_EQ(Left(), c.level) << c.what;
    EXPECT_FLOAT_EQ(Right(), c.level) << c.what;
    // Stopped before the next case starts, because that one may use another player and the two
    // levels would add up.
    pb.Stop();
  }
  EXPECT_EQ(SE_Common::Instance(), m->SE_Common.Instance.get());
  EXPECT_EQ(SE_Common::Player(), &m->SE_Common);
  EXPECT_FLOAT_EQ(SE_Common::Instance()->Volume(), 1) << "the volume was for that start only";
  // The cases after the half-volume one use other players, so Touch_Common is still the last cue
  // of this one.
  EXPECT_EQ(m->SE_Common.LastCue, static_cast<int>(Cue::Touch_Common));
}

TEST_F(SoundManagerTest, TheSilentCueStopsWhatAPlayerPlays) {
  StartManager();
  SE_System::Play(Tarnwick::SE_System::Cue::LevelUp);
  Step();
  EXPECT_FLOAT_EQ(Left(), Level(Tarnwick::SE_System::Cue::LevelUp));
  // Starting the Null cue ends the previous sound of the same player and produces none itself, so
  // the player counts as not playing afterwards.
  SE_System::Play(Tarnwick::SE_System::Cue::Null);
  Step();
  EXPECT_FLOAT_EQ(Left(), 0);
  EXPECT_FALSE(SoundExtensions::IsPlaying(*SE_System::Instance()));
}

TEST_F(SoundManagerTest, PlayingAtAVolumeLeavesTheMusicPlayerAtFullVolume) {
  SoundManager* m = StartManager();
  m->HomeBGM.Play(Cue::World0_Progress, 0.5f);
  // The 0.5 belongs to that one start: the player's volume stays at 1, yet the rendered level
  // below is halved.
  EXPECT_FLOAT_EQ(m->HomeBGM.Instance->Volume(), 1);
  EXPECT_EQ(m->HomeBGM.Instance->FadeOutTime(), 2000) << "a music start fades the last one out over 2 s";
  Step();
  EXPECT_FLOAT_EQ(Left(), Level(Cue::World0_Progress) * 0.5f);
}

TEST_F(SoundManagerTest, ResumeRightAfterPauseRestartsTheLastCueWhereItWas) {
  SoundManager* m = StartManager();
  auto& bgm = m->HomeBGM;
  bgm.Play(Cue::World1_Progress);
  Step(30);
  const engine::Playback before = bgm.LastPlayback;
  // Thirty frames are about 500 ms. Requiring more than 400 makes sure that a resume from the
  // paused time can be told from a start at zero.
  const std::int64_t at = before.GetTime();
  ASSERT_GT(at, 400);

  bgm.Pause();
  // The position is stored at the moment of the pause, although the sound goes on while it fades
  // out.
  EXPECT_EQ(bgm.PauseTime, at);
  Step();
  EXPECT_TRUE(bgm.Instance->IsFading()) << "the music fades out";
  EXPECT_GT(Left(), 0);
  EXPECT_LT(Left(), Level(Cue::World1_Progress));

  // Resume does not revive the fading playback. It starts a new one of the same cue at the stored
  // time, so for a while the old one fades out as the new one fades in.
  bgm.Resume(500);
  EXPECT_TRUE(bgm.IsFadeIn);
  EXPECT_EQ(bgm.Instance->FadeInTime(), 500);
  const engine::Playback resumed = bgm.LastPlayback;
  ASSERT_TRUE(resumed);
  EXPECT_NE(resumed.Id(), before.Id());
  EXPECT_EQ(bgm.LastCue, static_cast<int>(Cue::World1_Progress));
  Step();
  EXPECT_GT(resumed.GetTime(), at) << "from the paused time";
  // One frame is 16.7 ms, so 17 is the most that a single Step can add to the paused time.
  EXPECT_LE(resumed.GetTime(), at + 17);

  // The fade-in flag guards against this: without it a second call would start the cue over again.
  bgm.Resume(500);
  EXPECT_EQ(bgm.LastPlayback.Id(), resumed.Id()) << "a second Resume while fading in does nothing";

  // 130 frames are 2.17 s, longer than both the 2 s fade-out and the 500 ms fade-in. Only the
  // resumed playback is left, at its full level.
  Step(130);  // both fades are over
  EXPECT_FLOAT_EQ(Left(), Level(Cue::World1_Progress));
  EXPECT_FALSE(bgm.Instance->IsFading());
}

TEST_F(SoundManagerTest, ResumeStartsNothingWhileTheMusicPlaysWithoutAFade) {
  SoundManager* m = StartManager();
  m->HomeBGM.Play(Cue::Home);
  Step(5);
  const engine::Playback playing = m->HomeBGM.LastPlayback;
  // Nothing was paused, so the call must leave the playback alone instead of restarting it from a
  // stored position.
  m->HomeBGM.Resume(300);
  EXPECT_EQ(m->HomeBGM.LastPlayback.Id(), playing.Id());
  EXPECT_EQ(playing.GetStatus(), PlaybackStatus::Playing);
}

TEST_F(SoundManagerTest, ResumeBeforeAnyPlayStartsTheHomeMusicFromItsBeginning) {
  SoundManager* m = StartManager();
  // The cue comes from the value set at start-up, and with no pause on record it begins at zero:
  // after one frame its time is 17 ms at most.
  m->HomeBGM.Resume(0);
  ASSERT_TRUE(m->HomeBGM.LastPlayback);
  Step();
  EXPECT_LE(m->HomeBGM.LastPlayback.GetTime(), 17);
  EXPECT_FLOAT_EQ(Left(), Level(Cue::Home));
}

TEST_F(SoundManagerTest, TheBackgroundPausesTheMenuAndResultMusicOnly) {
  SoundManager* m = StartManager();
  m->HomeBGM.Play(Cue::Home);
  m->ResultBGM.Play(Cue::Result_Complete);
  SE_Map::Play(Tarnwick::SE_Map::Cue::Map_MoveStep);
  Step();
  // The output is the sum of the three levels, so when the two music players pause, exactly the
  // level of the map sound has to remain.
  const float all = Level(Cue::Home) + Level(Cue::Result_Complete) + Level(Tarnwick::SE_Map::Cue::Map_MoveStep);
  EXPECT_FLOAT_EQ(Left(), all);

  runtime->SendApplicationPause(true);
  Step();
  EXPECT_TRUE(m->HomeBGM.Instance->IsPaused());
  EXPECT_TRUE(m->ResultBGM.Instance->IsPaused());
  EXPECT_FLOAT_EQ(Left(), Level(Tarnwick::SE_Map::Cue::Map_MoveStep));

  runtime->SendApplicationPause(false);
  // The full sum returns in the first frame, so both music players continue without a fade.
  Step();
  EXPECT_FLOAT_EQ(Left(), all);
}

TEST_F(SoundManagerTest, ThePauseMuteSilencesNoteSounds) {
  StartManager();
  SE_Play::Play(Tarnwick::SE_Play::Cue::Tap_Just);
  SE_System::Play(Tarnwick::SE_System::Cue::Play_Pause);
  // Mutes the NoteFX category and stops nothing: the pause sound from another category is still
  // heard, and the note sound is back once the mute is lifted.
  SoundManager::SetPauseMute(true);
  Step();
  EXPECT_TRUE(engine::SoundCategory::IsMute("NoteFX"));
  EXPECT_FLOAT_EQ(Left(), Level(Tarnwick::SE_System::Cue::Play_Pause));
  SoundManager::SetPauseMute(false);
  Step();
  EXPECT_FLOAT_EQ(Left(), Level(Tarnwick::SE_System::Cue::Play_Pause) + Level(Tarnwick::SE_Play::Cue::Tap_Just));
}

TEST_F(SoundManagerTest, LoadedSheetsAreNamedInTheWorkUnit) {
  SoundManager* m = StartManager();
  root.WriteLevel("WU0/Music/Songs/u000.wav", 0.25f, 1);
  root.WriteSheet("WU0/Music/Songs/u000.acb", R"([{"id": 0, "name": "MP_u000", "file": "u000.wav"}])");
  // Paths without the work unit get "WU0\" put in front, an empty bank name stays empty, and paths
  // that already start with WU0/ are left as they are. The sheet is registered under the name
  // passed in, without a prefix.
  struct Case {
    std::string name, acb, awb, wantAcb, wantAwb;
  } cases[] = {
      {"u000", "Music/Songs/u000.acb", "", "WU0\\Music/Songs/u000.acb", ""},
      {"u000p", "Music/SongPreviews/u000p.acb", "Music/SongPreviews/u000p.awb",
       "WU0\\Music/SongPreviews/u000p.acb", "WU0\\Music/SongPreviews/u000p.awb"},
      {"WU0/u000", "WU0/Music/Songs/u000.acb", "", "WU0/Music/Songs/u000.acb", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto handle = m->LoadCueSheet(c.name, c.acb, c.awb);
    EXPECT_EQ(handle->Name, c.name);
    EXPECT_EQ(handle->AcbFileName, c.wantAcb);
    EXPECT_EQ(handle->AwbFileName, c.wantAwb);
    ASSERT_TRUE(handle->Sheet);
    EXPECT_EQ(sound->GetCueSheet(c.name), handle->Sheet);
    // The handle comes back before the files are read, so even the pair that does not exist is
    // still loading and shows no error yet.
    EXPECT_TRUE(handle->IsLoading());
    EXPECT_FALSE(handle->IsError());
  }
  Step();
  // The file was written under "WU0/" and requested with a backslash, so both spellings must lead
  // to the same place.
  EXPECT_TRUE(sound->GetCueSheet("u000")->IsReady());
  EXPECT_TRUE(sound->GetCueSheet("u000p")->IsError()) << "no such files";
}

// A song sheet that fails, or whose track has no sound, would give the play a
// length of 0 and end it at once: the handle says so, and why.
TEST_F(SoundManagerTest, ASongSheetWithoutAPlayableTrackIsReported) {
  SoundManager* m = StartManager();
  root.WriteLevel("WU0/Music/Songs/good.wav", 0.25f, 1.5);
  root.WriteSheet("WU0/Music/Songs/good.acb", R"([{"id": 0, "name": "MP_good", "file": "good.wav"}])");
  root.WriteSheet("WU0/Music/Songs/missing.acb", R"([{"id": 0, "name": "MP_missing", "file": "nowhere.wav"}])");
  // Cut off in the middle of the array, so it cannot be parsed. The sheet "absent" in the table
  // below has no file at all.
  root.Write("WU0/Music/Songs/broken.acb", R"({"cues": [)");
  root.WriteSheet("WU0/Music/Songs/other.acb", R"([{"id": 1, "name": "MP_other", "file": "good.wav"}])");
  root.WriteSheet("WU0/Music/Songs/silent.acb", R"([{"id": 0, "name": "MP_silent"}])");
  // The first three fail as sheets. The last two load without an error but offer no playable cue
  // 0, which is why IsError alone does not tell whether a song can be played.
  struct Case {
    std::string sheet;
    bool error;
    std::string why;
  } cases[] = {
      {"missing", true, "failed to load"},
      {"broken", true, "failed to load"},
      {"absent", true, "failed to load"},
      {"other", false, "has no cue 0"},
      {"silent", false, "has no sound"},
  };
  auto good = m->LoadCueSheet("good", "Music/Songs/good.acb", "");
  std::string why;
  // Asked before a frame has run, so the reason given is the unfinished load and not an error.
  EXPECT_FALSE(good->GetPlayableCue(0, &why));
  EXPECT_NE(why.find("still loading"), std::string::npos) << why;
  std::vector<std::shared_ptr<Sound::CueSheetLoadHandle>> handles;
  for (const Case& c : cases) handles.push_back(m->LoadCueSheet(c.sheet, "Music/Songs/" + c.sheet + ".acb", ""));
  Step();

  auto cue = good->GetPlayableCue(0, &why);
  ASSERT_TRUE(cue) << why;
  // The wave was written with 1.5 s, and cue lengths are in milliseconds.
  EXPECT_EQ(cue->length, 1500);
  // Success clears the reason, which still held the "still loading" text from the first call.
  EXPECT_EQ(why, "");
  // The handles were added in the order of the cases, with the good one kept apart, so one index
  // serves both.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.sheet);
    EXPECT_FALSE(handles[i]->IsLoading());
    EXPECT_EQ(handles[i]->IsError(), c.error);
    EXPECT_EQ(handles[i]->ErrorText().empty(), !c.error);
    EXPECT_FALSE(handles[i]->GetPlayableCue(0, &why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    // The reason has to name the sheet too, so that a message on its own shows which song is
    // affected.
    EXPECT_NE(why.find(c.sheet), std::string::npos) << why;
  }
}

// The catalogues' sheet loads (the persons' voices) go through the manager
// once it is up, and back to the middleware when it is gone.
TEST_F(SoundManagerTest, TheStartedManagerLoadsTheCataloguesSheets) {
  SoundManager* m = SoundManager::Ins();
  // Converted to the interface type first, so that it can be compared with what Ins() returns.
  Sound::ICueSheetLoader* asLoader = m;
  EXPECT_NE(Sound::ICueSheetLoader::Ins(), asLoader) << "not before start-up";
  m->StartCoroutine(m->Initialize());
  // No Step is needed: the initialisation completes inside StartCoroutine, and the manager takes
  // over as the loader there.
  EXPECT_EQ(Sound::ICueSheetLoader::Ins(), asLoader);

  engine::Object::Destroy(m->gameObject());
  // The frame lets the destruction take effect before the loader is asked for again.
  Step();
  EXPECT_NE(Sound::ICueSheetLoader::Ins(), asLoader);
  EXPECT_NE(Sound::ICueSheetLoader::Ins(), nullptr) << "the middleware loads them again";
}

TEST(SoundExtensions, MillisecondsAreTruncated) {
  // 1234.9 ms becomes 1234 where rounding would give 1235, and anything under one millisecond
  // becomes 0.
  EXPECT_EQ(SoundExtensions::SecToMSec(1.2349f), 1234);
  EXPECT_EQ(SoundExtensions::SecToMSec(0.0009f), 0);
  EXPECT_FLOAT_EQ(SoundExtensions::MSecToSec(1500), 1.5f);
}

}  // namespace
