// The demo sounds the build generates: the project configuration matches its
// constants, and every sheet holds every cue of its table, with a sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Enum.h"
#include "flow/audio/SoundManager.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "masterdata/sound/ConvMarbelleCue.h"
#include "masterdata/sound/ConvPelwynCue.h"
#include "masterdata/sound/JingleCue.h"
#include "masterdata/sound/NoteFXCue.h"
#include "masterdata/sound/SE_CommonCue.h"
#include "masterdata/sound/SE_MapCue.h"
#include "masterdata/sound/SE_PlayCue.h"
#include "masterdata/sound/SE_SystemCue.h"
#include "masterdata/sound/SongCueSheets.h"
#include "masterdata/sound/SongPreviewCueSheets.h"
#include "masterdata/sound/SystemBGMCue.h"
#include "masterdata/sound/SystemDovaneCue.h"
#include "masterdata/sound/SystemFXCue.h"
#include "masterdata/sound/SystemMarbelleCue.h"
#include "masterdata/sound/SystemPelwynCue.h"
#include "masterdata/sound/Tarnwick_acf.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::PersonID;
using ID::SongID;
using ID::SystemVoiceSkinID;

// Runs against the content folder made by the build, opened as the current asset store. The tests
// load the configuration or the sheets and compare them with the generated enums, whose names and
// numbers must match what the sound data holds.
class DemoSoundContent : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A failed assertion in SetUp keeps the test body from running, so missing content shows up as
    // this one failure.
    ASSERT_TRUE(engine::AssetStore::Current()->Open(tw::test::ContentDir()));
    sound = &engine::SoundSystem::Get();
  }

  // The sheet holds exactly the table's cues, each with a sound but Null.
  template <class E>
  void ExpectTable(const std::string& sheetName) {
    // The assertions return from this helper only, so one bad sheet does not keep the caller from
    // checking the next; the trace puts the sheet's name on failures.
    SCOPED_TRACE(sheetName);
    std::shared_ptr<engine::CueSheet> sheet = sound->GetCueSheet(sheetName);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->IsReady()) << sheet->ErrorText();
    const std::vector<E> values = engine::EnumValues<E>();
    // Equal counts together with the lookup of each enum value below rule out both missing cues
    // and extra ones.
    EXPECT_EQ(sheet->Cues().size(), values.size());
    for (E value : values) {
      std::optional<engine::CueInfo> cue = sheet->GetCueInfo(static_cast<int>(value));
      ASSERT_TRUE(cue) << engine::EnumName(value);
      EXPECT_EQ(cue->name, engine::EnumName(value));
      // The cue named Null is silent on purpose: it must have no file, and its length is not
      // checked. Any other cue needs a file and a length above zero.
      if (cue->name == "Null") {
        EXPECT_EQ(cue->file, "") << "the silent cue";
      } else {
        EXPECT_NE(cue->file, "") << cue->name;
        EXPECT_GT(cue->length, 0) << cue->name;
      }
    }
  }

  engine::SoundSystem* sound = nullptr;
};

TEST_F(DemoSoundContent, TheProjectConfigurationHasItsConstants) {
  // The root has to be set first, because the configuration is loaded by a bare file name that is
  // looked up under it.
  sound->SetFileRoot(SoundManager::DefaultFileRoot());
  ASSERT_TRUE(sound->LoadProjectConfig("Tarnwick.acf"));
  const engine::ProjectConfig& config = sound->Config();
  // An unknown id yields an empty string, so a missing category fails the name comparison below
  // with its id printed instead of needing a separate check.
  auto category = [&](int id) -> std::string {
    for (const auto& c : config.categories)
      if (c.id == id) return c.name;
    return "";
  };
  auto control = [&](int id) -> std::string {
    for (const auto& c : config.controls)
      if (c.id == id) return c.name;
    return "";
  };
  std::vector<std::pair<int, std::string>> expected;
  // Generic over the enum type, so the three category enums end up in one list of number and name
  // pairs.
  auto add = [&](auto values) {
    for (auto v : values) expected.emplace_back(static_cast<int>(v), engine::EnumName(v));
  };
  add(engine::EnumValues<Tarnwick_acf::Category::Main>());
  add(engine::EnumValues<Tarnwick_acf::Category::MusicType>());
  add(engine::EnumValues<Tarnwick_acf::Category::VoiceType>());
  for (const auto& [id, name] : expected) EXPECT_EQ(category(id), name) << id;
  // The three enums together must account for the whole category list. The controls below are
  // checked one way only: the configuration may hold controls that the enum does not name.
  EXPECT_EQ(config.categories.size(), expected.size());
  for (auto v : engine::EnumValues<Tarnwick_acf::AisacControl>()) EXPECT_EQ(control(static_cast<int>(v)), engine::EnumName(v));
}

TEST_F(DemoSoundContent, EverySheetHoldsItsTableWithASoundPerCue) {
  // The audio manager's own start-up finds the sounds in the content folder.
  SoundManager* manager = SoundManager::Ins();
  manager->StartCoroutine(manager->Initialize());
  // The handles are kept so that after the loading frame each failed load can be reported with its
  // name and error text.
  std::vector<std::shared_ptr<Sound::CueSheetLoadHandle>> handles;
  for (SystemVoiceSkinID skin : {SystemVoiceSkinID::Pelwyn, SystemVoiceSkinID::Marbelle, SystemVoiceSkinID::Dovane})
    handles.push_back(manager->LoadCueSheet(skin.SystemVoiceCueSheetName(), skin.SystemVoiceCueSheetName() + ".acb", ""));
  // A song's own sheet is loaded without a bank, while its preview also names an AWB file, from
  // which the preview streams.
  for (SongID song : {SongID::u001, SongID::u002, SongID::u003}) {
    handles.push_back(manager->LoadCueSheet(song.SongCueName(), song.AcbName(), ""));
    handles.push_back(manager->LoadCueSheet(song.SongPreviewCueName(), song.PreviewAcbName(), song.PreviewAwbName()));
  }
  for (PersonID person : {PersonID::Marbelle, PersonID::Pelwyn})
    handles.push_back(manager->LoadCueSheet(person.ConvVoiceCueSheetName(), person.ConvVoiceCueSheetName() + ".acb", ""));
  // Authored sheets that no player binds.
  for (const char* sheet : {"Jingle", "SystemFX", "NoteFX"})
    handles.push_back(manager->LoadCueSheet(sheet, std::string("SE/") + sheet + ".acb", ""));
  // One frame finishes the loads requested above, the fixed sheets from start-up included; before
  // it the sheets would not be ready.
  Step();
  // Checked ahead of the tables, so a sheet that failed to load is named with its reason before
  // its cues are compared.
  for (const auto& h : handles) EXPECT_FALSE(h->IsError()) << h->Name << ": " << h->ErrorText();

  // The fixed sheets come from the manager's start-up and the rest from the handles above. Voice
  // sheets are registered under their folder path, the others under a plain name.
  ExpectTable<Tarnwick::SE_System::Cue>("SE_System");
  ExpectTable<Tarnwick::SE_Common::Cue>("SE_Common");
  ExpectTable<Tarnwick::SE_Play::Cue>("SE_Play");
  ExpectTable<Tarnwick::SE_Map::Cue>("SE_Map");
  ExpectTable<Tarnwick::SystemBGM::Cue>("SystemBGM");
  ExpectTable<Tarnwick::SystemPelwyn::Cue>("Voice/SystemVoice/SystemPelwyn");
  ExpectTable<Tarnwick::SystemMarbelle::Cue>("Voice/SystemVoice/SystemMarbelle");
  ExpectTable<Tarnwick::SystemDovane::Cue>("Voice/SystemVoice/SystemDovane");
  ExpectTable<Tarnwick::ConvMarbelle::Cue>("Voice/ConvVoice/ConvMarbelle");
  ExpectTable<Tarnwick::ConvPelwyn::Cue>("Voice/ConvVoice/ConvPelwyn");
  ExpectTable<Tarnwick::Jingle::Cue>("Jingle");
  ExpectTable<Tarnwick::SystemFX::Cue>("SystemFX");
  ExpectTable<Tarnwick::NoteFX::Cue>("NoteFX");
  ExpectTable<Tarnwick::u001::Cue>("u001");
  ExpectTable<Tarnwick::u002::Cue>("u002");
  ExpectTable<Tarnwick::u001p::Cue>("u001p");
  ExpectTable<Tarnwick::u002p::Cue>("u002p");

  // Slide_Hold has to carry the loop flag, otherwise it would end after one pass of its sound.
  EXPECT_TRUE(sound->GetCueSheet("SE_Play")->GetCueInfo(static_cast<int>(Tarnwick::SE_Play::Cue::Slide_Hold))->loop);
  // The menu music loops stream from their files: nothing of them is decoded
  // while the sheet loads.
  std::shared_ptr<engine::CueSheet> music = sound->GetCueSheet("SystemBGM");
  // Sources and cues share one index, so the name printed on failure belongs to the source that
  // was checked. A non-empty stream file marks a source that is streamed.
  for (int i = 0; i < static_cast<int>(music->Cues().size()); ++i)
    EXPECT_FALSE(music->SourceAt(i).streamFile.empty()) << music->Cues()[static_cast<size_t>(i)].name;
  for (const char* song : {"u001", "u002", "u003"}) {
    SCOPED_TRACE(song);
    std::shared_ptr<engine::CueSheet> sheet = sound->GetCueSheet(song);
    // Cue 0 is the song's track; it must name the SongPitch control for that control to affect it.
    EXPECT_EQ(sheet->GetCueInfo(0)->pitchControl, "SongPitch");
    // The preview sheet is named after the song with a "p" added, as in u001 and u001p.
    std::shared_ptr<engine::CueSheet> preview = sound->GetCueSheet(std::string(song) + "p");
    EXPECT_TRUE(preview->GetCueInfo(0)->loop);
    EXPECT_FALSE(preview->SourceAt(0).streamFile.empty()) << "previews stream from their bank";
  }
}

}  // namespace
