// The writes of a point purchase when the disk refuses them or the game is
// killed between them: the files never hold the points taken without the
// product granted and marked, never a grant made twice by one purchase, and
// the records in memory stay as their files are.
#include "scenes/shop/TpPurchase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/keys/ItemStatusKey.h"
#include "save/keys/TpProductStatusKey.h"
#include "save/progress/ItemStatus.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/TpProductStatus.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "tests/save/support/KillMoments.h"
#include "tests/scenes/support/MenuSceneTest.h"

namespace {

using ShopScene::TpPurchase;
using ID::TpProductID;

// What the data folder holds of one purchase.
struct Files {
  std::int32_t TP = 0;
  std::int32_t Items = 0;
  bool Unlocked = false;
  ID::ProductStateID Status = ID::ProductStateID::Dummy;
  std::int32_t Stock = 0;
};

class TpPurchaseTest : public tw::test::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // Every write reaches the disk, so that each is one step a kill can fall after.
    skipUnchanged = engine::FileSystem::SetSkipUnchangedWrites(false);
  }
  void TearDown() override {
    engine::FileSystem::SetBeforeRenameHook(previousHook);
    engine::FileSystem::SetSkipUnchangedWrites(skipUnchanged);
    MenuSceneTest::TearDown();
  }
  // The first `allowed` writes from now on reach the disk; the game dies before the next.
  void KillAfterWrites(int allowed) {
    auto count = std::make_shared<int>(0);
    previousHook = engine::FileSystem::SetBeforeRenameHook(
        [count, allowed](const std::filesystem::path&, const std::filesystem::path&) {
          if ((*count)++ >= allowed) throw std::runtime_error("killed");
        });
  }
  void Revive() { engine::FileSystem::SetBeforeRenameHook(previousHook); }

  static Files Read(TpProductID product) {
    engine::SaveFiles::ClearCache();
    Files f;
    f.TP = engine::SaveFiles::Load<UserDatas::ActorData>(UserDatas::ActorData::TypeName(),
                                                         UserDatas::ActorData::GetName(""))
               .TP;
    const UserDatas::ItemStatusKey item(ID::ItemID::Exp_01);
    if (engine::SaveFiles::KeyExists(item.EntryKey(), item.FilePath()))
      f.Items = engine::SaveFiles::Load<UserDatas::ItemStatus>(item.EntryKey(), item.FilePath()).Count;
    const std::string unlock = UserDatas::UnlockData::GetName("");
    if (engine::SaveFiles::KeyExists(UserDatas::UnlockData::TypeName(), unlock)) {
      auto stored = std::make_unique<UserDatas::UnlockData>();
      engine::SaveFiles::LoadInto(UserDatas::UnlockData::TypeName(), unlock, *stored);
      f.Unlocked = stored->IsUnlocked(ID::MiscLockID(ID::MiscLockID::DovaneVoice));
    }
    const UserDatas::TpProductStatusKey key(product);
    const auto status = engine::SaveFiles::Load<UserDatas::TpProductStatus>(key.EntryKey(), key.FilePath());
    f.Status = status.StatusID;
    f.Stock = status.Stock;
    return f;
  }
  // The live records as the files have them.
  static Files Live(TpProductID product) {
    Files f;
    f.TP = UserData::Actor()->TP;
    if (auto item = UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(ID::ItemID::Exp_01), false))
      f.Items = item->Count;
    f.Unlocked = UserDatas::UnlockData::Ins()->IsUnlocked(ID::MiscLockID(ID::MiscLockID::DovaneVoice));
    auto status = UserDatas::TpProductStatusFiles::Ins().Load(UserDatas::TpProductStatusKey(product), false);
    f.Status = status->StatusID;
    f.Stock = status->Stock;
    return f;
  }
  // Puts the product on sale and saves it with the balance.
  void Prepare(TpProductID product, std::int32_t tp) {
    auto status = UserDatas::TpProductStatusFiles::Ins().Load(UserDatas::TpProductStatusKey(product), true);
    status->StatusID = ID::ProductStateID::ForSale;
    status->Stock = product.InitialStockCount();
    UserDatas::TpProductStatusFiles::Ins().Save(UserDatas::TpProductStatusKey(product));
    UserData::Actor()->SetTP(tp);
    UserDatas::UnlockData::Ins()->SaveThis("");
    if (auto item = UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(ID::ItemID::Exp_01), true))
      UserDatas::ItemStatusFiles::Ins().Save(UserDatas::ItemStatusKey(ID::ItemID::Exp_01), item);
  }

  engine::FileSystem::BeforeRenameHook previousHook;
  bool skipUnchanged = true;
};

struct ProductCase {
  TpProductID product;
  bool item;  // grants items, else opens the voice lock
};

// A kill after each write of the purchase in turn, the game started again
// from the files each time, until a purchase goes through.
TEST_F(TpPurchaseTest, AKillBetweenTheWritesNeverTakesPointsWithoutTheProduct) {
  for (const ProductCase& c : {ProductCase{TpProductID::ExpItem, true}, ProductCase{TpProductID::ExpItem_3, true},
                               ProductCase{TpProductID::DovaneVoice, false}}) {
    SCOPED_TRACE(c.product.EnumName());
    Prepare(c.product, 1000);
    const std::int32_t price = c.product.RequireTP();
    const std::int32_t count = c.product.ItemCount().Count;
    bool bought = false;
    for (int allowed = 0; allowed < 8 && !bought; ++allowed) {
      SCOPED_TRACE(allowed);
      const Files before = Read(c.product);
      KillAfterWrites(allowed);
      const TpPurchase::Result result = TpPurchase::Commit(c.product);
      Revive();
      const Files live = Live(c.product);
      log->Clear();
      LoadUserData();  // the game starts again
      const Files after = Read(c.product);

      const bool granted = c.item ? after.Items == before.Items + count : after.Unlocked;
      const bool marked = after.Status == ID::ProductStateID::Purchased;
      EXPECT_TRUE(after.TP == before.TP || after.TP == before.TP - price) << after.TP;
      EXPECT_TRUE(after.TP == before.TP || (granted && marked)) << "points taken: the product is the player's";
      EXPECT_TRUE(!marked || granted) << "marked sold: the product is the player's";
      EXPECT_TRUE(!c.item || after.Items == before.Items || granted) << "one grant at most";
      // The records the game went on with were the files'.
      EXPECT_EQ(live.TP, after.TP);
      EXPECT_EQ(live.Items, after.Items);
      EXPECT_EQ(live.Status, after.Status);
      EXPECT_EQ(live.Stock, after.Stock);
      EXPECT_EQ(result.Succeeded(), after.TP == before.TP - price);
      bought = result.Succeeded();
      if (bought && c.product.StockTypeID() == ID::ProductStockTypeID::Limited) {
        EXPECT_EQ(after.Stock, before.Stock - 1);
      }
    }
    EXPECT_TRUE(bought) << "once the writes go through, so does the purchase";
  }
}

}  // namespace

namespace {

// The game killed at every moment of a purchase's writes, or the disk full
// from each of them on: points, product state, stock and goods all moved or
// none, in memory as on file, for goods of each kind.
TEST_F(TpPurchaseTest, AKillOrAFullDiskLeavesThePurchaseWholeOrUndone) {
  for (const ProductCase& c : {ProductCase{TpProductID::ExpItem, true}, ProductCase{TpProductID::ExpItem_3, true},
                               ProductCase{TpProductID::DovaneVoice, false}}) {
    SCOPED_TRACE(c.product.EnumName());
    Prepare(c.product, 1000);
    const TpProductID product = c.product;
    const tw::test::ActionUnderTest purchase{
        [product] { TpPurchase::Commit(product); },
        [&] {
          log->Clear();
          LoadUserData();
        },
        [product] {
          const Files f = Live(product);
          return tw::test::Values{{"TP", f.TP},
                                  {"items", f.Items},
                                  {"unlocked", f.Unlocked},
                                  {"status", f.Status.IntValue()},
                                  {"stock", f.Stock}};
        }};
    tw::test::ExpectKillsLeaveAllOrNothing(data.Path(), purchase);
    Prepare(c.product, 1000);
    tw::test::ExpectFullDiskLeavesAllOrNothing(data.Path(), purchase);
    log->Clear();
  }
}

}  // namespace
