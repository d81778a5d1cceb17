/*
 * Exercises the reflection, generic construction, enumeration, dictionary and list helpers against
 * small types declared here. The reflection tests depend on the TW_DEFINE_TYPE blocks at the end,
 * which register the members that a lookup by name can then find; the method found is handed to
 * Invoke together with an object. The other tests need no registration and work on standard
 * containers and a plain struct.
 */
#include <gtest/gtest.h>

#include <any>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/DictionaryExtensions.h"
#include "framework/core/EnumratableUtil.h"
#include "framework/core/Generic.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/ReflectionExtensions.h"

namespace {

// Has a counter, a plain method, a coroutine and a private method, so the tests can tell
// inherited, routine-returning and private members apart.
class Speaker : public engine::Reflectable {
  TW_TYPE(Speaker, engine::Reflectable)
 public:
  int said = 0;
  float volume = 1;
  void Say() { ++said; }
  engine::Routine Talk() {
    // The count rises once before the yield and once after it, which lets a test see how far the
    // routine has run.
    ++said;
    co_yield nullptr;
    ++said;
  }

 private:
  void Secret() {}
};

class LoudSpeaker : public Speaker {
  TW_TYPE(LoudSpeaker, Speaker)
 public:
  void Shout() {}
};

// Shares only engine::Reflectable with Speaker, so its instances can be passed to Invoke but do
// not fit Speaker's methods.
class Stranger : public engine::Reflectable {
  TW_TYPE(Stranger, engine::Reflectable)
};

TEST(ReflectionExtensions, MethodAndFieldLookup) {
  const auto& loud = LoudSpeaker::StaticType();
  ASSERT_NE(ReflectionExtensions::GetMethodEx(loud, "Shout"), nullptr);
  ASSERT_NE(ReflectionExtensions::GetMethodEx(loud, "Say"), nullptr) << "a base's public method";
  EXPECT_EQ(ReflectionExtensions::GetMethodEx(loud, "Secret"), nullptr) << "a base's private method is not selected";
  EXPECT_NE(ReflectionExtensions::GetMethodEx(Speaker::StaticType(), "Secret"), nullptr) << "the type's own private one is";
  EXPECT_EQ(ReflectionExtensions::GetMethodEx(loud, "Missing"), nullptr);
  // An empty parameter list asks for the form without parameters. With int in the list nothing
  // matches and the result is null, even though a method of that name exists.
  EXPECT_NE(ReflectionExtensions::GetMethodEx(loud, "Say", {}), nullptr);
  EXPECT_EQ(ReflectionExtensions::GetMethodEx(loud, "Say", {std::type_index(typeid(int))}), nullptr);

  ASSERT_NE(ReflectionExtensions::GetFieldEx(loud, "volume"), nullptr) << "a base's field";
  EXPECT_EQ(ReflectionExtensions::GetFieldEx(loud, "loudness"), nullptr);
}

TEST(ReflectionExtensions, InvokeCallsTheMethodAndHandsBackRoutines) {
  LoudSpeaker s;
  const auto& type = LoudSpeaker::StaticType();
  // Say returns nothing, so it runs at once and the routine handed back is empty.
  EXPECT_FALSE(ReflectionExtensions::Invoke(ReflectionExtensions::GetMethodEx(type, "Say"), &s));
  EXPECT_EQ(s.said, 1);

  auto routine = ReflectionExtensions::Invoke(ReflectionExtensions::GetMethodEx(type, "Talk"), &s);
  ASSERT_TRUE(routine);
  EXPECT_EQ(s.said, 1) << "the routine waits to be stepped";
  // The first step runs up to the co_yield and makes said 2; the next runs the rest, makes it 3
  // and ends the loop.
  while (routine->MoveNext()) {
  }
  EXPECT_EQ(s.said, 3);

  Stranger other;
  const engine::MethodInfo* say = ReflectionExtensions::GetMethodEx(type, "Say");
  // Invoke checks its input before calling: a wrong or null object and a surplus argument raise
  // ArgumentException, while a null method raises NullReferenceException.
  EXPECT_THROW(ReflectionExtensions::Invoke(say, &other), engine::ArgumentException) << "another type's object";
  EXPECT_THROW(ReflectionExtensions::Invoke(say, nullptr), engine::ArgumentException);
  EXPECT_THROW(ReflectionExtensions::Invoke(nullptr, &s), engine::NullReferenceException);
  EXPECT_THROW(ReflectionExtensions::Invoke(say, &s, {std::any(1)}), engine::ArgumentException);
}

TEST(ReflectionExtensions, DispAllMembersListsNamesThatContainTheSearch) {
  engine::LogCapture log;
  ReflectionExtensions::DispAllMembers(LoudSpeaker::StaticType(), "S");
  ASSERT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);
  // LoudSpeaker's own method comes before the inherited one. Secret contains an S too but is
  // private to the base, and said, with its small s, is not listed.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info)[0], "Type LoudSpeaker Members, searchName : S\n\nShout\nSay\n");
  // Without this, entry 0 would still be the text of the first call.
  log.Clear();
  ReflectionExtensions::DispAllMembers(Speaker::StaticType(), "");
  // An empty search lists every registered name, methods before fields, each group in the order of
  // registration and with the type's own private method included.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info)[0], "Type Speaker Members, searchName : \n\nSay\nTalk\nSecret\nsaid\nvolume\n");
}

TEST(ReflectionExtensions, ResizeCases) {
  const std::vector<int> src = {1, 2, 3};
  // The source stays as it is and a new vector comes back. A smaller size cuts the tail, a larger
  // one appends default values (0 or an empty string), and a negative size gives an empty vector.
  EXPECT_EQ(ReflectionExtensions::Resize<int>(src, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(ReflectionExtensions::Resize<int>(src, 5), (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_EQ(ReflectionExtensions::Resize<int>(src, 3), src);
  EXPECT_TRUE(ReflectionExtensions::Resize<int>(src, -1).empty());
  EXPECT_EQ((ReflectionExtensions::Resize<std::string>(std::list<std::string>{"a"}, 2)), (std::vector<std::string>{"a", ""}));
}

// The two numeric constructors take the same types in opposite order, and only the (float, int)
// one multiplies by 100, so the stored values reveal which one ran.
struct JudgePoint {
  int grid = -1;
  float second = -1;
  std::vector<int> lanes;
  JudgePoint() = default;
  JudgePoint(int g, float s) : grid(g), second(s) {}
  JudgePoint(float s, int g) : grid(g * 100), second(s * 100) {}
  explicit JudgePoint(std::vector<int> l) : lanes(std::move(l)) {}
};

TEST(Generic, TheTypeArgumentsChooseTheConstructor) {
  EXPECT_EQ(Generic::Construct<JudgePoint>().grid, -1);
  JudgePoint a = Generic::Construct<JudgePoint, int, float>(3, 1.5f);
  EXPECT_EQ(a.grid, 3);
  EXPECT_EQ(a.second, 1.5f);
  // The int 3 becomes 3.0f and 1.5f is cut to 1 before the constructor runs, giving grid 1 * 100 =
  // 100 and second 3 * 100 = 300.
  JudgePoint b = Generic::Construct<JudgePoint, float, int>(3, 1.5f);
  EXPECT_EQ(b.grid, 100) << "(float, int) chosen by the type arguments, the arguments converted";
  EXPECT_EQ(b.second, 300.0f);
  // Here int is the element type: the vector goes as a whole to the explicit vector constructor.
  EXPECT_EQ((Generic::Construct<JudgePoint, int>(std::vector<int>{1, 2}).lanes), (std::vector<int>{1, 2}));
}

TEST(EnumratableUtil, IndexedPairsEachElementWithItsPosition) {
  std::vector<std::string> items = {"a", "b"};
  std::vector<std::pair<std::string, int>> seen;
  for (auto [item, index] : EnumratableUtil::Indexed(items)) seen.emplace_back(item, index);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}}));

  auto view = EnumratableUtil::Indexed(items);
  int passes = 0;
  // Each full pass meets index 0 exactly once, so the sum counts how often the view began at its
  // first element.
  for (int pass = 0; pass < 2; ++pass)
    for (auto entry : view) passes += entry.index == 0;
  EXPECT_EQ(passes, 2) << "a second pass starts over";

  for (auto [item, index] : EnumratableUtil::Indexed(items)) item += std::to_string(index);
  EXPECT_EQ(items, (std::vector<std::string>{"a0", "b1"})) << "items are the source's own elements";
}

TEST(DictionaryExtensions, TryAddAndLookups) {
  std::unordered_map<std::string, int> d = {{"a", 1}};
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(d, "a"), 1);
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(d, "z"), 0);
  EXPECT_FALSE(DictionaryExtensions::TryAdd(d, "a", 5));
  EXPECT_EQ(d["a"], 1);
  int calls = 0;
  EXPECT_FALSE(DictionaryExtensions::TryAdd(d, std::string("a"), [&](const std::string&) { return ++calls; }));
  EXPECT_EQ(calls, 0) << "the factory is not called for a present key";
  // The factory receives the key: "b" has length 1, so 1 + 10 = 11 is stored.
  EXPECT_TRUE(DictionaryExtensions::TryAdd(d, std::string("b"), [&](const std::string& k) { return int(k.size()) + 10; }));
  EXPECT_EQ(d["b"], 11);
  EXPECT_TRUE(DictionaryExtensions::TryAddDefault(d, "c"));
  EXPECT_EQ(d["c"], 0);

  std::map<int, std::shared_ptr<std::vector<int>>> owners;
  EXPECT_TRUE(DictionaryExtensions::TryAddNew(owners, 1));
  ASSERT_TRUE(owners[1]) << "a new object, not an empty pointer";
  EXPECT_FALSE(DictionaryExtensions::TryAddNew(owners, 1));

  // Of two equal elements the first position is returned, and -1 means the value is absent.
  EXPECT_EQ(DictionaryExtensions::IndexOf(std::vector<int>{3, 4, 3}, 3), 0);
  EXPECT_EQ(DictionaryExtensions::IndexOf(std::vector<int>{3, 4, 3}, 4), 1);
  EXPECT_EQ(DictionaryExtensions::IndexOf(std::vector<int>{3, 4, 3}, 5), -1);
}

TEST(ListExtensions, AStackWithItsTopAtIndexZero) {
  std::vector<int> stack;
  ListExtensions::Push(stack, 1);
  ListExtensions::Push(stack, 2);
  EXPECT_EQ(stack, (std::vector<int>{2, 1}));
  EXPECT_EQ(ListExtensions::Pop(stack), 2);
  EXPECT_EQ(ListExtensions::Peek(stack), 1);
  // This takes the last element; on the empty list Pop and Peek both throw instead of returning a
  // default.
  ListExtensions::Pop(stack);
  EXPECT_THROW(ListExtensions::Pop(stack), std::out_of_range);
  EXPECT_THROW(ListExtensions::Peek(stack), std::out_of_range);
}

}  // namespace

// A member must be listed here to be found by name. Keep the order as it is, since a test compares
// the member list printed by DispAllMembers as one exact text.
TW_DEFINE_TYPE(Speaker, "test.refl.Speaker") {
  TW_METHOD(Say);
  TW_METHOD(Talk);
  TW_PRIVATE_METHOD(Secret);
  TW_FIELD(said);
  TW_FIELD(volume);
}
// Only the type's own method is listed; lookups reach Say, Talk and volume through the base named
// in TW_TYPE.
TW_DEFINE_TYPE(LoudSpeaker, "test.refl.LoudSpeaker") { TW_METHOD(Shout); }
TW_DEFINE_TYPE(Stranger, "test.refl.Stranger") {}
