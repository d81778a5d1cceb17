/*
 * Drives the song preview player frame by frame and checks what it plays, keeps and reports. Each
 * song's preview has a level of its own, so the sample read from the null device tells which song
 * sounds and how far a fade has come. A request loads a sheet, or reuses a kept one, and then
 * starts or cross-fades the music. The start and stop events are counted to separate reported ends
 * from requested ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/audio/SongPreviewPlayer.h"
#include "masterdata/ids/SongID.h"
#include "tests/flow/audio/AudioFixture.h"

namespace {

using ID::SongID;

class SongPreviewPlayerTest : public tw::test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // Placeholder entries are left out. The tests index up to songs[21], hence the minimum of 22,
    // and only those first 22 get preview files.
    for (SongID s : SongID::MakeList()) {
      std::string name = s.EnumName();
      if (name != "Dummy" && !name.starts_with("Reserved")) songs.push_back(s);
    }
    ASSERT_GE(songs.size(), 22u);
    for (size_t i = 0; i < 22; ++i) WritePreview(songs[i], LevelOf(i));
    manager = StartManager();
    preview = manager->SongPreviewPlayer.Get();
    ASSERT_NE(preview, nullptr);
    preview->OnPlayStart += [this] { ++starts; };
    preview->OnPlayStop += [this] { ++stops; };
  }

  // songs[0] plays at 1/64 and songs[21] at 22/64: distinct values that a float holds exactly,
  // which allows exact comparisons of the output.
  static float LevelOf(size_t i) { return static_cast<float>(i + 1) / 64.0f; }

  // Writes the wave, the sheet that names it and the bank that lists it. The clip lasts 2 s,
  // longer than the 110 frames (1.83 s) that the first song needs to reach the middle of the
  // cross-fade test.
  void WritePreview(SongID song, float level) {
    const std::string id = song.SongPreviewCueName();
    root.WriteLevel("WU0/Music/SongPreviews/" + id + ".wav", level, 2);
    root.WriteSheet("WU0/" + song.PreviewAcbName(),
                    R"([{"id": 0, "name": "MP_)" + id + R"(", "file": ")" + id +
                        R"(.wav", "category": ["Music", "SongPreview"]}])");
    root.Write("WU0/" + song.PreviewAwbName(), R"({"files": [")" + id + R"(.wav"]})");
  }

  // The coroutine runs up to its first wait inside this call, so a preview whose sheet is already
  // loaded is playing when Request returns.
  void Request(SongID song, bool wait = false) { preview->StartCoroutine(preview->StartPlay(song, wait)); }

  std::vector<std::string> KeptNames() const {
    std::vector<std::string> names;
    for (const auto& h : preview->CueSheetList) names.push_back(h->Name);
    return names;
  }
  bool Registered(SongID song) const { return sound->GetCueSheet(song.SongPreviewCueName()) != nullptr; }

  std::vector<SongID> songs;
  SoundManager* manager = nullptr;
  SongPreviewPlayer* preview = nullptr;
  int starts = 0;
  int stops = 0;
};

TEST_F(SongPreviewPlayerTest, AnotherSongCrossFadesOverOnePointTwoSeconds) {
  const SongID a = songs[0], b = songs[1];
  Request(a);
  EXPECT_FALSE(preview->IsPlaying()) << "its sheet loads first";
  Step();
  EXPECT_EQ(preview->PlayingSongID, a);
  EXPECT_EQ(starts, 1);
  Step(73);  // past the 1.2 s fade-in
  EXPECT_FLOAT_EQ(Left(), LevelOf(0));

  Request(b);
  Step();
  EXPECT_EQ(preview->PlayingSongID, b);
  Step(35);  // 36 frames rendered: half of the cross-fade
  // The fade takes 1.2 s, or 72 frames at 60 a second. After 36 both songs are at half level:
  // (1/64 + 2/64) / 2 = 0.0234.
  EXPECT_NEAR(Left(), (LevelOf(0) + LevelOf(1)) / 2, 1e-3);
  EXPECT_TRUE(preview->Players.Instance->IsFading());
  Step(38);
  EXPECT_FLOAT_EQ(Left(), LevelOf(1));
  EXPECT_EQ(starts, 1) << "moving from one preview to another starts nothing new";
  EXPECT_EQ(stops, 0);
  ASSERT_TRUE(preview->Players.CueInfo);
  EXPECT_EQ(preview->Players.CueInfo->name, "MP_" + b.SongPreviewCueName());
  EXPECT_EQ(preview->Players.Acb(), sound->GetCueSheet(b.SongPreviewCueName()));
}

TEST_F(SongPreviewPlayerTest, OnlyTheLastOfQuickRequestsLoadsAndPlays) {
  for (size_t i = 0; i < 5; ++i) {
    Request(songs[i], true);
    // With wait set, a request holds off before loading. Five frames (0.08 s) are shorter than
    // that delay, so the next request replaces it and the first four sheets are not loaded at all.
    Step(5);  // five requests within 0.5 s
  }
  Step(40);
  EXPECT_EQ(KeptNames(), std::vector<std::string>{songs[4].SongPreviewCueName()});
  EXPECT_EQ(preview->PlayingSongID, songs[4]);
  EXPECT_EQ(starts, 1);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Registered(songs[i])) << i;
}

TEST_F(SongPreviewPlayerTest, TheSoundingSongIsNotRestarted) {
  Request(songs[0]);
  Step(10);
  const engine::Playback playing = preview->Players.PlayBack;
  Request(songs[0]);
  Step();
  // An equal playback id shows that the sound itself went on; a restart would have made a new one.
  EXPECT_EQ(preview->Players.PlayBack.Id(), playing.Id());
  EXPECT_EQ(starts, 1);
}

TEST_F(SongPreviewPlayerTest, TheLeastRecentlyRequestedSheetIsUnloadedFirst) {
  for (size_t i = 0; i < 21; ++i) {
    Request(songs[i]);
    Step();
  }
  // The list holds at most 20 handles, ordered from the oldest request to the newest, so after 21
  // requests it runs from songs[1] to songs[20].
  ASSERT_EQ(preview->CueSheetList.size(), 20u);
  EXPECT_FALSE(Registered(songs[0])) << "the 21st preview drops the oldest";
  for (size_t i = 1; i < 21; ++i) EXPECT_TRUE(Registered(songs[i])) << i;
  EXPECT_EQ(preview->CueSheetList.back()->Name, songs[20].SongPreviewCueName());

  // A kept sheet plays at once, with no new load, and becomes the newest.
  const auto kept = preview->CueSheetList[0];
  Request(songs[1]);
  // Checked without a Step in between: waiting for a load would leave songs[20] playing here.
  EXPECT_EQ(preview->PlayingSongID, songs[1]);
  EXPECT_EQ(preview->CueSheetList.back(), kept);
  EXPECT_EQ(sound->GetCueSheet(songs[1].SongPreviewCueName()), kept->Sheet);

  Request(songs[21]);
  Step();
  // songs[1] moved to the end when it was requested again, which left songs[2] at the front to be
  // dropped.
  EXPECT_FALSE(Registered(songs[2])) << "now the oldest";
  EXPECT_TRUE(Registered(songs[1]));
  EXPECT_TRUE(Registered(songs[21]));
  EXPECT_EQ(preview->CueSheetList.size(), 20u);
}

TEST_F(SongPreviewPlayerTest, StopAndUnloadEndThePreviewWithoutReportingAnEnd) {
  Request(songs[0]);
  Step(80);
  preview->Stop();
  EXPECT_TRUE(preview->IsStopping);
  Step(80);
  EXPECT_FALSE(preview->IsPlaying());
  EXPECT_FLOAT_EQ(Left(), 0);
  EXPECT_EQ(stops, 0) << "a stop that was asked for is not reported";

  Request(songs[1]);
  Step();
  EXPECT_FALSE(preview->IsStopping) << "a new request clears the stop";
  EXPECT_EQ(starts, 2);
  preview->StartCoroutine(preview->FadeOutUnload());
  // The flag is up as soon as the coroutine starts, so the request on the next line already meets
  // it.
  EXPECT_TRUE(preview->IsUnloading);
  Request(songs[2]);
  Step(80);
  EXPECT_FALSE(Registered(songs[2])) << "requests while unloading are dropped";
  // Only the sheets from start-up remain, in the order they were registered; the previews are gone
  // from the sound system as well as from the list.
  EXPECT_EQ(sound->CueSheetNames(),
            (std::vector<std::string>{"SE_System", "SE_Common", "SE_Play", "SE_Map", "SystemBGM"}));
  EXPECT_TRUE(preview->CueSheetList.empty());
  EXPECT_FALSE(preview->IsUnloading);
  EXPECT_FALSE(preview->IsStopping);
  EXPECT_FALSE(preview->IsPlaying());
  EXPECT_EQ(stops, 0);
}

TEST_F(SongPreviewPlayerTest, APreviewThatEndsByItselfIsReported) {
  Request(songs[0]);
  Step(5);
  // Stops the playback directly instead of through the preview player, which therefore has not
  // marked a stop as requested and reports this one as an end.
  preview->Players.PlayBack.Stop();
  Step(75);  // its fade-out
  EXPECT_FALSE(preview->IsPlaying());
  EXPECT_EQ(stops, 1);
}

TEST_F(SongPreviewPlayerTest, ASheetThatFailsIsReportedAndSilencesThePreview) {
  // No files are written past the first 22 songs, so a load at index 30 fails.
  const SongID broken = songs[30 < songs.size() ? 30 : songs.size() - 1];
  Request(songs[0]);
  Step(80);
  Request(broken);
  Step();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(preview->IsPlaying());
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "CueSheet Error. : " + broken.SongPreviewCueName()));
  // The failed handle is kept in the list like a good one, so asking again meets the same handle
  // and reports another stop without a new load.
  ASSERT_EQ(preview->CueSheetList.size(), 2u);
  const auto failed = preview->CueSheetList.back();
  EXPECT_TRUE(failed->IsError());
  Step(80);
  EXPECT_FLOAT_EQ(Left(), 0) << "the last preview faded out";

  Request(broken);
  Step();
  EXPECT_EQ(stops, 2) << "the kept handle fails again";
  EXPECT_EQ(preview->CueSheetList.back(), failed);
}

TEST_F(SongPreviewPlayerTest, TheBackgroundPausesThePreview) {
  Request(songs[0]);
  Step(80);
  runtime->SendApplicationPause(true);
  Step();
  EXPECT_FLOAT_EQ(Left(), 0);
  runtime->SendApplicationPause(false);
  Step();
  // The 80 frames before the pause cover the 72 of the fade-in, so the full level is expected at
  // once on return.
  EXPECT_FLOAT_EQ(Left(), LevelOf(0));
  EXPECT_TRUE(preview->IsPlaying());
}

}  // namespace
