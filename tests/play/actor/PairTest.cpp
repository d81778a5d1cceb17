// Left and right pairs: indexing, walking, resetting, content and destroying.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Serialize.h"
#include "play/actor/PairClass.h"
#include "play/actor/PairMonoBehaviour.h"
#include "play/actor/PairValues.h"
#include "tests/support/TestRuntime.h"

namespace {

TEST(Pair, IndexesOutsideTheTwoSidesReadTheDefaultAndWriteNothing) {
  Actor::PairInt pair(3, 4);
  EXPECT_EQ(pair.Count(), 2);
  EXPECT_EQ(pair[0], 3);
  EXPECT_EQ(pair[1], 4);
  // Index -1 and index 2 lie just outside the two sides; reading there gives the element type's
  // default, 0 for int, and not the nearest side.
  EXPECT_EQ(pair[-1], 0);
  EXPECT_EQ(pair[2], 0);
  pair.Set(-1, 9);
  pair.Set(2, 9);
  EXPECT_EQ(pair.Array(), (std::array<int, 2>{3, 4}));
  pair.Set(1, 7);
  pair.Set(0, 6);
  EXPECT_EQ(pair.Array(), (std::array<int, 2>{6, 7}));
  pair.Reset();
  EXPECT_EQ(pair.Array(), (std::array<int, 2>{0, 0}));
}

TEST(Pair, EachAndIndexedWalkLeftThenRight) {
  const Actor::Pair<std::string> pair("main", "partner");
  std::vector<std::string> seen;
  pair.Each([&](const std::string& side) { seen.push_back(side); });
  pair.Indexed([&](const std::string& side, int index) { seen.push_back(side + std::to_string(index)); });
  EXPECT_EQ(seen, (std::vector<std::string>{"main", "partner", "main0", "partner1"}));
  // Calling an empty std::function throws std::bad_function_call, so both walks have to test the
  // callback first. Returning normally is the whole check here.
  pair.Each(std::function<void(const std::string&)>());
  pair.Indexed(std::function<void(const std::string&, int)>());
}

TEST(Pair, ContentFillsBothSides) {
  Actor::PairVector2 pair;
  ReadJson(engine::ParseJson(R"({"Left": {"x": 1, "y": 2}, "Right": {"x": -3, "y": 4}})"), pair,
           engine::SerializeContext::Default());
  EXPECT_EQ(pair.Left.x, 1.0f);
  EXPECT_EQ(pair.Right.x, -3.0f);
  nlohmann::json written;
  // What was written is read into a fresh pair and the whole arrays are compared, which covers the
  // y values as well.
  WriteJson(written, pair);
  Actor::PairVector2 back;
  ReadJson(written, back, engine::SerializeContext::Default());
  EXPECT_EQ(back.Array(), pair.Array());

  // Only Right is in the JSON, so 2.5 becomes 8 while Left keeps the 1.5 from the constructor.
  Actor::PairFloat half(1.5f, 2.5f);
  ReadJson(engine::ParseJson(R"({"Right": 8})"), half, engine::SerializeContext::Default());
  EXPECT_EQ(half.Array(), (std::array<float, 2>{1.5f, 8.0f})) << "a missing side keeps its value";
}

TEST(Pair, NullAnyTellsAnEmptySide) {
  auto a = std::make_shared<int>(1);
  Actor::PairClass<std::shared_ptr<int>> pair(a, nullptr);
  EXPECT_TRUE(pair.NullAny());
  // One empty side is enough for NullAny. The same object on both sides counts as two present
  // sides, and Reset empties both again.
  pair.Right = a;
  EXPECT_FALSE(pair.NullAny());
  pair.Reset();
  EXPECT_TRUE(pair.NullAny());
}

struct Side : engine::Behaviour {};

class PairOfComponents : public tw::test::RuntimeTest {};

// Left is never set, so Destroy has to cope with an empty side and still reach the right one.
TEST_F(PairOfComponents, DestroyTakesThePresentSidesAndEmptiesBoth) {
  auto* right = engine::GameObject::Create("Right")->AddComponent<Side>();
  auto* other = engine::GameObject::Create("Other")->AddComponent<Side>();
  Actor::PairMonoBehaviour<Side> pair;
  pair.Right = engine::Ptr<Side>(right);
  // Destroy empties the pair's own pointers at once, so they cannot tell whether the object is
  // gone. These separate handles can: watch follows the pair's component, stays one that never was
  // in the pair.
  engine::Ptr<Side> watch(right), stays(other);
  EXPECT_TRUE(pair.NullAny());
  pair.Destroy();
  EXPECT_FALSE(pair.Left);
  EXPECT_FALSE(pair.Right);
  // The destruction is checked only after a frame has passed, while the pair itself is already
  // empty before it.
  Step();
  EXPECT_FALSE(watch) << "the right side's object is destroyed";
  EXPECT_TRUE(stays);
}

}  // namespace
