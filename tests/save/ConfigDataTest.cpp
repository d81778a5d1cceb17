// The settings record: defaults, the effective timing offset and note-sound
// switches, what it hands to the sound categories and the quality level, and
// values from a file brought into range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundCategory.h"
#include "engine/audio/SoundSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/SaveFiles.h"
#include "framework/ui/Viverator.h"
#include "masterdata/settings/LaneAdjustSetting.h"
#include "save/SaveHooks.h"
#include "save/config/ConfigData.h"
#include "save/config/ConfigDataSO.h"
#include "tests/save/support/SaveTest.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace UserDatas;
using tw::test::SaveTest;

// These values are also what a player gets for a setting absent from the file, so changing one
// here changes it for older files as well.
TEST(ConfigData, ANewRecordHoldsTheDefaults) {
  ConfigData config;
  EXPECT_EQ(config.Version, "1.00a");
  EXPECT_EQ(config.Game.NoteSpeed, ID::ConfigNoteSpeedID(7));
  EXPECT_EQ(config.Game.NoteSpeed.EnumName(), "_400");
  EXPECT_EQ(config.Game.WiredAudioAdjust, 0);
  EXPECT_EQ(config.Game.WirelessAdjust, -200);
  EXPECT_FALSE(config.Game.IsUseWirelessAdjust);
  EXPECT_TRUE(config.Game.IsViveration);
  EXPECT_EQ(config.Game.LaneAdjust, ID::ConfigLaneAdjustID::_0);
  EXPECT_TRUE(config.Game.IsConfirmNoteSpeed);
  EXPECT_EQ(config.Game.FxVolume, 1.0f);
  EXPECT_EQ(config.Game.SongVolume, 1.0f);
  EXPECT_EQ(config.Game.VoiceVolume, 1.0f);
  EXPECT_FALSE(config.Game.IsTapNoteFxMute);
  EXPECT_FALSE(config.Game.IsNoteFxMute);
  EXPECT_TRUE(config.Graphic.DisplayMeasureLine);
  EXPECT_EQ(config.Graphic.QualitySettings, 0);
  EXPECT_EQ(config.Graphic.LaneSkinID, ID::LaneSkinID::Default);
  EXPECT_EQ(config.Graphic.JudgeTextSkinID, ID::JudgeTextSkinID::Default);
  EXPECT_FALSE(config.Graphic.IsStelthHiTouch);
  EXPECT_EQ(config.System.Language, ID::LanguageID::Japanese);
  EXPECT_EQ(config.System.SystemVoice, ID::SystemVoiceSkinID::Pelwyn);
}

// One getter and one setter serve two stored offsets, and IsUseWirelessAdjust picks which. Setting
// 120 while wireless is on leaves the wired offset at 0, and setting -35 after switching back
// leaves the wireless one at 120. The offsets are in milliseconds, so 120 becomes 0.12 seconds.
TEST(ConfigData, TheOffsetInUseFollowsTheAudioKind) {
  ConfigData::GAME game;
  EXPECT_EQ(game.AudioAdjust(), 0);
  game.IsUseWirelessAdjust = true;
  EXPECT_EQ(game.AudioAdjust(), -200);
  game.AudioAdjust(120);
  EXPECT_EQ(game.WirelessAdjust, 120);
  EXPECT_EQ(game.WiredAudioAdjust, 0);
  EXPECT_EQ(game.AudioAdjustSecond(), 0.12f);
  game.IsUseWirelessAdjust = false;
  game.AudioAdjust(-35);
  EXPECT_EQ(game.WiredAudioAdjust, -35);
  EXPECT_EQ(game.WirelessAdjust, 120);
  EXPECT_EQ(game.AudioAdjustSecond(), -0.035f);
}

// Note sounds need wired audio, a volume above zero and no mute; 0.01 is still enough. Tap sounds
// need all of that and their own mute off, so the tap mute silences taps alone, while anything
// that stops the note sounds stops the taps with them.
TEST(ConfigData, NoteSoundsPlayOnlyWhenNothingSilencesThem) {
  struct Case {
    bool wireless;
    float fx;
    bool mute, tapMute;
    bool notes, taps;
  };
  const std::vector<Case> cases = {
      {false, 1.0f, false, false, true, true},   {false, 1.0f, false, true, true, false},
      {true, 1.0f, false, false, false, false},  {false, 0.0f, false, false, false, false},
      {false, 0.5f, true, false, false, false},  {false, 0.01f, false, false, true, true},
  };
  for (const Case& c : cases) {
    ConfigData::GAME game;
    game.IsUseWirelessAdjust = c.wireless;
    game.FxVolume = c.fx;
    game.IsNoteFxMute = c.mute;
    game.IsTapNoteFxMute = c.tapMute;
    EXPECT_EQ(game.IsNoteFxEnabled(), c.notes) << c.wireless << c.fx << c.mute << c.tapMute;
    EXPECT_EQ(game.IsTapNoteFxEnabled(), c.taps) << c.wireless << c.fx << c.mute << c.tapMute;
  }
}

// Loads a small sound project with the four categories the settings touch, so volumes and mutes
// can be read back from the real sound system.
class ConfigSound : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The file has to exist and the root has to point at its folder before the project is loaded
    // by its bare name.
    folder.Write("Sound/Tarnwick.acf",
                 R"({"categories": [{"id": 0, "name": "NoteFX"}, {"id": 1, "name": "Song"},
                                   {"id": 2, "name": "SongPreview"}, {"id": 3, "name": "Voice"}]})");
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetFileRoot(folder / "Sound");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // categories.
    ASSERT_TRUE(sound.LoadProjectConfig("Tarnwick.acf"));
  }
  tw::test::TempDataFolder folder;
};

// One song volume goes to both the song and its preview. The voice category stays at 1.0 although
// the setting is 0.75, since applying it here as well would lower the voice twice.
TEST_F(ConfigSound, VolumesAndTheNoteSoundMuteReachTheCategories) {
  ConfigData::GAME game;
  game.FxVolume = 0.25f;
  game.SongVolume = 0.5f;
  game.VoiceVolume = 0.75f;
  game.UpdateSoundCategoryVolume();
  EXPECT_EQ(engine::SoundCategory::GetVolume("NoteFX"), 0.25f);
  EXPECT_EQ(engine::SoundCategory::GetVolume("Song"), 0.5f);
  EXPECT_EQ(engine::SoundCategory::GetVolume("SongPreview"), 0.5f);
  EXPECT_EQ(engine::SoundCategory::GetVolume("Voice"), 1.0f) << "the voice player applies its own volume";
  EXPECT_FALSE(engine::SoundCategory::IsMute("NoteFX"));

  struct Case {
    bool wireless;
    float fx;
    bool mute;
  };
  // Each record has a single reason for silence: wireless audio, zero volume or the mute switch.
  // Each must be enough to mute the notes, and the song has to stay audible.
  for (const Case& c : {Case{true, 1.0f, false}, Case{false, 0.0f, false}, Case{false, 1.0f, true}}) {
    ConfigData::GAME silenced;
    silenced.IsUseWirelessAdjust = c.wireless;
    silenced.FxVolume = c.fx;
    silenced.IsNoteFxMute = c.mute;
    silenced.UpdateSoundCategoryVolume();
    EXPECT_TRUE(engine::SoundCategory::IsMute("NoteFX")) << c.wireless << c.fx << c.mute;
    EXPECT_FALSE(engine::SoundCategory::IsMute("Song"));
  }
  // A default record has to take the mute off again, which shows that the update writes the mute
  // both ways and does not only switch it on.
  ConfigData::GAME().UpdateSoundCategoryVolume();
  EXPECT_FALSE(engine::SoundCategory::IsMute("NoteFX"));
}

TEST_F(ConfigSound, TheQualityLevelFollowsTheSetting) {
  ConfigData::GRAPHIC graphic;
  graphic.QualitySettings = 1;
  graphic.UpdateValsetSettings();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  graphic.QualitySettings = 0;
  graphic.UpdateValsetSettings();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  // Loading bounds the level as well, but a value assigned in code does not pass through loading,
  // so applying it has to hold it at the last level too.
  graphic.QualitySettings = 7;  // set in code past the last level
  graphic.UpdateValsetSettings();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::LevelCount() - 1);
}

class ConfigFile : public SaveTest {
 protected:
  // The hooks are shared by the whole process. Left installed, they would tie later tests to this
  // test's settings.
  void TearDown() override { SaveHooks::Uninstall(); }
  // Writes a settings file with just the two groups given and loads it as the live record. What
  // the texts leave out, the System group among it, is absent from the file.
  std::shared_ptr<ConfigData> LoadStored(const std::string& game, const std::string& graphic) {
    folder.Write("Localfiles/ConfigData.twp",
                 "{\"ConfigData\": {\"Game\": " + game + ", \"Graphic\": " + graphic + "}}");
    return ConfigData::LoadOrDefault(std::make_shared<UserDatas::SO::ConfigDataSO>(), "", true);
  }
};

// Offsets are held to -500 to 500, volumes to 0 to 1 and the quality to the levels there are. The
// first case lies within the limits and stays as it is. The second is far outside: 90000 becomes
// 500, 7.5 becomes 1 and 99 becomes 1. The third is one step past the offset limits, -501 and 501,
// and has no volumes, which therefore keep their default of 1.
TEST_F(ConfigFile, StoredValuesOutOfRangeAreBroughtIntoIt) {
  struct Case {
    std::string game, graphic;
    int wired, wireless;
    float fx, song, voice;
    int quality;
  };
  const std::vector<Case> cases = {
      {R"({"WiredAudioAdjust": 120, "WirelessAdjust": -480, "FxVolume": 0.5, "SongVolume": 0, "VoiceVolume": 1})",
       R"({"QualitySettings": 1})", 120, -480, 0.5f, 0.0f, 1.0f, 1},
      {R"({"WiredAudioAdjust": 90000, "WirelessAdjust": -2147483648, "FxVolume": 7.5, "SongVolume": -1, "VoiceVolume": 1e30})",
       R"({"QualitySettings": 99})", 500, -500, 1.0f, 0.0f, 1.0f, 1},
      {R"({"WiredAudioAdjust": -501, "WirelessAdjust": 501})", R"({"QualitySettings": -3})", -500, 500, 1.0f, 1.0f,
       1.0f, 0},
  };
  for (const Case& c : cases) {
    std::shared_ptr<ConfigData> config = LoadStored(c.game, c.graphic);
    EXPECT_EQ(config->Game.WiredAudioAdjust, c.wired) << c.game;
    EXPECT_EQ(config->Game.WirelessAdjust, c.wireless) << c.game;
    EXPECT_EQ(config->Game.FxVolume, c.fx) << c.game;
    EXPECT_EQ(config->Game.SongVolume, c.song) << c.game;
    EXPECT_EQ(config->Game.VoiceVolume, c.voice) << c.game;
    EXPECT_EQ(config->Graphic.QualitySettings, c.quality) << c.graphic;
  }
}

TEST_F(ConfigFile, GroupsAndFieldsAreStoredByTheirNames) {
  ConfigData::LoadOrDefault(std::make_shared<UserDatas::SO::ConfigDataSO>(), "", true);
  ConfigData::Ins()->Game.SongVolume = 0.5f;
  ConfigData::Ins()->System.SystemVoice = ID::SystemVoiceSkinID::Dovane;
  // With null for the record, the live one is written, including the two changes just made.
  ConfigData::Save(nullptr, "");
  const std::string text = engine::SaveFiles::LoadText("ConfigData", "Localfiles/ConfigData.twp");
  // An enum value is stored by its name, Dovane, and not by its number, so the names of values are
  // part of the file format just as field names are. Renaming either one would break the link to
  // files already written.
  for (const char* name : {"\"Version\"", "\"Game\"", "\"Graphic\"", "\"System\"", "\"SongVolume\":0.5",
                           "\"SystemVoice\":\"Dovane\"", "\"IsViveration\"", "\"QualitySettings\""})
    EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
}

// The vibration and lane code cannot see ConfigData by itself and asks through hooks. Until these
// are installed it gets the defaults, which is why the changes made to the live record have no
// effect at first.
TEST_F(ConfigFile, TheLowerLayersReadTheLiveSettingsOnceInstalled) {
  ConfigData::LoadOrDefault(std::make_shared<UserDatas::SO::ConfigDataSO>(), "", true);
  ConfigData::Ins()->Game.IsViveration = false;
  ConfigData::Ins()->Game.LaneAdjust = ID::ConfigLaneAdjustID(4);
  EXPECT_TRUE(Viverator::IsEnable()) << "not installed yet: a new record's setting";
  EXPECT_EQ(::SO::LaneAdjustSetting::Get(), ID::ConfigLaneAdjustID::_0);

  SaveHooks::Install();
  EXPECT_FALSE(Viverator::IsEnable());
  EXPECT_EQ(::SO::LaneAdjustSetting::Get(), ID::ConfigLaneAdjustID(4));
  // Changed after the install and without another one: the hook has to look at the record each
  // time it is asked.
  ConfigData::Ins()->Game.IsViveration = true;
  EXPECT_TRUE(Viverator::IsEnable()) << "read live, not copied";
}

}  // namespace
