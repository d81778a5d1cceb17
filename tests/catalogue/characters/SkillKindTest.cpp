// Skill kinds, their display units and the behaviour factory.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/characters/SkillBehaviorBase.h"
#include "catalogue/characters/SkillBehaviorClasses.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/SkillID.h"
#include "masterdata/ids/SkillRecord.h"
#include "masterdata/ids/SkillUnitID.h"
#include "masterdata/ids/SkillUnitRecord.h"

namespace tw::test {

// Behaviours of the tests' own, registered under names no program class has.
class ProbeGuard : public Skill::SkillBehaviorBase {
  TW_TYPE(ProbeGuard, Skill::SkillBehaviorBase)
};
class ProbeJust : public Skill::SkillBehaviorBase {
  TW_TYPE(ProbeJust, Skill::SkillBehaviorBase)
 public:
  // The factor makes this override recognisable: Initialize(3) called through the base pointer
  // must leave 30 in Param.
  void Initialize(std::int32_t param) override { Param = param * 10; }
};
// Derives from Reflectable directly and not from SkillBehaviorBase. A lookup can find the class,
// but the factory cannot hand out an object of it.
class NotABehaviour : public engine::Reflectable {
  TW_TYPE(NotABehaviour, engine::Reflectable)
};

}  // namespace tw::test

// The registry goes by the quoted name, not by the C++ namespace: this class is found as
// "Tests.Skill.ProbeGuard" although it lives in tw::test.
TW_DEFINE_TYPE(tw::test::ProbeGuard, "Tests.Skill.ProbeGuard") {}
TW_DEFINE_TYPE(tw::test::ProbeJust, "Tests.Skill.ProbeJust") {}
TW_DEFINE_TYPE(tw::test::NotABehaviour, "Tests.Skill.NotABehaviour") {}

namespace {

using ID::SkillID;

// The factory sees exactly the classes a test names.
class SkillBehaviorFactory : public ::testing::Test {
 protected:
  // The map is moved into the lambda, so the lookup owns it and stays usable after Use returns. A
  // class left out of the map is answered with null, which is how a test plays a missing class.
  void Use(std::map<std::string, const engine::TypeInfo*> classes) {
    Skill::SkillBehaviorClasses::SetLookup([classes = std::move(classes)](std::string_view name) {
      // The map's default ordering compares std::string keys only, so the string_view has to be
      // turned into a string for the search.
      auto it = classes.find(std::string(name));
      return it == classes.end() ? nullptr : it->second;
    });
  }
  // The lookup is static. An empty one takes the test's own map out again, so later tests do not
  // see its classes.
  void TearDown() override { Skill::SkillBehaviorClasses::SetLookup({}); }
  engine::LogCapture log;
};

// The factory looks a kind up as "Skill.Skill" followed by the kind's name, so Guard asks for
// "Skill.SkillGuard". Two calls must give two objects, as each behaviour carries its own Param.
TEST_F(SkillBehaviorFactory, EachCallMakesANewBehaviourOfTheKindsClass) {
  Use({{"Skill.SkillGuard", &tw::test::ProbeGuard::StaticType()},
       {"Skill.SkillJust", &tw::test::ProbeJust::StaticType()}});
  auto first = SkillID::Guard.GetSkillBehavior();
  auto second = SkillID::Guard.GetSkillBehavior();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(&first->GetTypeInfo(), &tw::test::ProbeGuard::StaticType());

  auto just = SkillID::Just.GetSkillBehavior();
  ASSERT_TRUE(just);
  just->Initialize(3);
  EXPECT_EQ(just->Param, 30) << "the kind's own class, called through the base";
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SkillBehaviorFactory, NoBehaviourWithoutAKindAClassOrABehaviourClass) {
  Use({{"Skill.SkillGuard", &tw::test::ProbeGuard::StaticType()},
       {"Skill.SkillDeath", &tw::test::NotABehaviour::StaticType()}});
  // 0 is the valid value None and the others lie outside 0 to 7. None of them names a behaviour,
  // so the factory returns null without logging.
  for (int kind : {0, -1, 8, 100}) EXPECT_EQ(SkillID(kind).GetSkillBehavior(), nullptr) << kind;
  EXPECT_TRUE(log.Entries().empty()) << "no kind: nothing to report";

  // Here the class is found but has the wrong base, which gives null in silence. The log is
  // checked before the next case because the capture keeps adding up.
  EXPECT_EQ(SkillID::Death.GetSkillBehavior(), nullptr) << "a class that is no behaviour";
  EXPECT_TRUE(log.Entries().empty());

  // Attack is a real kind whose class is not in the map. This is the case that gets reported, with
  // the full class name that was asked for.
  EXPECT_EQ(SkillID::Attack.GetSkillBehavior(), nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Skill.SkillAttack is Invalid SkillTypeName."});
}

// Use is not called here, so Find answers from the registered types and not from a test's map.
TEST_F(SkillBehaviorFactory, TheRegistryAnswersFullNamesOnly) {
  EXPECT_EQ(Skill::SkillBehaviorClasses::Find("Tests.Skill.ProbeGuard"), &tw::test::ProbeGuard::StaticType());
  EXPECT_EQ(Skill::SkillBehaviorClasses::Find("ProbeGuard"), nullptr) << "a simple name is not a class name";
  EXPECT_EQ(Skill::SkillBehaviorClasses::Find("Skill.SkillNone"), nullptr);
}

// Valid means 0 to 7, while existing means 1 to 7, because None is a value but no skill. Clamp
// moves to the nearer end: 12 becomes 7 and -3 becomes 0.
TEST(SkillKind, ExistenceValidityAndClamp) {
  struct Case {
    int value;
    bool valid;
    bool exists;
    int clamped;
  };
  const std::vector<Case> cases{{0, true, false, 0}, {1, true, true, 1},  {7, true, true, 7},
                                {-1, false, false, 0}, {8, false, false, 7}, {12, false, false, 7},
                                {-3, false, false, 0}};
  for (const Case& c : cases) {
    SkillID id(c.value);
    EXPECT_EQ(id.IsValid(), c.valid) << c.value;
    EXPECT_EQ(id.IsExist(), c.exists) << c.value;
    id.Clamp();
    EXPECT_EQ(id.IntValue(), c.clamped) << c.value;
  }
  ID::SkillUnitID unit(5);
  unit.Clamp();
  EXPECT_EQ(unit, ID::SkillUnitID::PointMinus);
}

TEST(SkillKind, RowsAndTheInvalidRow) {
  auto kinds = std::make_shared<ID::SkillRecords>();
  // The position in this list is the kind's value, so the order matters: Guard is 4 and must find
  // the fifth name.
  for (const char* name : {"", "ブースト", "アタック", "ディフェンス", "ガード", "ダメージ", "デス", "ジャスト"}) {
    auto row = std::make_shared<ID::SkillRecord>();
    row->DispName = name;
    row->UnitID = ID::SkillUnitID::Miss;
    kinds->Records.push_back(row);
  }
  kinds->InvalidRecord = std::make_shared<ID::SkillRecord>();
  kinds->InvalidRecord->DispName = "?";
  ID::SkillID::SetInfo(kinds, false);

  EXPECT_EQ(SkillID::Guard.DispName(), "ガード");
  EXPECT_EQ(SkillID::Guard.UnitID(), ID::SkillUnitID::Miss);
  // Values on either side of the table read the InvalidRecord instead of indexing the rows.
  EXPECT_EQ(SkillID(-1).DispName(), "?");
  EXPECT_EQ(SkillID(8).DispName(), "?");
  // Changes the row that was passed in, not the installed one. With false as its second argument
  // SetInfo made a copy, so the ID must still show the old name.
  kinds->Records[4]->DispName = "changed";
  EXPECT_EQ(SkillID::Guard.DispName(), "ガード") << "a run-time copy is installed";

  ID::SkillRecord fresh;
  EXPECT_EQ(fresh.UnitID, ID::SkillUnitID::Point);
  EXPECT_EQ(fresh.LabelColor, engine::Color(0, 0, 0, 0)) << "a row made in code has every colour component 0";

  engine::LogCapture log;
  ID::SkillID::SetInfo(nullptr, false);
  // This table holds skill rows, not unit rows. A table of the wrong type is treated like a null
  // one, hence the second message.
  ID::SkillUnitID::SetInfo(kinds, false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"ID.SkillRecord is null.", "ID.SkillUnitRecord is null."}));
  EXPECT_EQ(SkillID::Guard.DispName(), "ガード") << "the installed table stays";
}

}  // namespace
