// The tool library's collection, string, number, file and reflection functions.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/DifficultRecord.h"
#include "masterdata/ids/SongRecord.h"
#include "masterdata/tools/EnumerableExtensions.h"
#include "masterdata/tools/GUIUtil.h"
#include "masterdata/tools/IDUtil.h"
#include "masterdata/tools/IOUtil.h"
#include "masterdata/tools/MiscExtensions.h"
#include "tests/support/TempDataFolder.h"

namespace {

using Rekkon::EnumerableExtensions;
using Rekkon::MiscExtensions;

// What a table editor keeps between sessions.
struct TableProfile : engine::Reflectable {
  // Profiles are stored under the type's name, so this registration decides part of the file name
  // as well as the JSON fields.
  TW_TYPE(TableProfile, engine::Reflectable)
  std::string table = "SongRecords";
  int columnWidth = 80;
};

TEST(ToolEnumerable, RangeAndDefaultsAtTheEdges) {
  const std::vector<int> three{4, 5, 6};
  // Valid indices run from 0 to size - 1: for three elements 2 is in, while 3 and -1 are out.
  for (auto [index, in] : std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {3, false}, {-1, false}})
    EXPECT_EQ(EnumerableExtensions::IsRange(three, index), in) << index;
  EXPECT_EQ(EnumerableExtensions::GetOrDefault(three, 2), 6);
  // Out of range gives the element type's default value, here 0, and does not throw.
  EXPECT_EQ(EnumerableExtensions::GetOrDefault(three, 3), 0);
  const std::vector<std::string>* none = nullptr;
  EXPECT_EQ(EnumerableExtensions::GetOrDefault(none, 0), "") << "an absent list gives the default";
  // Gives the index of the first match: 5 and 6 both exceed 4, and 5 stands at index 1. No match
  // gives -1.
  EXPECT_EQ(EnumerableExtensions::FindIndex(three, [](int v) { return v > 4; }), 1);
  EXPECT_EQ(EnumerableExtensions::FindIndex(three, [](int v) { return v > 6; }), -1);
}

TEST(ToolEnumerable, ToArrayAndResizeKeepTheFirstElementsAndFillTheRest) {
  const std::vector<int> two{1, 2};
  struct Case {
    int count;
    std::vector<int> expected;
  };
  // The count may be larger, equal, smaller, zero or negative; a negative count acts like 0. With
  // 4, the two elements are kept and two 9s are appended.
  for (const Case& c : std::vector<Case>{{4, {1, 2, 9, 9}}, {2, {1, 2}}, {1, {1}}, {0, {}}, {-3, {}}}) {
    EXPECT_EQ(EnumerableExtensions::ToArray(two, c.count, 9), c.expected) << c.count;
    EXPECT_EQ(EnumerableExtensions::Resize(two, c.count, 9), c.expected) << c.count;
  }
  std::vector<int> target(3, 0);
  // This overload takes the length from the target and not from a count: three slots receive 1 and
  // 2 from the source, and the last one the fill value.
  EnumerableExtensions::Resize(two, target, 7);
  EXPECT_EQ(target, (std::vector<int>{1, 2, 7})) << "the target keeps its length";
}

TEST(ToolEnumerable, SubStringSafeCountsUtf16UnitsAndNeverSplitsACharacter) {
  // A limit beyond the end returns the whole text.
  EXPECT_EQ(EnumerableExtensions::SubStringSafe("0123456789", 30), "0123456789");
  EXPECT_EQ(EnumerableExtensions::SubStringSafe("0123456789", 4), "0123");
  // These characters take three bytes each in UTF-8 but one UTF-16 unit, so a limit of 2 keeps six
  // bytes. Counting bytes would cut inside the first character.
  EXPECT_EQ(EnumerableExtensions::SubStringSafe("楽曲の一覧", 2), "楽曲");
  // A character beyond the basic plane is two units: cut after one, it is left out.
  EXPECT_EQ(EnumerableExtensions::SubStringSafe("a\U0001F3B5b", 2), "a");
  // The letter takes one unit and the symbol two, so 3 is just enough for both and the "b" is
  // dropped.
  EXPECT_EQ(EnumerableExtensions::SubStringSafe("a\U0001F3B5b", 3), "a\U0001F3B5");
}

TEST(ToolMisc, CamelizeJoinsThePartsAtUnderscores) {
  struct Case {
    const char* text;
    bool ucc;
    const char* expected;
  };
  // Each part gets a capital, and "id" becomes "ID" as a whole. With ucc false the first part
  // stays as written. In "_id" the first part is the empty text before the underscore, so "id" is
  // the second part and is still raised. The empty part in "a__b" adds nothing.
  for (const Case& c : std::vector<Case>{{"song_id_list", true, "SongIDList"},
                                         {"song_id_list", false, "songIDList"},
                                         {"a__b", true, "AB"},
                                         {"id", true, "ID"},
                                         {"id", false, "id"},
                                         {"_id", false, "ID"},
                                         {"", true, ""}})
    EXPECT_EQ(MiscExtensions::Camelize(c.text, c.ucc), c.expected) << c.text << " " << c.ucc;
}

TEST(ToolMisc, GetDigitsCountsEveryDecimalDigitExactly) {
  // A single-precision logarithm would count 999999999 (which rounds to 1e9) as ten digits.
  const std::vector<std::pair<std::int64_t, int>> cases{{0, 1},          {9, 1},          {10, 2},
                                                        {-5, 1},         {99999, 5},      {999999999, 9},
                                                        {1000000000, 10}, {-2147483648LL, 10}};
  // The sign is not counted, so -5 has one digit, and zero counts as one. The lowest 32-bit value
  // is included because its negation does not fit in 32 bits, which rules out counting on a
  // negated int.
  for (auto [value, digits] : cases) {
    EXPECT_EQ(MiscExtensions::GetDigits(value), digits) << value;
    EXPECT_EQ(MiscExtensions::GetDigits(static_cast<std::int32_t>(value)), digits) << value;
  }
  EXPECT_EQ(MiscExtensions::GetDigits(std::numeric_limits<std::int64_t>::max()), 19);
  // The lowest 64-bit value likewise has no positive counterpart; its magnitude has 19 digits.
  EXPECT_EQ(MiscExtensions::GetDigits(std::numeric_limits<std::int64_t>::min()), 19);
}

TEST(ToolMisc, ClampsRepeatAndDuplicates) {
  // The bounds are reversed on purpose, min 10 and max 0. Testing max first turns 5 into 0;
  // testing min first would give 10.
  EXPECT_EQ(MiscExtensions::Clamp(5, 10, 0), 0) << "max is applied first";
  EXPECT_EQ(MiscExtensions::Clamp(-1, 0, 3), 0);
  // With two arguments the range is 0 to the second one; with one argument only the lower bound of
  // 0 applies.
  EXPECT_EQ(MiscExtensions::Clamp_0(7, 4), 4);
  EXPECT_EQ(MiscExtensions::Clamp_0(-0.5f), 0.0f);
  EXPECT_EQ(MiscExtensions::ClampMax(2.5f, 1.0f), 1.0f);
  // The result stays within 0 to 2 for negative input as well, unlike the % operator, which gives
  // -1 for -1 % 3.
  EXPECT_EQ(MiscExtensions::Repeat(-1, 3), 2);
  EXPECT_EQ(MiscExtensions::Repeat(7, 3), 1);
  EXPECT_EQ(MiscExtensions::Duplicate("ab", 3), "ababab");
  EXPECT_EQ(MiscExtensions::Duplicate("ab", -1), "");
  EXPECT_EQ(MiscExtensions::Duplicate('=', 4), "====");
  // The cast picks the C string overload; a bare nullptr would not say which one is meant.
  EXPECT_TRUE(MiscExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(MiscExtensions::IsNotEmpty("x"));
}

TEST(ToolMisc, EnumAndTableNamesAreLettersDigitsAndUnderscoresNotLeadingWithADigit) {
  // Letters means ASCII letters: the single Japanese character is refused, as are the empty name,
  // the hyphen and the space. A leading underscore is accepted.
  const std::vector<std::pair<const char*, bool>> cases{
      {"Song_01", true}, {"_x", true}, {"1Song", false}, {"Song-01", false}, {"", false}, {"曲", false}, {"a b", false}};
  for (auto [name, valid] : cases) {
    EXPECT_EQ(MiscExtensions::IsEnumNameValid(name), valid) << name;
    EXPECT_EQ(MiscExtensions::IsTableNameValid(name), valid) << name;
  }
}

TEST(ToolTypedNumber, TheTextOfAnIntFieldIsCleanedThenRead) {
  // Spaces and dots are dropped and a minus sign anywhere makes the number negative, so "3.5"
  // reads as 35 and "1-2" as -12. Other characters are not dropped: "4x" gives no number. Neither
  // does a text without digits, or 99999999999, which does not fit in an int.
  const std::vector<std::pair<const char*, std::optional<int>>> cases{
      {"12", 12}, {"-12", -12}, {"1-2", -12}, {"3.5", 35}, {" 42 ", 42}, {"", std::nullopt}, {"-", std::nullopt},
      {"4x", std::nullopt}, {"99999999999", std::nullopt}};
  for (const auto& [text, number] : cases) EXPECT_EQ(Rekkon::GUIUtil::ReadTypedNumber(text), number) << text;
}

class ToolFiles : public ::testing::Test {
 protected:
  // The project path is static and shared by the process, so TearDown puts it back before the
  // temporary folder goes away with the fixture.
  void SetUp() override { Rekkon::IOUtil::SetProjectPath(folder.Path().string()); }
  void TearDown() override { Rekkon::IOUtil::SetProjectPath(""); }
  std::string Full(const std::string& relative) const { return (folder / relative).string(); }

  tw::test::TempDataFolder folder;
  engine::LogCapture log;
};

TEST_F(ToolFiles, PathsAreBuiltOnTheProjectFolder) {
  EXPECT_EQ(Rekkon::IOUtil::GetFullPath("Tables/Song.json"), folder.Path().string() + "/Tables/Song.json");
  EXPECT_EQ(Rekkon::IOUtil::GetParentDirectory("a/b/c.json"), "a/b");
  // Rewrites the folder with backslashes. The project prefix must be recognised in that form too,
  // and the remainder is returned with its backslashes kept.
  std::string windows = folder.Path().string();
  for (char& c : windows)
    if (c == '/') c = '\\';
  EXPECT_EQ(Rekkon::IOUtil::GetProjectPath(windows + "\\Assets\\x.json"), "Assets\\x.json");
}

TEST_F(ToolFiles, AProfileIsWrittenAndReadBackUnderItsNameAndType) {
  TableProfile profile;
  profile.table = "RankRecords";
  profile.columnWidth = 120;
  Rekkon::IOUtil::Write(profile, "editor");
  // The file name joins the given name and the type's short name; the "test.tools." prefix from
  // the registration does not appear in it.
  EXPECT_TRUE(folder.Exists("profile/editor_TableProfile.json"));
  // The caller owns the object that is returned. The same name and type have to be given as when
  // writing, since both make up the path.
  std::unique_ptr<TableProfile> back = Rekkon::IOUtil::Read<TableProfile>("editor");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->table, "RankRecords");
  EXPECT_EQ(back->columnWidth, 120);
}

TEST_F(ToolFiles, AMissingFileGivesNoneAndNamesItselfBelowTheDataFolder) {
  // A missing file is an ordinary result: a null pointer for a profile and no value for a text,
  // with an Info message naming the file.
  EXPECT_EQ(Rekkon::IOUtil::Read<TableProfile>("absent"), nullptr);
  EXPECT_EQ(Rekkon::IOUtil::ReadTextFile(Full("none.txt")), std::nullopt);
  // The path is shown as it is: the data folder here is the build's content folder, not the project.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "none.txt が見つかりません."));
}

TEST_F(ToolFiles, FoldersMovesAndExistence) {
  // True means that this call made the folder; false here means that it was there already, which
  // is not treated as an error.
  EXPECT_TRUE(Rekkon::IOUtil::CreateDirectorySafe(Full("made")));
  EXPECT_FALSE(Rekkon::IOUtil::CreateDirectorySafe(Full("made"))) << "there already";
  EXPECT_TRUE(Rekkon::IOUtil::Exists(Full("made"))) << "a folder exists as well as a file";
  folder.Write("dest.txt", "kept");
  // The source has to be checked before the destination is removed; in the other order this call
  // would lose "kept".
  Rekkon::IOUtil::SafeMove(Full("missing.txt"), Full("dest.txt"));
  EXPECT_EQ(folder.Read("dest.txt"), "kept") << "a missing source never costs the destination";
  folder.Write("src.txt", "new");
  // An existing destination is replaced, and the source is gone afterwards.
  Rekkon::IOUtil::SafeMove(Full("src.txt"), Full("dest.txt"));
  EXPECT_EQ(folder.Read("dest.txt"), "new");
  EXPECT_FALSE(Rekkon::IOUtil::Exists(Full("src.txt")));
}

TEST_F(ToolFiles, QualifiedLogSkipsOnlyTheExactIgnoredTypes) {
  // Matching is by the exception's exact type. Both exceptions used here derive from
  // std::logic_error, so a match through the shared base would wrongly drop the second one as
  // well.
  const std::vector<std::type_index> ignored{typeid(std::out_of_range)};
  Rekkon::IOUtil::PutQualifiedLog(std::out_of_range("skipped"), ignored);
  Rekkon::IOUtil::PutQualifiedLog(std::length_error("logged"), ignored);
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<color=#66CC99>logged"));
}

// The tool console's form: the reference goes on a line of its own in the
// link colour; the close lands before the reference's last character.
TEST(ToolStackTraceLink, DecoratesEachReferenceForTheToolConsole) {
  // A decorated reference gets the quoted path and line number ahead of its own text:
  // "/src/Play.cpp:12 " yields "/src/Play.cpp" line="12" and then the reference. The second case
  // ends right after the number, with no space or line break, and is left undecorated. Of these
  // inputs only the plain text has no line break after the outer closing tag.
  const std::pair<const char*, const char*> cases[] = {
      {"plain text", "<color=#66CC99>plain text</color>"},
      {"at in /src/Play.cpp:12", "<color=#66CC99>at in /src/Play.cpp:12</color>\n"},
      {"Boom\r\n  at Run () in /src/Play.cpp:12 \r\n",
       "<color=#66CC99>Boom\r\n  at Run () in \n<color=#6699CC>\"/src/Play.cpp\" line=\"12\""
       "/src/Play.cpp:12</color> \r\n</color>\n"},
      {"x in /a.cpp:34 \r\ny in /b.cpp:56 \r\n",
       "<color=#66CC99>x in \n<color=#6699CC>\"/a.cpp\" line=\"34\"/a.cpp:34</color> \r\n"
       "y in \n<color=#6699CC>\"/b.cpp\" line=\"56\"/b.cpp:56</color> \r\n</color>\n"},
      // Nothing to take a line number from, or no "in " before the reference.
      {"x in /a.cpp:\r\n", "<color=#66CC99>x in /a.cpp:\r\n</color>\n"},
      {"no path /a.cpp:1 \r\n", "<color=#66CC99>no path /a.cpp:1 \r\n</color>\n"},
  };
  for (auto [log, decorated] : cases) EXPECT_EQ(Rekkon::IOUtil::ModifyStackTraceLink(log), decorated) << log;
}

class ToolIDUtil : public ::testing::Test {
 protected:
  // The installed table is static state of DifficultID, so a table left behind would be seen by
  // other tests.
  void TearDown() override { ID::DifficultID::Original.reset(); }
};

TEST_F(ToolIDUtil, RecordTypesRowsAndFieldsOfAnIDType) {
  const ID::IDTypeInfo& difficult = ID::DifficultID::StaticIDType();
  // Type descriptions are compared by address, since each type has a single static one.
  EXPECT_EQ(ID::IDUtil::GetRecordType(difficult), &ID::DifficultRecord::StaticType());
  EXPECT_EQ(ID::IDUtil::GetRecordType(ID::BackGround2dID::StaticIDType()), nullptr) << "a type without a table";
  // Repeated at this point because an earlier test in the process may have installed a table
  // before this fixture existed.
  ID::DifficultID::Original.reset();
  // No table gives no value at all, which callers can tell from a table with zero rows.
  EXPECT_EQ(ID::IDUtil::GetRecords(difficult), std::nullopt) << "nothing installed yet";

  auto table = std::make_shared<ID::DifficultRecords>();
  // The null row sits between two real ones so that skipping it would show up in both the size and
  // the positions.
  table->Records = {std::make_shared<ID::DifficultRecord>(), nullptr, std::make_shared<ID::DifficultRecord>()};
  ID::DifficultID::SetInfo(table, true);
  std::optional<std::vector<std::shared_ptr<ID::RecordBase>>> rows = ID::IDUtil::GetRecords(difficult);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  // The rows are the table's own record objects, compared by pointer, and not copies.
  EXPECT_EQ((*rows)[0], table->Records[0]);
  EXPECT_EQ((*rows)[1], nullptr) << "an empty row stays empty";

  // Fields are found by their registered name; an unknown name gives null, so the result has to be
  // checked before use.
  EXPECT_NE(ID::IDUtil::GetRecordField(ID::SongRecord::StaticType(), "Title"), nullptr);
  EXPECT_EQ(ID::IDUtil::GetRecordField(ID::SongRecord::StaticType(), "NoSuchField"), nullptr);
}

}  // namespace

TW_DEFINE_TYPE(TableProfile, "test.tools.TableProfile") {
  // Write and Read go through the registered fields, so a member left out here would not survive
  // the round trip.
  TW_FIELD(table);
  TW_FIELD(columnWidth);
}
