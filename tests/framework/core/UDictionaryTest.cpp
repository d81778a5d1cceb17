/*
 * Tests a dictionary that is serialised as two parallel lists, m_keys and m_values. Writing builds
 * the lists from the pairs, and reading fills the lists and then rebuilds the pairs from them.
 * Write and Read wrap those two directions, Probe exposes the lists, and AsMap gives a sorted copy
 * to compare. Lists left behind by an earlier call influence later ones, so the order of calls on
 * one dictionary matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "framework/core/UDictionaryForms.h"
#include "tests/support/TestRuntime.h"

namespace {

// Shows the two serialised lists.
template <class K, class V>
class Probe : public UDictionary<K, V> {
 public:
  // The lists can be absent, which tests as false and differs from being empty. The this-> is
  // required because the member belongs to a base class that depends on the template parameters.
  const auto& Keys() const { return this->m_keys; }
  const auto& Values() const { return this->m_values; }
};

// Sorting by key keeps the comparisons independent of the dictionary's own iteration order.
template <class D>
auto AsMap(const D& d) {
  return std::map<typename D::key_type, typename D::mapped_type>(d.begin(), d.end());
}

// Although d is const here, a write can leave a snapshot in it that later writes reuse.
template <class D>
nlohmann::json Write(const D& d) {
  nlohmann::json j;
  WriteJson(j, d);
  return j;
}

template <class D>
void Read(const nlohmann::json& j, D& d) {
  ReadJson(j, d, engine::SerializeContext::Default());
}

TEST(UDictionary, AnEmptyDictionaryWritesTwoEmptyListsAndReadsBackEmptyWithNoLists) {
  Probe<std::string, int> empty;
  nlohmann::json j = Write(empty);
  EXPECT_EQ(j, engine::ParseJson(R"({"m_keys": [], "m_values": []})"));

  Probe<std::string, int> back;
  Read(j, back);
  EXPECT_EQ(back.Count(), 0);
  EXPECT_FALSE(back.Keys());
  EXPECT_FALSE(back.Values());
}

TEST(UDictionary, PairsRoundTripAndTheListsMatchByPosition) {
  Probe<int, std::string> d;
  d.Add(3, "c");
  d.Add(1, "a");
  d[2] = "b";
  nlohmann::json j = Write(d);
  ASSERT_EQ(j["m_keys"].size(), 3u);
  // No key order is assumed: each key is looked up and its value compared with the entry at the
  // same position.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(d.Get(j["m_keys"][i].get<int>()), j["m_values"][i].get<std::string>());

  Probe<int, std::string> back;
  Read(j, back);
  EXPECT_EQ(AsMap(back),
            (std::map<int, std::string>{{1, "a"}, {2, "b"}, {3, "c"}}));
  EXPECT_FALSE(back.Keys()) << "the lists go back to none after the rebuild";
}

TEST(UDictionary, RebuildCases) {
  struct Case {
    const char* name;
    const char* json;
    std::map<std::string, int> expected;
  };
  const Case cases[] = {
      {"a repeated key keeps its last value", R"({"m_keys": ["a", "b", "a"], "m_values": [1, 2, 3]})", {{"a", 3}, {"b", 2}}},
      {"extra values are ignored", R"({"m_keys": ["a"], "m_values": [1, 2]})", {{"a", 1}}},
      {"keys without a value are dropped", R"({"m_keys": ["a", "b"], "m_values": [1]})", {{"a", 1}}},
      {"no value list: nothing to rebuild", R"({"m_keys": ["a"]})", {}},
      {"null lists: nothing to rebuild", R"({"m_keys": null, "m_values": null})", {}},
  };
  // The lists are walked side by side. For a, b, a with 1, 2, 3 the second a overwrites the first,
  // and with unequal lengths the shorter list sets the number of pairs. FromSerializedField, in
  // contrast, rejects a repeated key.
  for (const Case& c : cases) {
    UDictionaryStringInt d;
    Read(engine::ParseJson(c.json), d);
    EXPECT_EQ(AsMap(d), c.expected) << c.name;
  }
}

TEST(UDictionary, LaterWritesCarryTheFirstSnapshotUntilRefreshed) {
  Probe<std::string, bool> d;
  d.Add("x", true);
  nlohmann::json first = Write(d);
  d.Add("y", false);
  EXPECT_EQ(Write(d), first) << "the pair added after the first write is not in the second";
  // Lists kept from the first write are written again as they are. This call builds them anew from
  // the pairs, so it is needed after a change between two writes.
  d.ToSerializedField();
  EXPECT_EQ(Write(d)["m_keys"].size(), 2u);
}

TEST(UDictionary, AReadIntoADictionaryThatHoldsPairsChangesNothingInIt) {
  Probe<std::string, int> d;
  d.Add("kept", 1);
  // The pairs are rebuilt only when the dictionary is empty. Here the lists are stored but not
  // applied, so lists and pairs disagree afterwards.
  Read(engine::ParseJson(R"({"m_keys": ["new"], "m_values": [9]})"), d);
  EXPECT_EQ(AsMap(d), (std::map<std::string, int>{{"kept", 1}}));
  ASSERT_TRUE(d.Keys());
  EXPECT_EQ(*d.Keys(), std::vector<std::string>{"new"}) << "the lists keep what was read";
}

TEST(UDictionary, FromSerializedFieldStopsAtARepeatedKeyKeepingThePairsBefore) {
  Probe<std::string, int> d;
  Read(engine::ParseJson(R"({"m_keys": ["a"], "m_values": [0]})"), d);  // now holds a pair
  Read(engine::ParseJson(R"({"m_keys": ["p", "q", "p"], "m_values": [1, 2, 3]})"), d);
  EXPECT_THROW(d.FromSerializedField(), engine::ArgumentException);
  // The old pair a is gone and p keeps 1, so the pairs were cleared first and then added one by
  // one until the second p threw. A caller that catches the exception holds a partly filled
  // dictionary.
  EXPECT_EQ(AsMap(d), (std::map<std::string, int>{{"p", 1}, {"q", 2}}));
  EXPECT_TRUE(d.Keys()) << "the lists are left as they are";
}

TEST(UDictionary, DictionaryOperations) {
  UDictionaryIntColor d;
  d.Add(1, engine::Color::Red());
  EXPECT_THROW(d.Add(1, engine::Color::Blue()), engine::ArgumentException);
  // The index operator overwrites a present key, which Add refuses to do.
  d[1] = engine::Color::Green();
  EXPECT_EQ(d.Get(1), engine::Color::Green());
  EXPECT_THROW(d.Get(2), engine::KeyNotFoundException);
  EXPECT_TRUE(d.ContainsKey(1));
  EXPECT_TRUE(d.Remove(1));
  EXPECT_FALSE(d.Remove(1));
  EXPECT_EQ(d.Count(), 0);
}

// Resolves deferred references after the "tree" is built, as the layout loader does.
struct DeferringContext : engine::SerializeContext {
  std::vector<std::function<void()>> pending;
  std::map<std::string, engine::Object*> objects;
  void DeferReference(const std::string& path, const engine::TypeInfo&, std::function<void(engine::Object*)> assign) override {
    // The path and the callback are copied because the function runs after this call has returned.
    // The objects map is searched only at that point, and an unknown path assigns null.
    pending.push_back([this, path, assign] { assign(objects.count(path) ? objects[path] : nullptr); });
  }
  void Resolve() {
    for (auto& p : pending) p();
  }
};

class UDictionaryReferenceTest : public tw::test::RuntimeTest {};

TEST_F(UDictionaryReferenceTest, SceneReferencesResolveIntoTheRebuiltDictionary) {
  auto* first = engine::GameObject::Create("First");
  auto* second = engine::GameObject::Create("Second");
  DeferringContext ctx;
  ctx.objects = {{"First", first}, {"Second", second}};
  UDictionaryStringObject d;
  // Key a occurs twice, so its last reference, First, must win even though the references arrive
  // only in Resolve. The null entry keeps its key c with an empty reference.
  ReadJson(engine::ParseJson(R"({"m_keys": ["a", "b", "a", "c"], "m_values": ["Second", "Second", "First", null]})"),
           d, ctx);
  ctx.Resolve();
  EXPECT_EQ(d.Get("a").Get(), first);
  EXPECT_EQ(d.Get("b").Get(), second);
  EXPECT_FALSE(d.Get("c"));
  // Four entries were read but three are written, one for each distinct key.
  EXPECT_EQ(Write(d)["m_values"], engine::ParseJson("[null, null, null]")) << "references are not written";
}

}  // namespace
