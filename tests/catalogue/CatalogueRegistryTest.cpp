// Every type of the story and world catalogues stands in the ID type
// registry under its stem, with the interfaces and the record
// table (or none) that stored data and the start-up install rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/id/IConvVoice.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/ids/TypeID.h"

namespace {

TEST(CatalogueRegistry, StemsNumbersInterfacesAndTables) {
  // Each interface has its own bit so that a row can combine them: Releasable | Voice is 2 + 4 =
  // 6. The enum is unscoped, which lets the result go into the int field.
  enum Iface { None = 0, Resource = 1, Releasable = 2, Voice = 4 };
  // One expected registry entry. The stem is kept as text so that the lookup by name is tested
  // along with the entry it finds.
  struct Case {
    const char* stem;
    int count;
    bool table;
    // The set is exact: an interface whose bit is missing must not be implemented by the type.
    int interfaces;
  };
  for (const Case& c : std::vector<Case>{
           {"DovaneWord", 12, true, None},
           {"Conversation", 810, true, Resource},
           {"ConversationAnimation", 120, true, None},
           {"ConversationAnimationType", 4, true, None},
           {"ConversationAudioType", 5, true, None},
           {"ConversationDirection", 2, false, None},
           {"ConversationPicturePosition", 3, true, None},
           {"ConversationState", 2, false, None},
           {"ConvVoicePelwyn", 100, true, Releasable | Voice},
           {"ConvVoiceMarbelle", 100, true, Releasable | Voice},
           {"Event", 801, true, None},
           {"EventState", 2, false, None},
           {"Item", 2, true, None},
           {"Map", 44, true, Releasable},
           {"MapState", 4, false, None},
           {"MiscLock", 64, true, Releasable},
           {"Ordeal", 202, true, Resource},
           {"OrdealState", 3, false, None},
           {"ProductState", 5, false, None},
           {"ProductStockType", 3, false, None},
           {"ProductType", 6, false, None},
           {"Reward", 203, true, Releasable},
           {"RewardType", 6, false, None},
           {"StepAttribute", 2, false, None},
           {"StepCondition", 2, true, None},
           {"StepState", 6, false, None},
           {"SystemVoice", 99, true, None},
           {"SystemVoiceSkin", 4, true, Releasable},
           {"TpBonus", 12, true, None},
           {"TpProduct", 10, true, Releasable},
       }) {
    // Every later check of the row goes through this entry. The ASSERTs on it and on its type end
    // the whole test, because without a descriptor there is nothing to call.
    ID::TypeID entry = ID::TypeID::Parse(c.stem);
    ASSERT_TRUE(entry.IsValid()) << c.stem;
    const ID::IDTypeInfo* type = entry.RawType();
    ASSERT_NE(type, nullptr) << c.stem;
    EXPECT_EQ(type->Count(), c.count) << c.stem;
    EXPECT_EQ(type->HasRecordTable(), c.table) << c.stem;
    // The table class is found by a built name: "Item" becomes "ID.ItemRecords".
    const std::string tableName = std::string("ID.") + c.stem + "Records";
    // The class must be registered exactly when the row expects a table. "ID.EventStateRecords",
    // for one, must not be found, in agreement with HasRecordTable() being false.
    EXPECT_EQ(engine::TypeRegistry::Find(tableName) != nullptr, c.table) << tableName;
    // Comparing with 0 turns the masked bits into a bool before the comparison. For 6 the three
    // tests give 6 & 1 = 0, 6 & 2 = 2 and 6 & 4 = 4, hence false, true and true.
    EXPECT_EQ(type->Implements(ID::iface::IResourceID::Info()), (c.interfaces & Resource) != 0) << c.stem;
    EXPECT_EQ(type->Implements(ID::iface::IReleasableContent::Info()), (c.interfaces & Releasable) != 0) << c.stem;
    EXPECT_EQ(type->Implements(ID::iface::IConvVoice::Info()), (c.interfaces & Voice) != 0) << c.stem;
  }
}

}  // namespace
