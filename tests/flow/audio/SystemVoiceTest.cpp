/*
 * Checks SystemVoice by ear: sheets of wave files are written to a test root, and the output
 * levels then tell which line of which skin was heard. SetUp writes sheets for two skins, starts
 * the manager and installs a volume lookup that reads a member of the fixture. The tests load a
 * skin by stepping its routine with Run, start a line, step one frame and compare the left and
 * right levels with LineLevel. Later tests follow what stays loaded and which skin is current
 * after a silent skin, a repeated load, a failed load and a preview.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "flow/audio/SystemVoice.h"
#include "flow/audio/VoiceVolumeSource.h"
#include "masterdata/sound/SystemDovaneCue.h"
#include "masterdata/sound/SystemMarbelleCue.h"
#include "masterdata/sound/SystemPelwynCue.h"
#include "tests/flow/audio/AudioFixture.h"

namespace {

using ID::SystemVoiceID;
using ID::SystemVoiceSkinID;

// Each line has a level of its own; the skins lie apart.
float LineLevel(const std::string& cue, SystemVoiceSkinID skin) {
  const std::vector<std::string> lines{"OK", "TitleCall", "SongSelect", "SongDecide", "Clear",
                                       "Failed", "FullCombo", "Perfect", "Clear_3"};
  // Stays 0 for a cue outside the list, so such a cue would be silent for the skin numbered 1.
  float n = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == cue) n = static_cast<float>(i + 1);
  // "Clear" is the fifth line, so it gives 5/64 for a skin numbered 1 and 17/64 for one numbered
  // 2. The stride of 12 must stay above the number of lines or two skins could share a level. With
  // nine lines, skins 1 to 5 stay below full level: (9 + 48) / 64.
  return (n + 12.0f * static_cast<float>(skin.IntValue() - 1)) / 64.0f;
}

class SystemVoiceTest : public tw::test::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    WriteVoice<Tarnwick::SystemPelwyn::Cue>(SystemVoiceSkinID::Pelwyn);
    WriteVoice<Tarnwick::SystemMarbelle::Cue>(SystemVoiceSkinID::Marbelle);
    manager = StartManager();
    // The lambda reads voiceVolume when it is called and holds the fixture's address, so TearDown
    // has to clear it before the fixture goes away.
    Sound::VoiceVolumeSource::SetLookup([this] { return voiceVolume; });
  }
  void TearDown() override {
    Sound::VoiceVolumeSource::SetLookup({});
    AudioTest::TearDown();
  }

  // The skin's sheet with the cues of its table, and a third take of Clear.
  template <class E>
  void WriteVoice(SystemVoiceSkinID skin) {
    const std::string sheet = skin.SystemVoiceCueSheetName();
    const std::string folder = "WU0/Voice/SystemVoice/";
    std::string cues = "[";
    // Writes the wave file and appends its entry to the JSON list, so a cue never names a file
    // that was not written.
    auto add = [&](int id, const std::string& name) {
      const std::string file = "System" + skin.EnumName() + "/" + name + ".wav";
      root.WriteLevel(folder + file, LineLevel(name, skin), 1);
      // The text starts as "[", so a size above 1 means an entry is already there and a comma is
      // due.
      if (cues.size() > 1) cues += ",";
      cues += "{\"id\": " + std::to_string(id) + ", \"name\": \"" + name + "\", \"file\": \"" + file +
              "\", \"category\": [\"Voice\", \"SystemVoice\"]}";
    };
    for (E cue : engine::EnumValues<E>()) add(static_cast<int>(cue), engine::EnumName(cue));
    // Take index 2 is looked up as "Clear_3", the index plus one, while index 0 uses the bare
    // name.
    add(20, "Clear_3");
    root.WriteSheet("WU0/" + sheet + ".acb", cues + "]");
  }

  // Steps the routine once a frame to its end; the frames it waited.
  int Run(engine::Routine routine) {
    // The routine moves once before the first frame, so one that ends in its first step returns 0.
    // The limit of 60 frames turns a load that never ends into a failed check instead of a hang.
    int frames = 0;
    while (routine.MoveNext() && frames < 60) {
      Step();
      ++frames;
    }
    return frames;
  }

  SoundManager* manager = nullptr;
  float voiceVolume = 0.5f;
};

TEST_F(SystemVoiceTest, ALineIsPlayedByNameTakeVolumeAndPan) {
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Pelwyn));
  const SystemVoiceSkinID pelwyn = SystemVoiceSkinID::Pelwyn;
  // The gain of the channel away from a full pan: sin 40° is about 0.643, times π/2 is about
  // 1.010, and its cosine is about 0.532. The near channel keeps its full gain.
  const float far40 = static_cast<float>(std::cos(std::sin(40.0 * std::numbers::pi / 180) * std::numbers::pi / 2));
  struct Case {
    SystemVoiceID id;
    int index;
    float volume, pan;
    std::string cue;
    float left, right;
  } cases[] = {
      {SystemVoiceID::SongDecide, 0, 1, 0, "SongDecide", 1, 1},
      {SystemVoiceID::Clear, 2, 0.5f, -1, "Clear_3", 0.5f, 0.5f * far40},
      {SystemVoiceID::TitleCall, 0, 1, 1, "TitleCall", far40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cue);
    engine::Playback line = SystemVoice::Play(c.id, c.index, c.volume, c.pan);
    Step();
    // The case's own volume is already part of left and right. Clear_3 at volume 0.5 panned to -1
    // expects 0.5 on the left and about 0.266 on the right, both times this level.
    const float level = LineLevel(c.cue, pelwyn) * voiceVolume;
    EXPECT_NEAR(Left(), level * c.left, 1e-6);
    EXPECT_NEAR(Right(), level * c.right, 1e-6);
    // A line left playing would be mixed into the level measured for the next case.
    line.Stop();
  }
  EXPECT_FALSE(SystemVoice::Play(SystemVoiceID::OK, 1)) << "a take the sheet lacks plays nothing";
}

TEST_F(SystemVoiceTest, TheSameLineIsFoundInEverySheetWhateverItsNumber) {
  // With equal numbers in both tables, a lookup by number would pass as well and the test would
  // prove nothing.
  ASSERT_NE(static_cast<int>(Tarnwick::SystemPelwyn::Cue::Failed), static_cast<int>(Tarnwick::SystemMarbelle::Cue::Failed));
  for (SystemVoiceSkinID skin : {SystemVoiceSkinID::Pelwyn, SystemVoiceSkinID::Marbelle}) {
    SCOPED_TRACE(skin.EnumName());
    Run(SystemVoice::LoadSystemVoiceCue(skin));
    EXPECT_EQ(SystemVoice::SkinID(), skin);
    engine::Playback line = SystemVoice::Play(SystemVoiceID::Failed);
    Step();
    EXPECT_FLOAT_EQ(Left(), LineLevel("Failed", skin) * voiceVolume);
    line.Stop();
  }
}

TEST_F(SystemVoiceTest, ASilentSkinEndsAtOnceWithoutItsAction) {
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Pelwyn));
  for (SystemVoiceSkinID skin : {SystemVoiceSkinID(SystemVoiceSkinID::None), SystemVoiceSkinID(SystemVoiceSkinID::Invalid)}) {
    bool acted = false;
    engine::Routine load = SystemVoice::LoadSystemVoiceCue(skin, [&] { acted = true; });
    // The routine ends on its first move, so no frame is spent. The skin still becomes current,
    // but with no sheet, and Play returns an empty playback.
    EXPECT_FALSE(load.MoveNext());
    EXPECT_FALSE(acted);
    EXPECT_EQ(SystemVoice::SkinID(), skin);
    EXPECT_EQ(SystemVoice::Acb(), nullptr);
    EXPECT_FALSE(SystemVoice::Play(SystemVoiceID::OK));
  }
}

TEST_F(SystemVoiceTest, GoingBackToALoadedSkinIsImmediate) {
  int acted = 0;
  // One frame of waiting shows that the first load is a real one, in contrast to the return to
  // this skin below.
  EXPECT_EQ(Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Pelwyn, [&] { ++acted; })), 1);
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Marbelle));
  // The loaded sheets are listed in load order, so index 0 is Pelwyn although Marbelle is current
  // now.
  const std::shared_ptr<engine::CueSheet> pelwynSheet = SystemVoice::LoadedSystemVoiceAcb()[0];
  const auto names = sound->CueSheetNames();

  engine::Routine back = SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Pelwyn, [&] { ++acted; });
  EXPECT_FALSE(back.MoveNext()) << "no frame to wait";
  EXPECT_EQ(acted, 2);
  EXPECT_EQ(SystemVoice::SkinID(), SystemVoiceSkinID::Pelwyn);
  EXPECT_EQ(SystemVoice::Acb(), pelwynSheet);
  EXPECT_EQ(sound->CueSheetNames(), names) << "nothing loaded again";
  EXPECT_EQ(SystemVoice::LoadedSystemVoiceID(),
            (std::vector<SystemVoiceSkinID>{SystemVoiceSkinID::Pelwyn, SystemVoiceSkinID::Marbelle}));
}

TEST_F(SystemVoiceTest, ASheetThatFailsLeavesThePreviousSkinAndStillActs) {
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Pelwyn));
  bool acted = false;
  // SetUp writes sheets for Pelwyn and Marbelle only. A failed load still runs the action, unlike
  // a silent skin, so the action alone does not tell that the skin has changed.
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Dovane, [&] { acted = true; }));  // no such sheet
  EXPECT_TRUE(acted);
  EXPECT_EQ(SystemVoice::SkinID(), SystemVoiceSkinID::Pelwyn);
  EXPECT_EQ(SystemVoice::LoadedSystemVoiceID(), std::vector<SystemVoiceSkinID>{SystemVoiceSkinID::Pelwyn});
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// Closing the settings puts the stored skin back after another was tried,
// whatever the stored skin is.
TEST_F(SystemVoiceTest, TheStoredSkinComesBackAfterAPreview) {
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Marbelle));
  const std::shared_ptr<engine::CueSheet> marbelle = SystemVoice::Acb();
  Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Dovane));  // fails: never loaded
  // The sheet is the one expected once the stored skin is back. Marbelle returns to the sheet
  // loaded before. Dovane becomes current by its ID but has no sheet, so its line is silent,
  // whereas a failed load keeps the previous skin.
  struct Case {
    SystemVoiceSkinID stored;
    std::shared_ptr<engine::CueSheet> sheet;
  } cases[] = {
      {SystemVoiceSkinID::Marbelle, marbelle},
      {SystemVoiceSkinID::None, nullptr},
      {SystemVoiceSkinID::Dovane, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.EnumName());
    Run(SystemVoice::LoadSystemVoiceCue(SystemVoiceSkinID::Pelwyn));  // tried in the settings
    SystemVoice::ModifySystemVoiceIfPreviewd(c.stored);
    EXPECT_EQ(SystemVoice::SkinID(), c.stored);
    EXPECT_EQ(SystemVoice::Acb(), c.sheet);
    engine::Playback line = SystemVoice::Play(SystemVoiceID::Clear);
    Step();
    EXPECT_FLOAT_EQ(Left(), c.sheet ? LineLevel("Clear", c.stored) * voiceVolume : 0.0f);
    line.Stop();
  }

  const engine::SoundPlayer* player = SystemVoice::Player();
  // The last case left Dovane current. Passing the current skin must not replace the player.
  SystemVoice::ModifySystemVoiceIfPreviewd(SystemVoice::SkinID());
  EXPECT_EQ(SystemVoice::Player(), player) << "the current skin is left alone";
}

}  // namespace
