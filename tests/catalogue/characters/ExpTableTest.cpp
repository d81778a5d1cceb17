// Experience tables and the level rules built on them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalogue/characters/ActorLevelRules.h"
#include "catalogue/characters/ExpTable.h"
#include "engine/core/Log.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ActorRecord.h"

namespace {

ExpTable Table(std::vector<std::int32_t> entries) {
  ExpTable table;
  table.Experiences = std::move(entries);
  return table;
}

TEST(ExpTable, NextTotalAndLevel) {
  const ExpTable table = Table({100, 200, 300});
  for (auto [level, next] : std::vector<std::pair<int, int>>{{0, 100}, {1, 200}, {2, 300}, {3, 0}, {-1, 0}})
    EXPECT_EQ(table.GetNextExp(level), next) << level;
  // Beyond the table the total stays at the table's sum.
  for (auto [level, total] :
       std::vector<std::pair<int, float>>{{-2, 0}, {0, 0}, {1, 100}, {2, 300}, {3, 600}, {4, 600}, {50, 600}})
    EXPECT_EQ(table.GetTotalExp(level), total) << level;
  // A total exactly at a level's start reaches it; the last level is the most.
  for (auto [total, level] : std::vector<std::pair<float, int>>{
           {-1, 0}, {0, 0}, {99, 0}, {99.5f, 0}, {100, 1}, {299, 1}, {300, 2}, {599, 2}, {600, 2}, {100000, 2}})
    EXPECT_EQ(table.GetSkillLevel(total), level) << total;
  EXPECT_EQ(Table({}).GetSkillLevel(5), -1);
  EXPECT_EQ(Table({}).GetTotalExp(3), 0.0f);
}

// Marbelle with the table 100, 200, ... (index 19 needs nothing), and the
// skill tables in the cache so the cap is index 19.
class LevelRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ID::ActorID::MakeConstructorCaches();
    auto records = std::make_shared<ID::ActorRecords>();
    auto row = std::make_shared<ID::ActorRecord>();
    std::vector<std::int32_t> entries;
    for (int i = 0; i < 19; ++i) entries.push_back(100 * (i + 1));
    entries.push_back(0);
    table->Experiences = entries;
    row->ExpTable = table;
    records->Records = {row, std::make_shared<ID::ActorRecord>()};
    ID::ActorID::SetInfo(records, false);
  }
  std::shared_ptr<ExpTable> table = std::make_shared<ExpTable>();
};

TEST_F(LevelRules, AddingExperience) {
  struct Case {
    ActorLevelState before;
    float points;
    int levelUps;
    ActorLevelState after;
  };
  const std::vector<Case> cases{
      {{0, 0, 0}, 250, 1, {1, 150, 250}},       // one level-up (need 100), the rest stays
      {{0, 0, 0}, 99, 0, {0, 99, 99}},          // just short
      {{0, 40, 40}, 60, 1, {1, 0, 100}},        // exactly the need
      {{0, 0, 0}, 600, 3, {3, 0, 600}},         // 100 + 200 + 300
      {{18, 0, 17100}, 1900, 1, {19, 0, 19000}}, // reaching the cap
      {{19, 5, 19005}, 500, 0, {19, 505, 19505}}, // at the cap the points only add up
      {{0, 0, 0}, 1000000, 19, {19, 1000000 - 19000, 1000000}},  // never past the cap
  };
  for (const Case& c : cases) {
    ActorLevelState state = c.before;
    EXPECT_EQ(ActorLevelRules::AddExp(ID::ActorID::Marbelle, state, c.points), c.levelUps) << c.points;
    EXPECT_EQ(state.Level, c.after.Level) << c.points;
    EXPECT_EQ(state.Exp, c.after.Exp) << c.points;
    EXPECT_EQ(state.TotalExp, c.after.TotalExp) << c.points;
  }
  EXPECT_EQ(ActorLevelRules::LevelCap(ID::ActorID::Marbelle), 19);
}

TEST_F(LevelRules, AnInvalidCharacterOrAMissingTable) {
  engine::LogCapture log;
  ActorLevelState state{2, 10, 310};
  EXPECT_EQ(ActorLevelRules::AddExp(ID::ActorID(-1), state, 500), 0);
  EXPECT_EQ(state.Level, 2);
  EXPECT_EQ(state.Exp, 10);
  EXPECT_EQ(state.TotalExp, 310);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"ActorID is not valid."});

  // Pelwyn's row has no experience table: no level to climb.
  EXPECT_EQ(ActorLevelRules::AddExp(ID::ActorID::Pelwyn, state, 500), 0);
  EXPECT_EQ(state.Level, 2);
  EXPECT_EQ(state.Exp, 510);
}

TEST_F(LevelRules, BarFillNeverDividesByZero) {
  struct Case {
    ActorLevelState state;
    float fill;
  };
  const std::vector<Case> cases{{{0, 50, 50}, 0.5f}, {{1, 0, 100}, 0.0f}, {{18, 950, 18050}, 0.5f},
                                {{19, 0, 19000}, 1.0f}, {{19, 300, 19300}, 1.0f}};
  for (const Case& c : cases) EXPECT_EQ(ActorLevelRules::LevelFill(table.get(), c.state), c.fill) << c.state.Level;
  EXPECT_EQ(ActorLevelRules::LevelFill(nullptr, {3, 10, 610}), 1.0f);

  // The level before a play, from the total before it.
  struct Total {
    float total;
    int level;
    float fill;
  };
  const std::vector<Total> totals{{0, 0, 0.0f}, {150, 1, 0.25f}, {300, 2, 0.0f}, {19000, 19, 1.0f}, {25000, 19, 1.0f}};
  for (const Total& t : totals) {
    ActorLevelProgress p = ActorLevelRules::FromTotalExp(table.get(), t.total);
    EXPECT_EQ(p.Level, t.level) << t.total;
    EXPECT_EQ(p.Fill, t.fill) << t.total;
  }
  ExpTable empty = Table({});
  ActorLevelProgress none = ActorLevelRules::FromTotalExp(&empty, 10);
  EXPECT_EQ(none.Level, -1);
  EXPECT_EQ(none.Fill, 1.0f);
}

}  // namespace
