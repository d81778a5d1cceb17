// The conversation voice tables of Pelwyn and Marbelle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/id/IConvVoice.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/ConvVoiceMarbelleID.h"
#include "masterdata/ids/ConvVoiceMarbelleRecord.h"
#include "masterdata/ids/ConvVoicePelwynID.h"
#include "masterdata/ids/ConvVoicePelwynRecord.h"
#include "masterdata/ids/TypeID.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::ConvVoiceMarbelleID;
using ID::ConvVoicePelwynID;
using namespace tw::test;

TEST(ConvVoice, EachTableHasItsOwnCueNames) {
  // The pairs sit where named and free slots meet: 45 is named and 46 is free. Free slots also lie
  // between names, as 1 does, so the named values are not one unbroken run. 100 is the first value
  // past the end.
  ExpectNames<ConvVoicePelwynID>({{0, "ehehe_1"},
                                  {1, "Reserved_001"},
                                  {6, "Reserved_006"},
                                  {20, "naninani_1"},
                                  {45, "piyo_1"},
                                  {46, "Reserved_046"},
                                  {99, "Reserved_099"},
                                  {100, "Invalid (100)"}});
  ExpectNames<ConvVoiceMarbelleID>({{0, "hai_2"},
                                    {1, "hai_3"},
                                    {6, "ee_odoroki_1"},
                                    {17, "uhuhu_3"},
                                    {21, "mou_okorigimi"},
                                    {30, "ahaha"},
                                    {35, "Reserved_035"},
                                    {99, "Reserved_099"},
                                    {100, "Invalid (100)"}});
  // A reserved name is built from its value, padded to three digits. The expected number belongs
  // to the table, so giving a free slot a name means changing it here too.
  EXPECT_EQ(ExpectFreeSlotRule<ConvVoicePelwynID>("Reserved_"), 10);
  EXPECT_EQ(ExpectFreeSlotRule<ConvVoiceMarbelleID>("Reserved_"), 15);

  EXPECT_EQ(ConvVoiceMarbelleID::Parse("hai_2").IntValue(), 0);
  // A name from the other table is treated like an unknown one and gives -1. Reserved names are
  // the exception: they are spelled alike in both tables, so "Reserved_050" is 50 in either.
  EXPECT_EQ(ConvVoicePelwynID::Parse("hai_2").IntValue(), -1) << "names belong to one table";
  EXPECT_EQ(ConvVoicePelwynID::Parse("Reserved_050").IntValue(), 50);
  EXPECT_EQ(ConvVoiceMarbelleID::Parse("Reserved_050").IntValue(), 50);
}

TEST(ConvVoice, ValuesOfTheTwoTablesAreNeverEqual) {
  // Both hold the number 5, so it is the type that makes them unequal. The last check shows that
  // the type is kept when the values are wrapped in AnyID.
  EXPECT_FALSE(ConvVoicePelwynID(5).Equals(ConvVoiceMarbelleID(5)));
  EXPECT_TRUE(ConvVoicePelwynID(5).Equals(ConvVoicePelwynID(5)));
  EXPECT_FALSE(ID::AnyID(ConvVoicePelwynID(5)).Equals(ID::AnyID(ConvVoiceMarbelleID(5))));
}

TEST(ConvVoice, ClampAndTheInvalidRow) {
  // Values are pulled to the nearest end of 0 to 99: 150 and 100 become 99, -3 becomes 0, and 99
  // stays. The constructor does no such thing, which is how 100 can be used as an undefined value
  // below.
  for (auto [given, kept] : std::vector<std::pair<int, int>>{{150, 99}, {-3, 0}, {100, 99}, {99, 99}}) {
    ConvVoicePelwynID id;
    id.SetClampValue(given);
    EXPECT_EQ(id.IntValue(), kept) << given;
  }
  // The function is run for the table's rows and also for the invalid row, which it sees as a
  // negative n. Only that row is made Private, so reading Private shows that the value fell back
  // to it.
  ScopedTable<ConvVoicePelwynID> table([](int n, ID::ConvVoicePelwynRecord& row) {
    if (n < 0) row.ReleaseStateID = ID::ContentStateID::Private;
  });
  // End is one past the last value, so it serves as a bound and is not itself a voice.
  EXPECT_FALSE(ConvVoicePelwynID(ConvVoicePelwynID::Enum::End).IsValid());
  EXPECT_EQ(ConvVoicePelwynID(100).ReleaseStateID(), ID::ContentStateID::Private);
  EXPECT_EQ(ConvVoicePelwynID(99).ReleaseStateID(), ID::ContentStateID::Release);
}

TEST(ConvVoice, PersonsAndTheirRegistryEntries) {
  EXPECT_EQ(ConvVoicePelwynID::ehehe_1.IdentiferName(), "ぺるうぃん");
  EXPECT_EQ(ConvVoicePelwynID::ehehe_1.IdentiferIndex(), 2);
  EXPECT_EQ(ConvVoiceMarbelleID::hai_2.IdentiferName(), "まーべる");
  EXPECT_EQ(ConvVoiceMarbelleID::hai_2.IdentiferIndex(), 1);

  // A person's table is found by the type name built from the person's name.
  for (const char* person : {"Pelwyn", "Marbelle"}) {
    // The registry wants the full name, such as "ID.ConvVoicePelwynID", while TypeID parses the
    // short form "ConvVoicePelwyn". Both lead to the same type object. Renaming one of these
    // classes breaks the lookup when it runs, not when it is built.
    const ID::IDTypeInfo* type = ID::IDTypeRegistry::Find(std::string("ID.ConvVoice") + person + "ID");
    ASSERT_NE(type, nullptr) << person;
    EXPECT_TRUE(type->Implements(ID::iface::IConvVoice::Info())) << person;
    EXPECT_TRUE(type->Implements(ID::iface::IReleasableContent::Info())) << person;
    EXPECT_EQ(ID::TypeID::Parse(std::string("ConvVoice") + person).RawType(), type) << person;
  }
  // An unknown name gives null and not some default type, so the result has to be checked before
  // it is used.
  EXPECT_EQ(ID::IDTypeRegistry::Find("ID.ConvVoiceNoneID"), nullptr);
}

TEST(ConvVoice, ThroughTheVoiceInterfaceAValueKeepsItsReleaseState) {
  ScopedTable<ConvVoiceMarbelleID> table([](int n, ID::ConvVoiceMarbelleRecord& row) {
    // Runs against the value, so an order index cannot be mistaken for the value itself: 1 gets
    // 100 - 1 = 99.
    row.OrderIndex = 100 - n;
    if (n == 1) row.ReleaseStateID = ID::ContentStateID::Develop;
  });
  // Made from the type's name alone, as code does that knows the person just as text. The value
  // inside is still a Marbelle voice and finds its own table.
  ID::AnyID voice = ID::IDTypeRegistry::Find("ID.ConvVoiceMarbelleID")->Create(1);
  const auto* ops = voice.Ops<ID::iface::IConvVoice>();
  ASSERT_NE(ops, nullptr);
  // The operations belong to the type and not to one value, so the number is handed in with each
  // call.
  EXPECT_EQ(ops->ReleaseStateID(voice.IntValue()), ID::ContentStateID::Develop);
  EXPECT_EQ(ops->OrderIndex(voice.IntValue()), 99);
  EXPECT_EQ(voice.EnumName(), "hai_3");
}

TEST(ConvVoice, OnlyReleasedCuesAreOnDisplay) {
  // The home screen picks among the displayable values, in value order.
  ScopedTable<ConvVoicePelwynID> table([](int n, ID::ConvVoicePelwynRecord& row) {
    // 0, 5 and 10 are released first, then 5 is set back to Internal. The expected list is
    // therefore 0 and 10, which shows that Internal is held back just as Reserved is.
    bool named = n == 0 || n == 5 || n == 10;
    row.ReleaseStateID = named ? ID::ContentStateID::Release : ID::ContentStateID::Reserved;
    if (n == 5) row.ReleaseStateID = ID::ContentStateID::Internal;
  });
  std::vector<ConvVoicePelwynID> shown =
      ID::ReleasableContentIDExtensions::WhereDisplay(ConvVoicePelwynID::MakeEnumerable(), false);
  EXPECT_EQ(shown, (std::vector<ConvVoicePelwynID>{ConvVoicePelwynID::ehehe_1, ConvVoicePelwynID::unun_1}));
}

TEST(ConvVoice, AWrongTableKeepsTheOneInstalled) {
  ScopedTable<ConvVoicePelwynID> pelwyn;
  engine::LogCapture log;
  // The two tables are swapped on purpose. Although both hold voices, their row types are not
  // interchangeable, and each ID class refuses the other's table.
  ConvVoicePelwynID::SetInfo(std::make_shared<ID::ConvVoiceMarbelleRecords>(), false);
  ConvVoiceMarbelleID::SetInfo(std::make_shared<ID::ConvVoicePelwynRecords>(), false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"ID.ConvVoicePelwynRecord is null.", "ID.ConvVoiceMarbelleRecord is null."}));
  // Compared by pointer: the refusal leaves the very table that was installed, not an emptied or
  // rebuilt one.
  EXPECT_EQ(ConvVoicePelwynID::Original, pelwyn.table);
}

}  // namespace
