// The navigator's voice lines and voice skins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "masterdata/ids/SystemVoiceRecord.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "masterdata/ids/SystemVoiceSkinRecord.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::SystemVoiceID;
using ID::SystemVoiceSkinID;
using Skins = std::vector<SystemVoiceSkinID>;
using namespace tw::test;

TEST(SystemVoiceID, LinesAreCueNames) {
  EXPECT_EQ(SystemVoiceID::Count(), 99);
  // The samples sit on named lines, on free slots beside them and on both ends of the range: 98 is
  // the last line and 99 the first undefined value.
  ExpectNames<SystemVoiceID>({{0, "OK"},
                              {1, "Reserved_001"},
                              {10, "TitleCall"},
                              {11, "SongSelect"},
                              {15, "SongDecide"},
                              {20, "Clear"},
                              {21, "Failed"},
                              {22, "FullCombo"},
                              {23, "Perfect"},
                              {24, "Reserved_024"},
                              {98, "Reserved_098"},
                              {99, "Invalid (99)"}});
  // The eight are the names in the list above that do not start with the prefix. The other 91
  // values must each be "Reserved_" and their own number in three digits, so naming a free slot
  // changes this count.
  EXPECT_EQ(ExpectFreeSlotRule<SystemVoiceID>("Reserved_"), 8);
  // Parsing is case-sensitive, and a well-formed free slot name past the last value, such as
  // "Reserved_099", gives -1.
  ExpectParses<SystemVoiceID>({{"FullCombo", 22}, {"Fullcombo", -1}, {"Reserved_099", -1}});
  for (auto [given, clamped] : std::vector<std::pair<int, int>>{{-5, 0}, {120, 98}}) {
    SystemVoiceID id(given);
    id.Clamp();
    EXPECT_EQ(id.IntValue(), clamped) << given;
  }
}

TEST(SystemVoiceSkinID, SheetsIconsAndWhoSpeaks) {
  struct Case {
    int value;
    std::string name, sheet, icon;
    bool enabled;
  };
  // The sheet name is the fixed prefix followed by the enum name, even for undefined values, so 4
  // gives "SystemInvalid (4)". The icon is empty and the skin disabled both for these and for
  // None, which is a defined value. INT32_MIN checks that the most negative number is printed in
  // full.
  for (const Case& c : std::vector<Case>{
           {0, "None", "Voice/SystemVoice/SystemNone", "", false},
           {1, "Pelwyn", "Voice/SystemVoice/SystemPelwyn", "Actors/Sprites/pelwyn_walk_0", true},
           {2, "Marbelle", "Voice/SystemVoice/SystemMarbelle", "Actors/Sprites/marbelle_walk_0", true},
           {3, "Dovane", "Voice/SystemVoice/SystemDovane", "Actors/Sprites/dovane_walk_0", true},
           {4, "Invalid (4)", "Voice/SystemVoice/SystemInvalid (4)", "", false},
           {-1, "Invalid (-1)", "Voice/SystemVoice/SystemInvalid (-1)", "", false},
           {INT32_MIN, "Invalid (-2147483648)", "Voice/SystemVoice/SystemInvalid (-2147483648)", "", false},
       }) {
    SystemVoiceSkinID skin(c.value);
    EXPECT_EQ(skin.EnumName(), c.name) << c.value;
    EXPECT_EQ(skin.SystemVoiceCueSheetName(), c.sheet) << c.value;
    EXPECT_EQ(skin.IconAddress(), c.icon) << c.value;
    EXPECT_EQ(skin.IsEnable(), c.enabled) << c.value;
  }
}

TEST(SystemVoiceSkinID, ARowStartsWithZeroValues) {
  ID::SystemVoiceSkinRecord row;
  EXPECT_EQ(row.ReleaseStateID, ID::ContentStateID::Release);
  EXPECT_EQ(row.OrderIndex, 0);
  EXPECT_TRUE(row.DispName.empty());
  EXPECT_TRUE(row.Cv.empty());
  // Zero is a real character here, not a "no actor" mark, so a row that never sets this field
  // cannot be told from one that names Marbelle.
  EXPECT_EQ(row.ActorID, ID::ActorID::Marbelle) << "a field left at zero holds character 0";
  EXPECT_FALSE(row.IsDefault);
}

// The selectable skins for the default flags of rows 0..3 and the state of
// the Dovane voice lock (absent: the unlock record has no entry for it).
TEST(SystemVoiceSkinID, SelectableListIsTheDefaultsThenDovaneWhenUnlocked) {
  enum class Lock { Absent, Locked, Unlocked };
  struct Case {
    std::vector<bool> defaults;
    Lock lock;
    Skins expected;
  };
  const auto P = SystemVoiceSkinID::Pelwyn, M = SystemVoiceSkinID::Marbelle, D = SystemVoiceSkinID::Dovane,
             N = SystemVoiceSkinID::None;
  // Defaults come in value order and Dovane is appended after them without a check for duplicates:
  // flags on rows 1 and 3 with the lock open give Pelwyn, Dovane, Dovane. None is listed too when
  // its row is a default, although it is not an enabled skin.
  for (const Case& c : std::vector<Case>{
           {{false, false, false, false}, Lock::Absent, {}},
           {{false, false, false, false}, Lock::Unlocked, {D}},
           {{false, true, true, false}, Lock::Locked, {P, M}},
           {{false, true, true, false}, Lock::Unlocked, {P, M, D}},
           {{false, true, false, true}, Lock::Unlocked, {P, D, D}},
           {{true, false, false, false}, Lock::Absent, {N}},
       }) {
    ScopedTable<SystemVoiceSkinID> table([&](int n, ID::SystemVoiceSkinRecord& row) {
      // The table also fills its invalid row with n = -1, which must not be used as an index into
      // the four flags.
      if (n >= 0) row.IsDefault = c.defaults[static_cast<std::size_t>(n)];
      // Neither the release state nor the order is consulted.
      row.ReleaseStateID = ID::ContentStateID::Develop;
      // The order runs backwards, from 0 down to -3, so a list sorted by it would put Dovane
      // before Pelwyn and fail the comparison.
      row.OrderIndex = -n;
    });
    FakeStatusStore store;
    // Declared after the store, so it is destroyed first and the store is uninstalled while it
    // still exists.
    ScopedStatusStore installed(&store);
    // The entry's key 0 is the number of the DovaneVoice lock. In the Absent case the list stays
    // empty, so the query itself has to create the entry.
    if (c.lock != Lock::Absent) store.unlock.misc.emplace_back(0, c.lock == Lock::Unlocked);
    EXPECT_EQ(SystemVoiceSkinID::GetSelectableList(), c.expected);
    EXPECT_TRUE(FakeUnlockData::Has(store.unlock.misc, ID::MiscLockID::DovaneVoice.IntValue()))
        << "asking adds the lock's entry";
    // A size of one shows that an existing entry was reused instead of doubled, and that no other
    // lock was asked about.
    EXPECT_EQ(store.unlock.misc.size(), 1u);
    EXPECT_TRUE(store.unlock.saves.empty()) << "nothing is written";
  }
}

TEST(SystemVoiceSkinID, WithoutTheSaveDataOnlyTheDefaultsAreListed) {
  // No status store is installed in this test, so the list has to be built without an unlock
  // record to ask. Only row 1, Pelwyn, is a default.
  ScopedTable<SystemVoiceSkinID> table([](int n, ID::SystemVoiceSkinRecord& row) { row.IsDefault = n == 1; });
  EXPECT_EQ(SystemVoiceSkinID::GetSelectableList(), Skins{SystemVoiceSkinID::Pelwyn});
}

}  // namespace
