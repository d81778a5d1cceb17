// The demo master data as the game loads it: every table present at its ID
// type's full size, every key and value name known, every reference landing
// somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/JsonWrite.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "catalogue/pictures/PictureInfo.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/id/IDValue.h"
#include "masterdata/id/IRecord.h"
#include "masterdata/id/MasterDataStartup.h"
#include "masterdata/id/ResourceRecords.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/SongID.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// The schemas come from the source tree, not from the built content they are compared with.
fs::path SchemaDir() { return fs::path(tw::test::SourceDir()) / "masterdata" / "schema"; }
using nlohmann::json;

// Parsing runs without exceptions: a missing, empty or broken file gives a discarded value, which
// is no object. Callers find out with is_object.
json ReadJsonFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

// What a schema says a field holds: an ID type (maybe a list of them), a
// struct with ID fields of its own, an asset address, or something else.
struct FieldType {
  std::string id;     // "SongID" when the field (or each list entry) is an ID
  std::string nested; // the C++ struct type of the field or its entries
  // True when the field holds the address of an asset, which must then be in the catalogue.
  bool address = false;
};

// The ID fields of the structs that rows hold.
const std::map<std::string, std::map<std::string, std::string>>& NestedIDFields() {
  // The outer key is the struct's name as the schemas write it, the inner pairs are field and ID
  // type. A struct that is not listed here has its IDs passed over without a failure, so a new one
  // needs its entry.
  static const std::map<std::string, std::map<std::string, std::string>> fields{
      {"ID::Ordeal_Song", {{"SongID", "SongID"}}},
      {"ID::Ordeal_ActorBonus", {{"ActorID", "ActorID"}}},
      {"::ItemCount", {{"ItemID", "ItemID"}}},
      {"SongKey", {{"SongID", "SongID"}}},
  };
  return fields;
}

// An ID type is recognised by having a schema file of its own, which is tried first. A type that
// fits no case leaves the result empty, and its values are then not followed.
FieldType TypeOf(const std::string& name, std::string type) {
  FieldType t;
  // Cuts off the five characters in front and the one behind: "list<SongID>" has 12 characters, so
  // 6 are taken from position 5 and leave "SongID".
  if (type.starts_with("list<") && type.ends_with(">")) type = type.substr(5, type.size() - 6);
  if (fs::exists(SchemaDir() / (type + ".json"))) t.id = type;
  else if (NestedIDFields().contains(type)) t.nested = type;
  else if (type.starts_with("std::shared_ptr<") || type.find("AssetReference") != std::string::npos ||
           name == "IconSprite")
    t.address = true;
  return t;
}

// The fields of an ID type's record class, from its schema and its bases'.
std::map<std::string, FieldType> SchemaFields(const std::string& idType) {
  std::map<std::string, FieldType> out;
  json schema = ReadJsonFile(SchemaDir() / (idType + ".json"));
  json record = schema.value("record", json());
  // The record is either written out in the ID type's schema or named there, and then has a file
  // of its own.
  if (record.is_string()) record = ReadJsonFile(SchemaDir() / (record.get<std::string>() + ".json"));
  while (record.is_object()) {
    // The walk goes from the class to its bases, and emplace keeps the first entry, so a field
    // declared again in a derived class wins over that of the base.
    for (const json& f : record.value("fields", json::array()))
      out.emplace(f["name"].get<std::string>(), TypeOf(f["name"], f["type"]));
    if (!record.contains("base")) break;
    // A base without a readable file is no object and ends the loop.
    record = ReadJsonFile(SchemaDir() / (record["base"].get<std::string>() + ".json"));
  }
  return out;
}

// Works on the built content in two ways: through the asset store, as the game loads it, and as
// raw JSON, where names that loading would turn into values can still be checked.
class MasterDataContent : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    store = engine::AssetStore::Current();
    ASSERT_TRUE(store->Open(tw::test::ContentDir()));
  }

  // The content file of an address, read as JSON.
  json FileOf(const std::string& address) {
    auto entries = store->GetCatalog().FindAddress(address);
    // An unknown address gives a null value, so the caller's is_object check fails instead of a
    // file read.
    if (entries.empty()) return json();
    return ReadJsonFile(fs::path(tw::test::ContentDir()) / entries.front()->file);
  }
  bool HasAddress(const std::string& address) { return !store->GetCatalog().FindAddress(address).empty(); }

  // Every table of the set as JSON rows, by ID type stem.
  std::map<std::string, json> TablesByType() {
    // The set is itself a content file: each of its fields names the address of one table.
    json set = ReadJsonFile(fs::path(tw::test::ContentDir()) / store->GetCatalog().FindResource("ID/ResourceRecords")->file);
    std::map<std::string, json> tables;
    // A table the set does not name is left out. The key is built like the schema names, so the
    // stem "Song" gives "SongID".
    for (const auto& entry : ID::ResourceRecords::Entries())
      if (set.contains(entry.field) && set[entry.field].is_string())
        tables[entry.idType().Stem() + "ID"] = FileOf(set[entry.field].get<std::string>());
    return tables;
  }

  engine::AssetStore* store = nullptr;
};

// The report and the log are both checked, since a load can succeed and still have skipped or
// doubted something.
TEST_F(MasterDataContent, TheStartUpLoadInstallsEveryTableWithoutAComplaint) {
  ID::MasterDataReport report = ID::MasterDataStartup::Run(*runtime);
  EXPECT_TRUE(report.Succeeded()) << report.Summary();
  EXPECT_TRUE(report.tablesMissing.empty()) << report.Summary();
  EXPECT_EQ(report.tablesInstalled, static_cast<int>(ID::ResourceRecords::Entries().size()));
  EXPECT_EQ(report.settingsSkipped, 0);
  EXPECT_EQ(log->Texts(engine::LogLevel::Error), std::vector<std::string>{});
  // Unknown value names and fields of the wrong kind are warnings of the load.
  std::vector<std::string> warnings;
  // One warning is let through, and only as long as GaugeSetting is not registered in this test
  // program. Once it is, the same warning counts as a failure.
  for (const std::string& w : log->Texts(engine::LogLevel::Warning))
    if (!(w.starts_with("No class GaugeSetting is registered") && !engine::TypeRegistry::Find("GaugeSetting")))
      warnings.push_back(w);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Rows are found by the number of their ID value, so a table that is one row short would leave the
// last value without data.
TEST_F(MasterDataContent, EveryTableHasARowForEveryValue) {
  json set = ReadJsonFile(fs::path(tw::test::ContentDir()) / store->GetCatalog().FindResource("ID/ResourceRecords")->file);
  ASSERT_TRUE(set.is_object());
  for (const auto& entry : ID::ResourceRecords::Entries()) {
    SCOPED_TRACE(entry.field);
    ASSERT_TRUE(set.contains(entry.field) && set[entry.field].is_string()) << "the set names no table";
    // The asset is loaded under its general type and then cast, so null means either that nothing
    // was loaded or that the asset is no table.
    auto table = std::dynamic_pointer_cast<ID::IRecord>(
        store->LoadNow(set[entry.field].get<std::string>(), engine::Asset::StaticType(), "the content test"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->RecordCount(), entry.idType().Count()) << "one row per value of " << entry.idType().FullName();
    for (int i = 0; i < table->RecordCount(); ++i) EXPECT_NE(table->GetRecord(i), nullptr) << "row " << i;
    // Index -1 is the row for an invalid ID. It is not part of RecordCount and so needs its own
    // check.
    EXPECT_NE(table->GetRecord(-1), nullptr) << "the invalid row";
  }
  // The other direction: a misspelt or outdated key in the set belongs to no field and is caught
  // here.
  for (auto& [key, value] : set.items())
    if (key != "$type") {
      EXPECT_TRUE(engine::TypeRegistry::Find("ID.ResourceRecords")->FindField(key)) << key;
    }
}

// Reads the raw rows, with the schemas telling which fields are references and the registered
// types telling which fields exist. References inside lists and listed structs are followed too.
TEST_F(MasterDataContent, EveryKeyIsAFieldAndEveryReferenceLands) {
  std::map<std::string, json> tables = TablesByType();
  // Turns a value name or a number into the ID's number. -1 is the valid way to say none, and -2
  // marks whatever could not be read. With 10 values, -1 to 9 pass, while 10 and an unknown name
  // do not.
  auto numberOf = [](const ID::IDTypeInfo& type, const json& v, std::int32_t& n) {
    if (v.is_string()) n = ID::detail::ParseName(type.EnumNames(), v.get<std::string>(), -2);
    else n = v.is_number_integer() ? v.get<std::int32_t>() : -2;
    return n == -1 || (n >= 0 && n < type.Count());
  };
  // Only a row that states another release state counts as unreleased. A missing state, a missing
  // table or a negative number counts as released.
  auto released = [&](const std::string& idType, std::int32_t n) {
    auto it = tables.find(idType);
    if (it == tables.end() || n < 0) return true;
    const json& row = it->second["Records"][static_cast<std::size_t>(n)];
    return !row.is_object() || row.value("ReleaseStateID", json("Release")) == "Release";
  };
  for (const auto& entry : ID::ResourceRecords::Entries()) {
    const std::string idType = entry.idType().Stem() + "ID";
    SCOPED_TRACE(idType);
    // The index operator adds a null entry for a missing table, and the assertion below then
    // reports it.
    const json& table = tables[idType];
    ASSERT_TRUE(table.is_object());
    const std::map<std::string, FieldType> fields = SchemaFields(idType);
    const engine::TypeInfo* recordType = entry.idType().RecordType();
    ASSERT_NE(recordType, nullptr);
    std::vector<json> rows = table["Records"].get<std::vector<json>>();
    // The invalid row goes last, so i + 1 < rows.size() picks out the ordinary ones: with 3
    // records, rows 0 to 2 have names and row 3 is the invalid one.
    rows.push_back(table.value("InvalidRecord", json()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const json& row = rows[i];
      // Empty rows have nothing to check; a table without an invalid record ends up here with a
      // null.
      if (!row.is_object()) continue;
      std::string where = i + 1 < rows.size() ? entry.idType().EnumNames()[i] : "the invalid row";
      // Only released rows must refer to released content. The unreleased ones and the invalid row
      // may name anything that exists.
      bool rowReleased = row.value("ReleaseStateID", json("Release")) == "Release" && i + 1 < rows.size();
      // An assertion in here leaves only the lambda, so the remaining fields are still checked.
      // The number is set by the first check and used by the second.
      auto check = [&](const std::string& type, const json& v, const std::string& field) {
        const ID::IDTypeInfo* target = ID::IDTypeRegistry::Find("ID." + type);
        ASSERT_NE(target, nullptr) << type;
        std::int32_t n;
        EXPECT_TRUE(numberOf(*target, v, n)) << where << "." << field << ": " << engine::DumpJson(v) << " is no " << type;
        if (rowReleased && n >= 0) {
          EXPECT_TRUE(released(type, n)) << where << "." << field << " names the unreleased " << engine::DumpJson(v);
        }
      };
      for (auto& [key, value] : row.items()) {
        EXPECT_TRUE(recordType->FindField(key)) << where << ": no field " << key;
        auto f = fields.find(key);
        // A key the schema does not know cannot be followed, but its existence was already checked
        // above.
        if (f == fields.end()) continue;
        // A single value is wrapped into a list of one, so lists and single values take the same
        // path.
        std::vector<json> items = value.is_array() ? value.get<std::vector<json>>() : std::vector<json>{value};
        for (const json& item : items) {
          if (!f->second.id.empty()) check(f->second.id, item, key);
          // Only text is looked up, so a null passes as no asset.
          if (f->second.address && item.is_string()) {
            EXPECT_TRUE(HasAddress(item.get<std::string>())) << where << "." << key << ": no asset " << item;
          }
          // Goes one level down. A struct may leave out its ID field, and then nothing is checked
          // for it.
          if (!f->second.nested.empty() && item.is_object())
            for (auto& [nestedKey, type] : NestedIDFields().at(f->second.nested))
              if (item.contains(nestedKey)) check(type, item[nestedKey], key + "." + nestedKey);
        }
      }
    }
  }
}

TEST_F(MasterDataContent, SettingsAndPerValueAssetsHoldOnlyTheirFields) {
  for (const char* label : {"SO", "ValsetIDSO"}) {
    auto entries = store->GetCatalog().WithLabel(label);
    // Without this, a label that matches nothing would let the loop pass with no file looked at.
    EXPECT_FALSE(entries.empty()) << label;
    for (const auto* e : entries) {
      SCOPED_TRACE(e->key);
      const engine::TypeInfo* type = engine::TypeRegistry::Find(e->type);
      ASSERT_NE(type, nullptr);
      json doc = ReadJsonFile(fs::path(tw::test::ContentDir()) / e->file);
      // Only the top level of each file is compared; $type names the class and is no field.
      for (auto& [key, value] : doc.items())
        if (key != "$type") {
          EXPECT_TRUE(type->FindField(key)) << "no field " << key;
        }
    }
  }
}

TEST_F(MasterDataContent, TheDemoHasItsReleasedSongsAtEveryDifficulty) {
  // The ID types read their values from the installed tables, so the load has to run before the
  // first question to them.
  ID::MasterDataStartup::Run(*runtime);
  const std::vector<ID::SongID>& songs = ID::SongID::DisplayList();
  EXPECT_GE(songs.size(), 3u);
  for (ID::SongID song : songs) {
    SCOPED_TRACE(song.EnumName());
    EXPECT_FALSE(song.Title().empty());
    EXPECT_TRUE(song.MapID().IsValid());
    std::shared_ptr<ID::SongInfo> info = song.SongInfo();
    // Stops the test here, because the checks below read through the pointer.
    ASSERT_NE(info, nullptr) << "a released song has its info";
    // Every difficulty needs a level above 0 and a score, so no choice in the demo leads to an
    // empty chart.
    for (ID::DifficultID d : ID::DifficultID::MakeList()) {
      EXPECT_GT(ID::SongInfo::At(info->Difficulty, d), 0) << d.EnumName();
      EXPECT_TRUE(ID::SongInfo::At(info->ScoreExist, d)) << d.EnumName();
    }
    EXPECT_FALSE(info->BackGroundPictures.empty());
    // The address is only looked up in the catalogue; the picture itself is not loaded.
    EXPECT_TRUE(HasAddress(song.JacketAddress())) << song.JacketAddress();
  }
}

TEST_F(MasterDataContent, TheDemoCharactersHaveTablesAnimationsAndPictures) {
  ID::MasterDataStartup::Run(*runtime);
  // Counted because the loop skips unreleased characters and would otherwise pass with none
  // checked.
  int released = 0;
  for (ID::ActorID actor : ID::ActorID::MakeList()) {
    if (actor.ReleaseStateID() != ID::ContentStateID::Release) continue;
    ++released;
    SCOPED_TRACE(actor.EnumName());
    EXPECT_FALSE(actor.DispName().empty());
    ASSERT_NE(actor.ExpTable(), nullptr);
    // Index 0 is the first step, and a step that costs nothing would show an empty table.
    EXPECT_GT(actor.ExpTable()->GetNextExp(0), 0);
    // Frame 0 is enough to show that an animation exists for the character; later frames are not
    // checked.
    for (ID::ActorCommonAnimeID anime : ID::ActorCommonAnimeID::MakeList()) {
      EXPECT_NE(actor.GetSprite(anime.IntValue(), 0), nullptr) << anime.EnumName();
    }
    ASSERT_TRUE(actor.SkillType()) << "a skill table type";
    // The level counts from 0 here, so 0 asks for the first one.
    std::optional<ID::AnyID> level1 = actor.CreateSkillTableID(0);
    ASSERT_TRUE(level1);
    // The picture's asset arrived with the per-value assets, and every sprite it names is content.
    std::shared_ptr<ID::PictureInfo> picture = actor.PictureID().PictureInfo();
    ASSERT_NE(picture, nullptr) << actor.PictureID().EnumName();
    // The number of variations must equal the number of values of the picture's own type, so each
    // value has its entry.
    EXPECT_EQ(picture->VariationInfos.size(), static_cast<std::size_t>(actor.PictureID().PictureType()->Count()));
    for (const auto& reference : picture->SpriteDependencies()) {
      EXPECT_TRUE(HasAddress(reference.RuntimeKey())) << reference.RuntimeKey();
    }
  }
  EXPECT_GE(released, 2);
}

}  // namespace
