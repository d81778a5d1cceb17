// Option values: names as labels, numbers from the records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "masterdata/ids/ConfigJudgeAdjustID.h"
#include "masterdata/ids/ConfigJudgeAdjustRecord.h"
#include "masterdata/ids/ConfigLaneAdjustID.h"
#include "masterdata/ids/ConfigLaneAdjustRecord.h"
#include "masterdata/ids/ConfigNoteSpeedID.h"
#include "masterdata/ids/ConfigNoteSpeedRecord.h"
#include "masterdata/ids/LanguageID.h"
#include "masterdata/ids/VZoomID.h"
#include "masterdata/ids/VZoomRecord.h"

namespace {

using ID::ConfigJudgeAdjustID;
using ID::ConfigLaneAdjustID;
using ID::ConfigNoteSpeedID;

// Fixture for tests that put record tables into static state. Original outlives a single test, so
// a table left behind would feed its numbers to the next one. The note-speed and lane-adjust
// tables are the two that the tests below install.
class OptionValue : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT has ended the test body, which is why the resets stand here
  // and not at the end of each test.
  void TearDown() override {
    ConfigNoteSpeedID::Original.reset();
    ConfigLaneAdjustID::Original.reset();
  }
  // Note speeds whose Speed is 50 x (n + 1), and an invalid row of -1.
  static void InstallSpeeds() {
    auto table = std::make_shared<ID::ConfigNoteSpeedRecords>();
    // One row per defined value, pushed in order, so that the row index equals the value: row 7
    // gets 50 x 8 = 400, the speed that the name _400 states.
    for (int n = 0; n < ConfigNoteSpeedID::Count(); ++n) {
      auto row = std::make_shared<ID::ConfigNoteSpeedRecord>();
      row->Speed = 50.0f * static_cast<float>(n + 1);
      table->Records.push_back(row);
    }
    // Numbers outside 0..39 read this row. Its -1 cannot be mistaken for a real speed, since the
    // lowest of those is 50.
    table->InvalidRecord = std::make_shared<ID::ConfigNoteSpeedRecord>();
    table->InvalidRecord->Speed = -1.0f;
    ConfigNoteSpeedID::SetInfo(table, false);
  }
};

TEST_F(OptionValue, NamesAndNumbers) {
  struct Case {
    // Only labels a failure; the parsed text is spelled again in the initializer. That is how two
    // rows can carry the prefix "lane " without Parse seeing it.
    std::string name;
    int parsed;
    // The number the name must parse to, or -1 for a name the catalogue does not have.
    int count;
  };
  // A number is the position of a name, not its amount. __39 is no name, so __38 follows __40
  // directly as 1, __1 comes to 38, _0 to 39 and _40 to 39 + 40 = 79.
  const Case cases[] = {
      {"_50", ConfigNoteSpeedID::Parse("_50").IntValue(), 0},
      {"_400", ConfigNoteSpeedID::Parse("_400").IntValue(), 7},
      {"_2000", ConfigNoteSpeedID::Parse("_2000").IntValue(), 39},
      {"_2050", ConfigNoteSpeedID::Parse("_2050").IntValue(), -1},
      {"__40", ConfigJudgeAdjustID::Parse("__40").IntValue(), 0},
      {"__39", ConfigJudgeAdjustID::Parse("__39").IntValue(), -1},
      {"__38", ConfigJudgeAdjustID::Parse("__38").IntValue(), 1},
      {"__1", ConfigJudgeAdjustID::Parse("__1").IntValue(), 38},
      {"_0", ConfigJudgeAdjustID::Parse("_0").IntValue(), 39},
      {"_40", ConfigJudgeAdjustID::Parse("_40").IntValue(), 79},
      {"lane _10", ConfigLaneAdjustID::Parse("_10").IntValue(), 10},
      {"lane _11", ConfigLaneAdjustID::Parse("_11").IntValue(), -1},
      {"English", ID::LanguageID::Parse("English").IntValue(), 1},
      {"english", ID::LanguageID::Parse("english").IntValue(), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.parsed, c.count) << c.name;
  EXPECT_EQ(ConfigNoteSpeedID::Count(), 40);
  EXPECT_EQ(ConfigLaneAdjustID::Count(), 11);
  EXPECT_EQ(ConfigJudgeAdjustID::Count(), 80);
  EXPECT_EQ(ID::VZoomID::Count(), 38);
  // Zoom names do not rise by a fixed step: 14 is _200, 24 is _1000 and 37 is _20000, so a number
  // cannot be calculated from a name.
  EXPECT_EQ(ID::VZoomID(37).EnumName(), "_20000");
  EXPECT_EQ(ID::VZoomID(24).EnumName(), "_1000");
  EXPECT_EQ(ID::VZoomID::DefaultZoomID().ToString(), "[14] _200");
  EXPECT_EQ(ID::LanguageID::Japanese.IntValue(), 0);
}

TEST_F(OptionValue, NoteSpeedValuesAndTheirText) {
  InstallSpeeds();
  ConfigNoteSpeedID seven(7);
  EXPECT_EQ(seven.EnumName(), "_400");
  EXPECT_EQ(seven.ToString(), "[7] _400");
  EXPECT_TRUE(seven.IsValid());
  EXPECT_EQ(seven.Speed(), 400.0f);
  // The text is Speed divided by 100 with one decimal, so 400 gives 4.0.
  EXPECT_EQ(seven.DispValue(), "4.0");

  // 40 equals Count() and is the first number past the end. The constructor keeps it as it is, and
  // the reads below fall back to the invalid row.
  ConfigNoteSpeedID end(40);
  EXPECT_FALSE(end.IsValid());
  EXPECT_EQ(end.EnumName(), "Invalid (40)");
  EXPECT_EQ(end.Speed(), -1.0f) << "the invalid row's";
  // -1 / 100 = -0.01 rounds to zero at one decimal, but formatting keeps the sign.
  EXPECT_EQ(end.DispValue(), "-0.0") << "the invalid row's Speed, formatted";

  ConfigNoteSpeedID clamped;
  // Clamping goes to the nearest defined value: 45 becomes 39 and -3 becomes 0.
  clamped.SetClampValue(45);
  EXPECT_EQ(clamped, ConfigNoteSpeedID::_2000);
  clamped.SetClampValue(-3);
  EXPECT_EQ(clamped, ConfigNoteSpeedID::_50);

  struct Case {
    float speed;
    const char* text;
  };
  const Case cases[] = {{950, "9.5"}, {1000, "10.0"}, {1250, "12.5"}, {50, "0.5"}, {333, "3.3"},
                      {335, "3.3"},   // 3.35f lies just below 3.35
                      {345, "3.5"}};  // 3.45f just above 3.45
  for (const Case& c : cases) {
    // Changes the installed row in place. DispValue reads the record at each call, so no second
    // SetInfo is needed, but InstallSpeeds must have run first.
    ConfigNoteSpeedID::Original->Records[0]->Speed = c.speed;
    EXPECT_EQ(ConfigNoteSpeedID::_50.DispValue(), c.text) << c.speed;
  }
}

TEST_F(OptionValue, LaneAdjustAmountsAndSongKeys) {
  ID::ConfigLaneAdjustRecord fresh;
  EXPECT_TRUE(fresh.SongKeys.empty()) << "present and empty";

  auto table = std::make_shared<ID::ConfigLaneAdjustRecords>();
  // Gives the table its full length before Records[2] is assigned, because indexing does not grow
  // a vector.
  table->ModifyRecordCount(ConfigLaneAdjustID::Count());
  table->Records[2] = std::make_shared<ID::ConfigLaneAdjustRecord>();
  table->Records[2]->Amount = 0.04f;
  table->Records[2]->SongKeys.emplace_back(ID::SongID::u003, std::vector<bool>{true});
  table->InvalidRecord = std::make_shared<ID::ConfigLaneAdjustRecord>();
  ConfigLaneAdjustID::SetInfo(table, false);
  EXPECT_EQ(ConfigLaneAdjustID::_2.Amount(), 0.04f);
  ASSERT_EQ(ConfigLaneAdjustID::_2.SongKeys().size(), 1u);
  // Comparing addresses shows that SongKeys returns a reference into the row. Such a reference is
  // good only while the table stays installed.
  EXPECT_EQ(&ConfigLaneAdjustID::_2.SongKeys(), &ConfigLaneAdjustID::Original->Records[2]->SongKeys) << "not a copy";
  // 11 is one past the last value, 10, so it reads the untouched invalid row with amount 0 and no
  // keys.
  EXPECT_EQ(ConfigLaneAdjustID(11).Amount(), 0.0f);
  EXPECT_TRUE(ConfigLaneAdjustID(11).SongKeys().empty());
}

}  // namespace
