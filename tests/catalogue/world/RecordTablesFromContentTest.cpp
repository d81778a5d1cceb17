// Record tables of the world catalogue read from content files, as the
// start-up load reads them: value names or numbers in ID fields, nested item
// counts and song entries, and price tables referenced by address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/EventRecord.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "masterdata/ids/TpProductID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::EventID;
using ID::OrdealID;
using ID::TpProductID;

// Assets are found by address and resources by path. The price table is an asset because an ordeal
// row refers to it by address, while the three record tables are resources that the tests load by
// path. Both strings have to match those used in the rows and in the load calls.
constexpr const char* kCatalog = R"({
  "assets": [
    {"address": "Maps/Remedies/Main01", "file": "Maps/Remedies/Main01.asset.json", "type": "Map.Ordeal_RemediesInfo"}
  ],
  "resources": [
    {"path": "ID/EventRecords", "file": "Resources/ID/EventRecords.asset.json", "type": "ID.EventRecords"},
    {"path": "ID/OrdealRecords", "file": "Resources/ID/OrdealRecords.asset.json", "type": "ID.OrdealRecords"},
    {"path": "ID/TpProductRecords", "file": "Resources/ID/TpProductRecords.asset.json", "type": "ID.TpProductRecords"}
  ],
  "scenes": []
})";

class RecordTablesFromContent : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    // The base goes first because it sets up the runtime whose asset store is opened below. The
    // content files are then written before Open, which is given their directory.
    RuntimeTest::SetUp();
    content.Write("catalog.json", kCatalog);
    // The rows are out of order on purpose for the price check: 6 comes before 3, and the lookup
    // must not depend on the asset being sorted.
    content.Write("Maps/Remedies/Main01.asset.json",
                  R"({"Infos": [{"PlayCount": 6, "TP": 300}, {"PlayCount": 3, "TP": 500}]})");
    // A row's position is its ID value. Row 2 mixes a number with names, row 3 is null but still
    // takes up its place, so the row after it is 4, and that row holds a name that does not exist.
    content.Write("Resources/ID/EventRecords.asset.json", R"({
      "Records": [
        {},
        {"ConvID": "Main00_Start", "AttributeID": "FirstStep", "IconSprite": "Maps/Icons/Start"},
        {"ConvID": 3, "OrdealID": "Main01_Song01", "AfterConvID": "Main01_Song01_After", "RewardID": "Main01_Song01",
         "ConditionID": "World1_Comp"},
        null,
        {"ConvID": "NoSuchConversation", "OrderIndex": 4}
      ],
      "InvalidRecord": {"IconSprite": "Maps/Icons/None"}
    })");
    // The first row names its price table by address and the second has an explicit null. Flags
    // and fields that are left out, as in the second song and the second bonus, fall back to the
    // defaults of their type.
    content.Write("Resources/ID/OrdealRecords.asset.json", R"({
      "Records": [
        {"SongDatas": [{"SongID": 100, "Difficulty2": true}, {"SongID": 101}],
         "ActorBonus": [{"ActorID": "Pelwyn", "BonusRate": 1.5}, {}],
         "RequireGaugeCount": 2,
         "RemediesInfo": "Maps/Remedies/Main01"},
        {"RemediesInfo": null}
      ],
      "InvalidRecord": {}
    })");
    // The list of difficulties mixes a name with a number, since each element is read on its own.
    // The invalid row gets a label of its own so that a fallback to it can be recognised.
    content.Write("Resources/ID/TpProductRecords.asset.json", R"({
      "Records": [
        {"Label": "EXP x1", "StockTypeID": "Unlimited", "RequireTP": 100,
         "ItemCount": {"ItemID": "Exp_01", "Count": 1}},
        {"ProductTypeID": "Difficulty", "SongID": 100, "DifficultIDs": ["Hard", 3], "InitialStateID": "ForSale"}
      ],
      "InvalidRecord": {"Label": "?"}
    })");
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  }
  void TearDown() override {
    // These tables are static and would carry over into the next test. They are released before
    // the base tears down the runtime from which their rows and referenced assets were loaded.
    EventID::Original.reset();
    OrdealID::Original.reset();
    TpProductID::Original.reset();
    RuntimeTest::TearDown();
  }

  tw::test::TempContent content;
};

TEST_F(RecordTablesFromContent, EventRowsNameTheirValuesByNameOrNumber) {
  auto table = engine::Resources::Load<ID::EventRecords>("ID/EventRecords");
  ASSERT_TRUE(table);
  EventID::SetInfo(table, false);
  EXPECT_EQ(EventID(1).ConvID(), ID::ConversationID::Main00_Start);
  EXPECT_EQ(EventID(1).AttributeID(), ID::StepAttributeID::FirstStep);
  EXPECT_EQ(EventID(1).IconSprite(), "Maps/Icons/Start");
  EXPECT_EQ(EventID(1).OrdealID(), OrdealID::Invalid) << "a missing key keeps the row's default";
  // The row holds the number 3, which is the value of Main00_Talk01; names and numbers lead to the
  // same IDs.
  EXPECT_EQ(EventID(2).ConvID(), ID::ConversationID::Main00_Talk01);
  EXPECT_EQ(EventID(2).OrdealID(), OrdealID::Main01_Song01);
  EXPECT_EQ(EventID(2).RewardID(), ID::RewardID::Main01_Song01);
  EXPECT_EQ(EventID(2).ConditionID(), ID::StepConditionID::World1_Comp);
  EXPECT_EQ(EventID(3).IconSprite(), "Maps/Icons/None") << "an empty row reads the invalid row";
  // The file has five rows, 0 to 4, so 600 lies far outside them and must not be used as an index
  // into the list.
  EXPECT_EQ(EventID(600).IconSprite(), "Maps/Icons/None") << "so does a value beyond the rows";

  // A name that is no conversation is logged and keeps the default.
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "NoSuchConversation"));
  // A bad name costs only its own field: the conversation stays Invalid, but the OrderIndex of the
  // same row is still read.
  EXPECT_EQ(EventID(4).ConvID(), ID::ConversationID::Invalid);
  EXPECT_EQ(EventID(4).OrderIndex(), 4);
}

TEST_F(RecordTablesFromContent, OrdealRowsReferenceTheirPriceTable) {
  auto table = engine::Resources::Load<ID::OrdealRecords>("ID/OrdealRecords");
  ASSERT_TRUE(table);
  OrdealID::SetInfo(table, false);
  OrdealID first(0);
  // The size is asserted, not just expected, because the entries are indexed right after it.
  ASSERT_EQ(first.SongDatas().size(), 2u);
  EXPECT_EQ(first.SongDatas()[0].SongID.IntValue(), 100);
  EXPECT_EQ(first.SongDatas()[0].GetDifBool().Value, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(first.SongDatas()[1].GetDifBool().Value, std::vector<bool>(4, false));
  ASSERT_EQ(first.ActorBonus().size(), 2u);
  EXPECT_EQ(first.ActorBonus()[0].ActorID, ID::ActorID::Pelwyn);
  EXPECT_EQ(first.ActorBonus()[0].BonusRate, 1.5f);
  EXPECT_EQ(first.ActorBonus()[1].ActorID, ID::ActorID::Invalid);
  EXPECT_EQ(first.RequireGaugeCount(), 2);
  ASSERT_TRUE(first.RemediesInfo());
  EXPECT_EQ(first.RemediesInfo()->Address(), "Maps/Remedies/Main01");
  // With the rows (6, 300) and (3, 500), a count of 3 is not above either key and gives -1, 4 is
  // above the 3 only and gives 500, and 7 is above both and takes the price of the higher key,
  // 300.
  for (auto [count, price] : std::vector<std::pair<int, int>>{{3, -1}, {4, 500}, {7, 300}})
    EXPECT_EQ(first.GetRemediesTP(count), price) << count;
  // The run-time copy shares the price table: rows refer to it, they do not own it.
  EXPECT_EQ(first.RemediesInfo(), table->Records[0]->RemediesInfo);

  EXPECT_EQ(OrdealID(1).GetRemediesTP(4), -1) << "no price table: no skip";
}

TEST_F(RecordTablesFromContent, ProductRowsCarryTheirItemAndTargets) {
  auto table = engine::Resources::Load<ID::TpProductRecords>("ID/TpProductRecords");
  ASSERT_TRUE(table);
  TpProductID::SetInfo(table, false);
  EXPECT_EQ(TpProductID::ExpItem.Label(), "EXP x1");
  EXPECT_EQ(TpProductID::ExpItem.StockTypeID(), ID::ProductStockTypeID::Unlimited);
  // The row leaves out its state and its stock count, so these two checks read the record's
  // defaults, NotForSale and 1.
  EXPECT_EQ(TpProductID::ExpItem.InitialStateID(), ID::ProductStateID::NotForSale);
  EXPECT_EQ(TpProductID::ExpItem.InitialStockCount(), 1);
  EXPECT_EQ(TpProductID::ExpItem.ItemCount().ItemID, ID::ItemID::Exp_01);
  EXPECT_EQ(TpProductID::ExpItem.ItemCount().Count, 1);
  EXPECT_EQ(TpProductID::ExpItem_3.ProductTypeID(), ID::ProductTypeID::Difficulty);
  EXPECT_EQ(TpProductID::ExpItem_3.DifficultIDs(),
            (std::vector<ID::DifficultID>{ID::DifficultID::Hard, ID::DifficultID::Awake}));
  // This row has no "ItemCount" at all, so the nested value is a default one with an Invalid item.
  EXPECT_EQ(TpProductID::ExpItem_3.ItemCount().ItemID, ID::ItemID::Invalid);
  // Only rows 0 and 1 exist, so value 10 takes its label from the invalid row.
  EXPECT_EQ(TpProductID(10).Label(), "?");
}

}  // namespace
