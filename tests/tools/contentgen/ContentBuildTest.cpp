/*
 * Runs the content builder over small source trees written by each test, then reads the resulting
 * catalog and files back. The first tests cover how folder settings, file kinds and "$type" become
 * catalog entries, and that a failed build leaves the previous content standing. TableBuildTest
 * adds a folder of ID schemas for record tables, which the plain Build helper does not pass on.
 * The last two tests cover several source folders laid over each other and style tokens. Failing
 * builds are judged by the first message in errors, so each bad input has to be the only one
 * present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/TempContent.h"
#include "tools/contentgen/ContentBuild.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The pivot and border here come back as the "settings" of the picture's catalog entry.
const char* kPicture = R"({"width": 4, "height": 2, "shapes": [], "sprite": {"pivot": [0.5, 0], "border": [1, 1, 1, 1]}})";

// A missing file reads as "", and json::parse then throws, which fails the test.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ContentBuildTest : public ::testing::Test {
 protected:
  tw::test::TempContent source;
  tw::test::TempContent work;
  // No test creates this folder; making it is left to the build.
  fs::path Out() const { return fs::path(work.Dir()) / "content"; }
  bool Build(std::vector<std::string>& errors) const { return contentgen::BuildContent(source.Dir(), Out().string(), errors); }
};

// Writes one source of nearly every kind and checks the whole catalog at once. Sounds, scenes and
// resources are deliberately part of the tree, to show that they add nothing to "assets".
TEST_F(ContentBuildTest, FoldersGiveAddressesTypesAndLabels) {
  // Labels set on a folder go to each asset in it; both Settings rows below carry "SO".
  source.Write("Settings/_folder.json", R"({"labels": ["SO"]})");
  source.Write("Settings/Lane.asset.json", R"({"$type": "SO.LaneSO", "width": 3})");
  source.Write("Settings/Judge.asset.json", R"({"$type": "SO.JudgeSO"})");
  // An empty address drops the folder's name from the addresses: Songs/u000/Jacket becomes
  // u000/Jacket.
  source.Write("Songs/_folder.json", R"({"address": ""})");
  source.Write("Songs/u000/Score_2.json", R"({"notes": []})");
  source.Write("Songs/u000/Jacket.picture.json", kPicture);
  // The address replaces "Skins" for subfolders as well, so Skins/Fancy/Flick becomes
  // PlaySkin/Note/Fancy/Flick. The entries under "files" act on single files: one gets a label,
  // the other stays out of the catalog.
  source.Write("Skins/_folder.json",
               R"({"address": "PlaySkin/Note", "files": {"Tap.layout.json": {"labels": ["Tap"]}, "Old.layout.json": {"catalog": false}}})");
  source.Write("Skins/Tap.layout.json", R"({"name": "Tap"})");
  source.Write("Skins/Old.layout.json", R"({"name": "Old"})");
  source.Write("Skins/Fancy/Flick.layout.json", R"({"name": "Flick"})");
  source.Write("Texts/Lines.csv", "a,b\n");
  source.Write("Fonts/Main.font.json", R"({"file": "x.ttf", "size": 20})");
  source.Write("Resources/ID/ResourceRecords.asset.json", R"({"$type": "ID.ResourceRecords"})");
  // Written in reverse order, so the sorted "scenes" list checked below cannot come from the order
  // of writing.
  source.Write("Scenes/01_B.scene.json", R"({"roots": []})");
  source.Write("Scenes/00_A.scene.json", R"({"roots": []})");
  // The build renders these notes to Sound/Beep.wav, the file that the sheet and the stream bank
  // below refer to.
  source.Write("Sound/Beep.notes.json", R"({"sampleRate": 8000, "tracks": [{"instrument": "click", "notes": [[0]]}]})");
  source.Write("Sound/Tarnwick.acf", R"({"categories": [{"id": 0, "name": "NoteFX"}]})");
  // File names count from the manifest's own folder: "../Beep.wav" in Sound/WU0 is Sound/Beep.wav.
  // A cue without a file is accepted.
  source.Write("Sound/WU0/SE.acb", R"({"cues": [{"id": 0, "name": "Beep", "file": "../Beep.wav"}, {"id": 1, "name": "Null"}]})");
  source.Write("Sound/WU0/SE.awb", R"({"files": ["../Beep.wav"]})");
  source.Write("Notes.md", "for authors");

  std::vector<std::string> errors;
  ASSERT_TRUE(Build(errors)) << (errors.empty() ? "" : errors.front());
  json catalog = json::parse(Read(Out() / "catalog.json"));

  struct Row {
    std::string address, file, type;
    std::vector<std::string> labels;
  };
  // Rows stand in the order of their source paths, not their addresses, which is why PlaySkin
  // comes after Settings. Source suffixes such as .asset.json or .csv are cut from the address;
  // the picture is listed as the PNG made from it.
  const std::vector<Row> expected{
      {"Fonts/Main", "Fonts/Main.font.json", "Font", {}},
      {"Settings/Judge", "Settings/Judge.asset.json", "SO.JudgeSO", {"SO"}},
      {"Settings/Lane", "Settings/Lane.asset.json", "SO.LaneSO", {"SO"}},
      {"PlaySkin/Note/Fancy/Flick", "Skins/Fancy/Flick.layout.json", "Layout", {}},
      {"PlaySkin/Note/Tap", "Skins/Tap.layout.json", "Layout", {"Tap"}},
      {"u000/Jacket", "Songs/u000/Jacket.png", "Sprite", {}},
      {"u000/Score_2", "Songs/u000/Score_2.json", "TextAsset", {}},
      {"Texts/Lines", "Texts/Lines.csv", "TextAsset", {}},
  };
  // An assertion rather than an expectation, since the loop indexes the catalog by the expected
  // rows.
  ASSERT_EQ(catalog["assets"].size(), expected.size()) << catalog["assets"].dump(1);
  for (size_t i = 0; i < expected.size(); ++i) {
    const json& e = catalog["assets"][i];
    SCOPED_TRACE(expected[i].address);
    EXPECT_EQ(e["address"], expected[i].address);
    EXPECT_EQ(e["file"], expected[i].file);
    EXPECT_EQ(e["type"], expected[i].type);
    EXPECT_EQ(e["labels"].get<std::vector<std::string>>(), expected[i].labels);
    EXPECT_TRUE(fs::exists(Out() / expected[i].file));
  }
  // Index 5 is the u000/Jacket row above; adding a row before it moves this index.
  EXPECT_EQ(catalog["assets"][5]["settings"], json::parse(R"({"pivot": [0.5, 0], "border": [1, 1, 1, 1]})"))
      << "a picture's sprite settings go to its entry";
  EXPECT_EQ(catalog["resources"],
            json::parse(R"([{"path": "ID/ResourceRecords", "file": "Resources/ID/ResourceRecords.asset.json", "type": "ID.ResourceRecords"}])"));
  EXPECT_EQ(catalog["scenes"], json::parse(R"([{"name": "00_A", "file": "Scenes/00_A.scene.json"},
                                               {"name": "01_B", "file": "Scenes/01_B.scene.json"}])"));
  EXPECT_TRUE(fs::exists(Out() / "Sound/Beep.wav"));
  for (const char* manifest : {"Sound/Tarnwick.acf", "Sound/WU0/SE.acb", "Sound/WU0/SE.awb"})
    EXPECT_EQ(Read(Out() / manifest), Read(fs::path(source.Dir()) / manifest)) << "sound manifests are copied";
  EXPECT_TRUE(fs::exists(Out() / "Skins/Old.layout.json")) << "left out of the catalog, still copied";
  EXPECT_FALSE(fs::exists(Out() / "Notes.md"));
  EXPECT_FALSE(fs::exists(Out() / "Settings/_folder.json"));
}

// Starts from one good text file, then adds a single bad source per case and takes it away again.
TEST_F(ContentBuildTest, BadSourcesFailTheBuildAndKeepTheOldContent) {
  source.Write("Texts/Hello.txt", "hello");
  std::vector<std::string> errors;
  // Puts Texts/Hello.txt into the output, where each failing build must leave it.
  ASSERT_TRUE(Build(errors));

  // Path and text of the bad source, then a part of the message it must cause. Texts/Hello.json is
  // valid by itself but clashes with Hello.txt, because the address drops the extension. The cue
  // "Out" names a file that seems to exist, yet from Sound/ two steps up lead above the content
  // root.
  const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases{
      {{"Pictures/Photo.png", "PNG"}, "unknown kind of file"},
      {{"Settings/Lane.asset.json", R"({"width": 3})"}, "names its type in \"$type\""},
      {{"Texts/Broken.json", R"({"a": )"}, "not valid JSON"},
      {{"Texts/Hello.json", R"("again")"}, "two assets of type TextAsset have the address 'Texts/Hello'"},
      {{"Layouts/Title.scene.json", R"({"roots": []})"}, "scenes belong directly in Scenes/"},
      {{"Pictures/Bad.picture.json", R"({"width": 0})"}, "\"width\" and \"height\""},
      {{"Sound/Bad.notes.json", R"({"tracks": []})"}, "needs \"tracks\""},
      {{"Sound/Bad.acf", R"([1])"}, "a sound manifest is a JSON object"},
      {{"Sound/Bad.acb", R"({"cues": [{"id": 0, "name": "Gone", "file": "Gone.wav"}]})"},
       "Sound/Bad.acb: cue Gone names Gone.wav, which the build does not make"},
      {{"Sound/Bad.acb", R"({"cues": [{"id": 0, "name": "Out", "file": "../../Texts/Hello.txt"}]})"},
       "cue Out names ../../Texts/Hello.txt, which the build does not make"},
      {{"Sound/Bad.acb", R"({"cue": []})"}, "a cue sheet needs \"cues\""},
      {{"Sound/Bad.awb", R"({"files": ["Gone.ogg"]})"}, "the stream bank names Gone.ogg"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(file.first);
    source.Write(file.first, file.second);
    // Emptied so that front() below belongs to this case.
    errors.clear();
    EXPECT_FALSE(Build(errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(message), std::string::npos) << errors.front();
    EXPECT_TRUE(fs::exists(Out() / "Texts/Hello.txt")) << "the previous content stays";
    // Without this the next build would still contain this error and might report it first.
    fs::remove(fs::path(source.Dir()) / file.first);
  }
}

// Record tables: written by the rows that say something, expanded to one row
// per value of the ID type, in value order.
class TableBuildTest : public ContentBuildTest {
 protected:
  // Beside the source folder: the schemas are no content.
  void SetUp() override {
    // The type has five values: Red takes 0, Blue is placed at 3, and the gaps are filled from the
    // pattern as Spare_1, Spare_2 and Spare_4. The temporary stream closes at the end of the
    // statement, so the schema is complete before a build reads it.
    fs::create_directories(schemas);
    std::ofstream(schemas / "ColourID.json")
        << R"({"count": 5, "fill": "Spare_%d", "values": ["Red", {"at": 3, "name": "Blue"}]})";
  }
  // The folder lies next to the source folder, not in it, so removing the source folder would
  // leave it behind.
  void TearDown() override { fs::remove_all(schemas); }
  bool BuildTables(std::vector<std::string>& errors) const {
    return contentgen::BuildContent(source.Dir(), Out().string(), errors, schemas.string());
  }
  // Initialised after the base class, so source already has its path.
  fs::path schemas = fs::path(source.Dir() + "_schemas");
};

// Gives rows for three of the five values, out of order, to show where each lands and what the
// others receive.
TEST_F(TableBuildTest, RowsAreLaidOverTheDefaultInValueOrder) {
  source.Write("Tables/ColourRecords.table.json", R"({"$type": "ID.ColourRecords", "id": "ColourID",
    "default": {"Shown": false, "Weight": 1},
    "rows": {"Blue": {"Shown": true}, "Red": {"Weight": 5}, "Spare_4": null},
    "invalid": {"Shown": false, "Weight": 0}})");
  std::vector<std::string> errors;
  ASSERT_TRUE(BuildTables(errors)) << errors.front();
  json catalog = json::parse(Read(Out() / "catalog.json"));
  ASSERT_EQ(catalog["assets"].size(), 1u);
  EXPECT_EQ(catalog["assets"][0]["address"], "Tables/ColourRecords");
  EXPECT_EQ(catalog["assets"][0]["type"], "ID.ColourRecords");
  EXPECT_EQ(catalog["assets"][0]["file"], "Tables/ColourRecords.asset.json");
  json table = json::parse(Read(Out() / "Tables/ColourRecords.asset.json"));
  // Value 0 (Red) changes only Weight and value 3 (Blue) only Shown; the other field comes from
  // the default. Values 1 and 2 have no row and equal the default. Value 4 (Spare_4) is null in
  // the source and stays null instead of taking the default. "invalid" becomes InvalidRecord,
  // outside the list.
  EXPECT_EQ(table, json::parse(R"({"$type": "ID.ColourRecords",
    "Records": [{"Shown": false, "Weight": 5}, {"Shown": false, "Weight": 1}, {"Shown": false, "Weight": 1},
                {"Shown": true, "Weight": 1}, null],
    "InvalidRecord": {"Shown": false, "Weight": 0}})"));
}

// Each case writes over the same table file, so only one bad table exists at a time and nothing
// needs removing.
TEST_F(TableBuildTest, BadTablesFailTheBuild) {
  // The "../ColourID" case shows that an id which leads out of the schema folder is refused as a
  // name. The "row" case shows that a misspelt key is an error rather than ignored.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"$type": "ID.ColourRecords", "id": "ColourID", "rows": {"Green": {}}})", "\"Green\" is no value of ColourID"},
      {R"({"$type": "ID.ColourRecords", "id": "ShapeID"})", "\"ShapeID\" is no ID type"},
      {R"({"$type": "ID.ColourRecords", "id": "../ColourID"})", "no ID type"},
      {R"({"$type": "ID.ColourRecords"})", "names its ID type in \"id\""},
      {R"({"$type": "ID.ColourRecords", "id": "ColourID", "rows": {"Red": 3}})", "must be an object or null"},
      {R"({"$type": "ID.ColourRecords", "id": "ColourID", "row": {}})", "unknown key \"row\""},
      {R"({"id": "ColourID"})", "names its type in \"$type\""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    source.Write("Tables/ColourRecords.table.json", text);
    std::vector<std::string> errors;
    EXPECT_FALSE(BuildTables(errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(message), std::string::npos) << errors.front();
  }
  std::vector<std::string> errors;
  source.Write("Tables/ColourRecords.table.json", R"({"$type": "ID.ColourRecords", "id": "ColourID"})");
  // Build passes no schema folder, unlike BuildTables, so the ID type cannot be looked up.
  EXPECT_FALSE(Build(errors)) << "tables need the schema folder";
}

}  // namespace

namespace {

// Checks that folder settings from one source reach files of another, and that a file present in
// both is refused.
TEST_F(ContentBuildTest, SourceFoldersAreLaidOverEachOther) {
  // Two source folders side by side: the committed one and a generator's output.
  const std::string committed = source.Dir() + "/committed", baked = source.Dir() + "/baked";
  source.Write("committed/Songs/_folder.json", R"({"address": "", "labels": ["Song"]})");
  // The authoring chart is no content of its own: it appears neither in the catalog nor in the
  // output.
  source.Write("committed/Songs/u001/Score_0_Edit.json", R"({"TapList": []})");
  source.Write("baked/Songs/u001/Score_0.json", R"({"TapList":[]})");
  std::vector<std::string> errors;
  ASSERT_TRUE(contentgen::BuildContent(std::vector<std::string>{committed, baked}, Out().string(), errors))
      << errors.front();
  json catalog = json::parse(Read(Out() / "catalog.json"));
  ASSERT_EQ(catalog["assets"].size(), 1u);
  EXPECT_EQ(catalog["assets"][0]["address"], "u001/Score_0");
  EXPECT_EQ(catalog["assets"][0]["file"], "Songs/u001/Score_0.json");
  EXPECT_EQ(catalog["assets"][0]["type"], "TextAsset");
  // The label and the shortened address come from the committed _folder.json, although the chart
  // lies only in the baked folder.
  EXPECT_EQ(catalog["assets"][0]["labels"], json({"Song"}));
  EXPECT_TRUE(fs::exists(Out() / "Songs/u001/Score_0.json"));
  EXPECT_FALSE(fs::exists(Out() / "Songs/u001/Score_0_Edit.json"));

  // Now both sources hold the same relative path. The build fails instead of letting one win, even
  // for a settings file.
  source.Write("baked/Songs/_folder.json", R"({"address": ""})");
  errors.clear();
  EXPECT_FALSE(contentgen::BuildContent(std::vector<std::string>{committed, baked}, Out().string(), errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "Songs/_folder.json: in two source folders");
}

}  // namespace

// Checks that "@" names in layouts and scenes are replaced from UI/Style.json, also outside the UI
// folder, and that an unknown name stops the build.
TEST_F(ContentBuildTest, LayoutsAndScenesTakeTheStyleTokens) {
  source.Write("UI/Style.json", R"({"tokens": {"Accent": "#f2b544", "FontBody": 34}})");
  source.Write("UI/Panel.layout.json",
               R"({"name": "Panel", "components": [{"type": "engine.Text", "color": "@Accent", "fontSize": "@FontBody",
                   "text": "@@home"}]})");
  source.Write("Scenes/00_A.scene.json", R"({"roots": [{"name": "A", "components": [{"color": "@Accent"}]}]})");
  source.Write("Data/Plain.json", R"({"color": "@Accent"})");
  std::vector<std::string> errors;
  ASSERT_TRUE(Build(errors)) << (errors.empty() ? "" : errors.front());
  const json text = json::parse(Read(Out() / "UI/Panel.layout.json"))["components"][0];
  EXPECT_EQ(text["color"], "#f2b544");
  // A value that is just a token takes the token's JSON type: the number 34, not the string "34".
  EXPECT_EQ(text["fontSize"], 34);
  EXPECT_EQ(text["text"], "@home") << "a doubled @ is a plain one";
  EXPECT_EQ(json::parse(Read(Out() / "Scenes/00_A.scene.json"))["roots"][0]["components"][0]["color"], "#f2b544");
  EXPECT_EQ(json::parse(Read(Out() / "Data/Plain.json"))["color"], "@Accent") << "only layouts and scenes are styled";

  // One letter is missing from "Accent"; the message has to give both the file and the name it
  // could not find.
  source.Write("UI/Typo.layout.json", R"({"name": "Typo", "components": [{"color": "@Acent"}]})");
  errors.clear();
  EXPECT_FALSE(Build(errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("UI/Typo.layout.json: the style has no token \"Acent\""), std::string::npos)
      << errors.front();
}
