// Skill tables: rows by level index, slots by number, kinds summed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/Log.h"
#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/ISkillTable.h"
#include "masterdata/ids/SkillMarbelleID.h"
#include "masterdata/ids/SkillPelwynID.h"
#include "masterdata/ids/SkillTableID.h"
#include "masterdata/ids/SkillTableRecord.h"
#include "masterdata/ids/SkillTest003ID.h"

namespace {

using ID::SkillID;
namespace SE = ID::SkillExtensions;

// Kinds and parameters alternate in the argument list, so a call reads as three slots of two
// values each.
std::shared_ptr<ID::SkillTableRecord> Row(SkillID k1, int p1, SkillID k2, int p2, SkillID k3, int p3) {
  auto row = std::make_shared<ID::SkillTableRecord>();
  row->Skill1ID = k1;
  row->Skill1Param = p1;
  row->Skill2ID = k2;
  row->Skill2Param = p2;
  row->Skill3ID = k3;
  row->Skill3Param = p3;
  return row;
}

// Level index i holds Boost 10 + i in slot 1; index 4 has two Boosts and an
// Attack, index 9 an empty third slot, index 19 a Guard.
std::shared_ptr<ID::SkillTableRecords> MarbelleRows() {
  auto table = std::make_shared<ID::SkillTableRecords>();
  for (int i = 0; i < 20; ++i) table->Records.push_back(Row(SkillID::Boost, 10 + i, SkillID::Just, i, SkillID::Attack, 1));
  // Index is one less than the level in the ID names: index 4 is read through Lv5, index 9 through
  // Lv10 and index 19 through Lv20. These rows replace ones the loop has already made, so the
  // table stays at 20.
  table->Records[4] = Row(SkillID::Boost, 30, SkillID::Attack, 5, SkillID::Boost, 20);
  table->Records[9] = Row(SkillID::Defense, 7, SkillID::Death, 0, SkillID::None, 0);
  table->Records[19] = Row(SkillID::Guard, 3, SkillID::Boost, 50, SkillID::Just, 9);
  // No ordinary row has a negative parameter, so a result of -1 shows that the invalid row was
  // read.
  table->InvalidRecord = Row(SkillID::None, -1, SkillID::None, -2, SkillID::None, -3);
  return table;
}

class SkillTable : public ::testing::Test {
 protected:
  // The installed table is static, so it is set anew before each test. A test that replaces it
  // does not spoil the next one.
  void SetUp() override { ID::SkillMarbelleID::SetInfo(MarbelleRows(), false); }
};

// An index from 0 to 19 reads its own row. Others, such as 20 or -1, read the invalid row and
// report that they are not valid.
TEST_F(SkillTable, LevelIndexSelectsTheRow) {
  struct Case {
    int level;
    SkillID kind1;
    int param1;
  };
  const std::vector<Case> cases{{0, SkillID::Boost, 10}, {9, SkillID::Defense, 7}, {19, SkillID::Guard, 3},
                                {20, SkillID::None, -1}, {-1, SkillID::None, -1}, {1000, SkillID::None, -1}};
  for (const Case& c : cases) {
    ID::SkillMarbelleID table(c.level);
    EXPECT_EQ(table.Skill1ID(), c.kind1) << c.level;
    EXPECT_EQ(table.Skill1Param(), c.param1) << c.level;
    EXPECT_EQ(table.IsValid(), c.level >= 0 && c.level < 20) << c.level;
  }
  // Clamp changes the value itself: 25 becomes 19, which is Lv20, and -4 becomes 0, which is Lv1.
  ID::SkillMarbelleID high(25), low(-4);
  high.Clamp();
  low.Clamp();
  EXPECT_EQ(high, ID::SkillMarbelleID::Lv20);
  EXPECT_EQ(low, ID::SkillMarbelleID::Lv1);
}

// Slots are counted from 0 here while the row's fields are counted from 1, so slot 0 of Lv10 is
// Skill1ID with its Skill1Param.
TEST_F(SkillTable, SlotsByNumber) {
  const std::optional<ID::AnyID> lv10 = ID::AnyID(ID::SkillMarbelleID::Lv10);
  struct Case {
    int slot;
    SkillID kind;
    int param;
  };
  // None and Invalid mean different things: slot 2 is there but empty and gives None, whereas
  // slots 3 and -1 do not exist and give Invalid. The parameter is 0 in both cases and cannot tell
  // them apart.
  const std::vector<Case> cases{{0, SkillID::Defense, 7}, {1, SkillID::Death, 0}, {2, SkillID::None, 0},
                                {3, SkillID::Invalid, 0}, {-1, SkillID::Invalid, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SE::GetSkillID(lv10, c.slot), c.kind) << c.slot;
    EXPECT_EQ(SE::GetSkillParam(lv10, c.slot), c.param) << c.slot;
  }
  EXPECT_TRUE(SE::IsExistSkill(lv10, SkillID::None)) << "an empty slot holds None";
  // An optional without a value and one holding a default AnyID must act alike. Neither has slots,
  // so even the search for None fails, though it succeeds on a row with an empty slot.
  for (const std::optional<ID::AnyID>& none : {std::optional<ID::AnyID>(), std::optional<ID::AnyID>(ID::AnyID())}) {
    EXPECT_EQ(SE::GetSkillID(none, 0), SkillID::Invalid);
    EXPECT_EQ(SE::GetSkillParam(none, 0), 0);
    EXPECT_FALSE(SE::IsExistSkill(none, SkillID::None));
  }
  // The template table has the rows but is no ID.ISkillTable.
  EXPECT_EQ(SE::GetSkillID(ID::AnyID(ID::SkillTableID::Lv1), 0), SkillID::Invalid);
}

// Passing a SkillID instead of a number picks the overload that adds up the slots of that kind.
// For Boost in Lv5 that is 30 + 20 = 50, with the Attack between them left out.
TEST_F(SkillTable, KindsAreSummedOverTheSlots) {
  const std::optional<ID::AnyID> lv5 = ID::AnyID(ID::SkillMarbelleID::Lv5);
  EXPECT_EQ(SE::GetSkillParam(lv5, SkillID::Boost), 50);
  EXPECT_EQ(SE::GetSkillParam(lv5, SkillID::Attack), 5);
  // A sum of 0 does not prove that the kind is absent, since a slot may hold the parameter 0, as
  // Death does in Lv10. IsExistSkill answers that question.
  EXPECT_EQ(SE::GetSkillParam(lv5, SkillID::Guard), 0);
  EXPECT_TRUE(SE::IsExistSkill(lv5, SkillID::Attack));
  EXPECT_FALSE(SE::IsExistSkill(lv5, SkillID::Guard));
}

// Both IDs stand for Lv3 and hold the number 2. Equality therefore has to compare the table type
// as well, also after both are wrapped in AnyID.
TEST_F(SkillTable, TablesOfTwoCharactersAreDifferentValues) {
  ID::SkillMarbelleID marbelle = ID::SkillMarbelleID::Lv3;
  ID::SkillPelwynID pelwyn = ID::SkillPelwynID::Lv3;
  EXPECT_TRUE(marbelle.Equals(ID::SkillMarbelleID::Lv3));
  EXPECT_FALSE(marbelle.Equals(pelwyn));
  EXPECT_FALSE(ID::AnyID(marbelle).Equals(ID::AnyID(pelwyn)));
  // The hash is the bare number, without the table type, so it cannot stand in for Equals.
  EXPECT_EQ(marbelle.GetHashCode(), 2);
  EXPECT_TRUE(ID::AnyID(marbelle).Is<ID::iface::ISkillTable>());
  EXPECT_TRUE(ID::AnyID(ID::SkillTest003ID::Lv1).Is<ID::iface::ISkillTable>());
  EXPECT_FALSE(ID::AnyID(ID::SkillTableID::Lv1).Is<ID::iface::ISkillTable>());
}

TEST_F(SkillTable, EveryTableInstallsWithTheSameMessage) {
  engine::LogCapture log;
  // Kept so that the full table can be put back after the empty one has been installed. The last
  // check, on Lv20, depends on it.
  auto previous = ID::SkillMarbelleID::Original;
  ID::SkillMarbelleID::SetInfo(std::make_shared<ID::SkillTableRecords>(), true);
  EXPECT_TRUE(ID::SkillMarbelleID::Records().empty()) << "the object itself when asked to use it";
  ID::SkillMarbelleID::SetInfo(previous, false);
  ID::SkillTableID::SetInfo(nullptr, false);
  ID::SkillTest003ID::SetInfo(nullptr, false);
  // The message names the row type the skill tables share, not the table, so two null installs
  // leave the same text twice.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"ID.SkillTableRecord is null.", "ID.SkillTableRecord is null."}));
  EXPECT_EQ(ID::SkillMarbelleID::Lv20.Skill1ID(), SkillID::Guard);
}

}  // namespace
