/*
 * Checks cloning, type filters, list growth and placement of copies on a small family of component
 * types. Two sources of type knowledge meet here: the C++ classes, and the type records built by
 * the macros in the classes and at the end of the file. Tests that need scene objects create them
 * through the runtime fixture, and some advance it by a step before looking at the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/ObjectExtension.h"
#include "framework/core/ObjectUtil.h"
#include "tests/support/TestRuntime.h"

namespace {

class IValueSet {
  TW_INTERFACE(IValueSet, "test.ext.IValueSet")
 public:
  virtual ~IValueSet() = default;
};
// Naming IValueSet as the third argument puts the extension into the type record. HasInterface can
// then find IValueSet on a type that declares only this interface.
class ISongValueSet : public IValueSet {
  TW_INTERFACE(ISongValueSet, "test.ext.ISongValueSet", IValueSet)
};

class Card : public engine::Behaviour {
  TW_TYPE(Card, engine::Behaviour)
 public:
  int value = 0;
};
// TW_TYPE names only the base class Card. The interface is added to the record by Implements in
// the definition at the end, so the two have to be kept in step.
class SongCard : public Card, public ISongValueSet {
  TW_TYPE(SongCard, Card)
};
// Declares no interface itself, so any it reports must be inherited from SongCard.
class RareSongCard : public SongCard {
  TW_TYPE(RareSongCard, SongCard)
};

// A record held by value: copies share nothing.
struct JudgeCounter {
  std::vector<int> counts;
  std::map<std::string, int> byName;
  std::unique_ptr<int> owned;
  JudgeCounter() = default;
  // Written by hand because a unique_ptr member rules out the implicit copy. A member added later
  // must be listed here too, or copies will hold its default. A null owned stays null.
  JudgeCounter(const JudgeCounter& o) : counts(o.counts), byName(o.byName), owned(o.owned ? std::make_unique<int>(*o.owned) : nullptr) {}
};

class ObjectExtensionTest : public tw::test::RuntimeTest {
 protected:
  template <class T>
  T* Make(const char* name) {
    // Each component gets its own object, so destroying one leaves the others in place.
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(ObjectExtensionTest, DeepCloneSharesNothingWithTheSource) {
  JudgeCounter src;
  src.counts = {1, 2};
  src.byName["Perfect"] = 3;
  src.owned = std::make_unique<int>(5);
  JudgeCounter copy = ObjectExtension::DeepClone(src);
  // Changes every part of the copy; the source must still show 1, 3 and 5.
  copy.counts[0] = 9;
  copy.byName["Perfect"] = 0;
  *copy.owned = 0;
  EXPECT_EQ(src.counts[0], 1);
  EXPECT_EQ(src.byName["Perfect"], 3);
  EXPECT_EQ(*src.owned, 5);

  // The pointer form maps null to null, and otherwise returns a new object that the caller owns.
  EXPECT_EQ(ObjectExtension::DeepClone(static_cast<const JudgeCounter*>(nullptr)), nullptr);
  auto boxed = ObjectExtension::DeepClone(&src);
  ASSERT_TRUE(boxed);
  EXPECT_NE(boxed->owned.get(), src.owned.get());
}

TEST_F(ObjectExtensionTest, DeepCloneThroughABasePointerKeepsTheRunTimeType) {
  RareSongCard rare;
  rare.value = 4;
  // The static type is Card, so an ordinary copy would cut the object down to its Card part.
  std::unique_ptr<Card> copy = ObjectExtension::DeepClone(static_cast<const Card*>(&rare));
  ASSERT_TRUE(copy);
  EXPECT_EQ(typeid(*copy), typeid(RareSongCard));
  // value is not registered as a field, so a copy built from registered fields alone would show 0
  // here.
  EXPECT_EQ(copy->value, 4);
}

TEST_F(ObjectExtensionTest, TypeFiltersOverObjects) {
  Card* card = Make<Card>("card");
  SongCard* song = Make<SongCard>("song");
  RareSongCard* rare = Make<RareSongCard>("rare");
  // The null entry and the Transform, which is not a Card, must be passed over without stopping
  // the walk.
  std::vector<engine::Component*> all = {card, nullptr, song, rare, card->transform()};

  std::vector<Card*> exact;
  // WhereType matches the exact type, so the two derived cards stay out.
  for (Card* c : ObjectExtension::WhereType<Card>(all)) exact.push_back(c);
  EXPECT_EQ(exact, std::vector<Card*>{card});

  std::vector<Card*> derived;
  for (Card* c : ObjectExtension::WhereTypeSubclass<Card>(all)) derived.push_back(c);
  EXPECT_EQ(derived, (std::vector<Card*>{song, rare})) << "a class filter leaves out the class itself";

  std::vector<IValueSet*> sets;
  for (IValueSet* s : ObjectExtension::WhereTypeSubclass<IValueSet>(all)) sets.push_back(s);
  EXPECT_EQ(sets, (std::vector<IValueSet*>{song, rare})) << "an interface filter takes every implementer";

  engine::Object::DestroyImmediate(song->gameObject());
  std::vector<engine::Ptr<engine::Component>> handles = {card, song, rare};
  int alive = 0;
  for (Card* c : ObjectExtension::WhereTypeSubclass<Card>(handles)) alive += c == rare;
  EXPECT_EQ(alive, 1) << "a destroyed object held by a handle is left out";
}

TEST_F(ObjectExtensionTest, InterfaceAndDerivationTestsOnTypeRecords) {
  const auto& card = Card::StaticType();
  const auto& song = SongCard::StaticType();
  const auto& rare = RareSongCard::StaticType();
  const auto& set = IValueSet::StaticType();
  const auto& songSet = ISongValueSet::StaticType();
  EXPECT_TRUE(ObjectExtension::HasInterface(song, songSet));
  EXPECT_TRUE(ObjectExtension::HasInterface(song, set)) << "an interface that an interface extends";
  // Takes two steps: up to the base SongCard, then from ISongValueSet to the interface it extends.
  EXPECT_TRUE(ObjectExtension::HasInterface(rare, set)) << "inherited from a base class";
  EXPECT_FALSE(ObjectExtension::HasInterface(card, set));
  EXPECT_TRUE(ObjectExtension::IsImplements(rare, songSet));
  // IsImplements accepts base classes as well as interfaces, which HasInterface above is not asked
  // about.
  EXPECT_TRUE(ObjectExtension::IsImplements(rare, card));
  EXPECT_FALSE(ObjectExtension::IsImplements(card, card)) << "a type does not derive from itself";
  EXPECT_FALSE(ObjectExtension::IsImplements(card, song));
  // Compares addresses: a lookup by name must return the one shared record, not an equal copy.
  EXPECT_EQ(engine::TypeRegistry::Find("test.ext.ISongValueSet"), &songSet);
}

// AssetGUID() supplies the identifier to compare. The tag shows which of two equal references was
// kept.
struct AssetRef {
  std::string guid;
  int tag;
  std::string AssetGUID() const { return guid; }
};

TEST_F(ObjectExtensionTest, DistinctGUIDKeepsTheFirstReferenceOfEachIdentifier) {
  // The empty identifier is dropped and the second "A" is a repeat, which leaves tags 1 and 4 in
  // their original order.
  std::vector<AssetRef> refs = {{"A", 1}, {"", 2}, {"A", 3}, {"B", 4}};
  auto distinct = ObjectExtension::DistinctGUID(refs);
  ASSERT_EQ(distinct.size(), 2u);
  EXPECT_EQ(distinct[0].tag, 1);
  EXPECT_EQ(distinct[1].tag, 4);
  EXPECT_TRUE(ObjectExtension::DistinctGUID(std::vector<AssetRef>{{"", 1}}).empty());
}

struct LoadHandle {
  std::vector<std::shared_ptr<engine::Asset>> result;
  const std::vector<std::shared_ptr<engine::Asset>>& Result() const { return result; }
};
// Has no TW_TYPE record of its own, so the filter has to tell it from a plain Asset by its C++
// type.
struct MapInfo : engine::Asset {};

TEST_F(ObjectExtensionTest, FindResultsFilterALoadByExactType) {
  LoadHandle handle;
  auto map = std::make_shared<MapInfo>();
  // The plain Asset comes first, so simply taking the first result would fail the test.
  handle.result = {std::make_shared<engine::Asset>(), map};
  EXPECT_EQ(ObjectExtension::FindResult<MapInfo>(handle), map);
  LoadHandle empty;
  EXPECT_EQ(ObjectExtension::FindResult<MapInfo>(empty), nullptr);
}

TEST_F(ObjectExtensionTest, InstantiateToEnoughGrowsAndShowsExactlyCount) {
  Card* original = Make<Card>("row");
  engine::Transform* parent = engine::GameObject::Create("list")->transform();
  std::vector<Card*> rows;
  int made = 0;
  ObjectExtension::InstantiateToEnough<Card>(rows, original, 1, parent, [&](Card*) { ++made; });
  // One row exists already, so this call makes only two more. The callback runs once for each new
  // copy, giving 1 + 2 = 3 in all.
  ObjectExtension::InstantiateToEnough<Card>(rows, original, 3, parent, [&](Card* c) {
    ++made;
    EXPECT_EQ(c->transform()->Parent(), parent);
  });
  EXPECT_EQ(made, 3);
  ASSERT_EQ(rows.size(), 3u);
  for (Card* c : rows) EXPECT_TRUE(c->gameObject()->ActiveSelf());

  for (int i = 0; i < 2; ++i) rows.push_back(engine::Instantiate(*original, parent));
  // Five rows against a count of 3: the first three stay active and the last two are switched off,
  // not destroyed. The callback may be left out.
  ObjectExtension::InstantiateToEnough<Card>(rows, original, 3, parent);
  ASSERT_EQ(rows.size(), 5u) << "the list never shrinks";
  std::vector<bool> shown;
  for (Card* c : rows) shown.push_back(c->gameObject()->ActiveSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(ObjectExtensionTest, StopBehaviourDestroysTheComponentOnlyWhenTheConditionFails) {
  Card* kept = Make<Card>("kept");
  Card* stopped = Make<Card>("stopped");
  // The handles turn false once their object is destroyed, which a raw pointer cannot show.
  engine::Ptr<Card> k(kept), s(stopped);
  // Fetched beforehand, because the component cannot be asked for its object once it is destroyed.
  engine::GameObject* go = stopped->gameObject();
  ObjectExtension::StopBehaviour(kept, true);
  ObjectExtension::StopBehaviour(stopped, false);
  // The result is read after a step, so a destruction that waits for the end of the frame has
  // taken place.
  Step();
  EXPECT_TRUE(k);
  EXPECT_FALSE(s);
  EXPECT_TRUE(engine::IsAlive(go)) << "its object stays";
}

TEST_F(ObjectExtensionTest, StringTests) {
  // The cast picks the C-string form, where null counts as empty. A single space does not.
  EXPECT_TRUE(ObjectExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(ObjectExtension::IsNullOrEmpty(""));
  EXPECT_FALSE(ObjectExtension::IsNullOrEmpty(std::string(" ")));
  EXPECT_FALSE(ObjectExtension::IsNotEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(ObjectExtension::IsNotEmpty(std::string("a")));
}

TEST_F(ObjectExtensionTest, DepthColoursFollowDepthAndSiblingIndex) {
  auto* root = engine::GameObject::Create("root");
  // Adds another root, so that the green share of a root object is not simply a division by one.
  engine::GameObject::Create("second root");
  auto* a = engine::GameObject::Create("a", root->transform());
  auto* b = engine::GameObject::Create("b", root->transform());
  auto* c = engine::GameObject::Create("c", root->transform());
  auto* deep = engine::GameObject::Create("deep", b->transform());
  (void)a;
  // c has depth 1 and sibling index 2 of 3. Red is 0.1 times the depth, blue 0.05 times the depth,
  // and green is the index divided by the number of siblings.
  EXPECT_EQ(ObjectUtil::GetDepthColor(*c), engine::Color(0.1f, (1.0f / 3.0f) * 2.0f, 0.05f, 1));
  EXPECT_EQ(ObjectUtil::GetDepthColor(*deep), engine::Color(0.2f, 0, 0.1f, 1));
  // A root has no parent to count children on, so the scene's root count takes that place. It is
  // read here instead of assumed, as the scene may hold other roots.
  int roots = root->scene()->RootCount();
  int index = root->transform()->GetSiblingIndex();
  EXPECT_EQ(ObjectUtil::GetDepthColor(*root), engine::Color(0, (1.0f / roots) * index, 0, 1));
}

TEST_F(ObjectExtensionTest, ObjectUtilCopiesKeepLocalOrWorldPlacement) {
  auto* holder = engine::GameObject::Create("holder");
  holder->transform()->SetPosition({10, 0, 0});
  Card* original = Make<Card>("thing");
  original->transform()->SetPosition({1, 2, 0});
  // By default the local position is kept, so this copy stands at (11, 2, 0) in the world. Passing
  // true keeps the world position, which makes the local one (-9, 2, 0).
  Card* local = ObjectUtil::Instantiate(*original, holder->transform());
  Card* world = ObjectUtil::Instantiate(*original, holder->transform(), true);
  EXPECT_EQ(local->transform()->LocalPosition(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(world->transform()->Position(), engine::Vector3(1, 2, 0));
  int calls = 0;
  // No hook is set yet, and the call has to be harmless; the final count of 1 comes from the
  // second call alone.
  ObjectUtil::OnInstantiateImpl(local);
  ObjectUtil::OnInstantiate = [&](engine::Object*) { ++calls; };
  ObjectUtil::OnInstantiateImpl(local);
  // The hook outlives this test while its lambda refers to the local calls, so it must be cleared
  // before returning.
  ObjectUtil::OnInstantiate = nullptr;
  EXPECT_EQ(calls, 1);
}

}  // namespace

TW_DEFINE_TYPE(Card, "test.ext.Card") {}
// Records the interface for SongCard, and through inheritance for RareSongCard.
TW_DEFINE_TYPE(SongCard, "test.ext.SongCard") { t.Implements<ISongValueSet>(); }
TW_DEFINE_TYPE(RareSongCard, "test.ext.RareSongCard") {}
