// Constructor caches: per entity, the table type that values are made of.
#include <gtest/gtest.h>

#include <vector>

#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/IID.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/TypeID.h"
#include "masterdata/testids/SampleSlotID.h"

namespace {

// Caches keyed by an interface that only the samples declare, and by ID.IID.
using ResourceCache = IDConstructorCache<ID::iface::IResourceID>;
using AnyCache = IDConstructorCache<ID::iface::IID>;

// Cache is static, and the two aliases are separate instantiations with separate caches. Resetting
// both around each test matters because InitializeCache keeps slots that are already filled, so
// leftovers would change the next result.
class ConstructorCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceCache::Cache.reset();
    AnyCache::Cache.reset();
  }
  void TearDown() override { SetUp(); }

  const ID::IDTypeInfo* slot = &ID::SampleSlotID::StaticIDType();
  const ID::IDTypeInfo* difficult = &ID::DifficultID::StaticIDType();
};

TEST_F(ConstructorCache, FillsSlotsOnceAndKeepsThem) {
  EXPECT_FALSE(ResourceCache::IsInitialized());
  std::vector<const ID::IDTypeInfo*> types{slot, nullptr, slot};
  ResourceCache::InitializeCache(types);
  ASSERT_TRUE(ResourceCache::IsInitialized());
  // The null entry is kept as an empty slot, so positions in the cache match positions in the
  // list.
  EXPECT_EQ(*ResourceCache::Cache, types);

  // A second call keeps the cache and its filled slots; only empty slots fill.
  std::vector<const ID::IDTypeInfo*> again{difficult, difficult, nullptr};
  ResourceCache::InitializeCache(again);
  // Slot by slot: 0 keeps its first type although another was offered, 1 was empty and takes the
  // difficulty type, 2 keeps its type where the second list has null.
  EXPECT_EQ(*ResourceCache::Cache, (std::vector<const ID::IDTypeInfo*>{slot, difficult, slot}));
}

TEST_F(ConstructorCache, CreateIDNeverFails) {
  std::vector<const ID::IDTypeInfo*> types{slot, nullptr, difficult};
  // The difficulty type is accepted here even though it does not declare the interface. The
  // mismatch shows only when CreateID is asked for slot 2, which then gives nothing.
  ResourceCache::InitializeCache(types);

  auto made = ResourceCache::CreateID(0, 103);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->As<ID::SampleSlotID>(), ID::SampleSlotID::u003);
  // The sample type ends at 299, so the value made here is undefined. A caller that needs a
  // defined one has to test it with IsValid.
  EXPECT_EQ(ResourceCache::CreateID(0, 9999)->IntValue(), 9999) << "the number is passed on unchecked";

  EXPECT_FALSE(ResourceCache::CreateID(1, 0)) << "an empty slot";
  EXPECT_FALSE(ResourceCache::CreateID(3, 0)) << "beyond the cache";
  EXPECT_FALSE(ResourceCache::CreateID(-1, 0)) << "before the cache";
  EXPECT_FALSE(ResourceCache::CreateID(2, 0)) << "the difficulty type is no ID.IResourceID";
  EXPECT_FALSE(AnyCache::CreateID(0, 0)) << "an uninitialised cache";
}

TEST_F(ConstructorCache, CreateTableMakesEveryValueOfTheNamedType) {
  std::vector<const ID::IDTypeInfo*> types{difficult, nullptr};
  AnyCache::InitializeCache(types);

  // The first argument sets the length, four for the difficulties, and the second picks the slot
  // whose type makes the values 0 to 3.
  auto table = AnyCache::CreateTable(ID::TypeID::Difficult, 0);
  ASSERT_EQ(table.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(table[static_cast<std::size_t>(i)]);
    EXPECT_EQ(table[static_cast<std::size_t>(i)]->As<ID::DifficultID>(), ID::DifficultID(i));
  }
  auto empty = AnyCache::CreateTable(ID::TypeID::Difficult, 1);
  // The length does not depend on the slot, so callers can index the table by number but must test
  // an entry before using it.
  ASSERT_EQ(empty.size(), 4u);
  for (const auto& entry : empty) EXPECT_FALSE(entry) << "an empty slot gives absent entries";
  EXPECT_EQ(AnyCache::CreateTable(ID::TypeID::Difficult, 7).size(), 4u) << "a slot beyond the cache as well";
}

}  // namespace
