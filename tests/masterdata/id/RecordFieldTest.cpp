// What a generated type adds from its schema: record-field getters, an
// address per value, and rows of a shared record class.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "masterdata/testids/SampleFaceID.h"
#include "masterdata/testids/SampleFaceRecord.h"
#include "masterdata/testids/SampleSlotID.h"
#include "masterdata/testids/SampleSlotRecord.h"

namespace {

using ID::SampleSlotID;

// Checks what reads through a generated ID type give once a record table is installed. The fixture
// builds a table with a place for each defined value, fills only row 100 and the invalid row, and
// hands it to SampleSlotID through SetInfo; the getters then go from a value to its row in that
// table. The installed tables sit in static Original pointers that outlive a test, so TearDown
// clears both types, including the one that only the last test fills.
class RecordField : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<ID::SampleSlotRecords>();
    // Makes the places first: they start as empty rows, and the write to Records[100] below needs
    // index 100 to exist.
    table->ModifyRecordCount(SampleSlotID::Count());
    auto row = std::make_shared<ID::SampleSlotRecord>();
    row->Title = "Song";
    row->Level = 12.5f;
    row->OrderIndex = 3;
    row->ReleaseStateID = ID::ContentStateID::Release;
    row->Difficulty = ID::DifficultID::Awake;
    row->Tags = {4, 5};
    table->Records[100] = row;
    table->InvalidRecord = std::make_shared<ID::SampleSlotRecord>();
    table->InvalidRecord->Title = "Unknown";
    table->InvalidRecord->ReleaseStateID = ID::ContentStateID::Reserved;
    SampleSlotID::SetInfo(table, false);
  }
  void TearDown() override {
    SampleSlotID::Original.reset();
    ID::SampleFaceID::Original.reset();
  }
};

TEST_F(RecordField, GettersReadTheValuesRowOrTheInvalidRow) {
  // u000 reads row 100, the one row SetUp filled, so the number in a value's name is not its row
  // index.
  SampleSlotID song = SampleSlotID::u000;
  EXPECT_EQ(song.Title(), "Song");
  EXPECT_FLOAT_EQ(song.LevelValue(), 12.5f) << "a getter may bear another name than its field";
  EXPECT_EQ(song.OrderIndex(), 3);
  EXPECT_EQ(song.ReleaseStateID(), ID::ContentStateID::Release);
  EXPECT_EQ(song.Difficulty(), ID::DifficultID::Awake);
  EXPECT_EQ(song.Tags(), (std::vector<std::int32_t>{4, 5}));

  // The defined values run from 0 to 299, so -1 and 300 are the nearest numbers outside on either
  // side and 5000 lies far beyond.
  for (int number : {-1, 300, 5000}) {
    SampleSlotID undefined(number);
    EXPECT_EQ(undefined.Title(), "Unknown") << number;
    EXPECT_EQ(undefined.ReleaseStateID(), ID::ContentStateID::Reserved) << number;
  }
  // A defined value whose row is empty reads the invalid row as well.
  EXPECT_EQ(SampleSlotID::u001.Title(), "Unknown");
}

TEST_F(RecordField, FieldsKeepTheirDefaults) {
  ID::SampleSlotRecord row;
  EXPECT_EQ(row.Title, "untitled");
  EXPECT_EQ(row.Difficulty, ID::DifficultID::Hard);
  EXPECT_EQ(row.OrderIndex, 0);
  EXPECT_TRUE(row.Tags.empty());
}

TEST_F(RecordField, AddressesAreBuiltFromTheValueName) {
  EXPECT_EQ(SampleSlotID::AddressPrefix(), "Sample/");
  EXPECT_EQ(SampleSlotID::u003.Address(), "Sample/Slotu003");
  EXPECT_EQ(SampleSlotID(5000).Address(), "Sample/SlotInvalid (5000)") << "nothing checks an undefined value";
}

TEST_F(RecordField, ASharedRecordClassServesSeveralTypes) {
  engine::LogCapture log;
  // A table of another record class is not installed: it is logged like a null one, under the
  // record class that SampleFaceID expects.
  ID::SampleFaceID::SetInfo(std::make_shared<ID::SampleSlotRecords>(), false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"ID.SampleVariationRecord is null."});

  auto table = std::make_shared<ID::SampleVariationRecords>();
  // Two rows and no invalid row: index 1 reads the 9 set below, while index 2 is past the end and
  // has no invalid row to fall back on.
  table->Records = {std::make_shared<ID::SampleVariationRecord>(), std::make_shared<ID::SampleVariationRecord>()};
  table->Records[1]->Weight = 9;
  ID::SampleFaceID::SetInfo(table, false);
  EXPECT_EQ(ID::SampleFaceID::Smile.Weight(), 9);
  EXPECT_EQ(ID::SampleFaceID::Default.Weight(), 1) << "the record's default";
  EXPECT_EQ(ID::SampleFaceID(2).Weight(), 1) << "no invalid row: a default row";
}

}  // namespace
