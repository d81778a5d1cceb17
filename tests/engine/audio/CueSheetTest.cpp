// Registering cue sheets and the project configuration.
#include <gtest/gtest.h>

#include "engine/audio/SoundPlayer.h"
#include "tests/engine/audio/SoundFixture.h"

namespace {

using engine::CueSheetStatus;
using tw::test::WriteText;
using tw::test::WriteWav;

using CueSheets = tw::test::SoundTest;

// Follows one sheet from registration through loading, lookup and removal. The manifest's ids are
// neither sorted nor contiguous, so a lookup by id can't be mistaken for one by position.
TEST_F(CueSheets, LoadInTheBackgroundAndAnswerCueLookups) {
  // 11025 frames at 44100 Hz last 250 ms, the length expected below for the cue whose manifest
  // entry gives none.
  WriteWav(Root() / "WU0/SE/SE_Common/dec.wav", 44100, 1, 44100 / 4, [](int, int) { return 0.1f; });
  // File names are relative to the sheet's own folder: SE_Common/dec.wav here is
  // WU0/SE/SE_Common/dec.wav under the root. Button_Cancel states a length of 300 although its
  // file lasts 250 ms, and Null has no file at all.
  WriteSheet("WU0/SE/SE_Common.acb", R"([
    {"id": 1, "name": "Button_Decision", "file": "SE_Common/dec.wav", "category": "SystemFX"},
    {"id": 0, "name": "Button_Cancel", "file": "SE_Common/dec.wav", "length": 300, "volume": 0.8, "loop": true},
    {"id": 11, "name": "Null"}
  ])");
  // Both separators name the same file, as the game's sheet names mix them.
  auto sheet = sound->AddCueSheet("SE_Common", "WU0\\SE/SE_Common.acb", "");
  EXPECT_EQ(sheet->Status(), CueSheetStatus::Loading);
  EXPECT_FALSE(sheet->GetCueInfo(1)) << "nothing answers before the load ends";
  // The name is registered at once, before the sheet has loaded.
  EXPECT_EQ(sound->GetCueSheet("SE_Common"), sheet);
  Step();
  ASSERT_EQ(sheet->Status(), CueSheetStatus::Ready) << sheet->ErrorText();

  auto byId = sheet->GetCueInfo(1);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->name, "Button_Decision");
  EXPECT_EQ(byId->length, 250) << "length from the file when the manifest gives none";
  EXPECT_EQ(byId->categories, std::vector<std::string>{"SystemFX"});
  auto byName = sheet->GetCueInfo("Button_Cancel");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->id, 0);
  // The manifest's length wins over the 250 ms measured from the file.
  EXPECT_EQ(byName->length, 300);
  EXPECT_FLOAT_EQ(byName->volume, 0.8f);
  EXPECT_TRUE(byName->loop);
  EXPECT_EQ(sheet->GetCueInfo("Null")->length, 0);
  EXPECT_FALSE(sheet->GetCueInfo(5));
  EXPECT_FALSE(sheet->GetCueInfo("Button_Param"));

  sound->RemoveCueSheet("SE_Common");
  EXPECT_EQ(sound->GetCueSheet("SE_Common"), nullptr);
  EXPECT_TRUE(sound->CueSheetNames().empty());
  // Removal takes the name out of the registry, while the shared pointer held here keeps the
  // loaded sheet usable.
  EXPECT_TRUE(sheet->IsReady()) << "holders keep a removed sheet";
}

// Both loads use the same name and the same file, yet the second must give a new sheet object and
// leave the name listed once.
TEST_F(CueSheets, RegisteringANameAgainReplacesTheSheet) {
  WriteSheet("a.acb", R"([{"id": 0, "name": "A"}])");
  auto first = Load("X", "a.acb");
  auto second = Load("X", "a.acb");
  EXPECT_NE(first, second);
  EXPECT_EQ(sound->GetCueSheet("X"), second);
  EXPECT_EQ(sound->CueSheetNames(), std::vector<std::string>{"X"});
}

// One way for a sheet to fail. The reason is matched as part of the error text, so it should be
// specific enough to tell this failure from the others.
struct BrokenCase {
  const char* label;
  const char* acbText;  // null: no acb file at all
  const char* awb;      // stream-bank name to register with
  // Null means the file isn't written, so a case can name a stream bank that doesn't exist.
  const char* awbText;
  const char* reason;   // part of the error text
};

class BrokenSheet : public tw::test::SoundTest, public ::testing::WithParamInterface<BrokenCase> {};

// Every way a sheet can be unreadable ends in Error by the next frame, with a
// warning, and the sheet plays nothing.
TEST_P(BrokenSheet, EndsInError) {
  const BrokenCase& c = GetParam();
  // Both sound files exist in all cases: ok.wav lets the stream bank cases get past the cue's own
  // sound, so the bank is what fails, and text.wav opens as a file but isn't audio.
  WriteWav(Root() / "ok.wav", 48000, 1, 480, [](int, int) { return 0.1f; });
  WriteText(Root() / "text.wav", "not a sound");
  if (c.acbText) WriteText(Root() / "s.acb", c.acbText);
  if (c.awbText) WriteText(Root() / c.awb, c.awbText);
  auto sheet = sound->AddCueSheet("Broken", "s.acb", c.awb);
  // Even a missing file begins as loading; the failure appears after the next Step, not in
  // AddCueSheet.
  EXPECT_TRUE(sheet->IsLoading());
  Step();
  ASSERT_EQ(sheet->Status(), CueSheetStatus::Error);
  EXPECT_NE(sheet->ErrorText().find(c.reason), std::string::npos) << sheet->ErrorText();
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "cue sheet Broken failed to load"));
  EXPECT_TRUE(sheet->Cues().empty());
  // A failed sheet can still be handed to a player, but starting it yields an empty playback.
  engine::SoundPlayer p;
  p.SetCue(sheet, 0);
  EXPECT_FALSE(p.Start());
}

// The label becomes part of the test's name, so labels must be unique and use just letters, digits
// and underscores. The sound outside the root must fail as a bad file name, not as a file that
// couldn't be opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSheet,
    ::testing::Values(
        BrokenCase{"missing_file", nullptr, "", nullptr, "cannot read s.acb"},
        BrokenCase{"not_json", "{ cues: ", "", nullptr, "not valid JSON"},
        BrokenCase{"no_cue_list", R"({"cues": {}})", "", nullptr, "no \"cues\" list"},
        BrokenCase{"cue_without_id", R"({"cues": [{"name": "A"}]})", "", nullptr, "no integer \"id\""},
        BrokenCase{"wrong_kind", R"({"cues": [{"id": 0, "name": "A", "loop": "yes"}]})", "", nullptr, "\"loop\""},
        BrokenCase{"negative_length", R"({"cues": [{"id": 0, "name": "A", "length": -5}]})", "", nullptr,
                   "\"length\""},
        BrokenCase{"same_id_twice", R"({"cues": [{"id": 0, "name": "A"}, {"id": 0, "name": "B"}]})", "", nullptr,
                   "used twice"},
        BrokenCase{"sound_missing", R"({"cues": [{"id": 0, "name": "A", "file": "gone.wav"}]})", "", nullptr,
                   "cue A: cannot open"},
        BrokenCase{"sound_not_audio", R"({"cues": [{"id": 0, "name": "A", "file": "text.wav"}]})", "", nullptr,
                   "cue A: cannot open"},
        BrokenCase{"sound_outside_root", R"({"cues": [{"id": 0, "name": "A", "file": "../../etc/passwd"}]})", "",
                   nullptr, "bad file name"},
        BrokenCase{"stream_bank_missing", R"({"cues": [{"id": 0, "name": "A", "file": "ok.wav"}]})", "s.awb",
                   nullptr, "cannot read s.awb"},
        BrokenCase{"stream_bank_lists_missing_sound", R"({"cues": [{"id": 0, "name": "A", "file": "ok.wav"}]})",
                   "s.awb", R"({"files": ["gone.ogg"]})", "cannot open"}),
    [](const auto& info) { return std::string(info.param.label); });

// The names climb out directly, start at the file system's root, are empty, or climb out after
// entering a folder. In the last, "a" and the first ".." cancel out and the second ".." leaves the
// root.
TEST_F(CueSheets, SheetNamedOutsideTheRootIsRefused) {
  for (const char* name : {"../outside.acb", "/etc/passwd", "", "a/../../b.acb"}) {
    auto sheet = sound->AddCueSheet("Out", name, "");
    Step();
    EXPECT_TRUE(sheet->IsError()) << name;
  }
}

// A configuration is replaced as a whole or not at all. The first file has a category with nothing
// but an id and the second was never written; after both failures the five categories already in
// place must remain.
TEST_F(CueSheets, BrokenProjectConfigurationKeepsTheOldOne) {
  WriteText(Root() / "bad.acf", R"({"categories": [{"id": 0}]})");
  EXPECT_FALSE(sound->LoadProjectConfig("bad.acf"));
  EXPECT_FALSE(sound->LoadProjectConfig("none.acf"));
  EXPECT_EQ(sound->Config().categories.size(), 5u);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "project configuration bad.acf"));

  // Valid, and shares no category name with the check on NoteFX below, so anything still found
  // under that name would be a leftover.
  WriteText(Root() / "muted.acf", R"({"categories": [{"id": 7, "name": "Only", "volume": 0.5, "mute": true}]})");
  ASSERT_TRUE(sound->LoadProjectConfig("muted.acf"));
  // Looks the category up by name here and by id on the next line, so both keys must lead to the
  // new entry.
  EXPECT_TRUE(sound->IsCategoryMuted("Only"));
  EXPECT_FLOAT_EQ(sound->CategoryVolume(7), 0.5f);
  EXPECT_FALSE(sound->SetCategoryVolume("NoteFX", 1)) << "gone with the old configuration";
}

}  // namespace
