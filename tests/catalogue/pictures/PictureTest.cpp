// Pictures: the stored picture assets, their expression tables by name, the
// screen masks and the (empty) unique pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/core/Log.h"
#include "masterdata/id/IPictureVariation.h"
#include "masterdata/ids/PictureFennetLargeID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureMarbelleDefaultID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "masterdata/ids/PictureMaskRecord.h"
#include "masterdata/ids/PictureRecord.h"
#include "masterdata/ids/TypeID.h"
#include "masterdata/ids/UniquePictureID.h"
#include "masterdata/ids/UniquePictureRecord.h"

namespace {

using ID::PictureID;

// A picture asset of a class derived from the picture asset class.
class DerivedPictureInfo : public ID::PictureInfo {
  // Gives the class type information of its own with the picture asset class as its base. That is
  // what lets SetRecord tell it from a plain PictureInfo.
  TW_TYPE(DerivedPictureInfo, ID::PictureInfo)
};

// The expressions are default ones; only their number matters, as it shows which asset a stored
// copy came from.
std::shared_ptr<ID::PictureInfo> Asset(const std::string& name, int expressions = 0) {
  auto info = std::make_shared<ID::PictureInfo>();
  info->_enumName = name;
  info->VariationInfos.resize(static_cast<std::size_t>(expressions));
  return info;
}

// What the start-up load does with one delivered asset.
void HandOver(const std::shared_ptr<IValsetIDSO>& asset, bool isUseOriginal = false) {
  // The asset chooses its own slot: its stored name gives the value, and the owner with that value
  // takes the record. The flag decides whether the asset itself is stored or a copy of it.
  PictureID owner;
  owner.IntValue(asset->IntValue());
  owner.SetRecord(asset, isUseOriginal);
}

TEST(Picture, StoresACopyOfEachPictureAssetUnderItsValue) {
  auto first = Asset("Gendle_Default", 3);
  HandOver(first);
  ASSERT_TRUE(PictureID::Gendle_Default.PictureInfo());
  EXPECT_NE(PictureID::Gendle_Default.PictureInfo(), first) << "a run-time copy";
  EXPECT_EQ(PictureID::Gendle_Default.PictureInfo()->VariationInfos.size(), 3u);
  EXPECT_EQ(PictureID::Gendle_Default.PictureInfo()->EnumName(), "Gendle_Default");
  // The list is indexed by the picture's value, which is 7 for this one.
  EXPECT_EQ(PictureID::PictureInfos()[7], PictureID::Gendle_Default.PictureInfo());

  auto later = Asset("Gendle_Default", 1);
  HandOver(later, true);
  EXPECT_EQ(PictureID::Gendle_Default.PictureInfo(), later) << "a later asset replaces it; the original when asked";
  // ClipInfos points into the stored asset. A pointer taken before a later asset replaces this one
  // therefore still refers to the earlier object.
  EXPECT_EQ(PictureID::Gendle_Default.ClipInfos(), &later->ClipInfos);
}

TEST(Picture, RefusesOtherAssetsWithoutAWord) {
  // Opened before the first hand-over, so the empty log at the end covers the four refusals. The
  // stored assets are static and outlast a test; the names used here are ones that no other test
  // in this file hands over.
  engine::LogCapture log;
  HandOver(Asset("Tolvie"));  // no picture has that name
  // The name is a valid one, so the class is the sole ground for refusing it: a derived asset is
  // not accepted in place of the exact class.
  auto derived = std::make_shared<DerivedPictureInfo>();
  derived->_enumName = "Sprell_Default";
  HandOver(derived);
  // The name belongs to a picture but the owner is out of range. The slot follows the owner's
  // value and not the asset's name, so Obren_Default stays empty as well.
  PictureID(27).SetRecord(Asset("Obren_Default"), false);
  PictureID::Kestal_Default.SetRecord(nullptr, false);
  EXPECT_EQ(PictureID::Sprell_Default.PictureInfo(), nullptr);
  EXPECT_EQ(PictureID::Obren_Default.PictureInfo(), nullptr);
  EXPECT_EQ(PictureID::Kestal_Default.PictureInfo(), nullptr);
  EXPECT_TRUE(log.Entries().empty());

  // The values on either side of the range, which runs from 0 to 26. Reading through them gives
  // null and does not index the table.
  for (int undefined : {-1, 27}) {
    EXPECT_FALSE(PictureID(undefined).IsValid());
    EXPECT_EQ(PictureID(undefined).PictureInfo(), nullptr);
    EXPECT_EQ(PictureID(undefined).ClipInfos(), nullptr);
  }
  // The refused value 27 has not made the table grow.
  EXPECT_EQ(PictureID::PictureInfos().size(), 27u);
}

TEST(Picture, FindsItsExpressionTableByName) {
  // The argument forces the caches to be filled again, so the test does not depend on what ran
  // before it. Expressions are created through these caches.
  PictureID::MakeConstructorCaches(true);
  EXPECT_EQ(PictureID::Fennet_Large.PictureTypeName(), "PictureFennetLargeID");
  // Compared by address: an ID class has one static type object, and the picture leads to that
  // same object.
  EXPECT_EQ(PictureID::Fennet_Large.PictureType(), &ID::PictureFennetLargeID::StaticIDType());
  EXPECT_EQ(PictureID::Marbelle_Default.PictureTypeID(), ID::TypeID::PictureMarbelleDefault);
  EXPECT_EQ(PictureID(30).PictureTypeID(), ID::TypeID::Invalid);
  for (PictureID picture : PictureID::MakeEnumerable()) {
    auto expression = picture.CreatePictureVariationID(0);
    // A fatal check, because the next line reads through the result. Running over the whole range
    // shows that each picture has a table with a value 0 and that its list has as many entries as
    // the table counts.
    ASSERT_TRUE(expression) << picture.EnumName();
    EXPECT_EQ(expression->Type(), picture.PictureType());
    EXPECT_EQ(picture.CreatePictureVariation().size(), static_cast<std::size_t>(picture.PictureType()->Count()));
  }
  // The value is passed on without a range check, so a result that is set may still hold an
  // undefined expression. Null is returned when the picture itself is undefined, as with 27 below,
  // so a caller has two things to test.
  auto seven = PictureID::Marbelle_Default.CreatePictureVariationID(7);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->As<ID::PictureMarbelleDefaultID>()->IntValue(), 7) << "unchecked";
  EXPECT_FALSE(seven->IsValid());
  auto fennet = PictureID::Fennet_Large.CreatePictureVariation();
  ASSERT_EQ(fennet.size(), 2u);
  EXPECT_EQ(fennet[1]->EnumName(), "Flash");
  EXPECT_TRUE(fennet[1]->Is<ID::iface::IPictureVariation>());
  EXPECT_FALSE(PictureID(27).CreatePictureVariationID(0));
  // Without force a filled cache is left alone.
  PictureID::MakeConstructorCaches(false);
  EXPECT_TRUE(PictureID::Rauna_Default.CreatePictureVariationID(0));
}

TEST(Picture, PersonOfAPicture) {
  auto table = std::make_shared<ID::PictureRecords>();
  auto row = std::make_shared<ID::PictureRecord>();
  row->PersonID = ID::PersonID::Dovane;
  // Rows are found by value: Marbelle_Default is 0 and meets the empty row, Pelwyn_Default is 1
  // and gets the filled one.
  table->Records = {nullptr, row};
  // This row answers for an empty row as well as for a value outside the table, so PersonID needs
  // no null check from its callers.
  table->InvalidRecord = std::make_shared<ID::PictureRecord>();
  table->InvalidRecord->PersonID = ID::PersonID::Invalid;
  PictureID::SetInfo(table, false);
  EXPECT_EQ(PictureID::Pelwyn_Default.PersonID(), ID::PersonID::Dovane);
  EXPECT_EQ(PictureID::Marbelle_Default.PersonID(), ID::PersonID::Invalid) << "an empty row reads the invalid row";
  EXPECT_EQ(PictureID(-1).PersonID(), ID::PersonID::Invalid);

  engine::LogCapture log;
  // SetInfo accepts any kind of table and tests the type itself. A table of another kind is
  // reported just like a null one, and the message names the row type that was expected, not the
  // one handed over.
  PictureID::SetInfo(std::make_shared<ID::PictureMaskRecords>(), false);
  ID::PictureMaskID::SetInfo(table, false);
  ID::UniquePictureID::SetInfo(nullptr, false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"ID.PictureRecord is null.", "ID.PictureMaskRecord is null.",
                                      "ID.UniquePictureRecord is null."}));
}

TEST(Picture, MaskFramesNeverDivideByZero) {
  auto table = std::make_shared<ID::PictureMaskRecords>();
  // Rows are pushed in the order of the mask values, so the third pair is read by value 2. Two
  // rows have a height of 0, one of them with a width, to reach both ways round the division.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{720, 1280}, {480, 960}, {0, 0}, {600, 1200}, {300, 0}}) {
    auto row = std::make_shared<ID::PictureMaskRecord>();
    row->Width = w;
    row->Height = h;
    table->Records.push_back(row);
  }
  table->InvalidRecord = std::make_shared<ID::PictureMaskRecord>();
  table->InvalidRecord->Width = 10;
  table->InvalidRecord->Height = 20;
  ID::PictureMaskID::SetInfo(table, false);

  struct Case {
    ID::PictureMaskID mask;
    float width;
    float scale;
  };
  // The frame on an area 600 high.
  const std::vector<Case> cases{{ID::PictureMaskID::Result, 300.0f, 0.5f},
                                {ID::PictureMaskID::Home, 337.5f, 0.46875f},
                                {ID::PictureMaskID::ActorSelect_Detail, 0.0f, 1.0f},  // no size at all
                                {ID::PictureMaskID::Conversation, 300.0f, 1.0f},      // no height
                                {ID::PictureMaskID(7), 300.0f, 30.0f}};               // the invalid row
  // Width is area height times row width over row height, scale is area height over row height.
  // Home: 600 * 720 / 1280 = 337.5 and 600 / 1280 = 0.46875. With a height of 0 the row's own
  // width is returned, with a scale of 1. The invalid row, 10 by 20, gives 300 and 30. These
  // results are exact in a float, so they can be compared for equality.
  for (const Case& c : cases) {
    EXPECT_EQ(c.mask.FrameWidth(600.0f), c.width) << c.mask.EnumName();
    EXPECT_EQ(c.mask.FrameScale(600.0f), c.scale) << c.mask.EnumName();
  }
  EXPECT_EQ(ID::PictureMaskID(7).Size(), engine::Vector2(10, 20));
  EXPECT_EQ(ID::PictureMaskID::Home.Size(), engine::Vector2(720, 1280));
}

TEST(Picture, UniquePicturesHaveNoValues) {
  auto table = std::make_shared<ID::UniquePictureRecords>();
  // The table has an invalid row and no others, so whatever the value, a read ends at that row.
  table->InvalidRecord = std::make_shared<ID::UniquePictureRecord>();
  ID::UniquePictureID::SetInfo(table, false);
  for (int n : {-1, 0, 3}) {
    ID::UniquePictureID id(n);
    EXPECT_FALSE(id.IsValid());
    EXPECT_EQ(id.EnumName(), "Invalid (" + std::to_string(n) + ")");
    EXPECT_FALSE(id.Sprite().RuntimeKeyIsValid()) << "the invalid row's reference, without an asset";
    // Elsewhere clamping -1 gives 0. Here there is no first value to go to, so 0 and 3 also end at
    // -1 and the ID stays invalid after clamping.
    id.Clamp();
    EXPECT_EQ(id.IntValue(), -1);
  }
  EXPECT_TRUE(ID::UniquePictureID::MakeList().empty());
}

}  // namespace

// The counterpart of TW_TYPE in the class. It stands outside the unnamed namespace, whose names
// can still be used here because this is the same source file.
TW_DEFINE_TYPE(DerivedPictureInfo, "Tests.Pictures.DerivedPictureInfo") {}
