// The demo charts the build bakes: every song and difficulty is in the
// catalog, loads as the play loads it, and puts every note on the music's
// beat grid (sixteenths of the song's own tempo).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/JsonRead.h"
#include "play/score/ScoreIO.h"
#include "play/score/ScoreResource.h"
#include "tests/play/support/DemoContent.h"

namespace {

using tw::test::ReadContent;

struct DemoSong {
  const char* value;
  float bpm;
  float audioSeconds;
};

TEST(DemoChartsTest, EverySongAndDifficultyFollowsItsBeat) {
  nlohmann::json catalog = engine::ParseJson(ReadContent("catalog.json"));
  std::set<std::string> textAssets;
  // Address and file are joined into one string, so a single lookup below proves that the right
  // address leads to the right file.
  for (const auto& a : catalog["assets"])
    if (a["type"] == "TextAsset") textAssets.insert(a["address"].get<std::string>() + "=" + a["file"].get<std::string>());

  // The second song's length is given in beats: 114 beats at 140 BPM last about 48.857 seconds.
  for (DemoSong song : {DemoSong{"u001", 120.0f, 49.0f}, DemoSong{"u002", 140.0f, 114.0f * 60.0f / 140.0f}}) {
    for (ID::DifficultID difficulty : ID::DifficultID::MakeList()) {
      const std::string address = Score::ScoreIO::GetScoreAddress(ID::SongID::Parse(song.value), difficulty);
      SCOPED_TRACE(address);
      const std::string file = "Songs/" + address + ".json";
      ASSERT_TRUE(textAssets.count(address + "=" + file));

      Score::ScoreResource resource;
      // Parsing leaves the seconds at 0. The copy works them out, so the beat checks below must
      // use the copy.
      resource.Copy(*Score::ScoreIO::ParseScore(ReadContent(file)));
      const Score::Header& h = resource.Header;
      EXPECT_EQ((*h.NoteCount)[0], static_cast<int>(resource.TapList.size()));
      EXPECT_EQ((*h.NoteCount)[1], static_cast<int>(resource.SlideList.size()));
      EXPECT_EQ((*h.NoteCount)[2], static_cast<int>(resource.FlickList.size()));
      // Strictly more than taps plus flicks, so the slides have to bring judges of their own.
      EXPECT_GT(h.JudgeCountTotal(), (*h.NoteCount)[0] + (*h.NoteCount)[2]);
      EXPECT_FALSE(resource.MeasureLineList.empty());
      EXPECT_FALSE(resource.BackGroundList.empty());

      // At 120 BPM a beat lasts 0.5 seconds and a sixteenth 0.125.
      const float sixteenth = 60.0f / song.bpm / 4.0f;
      auto onBeat = [&](float second, const char* what) {
        // Steps count from the first measure, not from the start of the audio. At 120 BPM a note
        // 1.5 seconds after that point is step 12; one at 1.55 gives 12.4 and fails.
        float steps = (second - h.RhythmDataStartSecond()) / sixteenth;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f) << what << " at " << second;
        EXPECT_GE(second, h.AudioStartSecond) << what;
        EXPECT_LE(second, h.AudioStartSecond + song.audioSeconds + 1e-3f) << what;
      };
      for (const auto& t : resource.TapList) onBeat(t->Second(), "tap");
      for (const auto& f : resource.FlickList) onBeat(f->Second(), "flick");
      // A vertex's own second is relative to its slide, so the overall second is the one to
      // compare with the song's beat.
      for (const auto& s : resource.SlideList)
        for (const auto& v : s->VertexList()) onBeat(v->OverallSecond(), "slide vertex");
      for (const auto& m : resource.MeasureLineList) onBeat(m->Second(), "measure line");
    }
  }
}

}  // namespace
