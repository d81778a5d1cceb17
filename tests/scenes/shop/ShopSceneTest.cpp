// The point shop as the player reaches it from home: the product list with
// its states, the clerk's typed lines, purchases by touch through the
// confirmation and the notice, what they leave in the data folder, and the
// way back home.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Typewriter.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/dialog/YesNoDialog.h"
#include "flow/loading/LoadingManager.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/keys/ItemStatusKey.h"
#include "save/keys/TpProductStatusKey.h"
#include "save/progress/ItemStatus.h"
#include "masterdata/ids/DovaneWordRecord.h"
#include "save/progress/TpProductStatus.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/shop/ShopSequence.h"
#include "scenes/shop/Shop_TpTransaction.h"
#include "scenes/shop/TpProductList.h"
#include "scenes/shop/TpProductObject.h"
#include "tests/scenes/support/SceneChecks.h"
#include "tests/support/GameTest.h"

namespace {

using ShopScene::ShopSequence;
using ShopScene::Shop_TpTransaction;
using ShopScene::TpProductObject;
using Flow = SequenceManager::eState;
using Sale = TpProductObject::eState;
using ID::TpProductID;

// Plays the shop by touch in the running game and checks three places against one another: what
// the screen shows, the live records in memory, and the files on disk. Tests set the balance or a
// product's status first and then enter through FromHome, since the shop reads them as it opens.
// Buy carries a purchase from the product button through the confirmation to the notice, returning
// the question asked and collecting the notice texts. The Stored helpers empty the save cache
// before loading, so their answers come from the files and not from records the game still holds.
// Changes made to shared master data must be put back by the test that made them.
class ShopScene_ : public tw::test::GameTest {
 protected:
  // Home, the shop button, the shop waiting on its list.
  ShopSequence* FromHome() {
    if (!OpenScene(Flow::Home)) return nullptr;
    if (!StepUntil([] { return HomeScene::HomeSequence::Ins() && HomeScene::HomeSequence::Ins()->IsTransitinalable(); }))
      return nullptr;
    // One second at sixty steps a second, after home says it can be left and before its button is
    // touched.
    Step(60);
    TapControl(HomeScene::HomeSequence::Ins()->ShopButton.Get());
    // The null checks come first because neither singleton need exist while the scene is still
    // loading. State Top means the list is ready for a choice.
    if (!StepUntil([] { return Shop() && Transaction() && Transaction()->State() == Shop_TpTransaction::eState::Top; }))
      return nullptr;
    Step(30);
    return Shop();
  }
  static ShopSequence* Shop() { return ShopSequence::Ins(); }
  static Shop_TpTransaction* Transaction() { return Shop_TpTransaction::Ins(); }

  // The shown button of the product, or none.
  static TpProductObject* Button(TpProductID product) {
    // Searches the buttons the pool has handed out at this moment, so callers look a button up
    // again after steps rather than keep the pointer.
    for (const auto& item : Transaction()->ItemList->ItemPool->RentObjects())
      if (item && item->ProductID == product) return item.Get();
    return nullptr;
  }
  std::vector<TpProductID> Listed() const {
    std::vector<TpProductID> ids;
    // Keeps the pool's order, which the tests compare with the order of the list. Unlike Button,
    // it leaves out buttons hidden by themselves or by a parent.
    for (const auto& item : Transaction()->ItemList->ItemPool->RentObjects())
      if (item && item->gameObject()->ActiveInHierarchy()) ids.push_back(item->ProductID);
    return ids;
  }
  // The clerk's line once it is typed out.
  std::string Typed() {
    // The result of the wait is dropped: after 600 steps the text is returned as it stands, and
    // the caller's comparison decides.
    StepUntil([] { return !Shop()->MessageTypewriter->IsPlaying(); }, 600);
    return Shop()->MessageText->GetText();
  }
  // Two taps on the product's button, yes or no in the confirmation and,
  // after yes, the notice closed; what the confirmation asked.
  std::string Buy(TpProductID product, bool yes = true) {
    TpProductObject* button = Button(product);
    // Failures come back as short texts, so a caller comparing the question sees in the test
    // output which stage was not reached.
    if (!button) return "no button";
    // Only a product that is not yet selected needs the describing tap. After one purchase the
    // selection stays, so a second Buy of the same product goes straight to the buying tap; one
    // more tap would land on the confirmation.
    if (Transaction()->ItemList->SelectIndex < 0 || Button(product) != SelectedButton()) {
      TapControl(button->Button.Get());
      Step(2);
    }
    TapControl(Button(product)->Button.Get());
    ::YesNoDialog* question = DialogManager::Ins()->YesNoDialog.Get();
    if (!StepUntil([&] { return question && question->State() == CommonDialog::eState::Display; }, 120))
      return "no confirmation";
    // The question is copied before the answer closes the dialog, as the dialog object is shared
    // by later questions.
    const std::string asked = question->Text->GetText();
    Step(10);
    TapControl(yes ? question->OkButton.Get() : question->NoButton.Get());
    // A refusal brings no notice, so that path goes directly to waiting for Top.
    if (yes) {
      ::OkDialog* notice = DialogManager::Ins()->OkDialog.Get();
      if (!StepUntil([&] { return notice && notice->State() == CommonDialog::eState::Display; }, 240))
        return "no notice";
      notices.push_back(notice->Text->GetText());
      Step(10);
      TapControl(notice->OkButton.Get());
    }
    StepUntil([] { return Transaction()->State() == Shop_TpTransaction::eState::Top; }, 240);
    Step(60);  // the dialogs' shade fades away
    return asked;
  }
  static TpProductObject* SelectedButton() {
    // SelectIndex is a position among the rented buttons, not a product id. A negative or too
    // large index gives null, and the bounds are checked before the cast to an unsigned type.
    const auto& items = Transaction()->ItemList->ItemPool->RentObjects();
    const int at = Transaction()->ItemList->SelectIndex;
    return at >= 0 && at < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(at)].Get() : nullptr;
  }
  // The product's status as its file holds it.
  static UserDatas::TpProductStatus Stored(TpProductID product) {
    // Without this the load could answer from the cache, and a status that never reached the disk
    // would pass as saved.
    engine::SaveFiles::ClearCache();
    const UserDatas::TpProductStatusKey key(product);
    return engine::SaveFiles::Load<UserDatas::TpProductStatus>(key.EntryKey(), key.FilePath());
  }
  static std::int32_t StoredTP() {
    engine::SaveFiles::ClearCache();
    const std::string path = UserDatas::ActorData::GetName("");
    return engine::SaveFiles::Load<UserDatas::ActorData>(UserDatas::ActorData::TypeName(), path).TP;
  }
  static std::int32_t StoredItems(ID::ItemID item) {
    engine::SaveFiles::ClearCache();
    const UserDatas::ItemStatusKey key(item);
    // An item never granted has no entry, which counts as zero, so the helper can also take the
    // starting count before a first purchase.
    if (!engine::SaveFiles::KeyExists(key.EntryKey(), key.FilePath())) return 0;
    return engine::SaveFiles::Load<UserDatas::ItemStatus>(key.EntryKey(), key.FilePath()).Count;
  }
  // Whether the unlock file holds the lock opened.
  static bool StoredUnlocked(ID::MiscLockID lock) {
    engine::SaveFiles::ClearCache();
    const std::string path = UserDatas::UnlockData::GetName("");
    if (!engine::SaveFiles::KeyExists(UserDatas::UnlockData::TypeName(), path)) return false;
    // The file is read into an object of its own, apart from UnlockData::Ins(), so looking at the
    // disk does not change the locks the game is using.
    auto stored = std::make_unique<UserDatas::UnlockData>();
    engine::SaveFiles::LoadInto(UserDatas::UnlockData::TypeName(), path, *stored);
    return stored->IsUnlocked(lock);
  }
  // One entry for each purchase that reached its notice, oldest first; back() is the latest.
  std::vector<std::string> notices;
};

TEST_F(ShopScene_, HomeOpensTheShopOnItsListAndBackLeadsHome) {
  // 400 lies between the 300 of Dovane and the 500 of DovaneVoice, so one list shows both
  // Available and NotEnoughTP. Test_04 costs 1000 and is still Locked, not NotEnoughTP: being off
  // sale is decided before the price.
  UserData::Actor()->SetTP(400);
  ShopSequence* shop = FromHome();
  ASSERT_TRUE(shop);
  EXPECT_EQ(SequenceManager::Ins()->State(), Flow::Shop);
  EXPECT_EQ(Typed(), "どゔぁんだよ！");
  EXPECT_EQ(shop->Header->CurrentSequence, HeaderObject::eSequence::Shop);
  EXPECT_EQ(Listed(), (std::vector<TpProductID>{TpProductID::ExpItem, TpProductID::ExpItem_3, TpProductID::Dovane,
                                                 TpProductID::DovaneVoice, TpProductID::Test_04}));
  struct Row {
    TpProductID product;
    const char* price;
    Sale state;
  };
  for (const Row& row : {Row{TpProductID::ExpItem, "100TP", Sale::Available}, Row{TpProductID::ExpItem_3, "250TP", Sale::Available},
                         Row{TpProductID::Dovane, "300TP", Sale::Available}, Row{TpProductID::DovaneVoice, "500TP", Sale::NotEnoughTP},
                         Row{TpProductID::Test_04, "1000TP", Sale::Locked}}) {
    SCOPED_TRACE(row.product.EnumName());
    TpProductObject* button = Button(row.product);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->LabelText->GetText(), row.product.Label());
    EXPECT_EQ(button->PriceText->GetText(), row.price);
    EXPECT_EQ(button->SaleState, row.state);
    EXPECT_FALSE(button->SoldoutObject->ActiveSelf()) << "nothing is sold out in a new save, not even what is not on sale yet";
  }
  auto frame = Capture();
  ASSERT_TRUE(frame);
  // A blank or nearly plain frame has few colours, so this catches a scene that runs but does not
  // draw.
  EXPECT_GT(tw::test::DistinctColours(*frame), 40u);
  SaveScreenshot("shop");

  // The scene may be destroyed during the wait. The Ptr can be tested for that, where the raw
  // pointer would dangle.
  engine::Ptr<ShopSequence> held(shop);
  TapControl(shop->BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !held || held->IsDone(); }, 120));
  // The sequence can be in Home while the loading screen is still closing, hence the separate wait
  // for LoadingManager.
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Home; }, 600));
  EXPECT_TRUE(StepUntil([] { return LoadingManager::Ins()->IsDone(); }, 600));
}

// The first tap describes, the second buys or says why not.
TEST_F(ShopScene_, PurchasesByTouchLowerTheBalanceAndMarkTheProducts) {
  // Exactly enough for the first purchases: 500 for the voice and twice 250 for ExpItem_3 leave 0.
  UserData::Actor()->SetTP(1000);
  ASSERT_TRUE(FromHome());
  // Taken before buying, so the check at the end counts only what these purchases add.
  const std::int32_t items = StoredItems(ID::ItemID::Exp_01);

  // This tap selects the product and types its description. Buy then finds it selected and taps
  // only once more.
  TapControl(Button(TpProductID::DovaneVoice)->Button.Get());
  EXPECT_EQ(Typed(), TpProductID::DovaneVoice.Description());
  EXPECT_EQ(Buy(TpProductID::DovaneVoice), "500TPを支払い\nドヴァーンの声を購入しますか？\n\n1000TP → 500TP");
  EXPECT_EQ(notices.back(), "ドヴァーンの声を購入しました。");
  EXPECT_EQ(Typed(), "まいどあり～！");
  EXPECT_EQ(UserData::Actor()->TP, 500);
  EXPECT_EQ(Shop()->Header->TPText->GetText(), "500") << "the header follows the balance";
  // FirstTimeOnly: sold out after one purchase; the same position stays
  // selected, so one tap answers at once.
  EXPECT_TRUE(Button(TpProductID::DovaneVoice)->SoldoutObject->ActiveSelf());
  EXPECT_EQ(Button(TpProductID::DovaneVoice)->SaleState, Sale::Soldout);
  TapControl(Button(TpProductID::DovaneVoice)->Button.Get());
  EXPECT_EQ(Typed(), "売り切れちゃった！\nありがとー！！");
  // Still Top: the tap on a sold-out product was answered by the clerk and opened no confirmation.
  EXPECT_EQ(Transaction()->State(), Shop_TpTransaction::eState::Top);

  // Limited: two in stock.
  for (int stock : {1, 0}) {
    SCOPED_TRACE(stock);
    // Read afresh in each round, as the question names the balance before and after: 500TP →
    // 250TP, then 250TP → 0TP.
    const std::int32_t balance = UserData::Actor()->TP;
    EXPECT_EQ(Buy(TpProductID::ExpItem_3), "250TPを支払い\n経験の書 ×3を購入しますか？\n\n" + std::to_string(balance) +
                                               "TP → " + std::to_string(balance - 250) + "TP");
    EXPECT_EQ(Button(TpProductID::ExpItem_3)->SaleState, stock > 0 ? Sale::Available : Sale::Soldout);
    EXPECT_EQ(Button(TpProductID::ExpItem_3)->SoldoutObject->ActiveSelf(), stock == 0);
    // The stock on file goes from 2 to 1 to 0, and only the last step turns the button to Soldout.
    EXPECT_EQ(Stored(TpProductID::ExpItem_3).Stock, stock);
  }
  EXPECT_EQ(UserData::Actor()->TP, 0);
  // Unlimited: marked Purchased, never sold out; a balance equal to the price buys.
  UserData::Actor()->SetTP(200);
  // SetTP changes the balance outside a purchase, so the list is told to take up the new value; at
  // 0 the buttons were unaffordable.
  Transaction()->ItemList->InitializeTP();
  // 200 pays for two at 100, the second with a balance equal to the price. Buy's failure texts
  // lack the price, so a purchase that stalls fails here too.
  for (int n = 0; n < 2; ++n)
    EXPECT_NE(Buy(TpProductID::ExpItem).find("100TPを支払い"), std::string::npos) << n;
  EXPECT_EQ(UserData::Actor()->TP, 0);
  EXPECT_FALSE(Button(TpProductID::ExpItem)->SoldoutObject->ActiveSelf());
  // The product is not sold out; only the balance of 0 is below its price of 100.
  EXPECT_EQ(Button(TpProductID::ExpItem)->SaleState, Sale::NotEnoughTP);
  SaveScreenshot("shop-after-purchases");

  // What the data folder holds.
  EXPECT_EQ(StoredTP(), 0);
  EXPECT_EQ(Stored(TpProductID::DovaneVoice).StatusID, ID::ProductStateID::Purchased);
  EXPECT_EQ(Stored(TpProductID::ExpItem).StatusID, ID::ProductStateID::Purchased);
  // Two purchases of ExpItem_3 give three books each and two of ExpItem give one each: 8 more than
  // at the start.
  EXPECT_EQ(StoredItems(ID::ItemID::Exp_01), items + 2 * 3 + 2);
  EXPECT_TRUE(StoredUnlocked(ID::MiscLockID::DovaneVoice));

  // Plain taps instead of Buy, because no confirmation opens here and Buy would wait for one in
  // vain.
  TapControl(Button(TpProductID::Dovane)->Button.Get());
  TapControl(Button(TpProductID::Dovane)->Button.Get());
  EXPECT_EQ(Typed(), "TPが足りないよ！");
  // The balance of 0 is too low for this product as well, yet the clerk says it is not for sale:
  // the lock is answered before the price.
  TapControl(Button(TpProductID::Test_04)->Button.Get());
  TapControl(Button(TpProductID::Test_04)->Button.Get());
  EXPECT_EQ(Typed(), "それは売り物じゃないよ！");
  EXPECT_EQ(Transaction()->State(), Shop_TpTransaction::eState::Top);
}

TEST_F(ShopScene_, NoInTheConfirmationLeavesEverythingAsItWas) {
  UserData::Actor()->SetTP(500);
  ASSERT_TRUE(FromHome());
  // Compared with itself after the refusal, so the test does not depend on how the lock starts
  // out.
  const bool unlocked = StoredUnlocked(ID::MiscLockID::DovaneVoice);
  EXPECT_EQ(Buy(TpProductID::DovaneVoice, false), "500TPを支払い\nドヴァーンの声を購入しますか？\n\n500TP → 0TP");
  EXPECT_EQ(UserData::Actor()->TP, 500);
  // Memory and file are checked separately: a balance lowered only on disk would show up at the
  // next start.
  EXPECT_EQ(StoredTP(), 500);
  EXPECT_EQ(Stored(TpProductID::DovaneVoice).StatusID, ID::ProductStateID::ForSale);
  EXPECT_EQ(StoredUnlocked(ID::MiscLockID::DovaneVoice), unlocked);
  EXPECT_EQ(Button(TpProductID::DovaneVoice)->SaleState, Sale::Available) << "the balance equal to the price can buy";
}

// Seeded: a tap on the clerk never types the line typed last.
TEST_F(ShopScene_, TheClerkNeverSaysTheSameLineTwiceInARow) {
  ShopSequence* shop = FromHome();
  ASSERT_TRUE(shop);
  // Seeded once the shop is open, so draws made on the way in do not shift the forty that follow,
  // and each run sees the same lines.
  engine::Random::InitState(42);
  std::vector<ID::DovaneWordID> said;
  for (int n = 0; n < 40; ++n) {
    TapControl(shop->EmployeeButton.Get());
    said.push_back(shop->LastWordID);
    // Waiting for the line to finish also keeps the next tap from falling into typing that is
    // still going on.
    EXPECT_EQ(Typed(), shop->LastWordID.Text());
  }
  for (std::size_t n = 1; n < said.size(); ++n) EXPECT_NE(said[n], said[n - 1]) << n;
  EXPECT_TRUE(shop->IsFirstVoicePlayed);
}

// With one line alone weighted, the lottery keeps drawing the line just
// said: the second tap gives up and types nothing.
TEST_F(ShopScene_, ASingleWeightedLineIsNotSaidTwice) {
  ShopSequence* shop = FromHome();
  ASSERT_TRUE(shop);
  // These are the records the game itself draws from, so the weights changed here reach the
  // lottery and have to be restored at the end.
  const auto& rows = ID::DovaneWordID::Records();
  std::vector<std::int32_t> weights;
  for (const auto& row : rows) {
    // An empty row still pushes a 0, which keeps weights and rows on the same index for the
    // restore.
    weights.push_back(row ? row->Expect : 0);
    if (row) row->Expect = 0;
  }
  // The row index is the word's id, so the only line that can be drawn is DovaneWordID(4).
  rows[4]->Expect = 1;
  TapControl(shop->EmployeeButton.Get());
  EXPECT_EQ(shop->LastWordID, ID::DovaneWordID(4));
  EXPECT_EQ(Typed(), ID::DovaneWordID(4).Text());
  TapControl(shop->EmployeeButton.Get());
  // Gives a wrongly started line time to begin; checked at once, a quiet typewriter would prove
  // little.
  Step(10);
  EXPECT_FALSE(shop->MessageTypewriter->IsPlaying()) << "nothing is typed";
  EXPECT_EQ(shop->MessageText->GetText(), ID::DovaneWordID(4).Text());
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]) rows[i]->Expect = weights[i];
}

// Opening the shop puts a product that is not for sale (or has no status
// yet) back to its record's state and stock; bought or on-sale ones keep theirs.
TEST_F(ShopScene_, OpeningTheShopResetsOnlyProductsNotForSale) {
  struct Case {
    TpProductID product;
    ID::ProductStateID saved;
    std::int32_t stock;
    ID::ProductStateID opened;
    std::int32_t openedStock;
  };
  // The stocks are chosen to differ from the records where that tells: ExpItem's 7 must fall to 1
  // and ExpItem_3's 0 rise to 2, while DovaneVoice keeps its odd 5 because it is on sale. Test_04
  // is reset too, but its record is itself NotForSale with 1, so it looks unchanged.
  const std::vector<Case> cases = {
      {TpProductID::ExpItem_3, ID::ProductStateID::NotForSale, 0, ID::ProductStateID::ForSale, 2},
      {TpProductID::ExpItem, ID::ProductStateID::Dummy, 7, ID::ProductStateID::ForSale, 1},
      {TpProductID::Dovane, ID::ProductStateID::Purchased, 0, ID::ProductStateID::Purchased, 0},
      {TpProductID::DovaneVoice, ID::ProductStateID::ForSale, 5, ID::ProductStateID::ForSale, 5},
      {TpProductID::Test_04, ID::ProductStateID::NotForSale, 1, ID::ProductStateID::NotForSale, 1},
  };
  for (const Case& c : cases) {
    // Only the live record is changed and no save is made here, so the values later found on file
    // were written by the shop as it opened.
    auto status = UserDatas::TpProductStatusFiles::Ins().Load(UserDatas::TpProductStatusKey(c.product), true);
    status->StatusID = c.saved;
    status->Stock = c.stock;
  }
  ASSERT_TRUE(FromHome());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product.EnumName());
    EXPECT_EQ(Stored(c.product).StatusID, c.opened) << "saved when the shop opens";
    EXPECT_EQ(Stored(c.product).Stock, c.openedStock);
  }
  EXPECT_EQ(Button(TpProductID::Dovane)->SaleState, Sale::Soldout);
  EXPECT_EQ(Button(TpProductID::Test_04)->SaleState, Sale::Locked);
}

// A first-time product that is not on sale counts as sold out: its grey
// button carries the mark.
TEST_F(ShopScene_, ALockedFirstTimeProductShowsTheSoldOutMark) {
  const std::shared_ptr<ID::TpProductRecord>& row = TpProductID::Records().at(TpProductID::Test_04);
  // Puts the stock type back when the test leaves, also when ASSERT_TRUE returns early. The old
  // value is copied into it before the record is changed, and its shared_ptr keeps the record
  // alive until then.
  struct Restore {
    std::shared_ptr<ID::TpProductRecord> row;
    ID::ProductStockTypeID stock;
    ~Restore() { row->StockTypeID = stock; }
  } restore{row, row->StockTypeID};
  // Set before the shop opens, so the list is built from the changed record. With its own stock
  // type this product shows no mark, as the first test checks.
  row->StockTypeID = ID::ProductStockTypeID::FirstTimeOnly;
  ASSERT_TRUE(FromHome());
  EXPECT_EQ(Button(TpProductID::Test_04)->SaleState, Sale::Locked);
  EXPECT_TRUE(Button(TpProductID::Test_04)->SoldoutObject->ActiveSelf());
  TapControl(Button(TpProductID::Test_04)->Button.Get());
  TapControl(Button(TpProductID::Test_04)->Button.Get());
  EXPECT_EQ(Typed(), "それは売り物じゃないよ！") << "locked comes before sold out";
}

// The balance cannot be written: the player keeps the points, the product
// is granted and marked once, and the shop says the purchase was not saved.
TEST_F(ShopScene_, AFailedWriteOfThePointsLosesNoPointsAndGrantsOnce) {
  // The disk refuses the purchase's journal, or only the points after it.
  struct Case {
    const char* failing;
    bool saved;
  };
  // Without the journal nothing of the purchase stands and the balance remains 800. With the
  // journal written, a refused ActorData.twp does not undo it: the purchase counts, 800 - 500
  // leaves 300, and the file has that after the restart.
  for (const Case c : {Case{"SaveChange.twj", false}, Case{"ActorData.twp", true}}) {
    SCOPED_TRACE(c.failing);
    const std::int32_t price = TpProductID(TpProductID::DovaneVoice).RequireTP();
    auto status = UserDatas::TpProductStatusFiles::Ins().Load(UserDatas::TpProductStatusKey(TpProductID::DovaneVoice), true);
    status->StatusID = ID::ProductStateID::ForSale;
    // Saved as ForSale, a state that opening the shop leaves alone, so both rounds start from the
    // same product on file.
    UserDatas::TpProductStatusFiles::Ins().Save(UserDatas::TpProductStatusKey(TpProductID::DovaneVoice));
    UserData::Actor()->SetTP(800);
    ASSERT_TRUE(FromHome());
    // The interrupted write is expected to be logged, so this message is announced beforehand.
    AllowLog(std::string(c.failing) + " interrupted");
    const std::string failing = c.failing;
    // Installed only after the shop has opened, so its opening saves go through. Throwing before
    // the rename leaves the target file with its former content, as a full disk would.
    const auto previous = engine::FileSystem::SetBeforeRenameHook(
        [failing](const std::filesystem::path&, const std::filesystem::path& target) {
          if (target.filename() == failing) throw std::runtime_error("disk full");
        });
    Buy(TpProductID::DovaneVoice);
    // Taken out before the checks and the restart, whose own writes must succeed.
    engine::FileSystem::SetBeforeRenameHook(previous);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), c.saved ? "ドヴァーンの声を購入しました。" : "購入を記録できませんでした。\nもう一度お試しください。");
    EXPECT_EQ(UserData::Actor()->TP, c.saved ? 800 - price : 800);
    EXPECT_EQ(Button(TpProductID::DovaneVoice)->SaleState, c.saved ? Sale::Soldout : Sale::Available)
        << "sold once, or not at all";
    // The next start finds the purchase whole, or nothing of it.
    Restart();
    // Memory was checked above; after the restart the same amounts must come from the files alone.
    EXPECT_EQ(StoredTP(), c.saved ? 800 - price : 800);
    EXPECT_EQ(Stored(TpProductID::DovaneVoice).StatusID,
              c.saved ? ID::ProductStateID::Purchased : ID::ProductStateID::ForSale);
    EXPECT_EQ(StoredUnlocked(ID::MiscLockID::DovaneVoice), c.saved);
  }
}

// A long phone screen (19.5:9): the list, the clerk and her window all show.
TEST_F(ShopScene_, TheShopOnALongPhoneScreen) {
  // 2340 by 1080 is 19.5:9. The size is set before the scenes open, so they are laid out for it
  // from the start.
  engine::RenderSystem::Get().SetScreenSize(2340, 1080);
  ShopSequence* shop = FromHome();
  ASSERT_TRUE(shop);
  // Lets the greeting finish, so the picture shows the clerk's whole line.
  Typed();
  auto frame = Capture();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 2340);
  EXPECT_GT(tw::test::DistinctColours(*frame), 40u);
  SaveScreenshot("shop-phone");
  // Every button still takes its touch.
  TapControl(Button(TpProductID::ExpItem)->Button.Get());
  // The description proves that the tap hit the button where the wide layout draws it.
  EXPECT_EQ(Typed(), TpProductID::ExpItem.Description());
}

}  // namespace
