// Assets named by ID values, read through the asset cache.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/id/IDExtensions.h"
#include "masterdata/testids/SampleSlotID.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::SampleSlotID;

// A component with one number, so that a clone can be told from its original by address and
// recognised by content.
struct Marker : engine::Behaviour {
  TW_TYPE(Marker, engine::Behaviour)
  int mark = 0;
};

// Puts a plain map in the place of the asset cache. A test fills the map under the key the lookup
// builds and then asks for the asset by ID.
class IDExtensions : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A cache keyed like the real one: the address and the type's short name.
    ID::CachedAssets::SetLookup([this](std::string_view address, const engine::TypeInfo& type) {
      // For u003 and a sprite the key is "Sample/Slotu003<Sprite>". The type is part of the key,
      // so one address can hold several assets of different types.
      auto it = cache.find(std::string(address) + "<" + type.Name() + ">");
      return it == cache.end() ? nullptr : it->second;
    });
  }
  void TearDown() override {
    // The lookup captures this fixture and must be removed before the fixture goes. The map is
    // emptied before the runtime ends because it may point at objects the runtime owns.
    ID::CachedAssets::SetLookup(nullptr);
    cache.clear();
    RuntimeTest::TearDown();
  }

  // Scene objects stay owned by the runtime; the cache only points at them.
  static std::shared_ptr<engine::Object> Unowned(engine::Object* o) { return {std::shared_ptr<void>(), o}; }

  std::map<std::string, std::shared_ptr<engine::Object>> cache;
};

TEST_F(IDExtensions, GetAssetFindsOnlyTheRightType) {
  auto sprite = std::make_shared<engine::Sprite>();
  cache["Sample/Slotu003<Sprite>"] = sprite;
  EXPECT_EQ(ID::IDExtensions::GetAsset<engine::Sprite>(SampleSlotID::u003), sprite);
  // The address exists, but the key now ends in "<Texture>", so the sprite is not found.
  EXPECT_EQ(ID::IDExtensions::GetAsset<engine::Texture>(SampleSlotID::u003), nullptr);
  EXPECT_EQ(ID::IDExtensions::GetAsset<engine::Sprite>(SampleSlotID::u004), nullptr);
}

TEST_F(IDExtensions, NothingIsFoundBeforeTheCacheIsInstalled) {
  // Without a lookup both calls answer null instead of failing.
  ID::CachedAssets::SetLookup(nullptr);
  EXPECT_EQ(ID::IDExtensions::GetAsset<engine::Sprite>(SampleSlotID::u003), nullptr);
  EXPECT_EQ(ID::IDExtensions::GetAssetComponent<Marker>(SampleSlotID::u003), nullptr);
}

TEST_F(IDExtensions, AssetInstantiateClonesTheCachedObject) {
  auto* original = engine::GameObject::Create("Template");
  original->AddComponent<Marker>()->mark = 7;
  // The entry is stored as a GameObject although a Marker is asked for: component requests fetch
  // the object first and then look for the component on it.
  cache["Sample/Slotu003<GameObject>"] = Unowned(original);
  auto* parent = engine::GameObject::Create("Parent");

  // This hands out the component of the cached object itself, so a change to it would reach later
  // clones. AssetInstantiate below makes a separate object under the given parent.
  EXPECT_EQ(ID::IDExtensions::GetAssetComponent<Marker>(SampleSlotID::u003), original->GetComponent<Marker>());
  Marker* clone = ID::IDExtensions::AssetInstantiate<Marker>(SampleSlotID::u003, parent->transform());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, original->GetComponent<Marker>());
  EXPECT_EQ(clone->mark, 7);
  EXPECT_EQ(clone->gameObject()->ParentObject(), parent);
}

TEST_F(IDExtensions, AssetInstantiateReportsWhatIsMissing) {
  auto* bare = engine::GameObject::Create("Bare");
  cache["Sample/Slotu004<GameObject>"] = Unowned(bare);
  // Slot u003 has no cached object, and u004 has one without a Marker. Both give null and the same
  // message form, so the log does not tell the two causes apart.
  EXPECT_EQ(ID::IDExtensions::AssetInstantiate<Marker>(SampleSlotID::u003, nullptr), nullptr);
  EXPECT_EQ(ID::IDExtensions::AssetInstantiate<Marker>(SampleSlotID::u004, nullptr), nullptr);
  EXPECT_EQ(log->Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"Sample/Slotu003 is null.", "Sample/Slotu004 is null."}));
}

}  // namespace

// Completes the type that TW_TYPE declares inside Marker and lists mark as its field. It stands
// outside the unnamed namespace, where Marker can still be named directly within this translation
// unit.
TW_DEFINE_TYPE(Marker, "test.IDExtensions.Marker") { TW_FIELD(mark); }
