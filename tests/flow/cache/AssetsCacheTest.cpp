/*
 * Checks how AssetsCache shares, stores and reports loads, using dialog layouts as real addresses.
 * Load hands out handles and calls back, LoadWait wraps a list of addresses in a routine, and
 * AssetLoadAgent runs a batch that is polled. The tests start requests and then step frames until
 * they finish, because a first load stays pending while an answer from the cache comes within the
 * call.
 */
#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "flow/cache/AssetLoadAgent.h"
#include "flow/cache/AssetsCache.h"
#include "flow/startup/FlowStartup.h"
#include "tests/flow/support/FlowFixture.h"

namespace {

class AssetsCacheTest : public tw::test::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    AssetsCache::Initialize();
  }
  // Runs a routine on an object of its own; true once it has ended.
  std::shared_ptr<bool> Run(engine::Routine routine) {
    auto ended = std::make_shared<bool>(false);
    if (!host) host = engine::GameObject::Create("host")->AddComponent<tw::test::FakeSequence>();
    // The routine is moved into the lambda, which therefore has to be mutable. The flag is shared,
    // so it can be set and read whichever side lives longer.
    host->StartCoroutine(engine::Routine::From([r = std::move(routine), ended]() mutable -> engine::Routine {
      co_yield std::move(r);
      *ended = true;
    }));
    return ended;
  }
  // Created by the first Run and used again by later ones in the same test.
  tw::test::FakeSequence* host = nullptr;
};

TEST_F(AssetsCacheTest, KeysCarryTheTypesSimpleName) {
  EXPECT_EQ(AssetsCache::GetKey<engine::GameObject>("A/B"), "A/B<GameObject>");
}

TEST_F(AssetsCacheTest, RequestsShareOneLoadAndACachedOneAnswersAtOnce) {
  std::vector<int> order;
  std::shared_ptr<engine::GameObject> first, second;
  auto h1 = AssetsCache::Load<engine::GameObject>("UI/Dialog/OkDialog", [&](auto a) { order.push_back(1); first = a; });
  auto h2 = AssetsCache::Load<engine::GameObject>("UI/Dialog/OkDialog", [&](auto a) { order.push_back(2); second = a; });
  // The second request joins the pending operation, yet both callbacks run, in the order of the
  // requests.
  EXPECT_EQ(h1.Operation(), h2.Operation());
  EXPECT_FALSE(AssetsCache::Exist<engine::GameObject>("UI/Dialog/OkDialog")) << "pending";
  StepUntil([&] { return h1.IsDone(); }, 10);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  bool now = false;
  auto h3 = AssetsCache::Load<engine::GameObject>("UI/Dialog/OkDialog", [&](auto) { now = true; });
  EXPECT_TRUE(now) << "before Load returns";
  EXPECT_EQ(h3.Operation(), h1.Operation());
}

TEST_F(AssetsCacheTest, AFailedLoadIsCachedEmptyAndWaitersGoOn) {
  // The bad address stands first, so the routine can end only if it goes on past a failure.
  auto ended = Run(AssetsCache::LoadWait<engine::GameObject>(std::vector<std::string>{"No/Such", "UI/Dialog/OkDialog"}));
  StepUntil([&] { return *ended; }, 10);
  EXPECT_TRUE(*ended);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Invalid AAS Address : No/Such\nin AssetsCache Key : No/Such<GameObject>"));
  // Exist is true for a failed load too, so a caller has to test what Get returns and not rely on
  // Exist alone.
  EXPECT_TRUE(AssetsCache::Exist<engine::GameObject>("No/Such"));
  EXPECT_EQ(AssetsCache::Get<engine::GameObject>("No/Such"), nullptr);
}

TEST_F(AssetsCacheTest, AnEmptyListEndsAtOnce) {
  bool done = false;
  // No frame is stepped before the check: StartCoroutine runs the routine's first step within the
  // call.
  Run(AssetsCache::LoadWait<engine::GameObject>(std::vector<std::string>{}, [&] { done = true; }));
  EXPECT_TRUE(done) << "in its first step";
}

TEST_F(AssetsCacheTest, ABatchStartsARepeatedAddressOnce) {
  AssetLoadAgent<engine::GameObject> agent({"UI/Dialog/OkDialog", "UI/Dialog/YesNoDialog", "UI/Dialog/OkDialog"});
  agent.Load();
  // Three addresses with one repeated give two handles.
  EXPECT_EQ(agent.HandleCount(), 2);
  StepUntil([&] {
    // The agent is polled: its state is refreshed before IsDone is asked.
    agent.UpdateState();
    return agent.IsDone();
  }, 10);
  EXPECT_TRUE(agent.IsDone());
  std::vector<IAssetLoader*> none;
  // An empty list counts as complete, so a progress display with no loaders reads 1.
  EXPECT_EQ(AssetsCache::GetToalProgress(none), 1.0f) << "nothing to wait for";
}

}  // namespace
