/*
 * Exercises a pool that clones a template, hands the clones out and takes them back. The link
 * between the two sides is the item's return action: the pool adds its own step to it, so calling
 * Finish on an item gives it back. The tests follow items through renting, returning, preloading
 * and disposal, and check the idle count, the rented list and the peak. Several also cover awkward
 * timing, such as a second return or an item that outlives its pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameObjectPool.h"
#include "tests/support/TestRuntime.h"

namespace {

// A pooled item that records the order in which its return actions ran.
class JudgeTextItem : public engine::Behaviour, public IGameObjectPoolRentable {
  TW_TYPE(JudgeTextItem, engine::Behaviour)
 public:
  JudgeTextItem() = default;
  // Carries the return action over to a clone, so whatever was set on the template also runs for
  // every item made from it.
  JudgeTextItem(const JudgeTextItem& other) : engine::Behaviour(other), id(other.id), onReturn_(other.onReturn_) {}

  engine::Action OnReturn() const override { return onReturn_; }
  void OnReturn(engine::Action action) override { onReturn_ = std::move(action); }
  // Stands for an item that has ended its work; without a return action it does nothing.
  void Finish() {
    if (onReturn_) onReturn_();
  }
  int id = 0;

 private:
  engine::Action onReturn_;
};

using TestPool = GameObjectPool<JudgeTextItem>;

class GameObjectPoolTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* templateObject = engine::GameObject::Create("JudgeText");
    original = templateObject->AddComponent<JudgeTextItem>();
    // The template is inactive, so an active clone shows that Rent switched it on.
    templateObject->SetActive(false);
    parent = engine::GameObject::Create("Texts")->transform();
    pool.Initialize(original, parent);
  }

  JudgeTextItem* original = nullptr;
  engine::Transform* parent = nullptr;
  TestPool pool;
};

TEST_F(GameObjectPoolTest, RentWithNothingIdleClonesUnderTheParentAndTheCloneReturnsItself) {
  JudgeTextItem* a = pool.Rent();
  ASSERT_NE(a, original);
  EXPECT_EQ(a->transform()->Parent(), parent);
  EXPECT_TRUE(a->gameObject()->ActiveSelf());
  ASSERT_EQ(pool.RentObjects().size(), 1u);
  EXPECT_EQ(pool.RentObjects()[0].Get(), a);

  // With two items out, returning the first must take out that one and leave the other in the
  // list.
  JudgeTextItem* b = pool.Rent();
  a->Finish();
  EXPECT_FALSE(a->gameObject()->ActiveSelf());
  ASSERT_EQ(pool.RentObjects().size(), 1u);
  EXPECT_EQ(pool.RentObjects()[0].Get(), b);
  EXPECT_EQ(pool.Count(), 1);

  b->Finish();
  // Idle items form a queue: a came back first and leaves first.
  EXPECT_EQ(pool.Rent(), a) << "idle items leave in the order they came";
  EXPECT_EQ(pool.Rent(), b);
}

TEST_F(GameObjectPoolTest, TheCloneKeepsWhatItsReturnActionAlreadyDidAndReturnsAfterIt) {
  std::vector<std::string> order;
  // Has to be set before Rent, because the clone takes the action from the template when it is
  // made. The pool must add its step to this action and not replace it.
  original->OnReturn(engine::Action([&] { order.push_back("item"); }));
  JudgeTextItem* a = pool.Rent();
  a->Finish();
  EXPECT_EQ(order, std::vector<std::string>{"item"});
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_TRUE(pool.RentObjects().empty());
}

// Three are out at once, then one returns and is rented again. That is four rents, but never more
// than 3 at a time.
TEST_F(GameObjectPoolTest, PeakCountStaysAtTheHighestNumberRentedAtOnce) {
  JudgeTextItem* a = pool.Rent();
  pool.Rent();
  pool.Rent();
  a->Finish();
  pool.Rent();
  EXPECT_EQ(pool.MaximumObjectCount(), 3);
  EXPECT_EQ(pool.MaximumCountLog(), "JudgeTextItem Max : 3");
}

TEST_F(GameObjectPoolTest, ReturnAllRunsTheReturnActionsFromTheNewestToTheFirst) {
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) {
    JudgeTextItem* item = pool.Rent();
    item->id = i;
    // The action set by the pool is kept and called from the new one. Without that call the item
    // would never return to the pool.
    engine::Action back = item->OnReturn();
    item->OnReturn(engine::Action([&order, item, back] {
      order.push_back(item->id);
      back();
    }));
  }
  // Each return removes an item from the rented list while ReturnAll is working through it. Going
  // from the last to the first keeps the items still to come in their places.
  pool.ReturnAll();
  EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_TRUE(pool.RentObjects().empty());
  EXPECT_EQ(pool.Count(), 5);
}

TEST_F(GameObjectPoolTest, ReturnAllBeforeInitializeDoesNothing) {
  TestPool fresh;
  EXPECT_NO_THROW(fresh.ReturnAll());
}

// If the second Finish queued the item again, the two rents below would both hand out a.
TEST_F(GameObjectPoolTest, AnItemReturnedTwiceIsQueuedOnceAndNeverRentedTwice) {
  JudgeTextItem* a = pool.Rent();
  a->Finish();
  a->Finish();
  EXPECT_EQ(pool.Count(), 1);
  JudgeTextItem* first = pool.Rent();
  JudgeTextItem* second = pool.Rent();
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a) << "the second rent makes a new clone";
  EXPECT_EQ(pool.RentObjects().size(), 2u);
}

TEST_F(GameObjectPoolTest, PreloadMakesIdleInactiveItemsAtMostThePerFrameCountEachFrame) {
  struct Host : engine::Behaviour {};
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  // The first five are made at once, before any Step, so the count taken next is already 5. 20
  // items at 5 a frame need four batches, and the fifth count shows that it stops there.
  host->StartCoroutine(pool.PreloadAsync(20, 5));
  std::vector<int> counts{pool.Count()};
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    counts.push_back(pool.Count());
  }
  EXPECT_EQ(counts, (std::vector<int>{5, 10, 15, 20, 20}));
  // Exactly the preloaded clones are below the parent; the template is not among them.
  EXPECT_EQ(parent->ChildCount(), 20);
  for (engine::Transform* child : parent->Children()) EXPECT_FALSE(child->gameObject()->ActiveSelf());
  EXPECT_TRUE(pool.RentObjects().empty());
  // The peak counts rented items only, so preloading leaves it at 0.
  EXPECT_EQ(pool.MaximumObjectCount(), 0);
}

TEST_F(GameObjectPoolTest, DisposeDestroysIdleItemsKeepsRentedOnesAndLogsThePeak) {
  JudgeTextItem* a = pool.Rent();
  JudgeTextItem* b = pool.Rent();
  JudgeTextItem* kept = pool.Rent();
  a->Finish();
  b->Finish();
  // Taken before Dispose, because the raw pointers to a and b can't be used once their objects are
  // gone.
  engine::Ptr<JudgeTextItem> pa(a), pb(b), pk(kept);
  pool.Dispose();
  // Gives the destruction of the idle items a frame to take effect.
  Step();
  EXPECT_FALSE(pa);
  EXPECT_FALSE(pb);
  ASSERT_TRUE(pk);
  EXPECT_EQ(kept->transform()->Parent(), parent);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "JudgeTextItem Max : 3"));

  EXPECT_THROW(pool.Rent(), engine::InvalidOperationException);
  // The item left out still has its return action, and that leads to a pool that is disposed, so
  // it throws just as Rent does.
  EXPECT_THROW(kept->Finish(), engine::InvalidOperationException);
}

TEST_F(GameObjectPoolTest, IdleItemsDestroyedWithTheirSceneAreSkippedAndReturnsAfterThePoolAreHarmless) {
  JudgeTextItem* a = pool.Rent();
  a->Finish();
  // Destroys an idle item behind the pool's back. The next Rent must pass over the dead entry and
  // hand out a living item.
  engine::Object::DestroyImmediate(a->gameObject());
  Step();
  JudgeTextItem* fresh = pool.Rent();
  EXPECT_TRUE(engine::IsAlive(fresh));

  JudgeTextItem* orphan = nullptr;
  {
    // This pool ends with the block while its item lives on. The item's return action must then do
    // nothing, unlike after Dispose, where the pool still exists and the return throws.
    TestPool local;
    local.Initialize(original, parent);
    orphan = local.Rent();
  }
  EXPECT_NO_THROW(orphan->Finish());
}

}  // namespace

// The peak log expects the plain "JudgeTextItem", without the prefix of this registered name.
TW_DEFINE_TYPE(JudgeTextItem, "test.JudgeTextItem") {}
