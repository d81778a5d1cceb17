// Expression tables: one per picture, each with its own values and rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/id/IPictureVariation.h"
#include "masterdata/ids/PictureBriselDefaultID.h"
#include "masterdata/ids/PictureFennetLargeID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureOmbrelDefaultID.h"
#include "masterdata/ids/PictureRaunaDefaultID.h"
#include "masterdata/ids/PictureVariationRecord.h"
#include "masterdata/ids/PictureWufDefaultID.h"

namespace {

using Common = ID::CommonPictureVariationID;

// The position of a class in the list is the expression value its row answers for. The separate
// invalid row answers for values outside the list.
std::shared_ptr<ID::PictureVariationRecords> Rows(std::vector<Common> classes, Common invalid) {
  auto table = std::make_shared<ID::PictureVariationRecords>();
  for (Common c : classes) {
    auto row = std::make_shared<ID::PictureVariationRecord>();
    row->CommonVariationID = c;
    table->Records.push_back(row);
  }
  table->InvalidRecord = std::make_shared<ID::PictureVariationRecord>();
  table->InvalidRecord->CommonVariationID = invalid;
  return table;
}

TEST(ExpressionTable, EveryPictureHasATableOfItsOwnSize) {
  // Indexed by the picture's value. A picture added to the enumeration needs its entry at the same
  // position, since the access below does not check the range.
  const std::vector<int> counts{5, 5, 6, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 6, 1};
  for (ID::PictureID picture : ID::PictureID::MakeEnumerable()) {
    // An ASSERT and not an EXPECT, because the next line goes through this pointer.
    ASSERT_NE(picture.PictureType(), nullptr) << picture.EnumName();
    EXPECT_EQ(picture.PictureType()->Count(), counts[static_cast<std::size_t>(picture.IntValue())])
        << picture.EnumName();
    EXPECT_EQ(picture.PictureTypeID().EnumCount(), picture.PictureType()->Count()) << picture.EnumName();
  }
}

TEST(ExpressionTable, ValuesBelongToTheirOwnTable) {
  // This table has the values 0 and 1, so 5 is clamped to Flash, the last, and -3 to Default, the
  // first.
  ID::PictureFennetLargeID five(5), negative(-3);
  EXPECT_FALSE(five.IsValid());
  five.Clamp();
  negative.Clamp();
  EXPECT_EQ(five, ID::PictureFennetLargeID::Flash);
  EXPECT_EQ(negative, ID::PictureFennetLargeID::Default);

  // A table with a single value clamps every number to it. Smile is therefore 0 here, while it is
  // 1 in the Wuf table: equal names do not mean equal numbers.
  for (int n : {-4, 0, 9}) {
    ID::PictureRaunaDefaultID rauna(n);
    rauna.Clamp();
    EXPECT_EQ(rauna, ID::PictureRaunaDefaultID::Smile) << n;
  }
  // The same expression name in two tables gives two different values; equality holds only within
  // one table.
  EXPECT_FALSE(ID::PictureWufDefaultID::Smile.Equals(ID::PictureBriselDefaultID::Smile));
  EXPECT_TRUE(ID::PictureWufDefaultID::Smile.Equals(ID::PictureWufDefaultID(1)));

  const std::vector<std::string> ombrel{"Default", "Smile", "Cry", "Kirakira", "Niyari", "Gessori"};
  // The list is asked for twice because the second call must give the same six names, neither
  // added to nor used up.
  for (int call = 0; call < 2; ++call) {
    std::vector<std::string> names;
    for (auto v : ID::PictureOmbrelDefaultID::MakeList()) names.push_back(v.EnumName());
    EXPECT_EQ(names, ombrel);
  }
}

TEST(ExpressionTable, CommonClassesComeFromTheRows) {
  // Two rows are installed, so 0 and 1 read Default and Smile, while 2 and -3 fall back to the
  // invalid row's Cry.
  ID::PictureFennetLargeID::SetInfo(Rows({Common::Default, Common::Smile}, Common::Cry), false);
  struct Case {
    int value;
    Common common;
  };
  for (const Case& c : std::vector<Case>{{0, Common::Default}, {1, Common::Smile}, {2, Common::Cry}, {-3, Common::Cry}})
    EXPECT_EQ(ID::PictureFennetLargeID(c.value).CommonVariationID(), c.common) << c.value;

  // Through the interface, as the pictures hand values out.
  ID::PictureID::MakeConstructorCaches(true);
  auto flash = ID::PictureID::Fennet_Large.CreatePictureVariationID(1);
  ASSERT_TRUE(flash);
  // The interface is a set of operations without a value of its own, so the number has to be
  // passed with the call. Value 1 reads the second installed row, Smile.
  const auto* ops = flash->Ops<ID::iface::IPictureVariation>();
  ASSERT_NE(ops, nullptr);
  EXPECT_EQ(ops->CommonVariationID(flash->IntValue()), Common::Smile);

  engine::LogCapture log;
  ID::PictureFennetLargeID::SetInfo(nullptr, false);
  // A table without rows is still a table: it is installed without a message, so the log holds
  // only the line for the null one.
  ID::PictureRaunaDefaultID::SetInfo(std::make_shared<ID::PictureVariationRecords>(), false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"ID.PictureVariationRecord is null."});
  EXPECT_EQ(ID::PictureFennetLargeID::Flash.CommonVariationID(), Common::Smile) << "the installed table stays";
  EXPECT_EQ(ID::PictureVariationRecord().CommonVariationID, Common::Default);
}

}  // namespace
