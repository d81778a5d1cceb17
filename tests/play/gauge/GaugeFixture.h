#pragma once
// A gauge on a chart of the test's counts, with gauge settings per
// difficulty, a skill table of the test's slots and an ordeal table.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "masterdata/ids/SkillID.h"
#include "masterdata/ids/SkillMarbelleID.h"
#include "masterdata/ids/SkillTableRecord.h"
#include "masterdata/settings/GaugeSO.h"
#include "play/gauge/GaugeSetting.h"
#include "play/gauge/PlayGauge.h"
#include "play/score/Header.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace tw::test {

struct Slot {
  ID::SkillID kind = ID::SkillID::None;
  int param = 0;
};

// A chart header with these judgement counts.
inline Score::Header ChartOf(int taps, int slides, int flicks) {
  Score::Header header;
  *header.JudgeCount = {taps, slides, flicks};
  return header;
}

// Round numbers per difficulty: on a chart of 100 taps a Just earns
// TotalRecover / 100 and a Miss costs DamgeBase.
//   Easy   required 2, recover 100000 (1000 a Just), damage 400
//   Normal required 3, recover  80000 ( 800 a Just), damage 600
//   Hard   required 3, recover  60000 ( 600 a Just), damage 800
//   Awake  required 4, recover  50000 ( 500 a Just), damage 1000
inline void InstallRoundSettings() {
  GaugeSetting& settings = *SO::GaugeSO::Ins()->GetDefaultGaugeSettings();
  settings = GaugeSetting();
  const struct {
    int required;
    float recover, damage;
  } rows[] = {{2, 100000, 400}, {3, 80000, 600}, {3, 60000, 800}, {4, 50000, 1000}};
  for (int d = 0; d < 4; ++d) {
    GaugeInfo& info = settings.GaugeInfos[static_cast<std::size_t>(d)];
    info.GaugeCountRequired = rows[d].required;
    info.TotalRecover = rows[d].recover;
    info.DamgeBase = rows[d].damage;
  }
}

class GaugeFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(SO::GaugeSO::Ins()->GetDefaultGaugeSettings(), nullptr); }
  void TearDown() override { engine::Object::DestroyImmediate(SO::GaugeSO::Ins()); }

  static Score::Header Chart(int taps, int slides, int flicks) { return ChartOf(taps, slides, flicks); }

  // A table whose first level holds the three slots.
  std::optional<ID::AnyID> Table(Slot s1 = {}, Slot s2 = {}, Slot s3 = {}) {
    skills_.reset();  // its end uninstalls the table
    skills_ = std::make_unique<ScopedTable<ID::SkillMarbelleID>>([&](int number, ID::SkillTableRecord& row) {
      if (number != 0) return;
      row.Skill1ID = s1.kind;
      row.Skill1Param = s1.param;
      row.Skill2ID = s2.kind;
      row.Skill2Param = s2.param;
      row.Skill3ID = s3.kind;
      row.Skill3Param = s3.param;
    });
    return ID::AnyID(ID::SkillMarbelleID::Lv1);
  }

  // An ordeal table in which ordeal 1 asks for that many bars.
  ID::OrdealID Ordeal(int requireGaugeCount) {
    ordeals_.reset();
    ordeals_ = std::make_unique<ScopedTable<ID::OrdealID>>(
        [&](int number, ID::OrdealRecord& row) { row.RequireGaugeCount = number == 1 ? requireGaugeCount : 0; });
    return ID::OrdealID(1);
  }

  // Counts the gauge's events.
  void Listen() {
    gauge.OnGaugeCountChanged += [this](std::int32_t step) { countSteps.push_back(step); };
    gauge.OnGaugeChanged += [this] { ++changes; };
    gauge.OnDeath += [this] {
      ++deaths;
      totalAtDeath = gauge.TotalValue();
    };
  }

  void Set(int count, float value) {
    gauge.Count = count;
    gauge.Value = value;
  }

  PlayGauge gauge;
  std::vector<std::int32_t> countSteps;
  int changes = 0;
  int deaths = 0;
  float totalAtDeath = -1;

 private:
  std::unique_ptr<ScopedTable<ID::SkillMarbelleID>> skills_;
  std::unique_ptr<ScopedTable<ID::OrdealID>> ordeals_;
};

}  // namespace tw::test
