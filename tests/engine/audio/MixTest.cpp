// What the mixer renders, read from the null device's output.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/SoundCategory.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/engine/audio/SoundFixture.h"

namespace {

using engine::PlaybackStatus;
using tw::test::WriteText;
using tw::test::WriteWav;

class Mix : public tw::test::SoundTest {
 protected:
  // Constant-level cues make every gain readable straight off the output.
  std::shared_ptr<engine::CueSheet> LevelSheet() {
    WriteWav(Root() / "SE/half.wav", 48000, 2, 48000 * 2, [](int, int) { return 0.5f; });
    WriteWav(Root() / "SE/quarter.wav", 48000, 1, 48000 * 2, [](int, int) { return 0.25f; });
    WriteSheet("SE/Sheet.acb", R"([
      {"id": 0, "name": "Note", "file": "half.wav", "category": "NoteFX"},
      {"id": 1, "name": "Song", "file": "quarter.wav", "category": ["Song", "Music"]},
      {"id": 2, "name": "Loud", "file": "half.wav", "volume": 0.5},
      {"id": 11, "name": "Null"}
    ])");
    return Load("SE", "SE/Sheet.acb");
  }
};

TEST_F(Mix, CategoriesScaleAndMuteTheirCuesByNameAndById) {
  auto sheet = LevelSheet();
  engine::SoundPlayer note, song;
  note.SetCue(sheet, 0);
  song.SetCue(sheet, "Song");
  note.Start();
  song.Start();
  Step();
  EXPECT_FLOAT_EQ(Left(799), 0.75f);

  struct Case {
    const char* what;
    std::function<void()> act;
    float level;  // last frame of the next step
  };
  const Case cases[] = {
      {"note volume by name", [] { engine::SoundCategory::SetVolume("NoteFX", 0.5f); }, 0.25f + 0.25f},
      {"song volume by id", [] { engine::SoundCategory::SetVolume(1, 0.5f); }, 0.25f + 0.125f},
      {"second category of a cue multiplies", [] { engine::SoundCategory::SetVolume("Music", 0.5f); },
       0.25f + 0.0625f},
      {"note mute by id", [] { engine::SoundCategory::Mute(0, true); }, 0.0625f},
      {"a mute keeps the volume", [] { EXPECT_FLOAT_EQ(engine::SoundCategory::GetVolume(0), 0.5f); }, 0.0625f},
      {"song mute by name", [] { engine::SoundCategory::Mute("Song", true); }, 0.0f},
      {"unmute", [] {
         engine::SoundCategory::Mute("NoteFX", false);
         engine::SoundCategory::Mute(1, false);
       }, 0.25f + 0.0625f},
  };
  for (const Case& c : cases) {
    c.act();
    Step();
    EXPECT_FLOAT_EQ(Left(799), c.level) << c.what;
    EXPECT_FLOAT_EQ(Right(799), c.level) << c.what;
  }
  EXPECT_FALSE(engine::SoundCategory::IsMute("NoteFX"));
  EXPECT_FALSE(engine::SoundCategory::SetVolume("NoSuchCategory", 0.1f));
  EXPECT_FALSE(engine::SoundCategory::Mute(99, true));
}

TEST_F(Mix, VolumeAndPanAreTakenAtStartAndChangedByUpdate) {
  auto sheet = LevelSheet();
  struct Case {
    float volume, angle, left, right;
  } cases[] = {
      {1, 0, 0.5f, 0.5f},
      {0.5f, 0, 0.25f, 0.25f},
      {1, 90, 0.0f, 0.5f},
      {1, -90, 0.5f, 0.0f},
      {1, 30, 0.5f * std::cos(0.5f * 3.14159265f / 2), 0.5f},
  };
  for (const Case& c : cases) {
    engine::SoundPlayer p;
    p.SetCue(sheet, 0);
    p.SetVolume(c.volume);
    p.SetPan3dAngle(c.angle);
    p.Start();
    p.SetVolume(0.1f);  // taken at start only
    Step();
    EXPECT_NEAR(Left(799), c.left, 1e-6) << c.volume << " " << c.angle;
    EXPECT_NEAR(Right(799), c.right, 1e-6) << c.volume << " " << c.angle;
  }
  // The cue's own volume multiplies; Update hands a new volume over.
  engine::SoundPlayer p;
  p.SetCue(sheet, "Loud");
  engine::Playback pb = p.Start();
  Step();
  EXPECT_FLOAT_EQ(Left(799), 0.25f);
  p.SetVolume(2);
  p.Update(pb);
  Step();
  EXPECT_FLOAT_EQ(Left(799), 0.5f);
}

// With a fader, a start fades in over the fade-in time and a stop fades out
// over the fade-out time; the playback counts as playing until it is silent.
TEST_F(Mix, FaderFadesInAndOut) {
  auto sheet = LevelSheet();
  engine::SoundPlayer p;
  p.AttachFader();
  p.SetFadeInTime(100);   // 4800 frames: 6 null-device frames
  p.SetFadeOutTime(50);   // 2400 frames: 3 frames
  p.SetCue(sheet, 0);
  engine::Playback pb = p.Start();
  EXPECT_TRUE(p.IsFading());
  for (int k = 0; k < 6; ++k) {
    Step();
    for (int i : {0, 400, 799}) {
      float level = 0.5f * static_cast<float>(k * 800 + i) / 4800.0f;
      EXPECT_NEAR(Left(i), level, 1e-4) << "fade-in frame " << k << " sample " << i;
    }
  }
  Step();
  EXPECT_FLOAT_EQ(Left(0), 0.5f);
  EXPECT_FALSE(p.IsFading());

  p.Stop();
  EXPECT_TRUE(p.IsFading());
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(pb.GetStatus(), PlaybackStatus::Playing) << "fading out, still sounding";
    Step();
    for (int i : {0, 400, 799}) {
      float level = 0.5f * (1.0f - static_cast<float>(k * 800 + i) / 2400.0f);
      EXPECT_NEAR(Left(i), level, 1e-4) << "fade-out frame " << k << " sample " << i;
    }
  }
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::Stop);
  EXPECT_EQ(p.GetStatus(), PlaybackStatus::Stop);
  EXPECT_FALSE(p.IsFading());
  Step();
  EXPECT_EQ(Left(400), 0.0f);
}

// A second start on a fader player cross-fades: the first fades out while the
// new one fades in, and the sum stays level for equal sounds.
TEST_F(Mix, FaderCrossFadesBetweenStarts) {
  auto sheet = LevelSheet();
  engine::SoundPlayer p;
  p.AttachFader();
  p.SetFadeInTime(50);
  p.SetFadeOutTime(50);
  p.SetCue(sheet, 0);
  engine::Playback first = p.Start();
  Step(4);
  engine::Playback second = p.Start();
  Step();
  EXPECT_EQ(first.GetStatus(), PlaybackStatus::Playing);
  EXPECT_NEAR(Left(0), 0.5f, 1e-4);
  EXPECT_NEAR(Left(799), 0.5f, 1e-4);
  Step(3);
  EXPECT_EQ(first.GetStatus(), PlaybackStatus::Stop);
  EXPECT_EQ(second.GetStatus(), PlaybackStatus::Playing);
  EXPECT_EQ(sound->VoiceCount(), 1);
}

// A cue without a sound file is silence; starting it stops what the player
// plays: at once without a fader, through the fade-out with one.
TEST_F(Mix, SilentCueStopsThePlayer) {
  auto sheet = LevelSheet();
  engine::SoundPlayer plain;
  plain.SetCue(sheet, 0);
  engine::Playback a = plain.Start();
  engine::Playback b = plain.Start();
  Step();
  EXPECT_FLOAT_EQ(Left(799), 1.0f) << "starts without a fader overlap";
  plain.SetCue(sheet, "Null");
  plain.Start();
  EXPECT_EQ(a.GetStatus(), PlaybackStatus::Stop);
  EXPECT_EQ(b.GetStatus(), PlaybackStatus::Stop);
  Step();
  EXPECT_EQ(Left(0), 0.0f);
  EXPECT_EQ(plain.GetStatus(), PlaybackStatus::PlayEnd);

  engine::SoundPlayer faded;
  faded.AttachFader();
  faded.SetFadeOutTime(100);
  faded.SetCue(sheet, 0);
  engine::Playback c = faded.Start();
  Step();
  faded.SetCue(sheet, 11);
  faded.Start();
  EXPECT_TRUE(faded.IsFading());
  Step();
  EXPECT_EQ(faded.GetStatus(), PlaybackStatus::Playing) << "still fading out";
  EXPECT_NEAR(Left(400), 0.5f * (1.0f - 400.0f / 4800.0f), 1e-4);
  Step(6);
  EXPECT_EQ(c.GetStatus(), PlaybackStatus::Stop);
  EXPECT_EQ(faded.GetStatus(), PlaybackStatus::PlayEnd);

  // A player told to loop its cues still ends with the silent cue.
  faded.Loop(true);
  faded.SetCue(sheet, 0);
  faded.Start();
  Step();
  faded.SetCue(sheet, "Null");
  faded.Start();
  Step(8);
  EXPECT_EQ(Left(0), 0.0f);
  EXPECT_EQ(faded.GetStatus(), PlaybackStatus::PlayEnd);
}

// A note player is never asked its status: what it keeps of its finished
// playbacks goes at its next start or update, or memory grows with each play.
TEST_F(Mix, FinishedPlaybacksAreLetGoWithoutAskingTheStatus) {
  WriteWav(Root() / "SE/tick.wav", 48000, 1, 480, [](int, int) { return 0.5f; });
  WriteSheet("SE/Sheet.acb", R"([{"id": 0, "name": "Tick", "file": "tick.wav"}])");
  auto sheet = Load("SE", "SE/Sheet.acb");
  struct Case {
    const char* name;
    std::function<void(engine::SoundPlayer&)> next;
    int kept;  // the playbacks still sounding after it
  };
  const Case cases[] = {
      {"a new start", [](engine::SoundPlayer& p) { p.Start(); }, 1},
      {"an update", [](engine::SoundPlayer& p) { p.UpdateAll(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SoundPlayer notes;
    notes.SetCue(sheet, 0);
    for (int i = 0; i < 200; ++i) {
      notes.Start();
      Step();
    }
    Step(2);
    c.next(notes);
    EXPECT_EQ(notes.KeptPlaybacks(), c.kept);
  }
}

TEST_F(Mix, MissingSheetOrCuePlaysNothing) {
  auto sheet = LevelSheet();
  engine::SoundPlayer p;
  EXPECT_FALSE(p.Start()) << "no cue set";
  p.SetCue(sheet, 42);
  engine::Playback none = p.Start();
  EXPECT_FALSE(none);
  EXPECT_EQ(none.GetStatus(), PlaybackStatus::Stop);
  p.SetCue(nullptr, 0);
  EXPECT_FALSE(p.Start());
  Step();
  EXPECT_EQ(sound->VoiceCount(), 0);
  EXPECT_EQ(p.GetStatus(), PlaybackStatus::Stop);
}

// The same sound, decoded in memory and streamed from its file, renders the
// same samples, through a loop's wrap and at a rate that needs resampling.
TEST_F(Mix, StreamedAndInMemorySoundsRenderAlike) {
  const int frames = 4410;  // 100 ms at 44.1 kHz
  auto ramp = [](int i, int ch) { return static_cast<float>(i % 997) / 997.0f * (ch == 0 ? 1.0f : -1.0f); };
  WriteWav(Root() / "Music/loop.wav", 44100, 2, frames, ramp);
  WriteText(Root() / "Music/Loop.awb", R"({"files": ["loop.wav"]})");
  WriteSheet("Music/Loop.acb", R"([{"id": 0, "name": "Loop", "file": "loop.wav", "loop": true}])");
  auto inMemory = Load("Memory", "Music/Loop.acb");
  auto streamed = Load("Stream", "Music/Loop.acb", "Music/Loop.awb");

  engine::SoundPlayer mem, str;
  mem.SetCue(inMemory, 0);
  str.SetCue(streamed, 0);
  mem.SetStartTime(30);
  str.SetStartTime(30);
  mem.SetVolume(0.5f);
  str.SetVolume(-0.5f);  // cancels the other exactly when they agree
  engine::Playback a = mem.Start();
  engine::Playback b = str.Start();
  float peak = 0;
  for (int k = 0; k < 30; ++k) {  // 500 ms: five turns of the loop
    Step();
    for (int i = 0; i < OutputFrames(); ++i) peak = std::max({peak, std::fabs(Left(i)), std::fabs(Right(i))});
  }
  EXPECT_EQ(peak, 0.0f);
  EXPECT_EQ(a.GetStatus(), PlaybackStatus::Playing);
  EXPECT_NEAR(b.GetTimeSyncedWithAudio(), 30 + 500.0, 1e-6) << "a loop's time keeps counting";

  // And it is really sounding: the streamed one alone.
  a.Stop();
  Step();
  float level = 0;
  for (int i = 0; i < OutputFrames(); ++i) level = std::max(level, std::fabs(Left(i)));
  EXPECT_GT(level, 0.4f);
}

TEST_F(Mix, LongSoundsStreamWithoutAStreamBank) {
  WriteWav(Root() / "long.wav", 8000, 1, 8000 * 11, [](int, int) { return 0.5f; });
  WriteSheet("Long.acb", R"([{"id": 0, "name": "Long", "file": "long.wav"}])");
  auto sheet = Load("Long", "Long.acb");
  EXPECT_EQ(sheet->GetCueInfo(0)->length, 11000);
  EXPECT_TRUE(sheet->SourceAt(0).data == nullptr) << "streamed, not decoded";
  engine::SoundPlayer p;
  p.SetCue(sheet, 0);
  p.SetStartTime(10900);
  engine::Playback pb = p.Start();
  Step();
  EXPECT_FLOAT_EQ(Left(400), 0.5f);
  Step(6);
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::PlayEnd);
  EXPECT_EQ(Left(799), 0.0f);
}

// Looping cues of two seconds and more stream, so a sheet of music loops
// decodes nothing while it loads; shorter loops and other short sounds are
// decoded in memory.
TEST_F(Mix, LongLoopsStreamAndShortSoundsAreDecoded) {
  struct Case {
    const char* name;
    bool loop;
    int frames;  // at 8 kHz
    bool streamed;
  } cases[] = {{"LongLoop", true, 8000 * 3, true},
               {"TwoSecondLoop", true, 8000 * 2, true},
               {"ShortLoop", true, 8000 * 2 - 1, false},
               {"LongOnce", false, 8000 * 3, false}};
  std::string cues;
  for (const Case& c : cases) {
    WriteWav(Root() / (std::string(c.name) + ".wav"), 8000, 1, c.frames, [](int, int) { return 0.25f; });
    if (!cues.empty()) cues += ",";
    cues += "{\"id\": " + std::to_string(&c - cases) + ", \"name\": \"" + c.name + "\", \"file\": \"" + c.name +
            ".wav\", \"loop\": " + (c.loop ? "true" : "false") + "}";
  }
  WriteSheet("Mixed.acb", "[" + cues + "]");
  auto sheet = Load("Mixed", "Mixed.acb");
  for (const Case& c : cases) {
    int i = static_cast<int>(&c - cases);
    EXPECT_EQ(!sheet->SourceAt(i).streamFile.empty(), c.streamed) << c.name;
    EXPECT_EQ(sheet->SourceAt(i).data == nullptr, c.streamed) << c.name;
    // Either way the cue sounds from its first frame.
    engine::SoundPlayer p;
    p.SetCue(sheet, i);
    p.Start();
    Step();
    EXPECT_FLOAT_EQ(Left(10), 0.25f) << c.name;
    p.Stop();
    Step();
  }
}

// A control parameter named by the cue sets its speed: 0.5 is the cue's own,
// each 0.25 doubles it.
TEST_F(Mix, PitchControlSetsTheSpeed) {
  WriteWav(Root() / "song.wav", 48000, 2, 48000 * 4, [](int, int) { return 0.1f; });
  WriteSheet("Song.acb", R"([{"id": 0, "name": "Song", "file": "song.wav", "pitchControl": "SongPitch"}])");
  auto sheet = Load("Song", "Song.acb");
  struct Case {
    float value;
    double speed;
  } cases[] = {{0.5f, 1}, {0.75f, 2}, {1.0f, 4}, {0.25f, 0.5}, {0.0f, 0.25}};
  for (const Case& c : cases) {
    engine::SoundPlayer p;
    p.SetCue(sheet, 0);
    EXPECT_TRUE(p.SetControl("SongPitch", c.value));
    engine::Playback pb = p.Start();
    Step(6);
    EXPECT_NEAR(pb.GetTimeSyncedWithAudio(), 100.0 * c.speed, 1e-3) << c.value;
  }
  // Changed while sounding, through Update.
  engine::SoundPlayer p;
  p.SetCue(sheet, 0);
  engine::Playback pb = p.Start();
  Step(6);
  p.SetControl(0, 0.75f);
  p.UpdateAll();
  Step(6);
  EXPECT_NEAR(pb.GetTimeSyncedWithAudio(), 300.0, 1e-3);
}

}  // namespace
