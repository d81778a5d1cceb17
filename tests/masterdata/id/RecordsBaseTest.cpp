// Record tables: row access, editing, and the invalid row.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/DifficultRecord.h"
#include "masterdata/testids/SampleSlotRecord.h"
#include "masterdata/testids/SampleVariationRecord.h"

namespace {

using Row = ID::SampleSlotRecord;
using Table = ID::SampleSlotRecords;

// Rows titled "r0", "r1", ... and an invalid row titled "invalid".
std::shared_ptr<Table> TableOf(int rows) {
  auto table = std::make_shared<Table>();
  for (int i = 0; i < rows; ++i) {
    auto row = std::make_shared<Row>();
    row->Title = "r" + std::to_string(i);
    table->Records.push_back(row);
  }
  // A new table has a null invalid row, so one must be made before its title can be set.
  table->InvalidRecord = std::make_shared<Row>();
  table->InvalidRecord->Title = "invalid";
  return table;
}

// GetRecord hands out rows by their base class, so the title is reached through a cast. The cast's
// result is used unchecked: pass only an empty pointer or a row of class Row.
std::string TitleOf(const std::shared_ptr<ID::RecordBase>& row) {
  if (!row) return "(empty)";
  return std::dynamic_pointer_cast<Row>(row)->Title;
}

// Reads Records directly and not through GetRecord, so an empty row shows as "(empty)" and the
// invalid row never stands in for it.
std::vector<std::string> Titles(const Table& table) {
  std::vector<std::string> out;
  for (auto& row : table.Records) out.push_back(row ? row->Title : "(empty)");
  return out;
}

TEST(RecordsBase, StartsEmpty) {
  Table table;
  EXPECT_EQ(table.RecordCount(), 0);
  EXPECT_EQ(table.InvalidRecord, nullptr);
  EXPECT_EQ(table.GetRecord(0), nullptr) << "no rows and no invalid row yet";
}

// With four rows the valid indexes are 0 to 3. Index 4, the row count itself, is the first to fall
// through to the invalid row, and -1 gets there the same way.
TEST(RecordsBase, GetRecordOutsideTheRowsGivesTheInvalidRow) {
  auto table = TableOf(4);
  const std::vector<std::pair<int, std::string>> cases{{0, "r0"}, {3, "r3"}, {4, "invalid"}, {-1, "invalid"},
                                                       {99, "invalid"}};
  for (const auto& [index, title] : cases) EXPECT_EQ(TitleOf(table->GetRecord(index)), title) << index;
}

// For SetRecord, 0 to row count - 1 name rows and -1 names the invalid row. Any other index is
// refused with one error and changes nothing; unlike Insert, SetRecord does not append at the row
// count.
TEST(RecordsBase, OnlyMinusOneReplacesTheInvalidRow) {
  struct SetCase {
    int index;
    std::vector<std::string> rows;
    std::string invalid;
    bool refused;
  };
  const std::vector<SetCase> cases{
      {1, {"r0", "new", "r2"}, "invalid", false},
      {-1, {"r0", "r1", "r2"}, "new", false},
      {3, {"r0", "r1", "r2"}, "invalid", true},  // the row count
      {7, {"r0", "r1", "r2"}, "invalid", true},
      {-2, {"r0", "r1", "r2"}, "invalid", true},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.index);
    // Table and log capture are made anew for each case, so a replaced row or a counted error
    // cannot carry over into the next one.
    engine::LogCapture log;
    auto table = TableOf(3);
    auto row = std::make_shared<Row>();
    row->Title = "new";
    table->SetRecord(row, c.index);
    EXPECT_EQ(Titles(*table), c.rows);
    EXPECT_EQ(table->InvalidRecord->Title, c.invalid);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.refused ? 1 : 0);
  }
}

// Both indexes are valid ones, 0 for a row and -1 for the invalid row, so it is the row's class
// alone that makes SetRecord ignore the call. Null counts as a row of another class, which means
// SetRecord cannot be used to empty a place. A bad index logs an error; a bad row logs nothing.
TEST(RecordsBase, SetRecordIgnoresRowsOfAnotherClassSilently) {
  engine::LogCapture log;
  auto table = TableOf(2);
  table->SetRecord(std::make_shared<ID::SampleVariationRecord>(), 0);
  table->SetRecord(nullptr, -1);
  EXPECT_EQ(Titles(*table), (std::vector<std::string>{"r0", "r1"}));
  EXPECT_EQ(table->InvalidRecord->Title, "invalid");
  EXPECT_TRUE(log.Entries().empty());
}

// Shrinking drops rows from the end. Growing adds null pointers, not default rows, so code that
// walks Records after a resize has to expect empty entries.
TEST(RecordsBase, ModifyRecordCountKeepsTheFirstRows) {
  const std::vector<std::tuple<int, int, std::vector<std::string>>> cases{
      {4, 2, {"r0", "r1"}},
      {2, 5, {"r0", "r1", "(empty)", "(empty)", "(empty)"}},
      {3, 3, {"r0", "r1", "r2"}},
      {3, 0, {}},
  };
  for (const auto& [from, to, rows] : cases) {
    auto table = TableOf(from);
    table->ModifyRecordCount(to);
    EXPECT_EQ(Titles(*table), rows) << from << " -> " << to;
  }
}

// Insert puts an empty row at the index and moves the rest back by one. The highest index it takes
// is the row count: with four rows, Insert(4) adds a fifth at the end.
TEST(RecordsBase, InsertAndDeleteMoveTheRowsBehind) {
  auto table = TableOf(3);
  table->Insert(0);
  EXPECT_EQ(Titles(*table), (std::vector<std::string>{"(empty)", "r0", "r1", "r2"}));
  table->Insert(4);
  EXPECT_EQ(table->RecordCount(), 5) << "inserting at the row count appends";
  // Before this call the rows are (empty), r0, r1, r2, (empty), so index 1 removes r0 and the
  // later rows close the gap.
  table->Delete(1);
  EXPECT_EQ(Titles(*table), (std::vector<std::string>{"(empty)", "r1", "r2", "(empty)"}));
}

// Each of the five calls is refused with one error. With two rows, Insert takes 0 to 2 and Delete
// takes 0 to 1, so 3 and 2 are the first indexes past their ends.
TEST(RecordsBase, EditsOutsideTheTableChangeNothing) {
  engine::LogCapture log;
  auto table = TableOf(2);
  table->Insert(3);
  table->Insert(-1);
  table->Delete(2);
  table->Delete(-1);
  table->ModifyRecordCount(-4);
  EXPECT_EQ(Titles(*table), (std::vector<std::string>{"r0", "r1"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
}

// The invalid row takes place 0, so row i of the table stands at i + 1 in this list: r3 is at 4,
// and four rows give five entries.
TEST(RecordsBase, AllRecordsListsTheInvalidRowFirst) {
  auto table = TableOf(4);
  auto all = table->AllRecords();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0]->Title, "invalid");
  EXPECT_EQ(all[4]->Title, "r3");
}

// Rows are held by shared pointers, so a plain member-by-member copy would share them and the
// edits below would show in the source table. The copy makes new rows, the invalid row included.
TEST(RecordsBase, ACopyOwnsItsRows) {
  auto table = TableOf(2);
  table->Records.push_back(nullptr);
  Table copy(*table);
  copy.Records[0]->Title = "changed";
  copy.InvalidRecord->Title = "changed";
  EXPECT_EQ(table->Records[0]->Title, "r0");
  EXPECT_EQ(table->InvalidRecord->Title, "invalid");
  EXPECT_EQ(copy.Records[2], nullptr) << "an empty row stays empty";
}

// Takes the path of a table whose class is known only by its name: find the type, create an object
// from it, then fill its fields from JSON using the object's own type info.
TEST(RecordsBase, ATableFileIsReadThroughTheTypeRegistry) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("ID.SampleSlotRecords");
  ASSERT_NE(type, nullptr);
  std::unique_ptr<engine::Reflectable> object = type->Create();
  // The unique_ptr keeps ownership; this pointer is only a typed view of the same object and is
  // valid as long as that object lives.
  auto* table = dynamic_cast<Table*>(object.get());
  ASSERT_NE(table, nullptr);

  engine::LogCapture log;
  // Each row tries another kind of input: "Extra" matches no field and the rest of its row is
  // still read, null gives an empty row, 7 is a number with no DifficultID value behind it, and
  // "Expert" is no value name.
  auto j = engine::ParseJson(R"({
    "Records": [
      {"Title": "first", "Level": 2.5, "Difficulty": "Awake", "Tags": [1, 2], "ReleaseStateID": "Develop", "Extra": 1},
      null,
      {"Difficulty": 7, "OrderIndex": 4},
      {"Difficulty": "Expert"}
    ],
    "InvalidRecord": {"Title": "none"}
  })");
  engine::ReadFields(j, *table, table->GetTypeInfo(), engine::SerializeContext::Default());

  ASSERT_EQ(table->RecordCount(), 4);
  const Row& first = *table->Records[0];
  EXPECT_EQ(first.Title, "first");
  EXPECT_FLOAT_EQ(first.Level, 2.5f);
  EXPECT_EQ(first.Difficulty, ID::DifficultID::Awake);
  EXPECT_EQ(first.Tags, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(first.ReleaseStateID, ID::ContentStateID::Develop);
  EXPECT_EQ(table->Records[1], nullptr);
  const Row& third = *table->Records[2];
  EXPECT_EQ(third.Title, "untitled") << "a missing key keeps the default";
  EXPECT_EQ(third.Difficulty.IntValue(), 7) << "a number is taken as it is";
  EXPECT_EQ(third.OrderIndex, 4);
  EXPECT_EQ(table->Records[3]->Difficulty, ID::DifficultID::Hard) << "an unknown name keeps the default";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "value name of ID.DifficultID"));
  EXPECT_EQ(table->InvalidRecord->Title, "none");
}

// A defined value is written by name and an undefined one as a number. The reader takes both
// forms, so a value like 9 is not lost when written.
TEST(RecordsBase, RowsAreWrittenWithValueNames) {
  Row row;
  row.Difficulty = ID::DifficultID::Normal;
  row.ReleaseStateID = ID::ContentStateID(9);
  nlohmann::json j;
  engine::WriteFields(j, row, row.GetTypeInfo());
  EXPECT_EQ(j["Difficulty"], "Normal");
  EXPECT_EQ(j["ReleaseStateID"], 9) << "an undefined value is written as its number";
}

}  // namespace
