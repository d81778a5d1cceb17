// Two starts on one data folder: the first makes every record from its
// default, the second reads back what the first wrote.
#include <gtest/gtest.h>

#include <memory>

#include "save/actor/ActorData.h"
#include "save/actor/ActorDataSO.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorPairSO.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/actor/ActorStatusSO.h"
#include "save/config/ConfigData.h"
#include "save/config/ConfigDataSO.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
namespace Presets = UserDatas::SO;
using tw::test::SaveTest;

class StartUp : public SaveTest {
 protected:
  // The preset defaults, as content would give them.
  std::shared_ptr<Presets::ActorDataSO> actor = std::make_shared<Presets::ActorDataSO>();
  std::shared_ptr<Presets::ConfigDataSO> config = std::make_shared<Presets::ConfigDataSO>();
  std::shared_ptr<Presets::ActorStatusSO> status = std::make_shared<Presets::ActorStatusSO>();
  std::shared_ptr<Presets::ActorPairSO> pair = std::make_shared<Presets::ActorPairSO>();

  // Each preset gets a value of its own, so the checks after the first start can tell that the
  // record came from its preset.
  void SetUp() override {
    actor->Record.TP = 1000;
    config->Record.Game.FxVolume = 0.8f;
    status->Record.Level = 1;
    pair->Record.Affection = 5;
  }

  // Called twice in one process. The second call has to replace what is in memory with what is on
  // disk, or the test would only be reading back its own changes.
  void Start() {
    ActorData::LoadOrDefault(actor, "", true);
    ConfigData::LoadOrDefault(config, "", true);
    ActorStatusFiles::Ins().Initialize(status, true);
    ActorPairFiles::Ins().Initialize(pair, true);
  }
};

TEST_F(StartUp, TheFirstStartMakesEveryRecordAndTheSecondReadsThemBack) {
  Start();
  EXPECT_EQ(ActorData::Ins()->TP, 1000);
  EXPECT_EQ(ConfigData::Ins()->Game.FxVolume, 0.8f);
  for (int i = 0; i < ID::ActorID::Count(); ++i) {
    EXPECT_EQ(ActorStatusFiles::Ins().Load(ActorStatusKey(i), false)->Level, 1) << i;
    // Pairs have a direction: (i, j) and (j, i) are two records, and an actor has none with
    // itself.
    for (int j = 0; j < ID::ActorID::Count(); ++j)
      if (i != j) {
        EXPECT_EQ(ActorPairFiles::Ins().Load(ID::ActorID(i), ID::ActorID(j), false)->Affection, 5);
      }
  }
  EXPECT_FALSE(folder.Exists("Localfiles")) << "nothing is written by loading";

  // The player plays: points, settings, a level and a pair change, and are written.
  ActorData::Ins()->SetTP(1500);
  // Changing a field does not write it, unlike SetTP above, so the settings, the status and the
  // pair each need their own save.
  ConfigData::Ins()->Game.IsNoteFxMute = true;
  ConfigData::Ins()->SaveThis("");
  ActorData::Ins()->MainStatus()->Level = 4;
  ActorData::Ins()->MainStatus()->Save();
  ActorData::Ins()->MainPartnerPair()->PlayCount = 2;
  // Only the direction from main to partner is written; the opposite one must still read 0 after
  // the restart.
  ActorPairFiles::Ins().Save(ActorPairKey(ActorData::Ins()->MainID, ActorData::Ins()->PartnerID));

  Start();
  EXPECT_EQ(ActorData::Ins()->TP, 1500);
  EXPECT_TRUE(ConfigData::Ins()->Game.IsNoteFxMute);
  // An exact comparison on purpose: the number has to survive its way through the file without
  // rounding.
  EXPECT_EQ(ConfigData::Ins()->Game.FxVolume, 0.8f);
  EXPECT_EQ(ActorData::Ins()->MainStatus()->Level, 4);
  // The partner's status was never saved, so this value comes from the preset again.
  EXPECT_EQ(ActorData::Ins()->PartnerStatus()->Level, 1);
  EXPECT_EQ(ActorData::Ins()->MainPartnerPair()->PlayCount, 2);
  EXPECT_EQ(ActorData::Ins()->PartnerMainPair()->PlayCount, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
