// Picture assets: what they load, the sprite cache, copies and layouts.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "masterdata/ids/PictureMarbelleDefaultID.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::AssetReferenceSprite;

// Only the key and the horizontal pivot vary. Angle and Scale stay at their defaults, and the copy
// test relies on that when it expects a Scale of 1.
Picture::PartInfo Part(const std::string& key, float pivotX = 0.5f) {
  Picture::PartInfo part;
  part.SpriteReference = AssetReferenceSprite(key);
  part.Pivot = {pivotX, 0.5f};
  return part;
}

// Replaces the whole list instead of adding to it. A fresh PartInfos starts with five entries, so
// without the replacement Parts({}) would stand for five blank parts and not for an expression
// without parts.
Picture::PartInfos Parts(std::vector<Picture::PartInfo> parts) {
  Picture::PartInfos infos;
  infos.Infos = std::move(parts);
  return infos;
}

// A base, and expressions whose parts share, repeat or lack references.
ID::PictureInfo Sample() {
  ID::PictureInfo info;
  // SourceID and IntValue are worked out from this stored name; there is no separate number to
  // set. This name gives value 0.
  info._enumName = "Marbelle_Default";
  info.BaseInfo = Part("Pic/Base");
  // The index in this list is the expression's value, so the third entry is the one read for Cry.
  // "Pic/Eye" stands in two expressions, and "Pic/Base" is both a part here and the base.
  info.VariationInfos = {Parts({Part("Pic/Eye"), Part("Pic/Mouth")}), Parts({Part(""), Part("Pic/Eye")}),
                         Parts({Part("Pic/Base"), Part("Pic/Missing")}), Parts({})};
  return info;
}

// Keeps order and repeats, so a comparison with the result also notices a wrong order or a doubled
// reference.
std::vector<std::string> Keys(const std::vector<AssetReferenceSprite>& refs) {
  std::vector<std::string> out;
  for (const auto& r : refs) out.push_back(r.RuntimeKey());
  return out;
}

TEST(PictureInfo, DependenciesAreTheDistinctPartsThenTheBase) {
  // Traced through the sample: Eye and Mouth are taken, the part without a reference is left out,
  // the second Eye is dropped, then Base and Missing follow. The base is added at the end without
  // a look at what is already listed, which is why "Pic/Base" comes twice.
  EXPECT_EQ(Keys(Sample().SpriteDependencies()),
            (std::vector<std::string>{"Pic/Eye", "Pic/Mouth", "Pic/Base", "Pic/Missing", "Pic/Base"}));
  ID::PictureInfo bare;
  bare.VariationInfos = {Parts({}), Parts({})};
  EXPECT_EQ(Keys(bare.SpriteDependencies()), std::vector<std::string>{""}) << "only the base, unchecked";
}

TEST(PictureInfo, ReadingTheDependenciesLeavesTheCache) {
  ID::PictureInfo info = Sample();
  auto base = std::make_shared<engine::Sprite>();
  // Puts a sprite under the base's key by hand. BaseSprite looks it up by that key without
  // loading, so it would return null if listing the dependencies emptied the cache the way the
  // start of a load does.
  info.SpriteCaches()["Pic/Base"] = base;
  (void)info.SpriteDependencies();
  EXPECT_EQ(info.BaseSprite(), base);
}

TEST(PictureInfo, ExpressionsAndMasksByIndex) {
  ID::PictureInfo info = Sample();
  EXPECT_EQ(info.GetVariationInfo(ID::PictureMarbelleDefaultID::Cry), &info.VariationInfos[2]);
  // The index is checked against this asset's own list, which has four expressions. Both 5 and
  // Invalid give null, so a caller has to test the pointer before reading a part.
  EXPECT_EQ(info.GetVariationInfo(ID::PictureMarbelleDefaultID(5)), nullptr);
  EXPECT_EQ(info.GetVariationInfo(ID::PictureMarbelleDefaultID::Invalid), nullptr);
  EXPECT_EQ(info.ClipInfos.Get(ID::PictureMaskID::Enum::Result), &info.ClipInfos.Infos[3]);
  EXPECT_EQ(info.ClipInfos.Get(ID::PictureMaskID::Enum::Invalid), nullptr);
  EXPECT_EQ(info.VariationInfos[0].Get(1), &info.VariationInfos[0].Infos[1]);
  EXPECT_EQ(info.VariationInfos[0].Get(2), nullptr);
  // Both containers start with five entries, so the mask lookup above finds index 3 in a sample
  // that never set its ClipInfos. A list read from content replaces the five, and a valid mask can
  // then lie past its end.
  EXPECT_EQ(Picture::PictureClipInfos().Infos.size(), 5u);
  EXPECT_EQ(Picture::PartInfos().Infos.size(), 5u);
  EXPECT_EQ(info.SourceID(), ID::PictureID::Marbelle_Default);
  EXPECT_EQ(info.IntValue(), 0);
}

TEST(PictureInfo, DeepCopySharesOnlyTheSprites) {
  ID::PictureInfo source = Sample();
  // Differs from the default of 1, so a copy that skipped the clip list would be noticed.
  source.ClipInfos.Infos[1].Scale = 2.0f;
  auto sprite = std::make_shared<engine::Sprite>();
  source.SpriteCaches()["Pic/Eye"] = sprite;
  // Set on the source so that the false expected from both copies shows that the flag is not
  // carried over, even though Copy takes the cached sprites along.
  source.IsLoaded(true);

  ID::PictureInfo copy;
  // Named before Copy runs, to show that Copy leaves the target's own name alone. The target keeps
  // its identity and takes over layout and sprites.
  copy._enumName = "Pelwyn_Default";
  copy.Copy(source);
  ASSERT_EQ(copy.VariationInfos.size(), 4u);
  EXPECT_EQ(copy.VariationInfos[0].Infos[1].SpriteKey(), "Pic/Mouth");
  EXPECT_EQ(copy.VariationInfos[0].Infos[0].Pivot, source.VariationInfos[0].Infos[0].Pivot);
  EXPECT_EQ(copy.ClipInfos.Infos[1].Scale, 2.0f);
  EXPECT_EQ(copy.BaseInfo.SpriteKey(), "Pic/Base");
  EXPECT_EQ(copy.SpriteCaches().at("Pic/Eye"), sprite);
  EXPECT_EQ(copy._enumName, "Pelwyn_Default");
  EXPECT_FALSE(copy.IsLoaded());
  // Changed after the copy was made: if the two assets shared their part objects, the copy would
  // now read 9 as well.
  source.VariationInfos[0].Infos[1].Scale = 9.0f;
  EXPECT_EQ(copy.VariationInfos[0].Infos[1].Scale, 1.0f) << "no layout object is shared";

  // The clone the start-up stores keeps the stored fields and starts with an empty cache.
  ID::PictureInfo clone(source);
  // The copy constructor and Copy treat two things in opposite ways. The constructor takes the
  // name and leaves the cache empty; Copy takes the cache and leaves the name. Neither passes on
  // the loaded flag.
  EXPECT_EQ(clone._enumName, "Marbelle_Default");
  EXPECT_EQ(clone.VariationInfos.size(), 4u);
  EXPECT_TRUE(clone.SpriteCaches().empty());
  EXPECT_FALSE(clone.IsLoaded());
}

TEST(PictureInfo, ReadFromContent) {
  ID::PictureInfo info;
  auto j = engine::ParseJson(R"({
    "_enumName": "Pelwyn_Default",
    "ClipInfos": {"Infos": [{"Pivot": [0.25, 0.75], "Angle": 10, "Scale": 2}]},
    "BaseInfo": {"SpriteReference": "Pic/Base"},
    "VariationInfos": [{"Infos": [{"Pivot": [0.5, 0.1], "SpriteReference": "Pic/Eye"}, {"SpriteReference": null}]}]
  })");
  // Fields are matched through the type information, and a key that is absent leaves the member as
  // it was constructed. "Angle" is absent from both parts, for example, and "Scale" keeps its 1.
  engine::ReadFields(j, info, info.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(info.SourceID(), ID::PictureID::Pelwyn_Default);
  // The single entry read replaces the five a fresh object has; it is not merged into them.
  ASSERT_EQ(info.ClipInfos.Infos.size(), 1u);
  EXPECT_EQ(info.ClipInfos.Infos[0].Pivot, engine::Vector2(0.25f, 0.75f));
  EXPECT_EQ(info.ClipInfos.Infos[0].Angle, 10.0f);
  ASSERT_EQ(info.VariationInfos.size(), 1u);
  ASSERT_EQ(info.VariationInfos[0].Infos.size(), 2u);
  EXPECT_EQ(info.VariationInfos[0].Infos[0].SpriteKey(), "Pic/Eye");
  EXPECT_EQ(info.VariationInfos[0].Infos[0].Scale, 1.0f) << "a missing key keeps the default";
  // A null reference still yields a part, with a key that is not valid. The list keeps its two
  // entries, so the indexes of the parts match the content.
  EXPECT_FALSE(info.VariationInfos[0].Infos[1].SpriteReference.RuntimeKeyIsValid());
}

TEST(PictureInfo, WithoutAStoreEveryLoadFailsAtOnce) {
  engine::LogCapture log;
  ID::PictureInfo info;
  info.BaseInfo = Part("Pic/Base");
  int ended = 0;
  engine::Routine load = info.LoadSprites([&] { ++ended; });
  EXPECT_FALSE(load.MoveNext()) << "every load is done: the routine ends in its first step";
  // Loaded means that the load has run to its end, not that sprites were found. The end action
  // runs too, so code that waits for either must still expect BaseSprite to be null.
  EXPECT_TRUE(info.IsLoaded());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Invalid AAS Key Pic/Base"});
  EXPECT_EQ(info.BaseSprite(), nullptr);
}

// A content folder with three small pictures; "Pic/Missing" is listed but
// has no file.
class PictureLoading : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // "Pic/Missing" has an entry but no file, so its load gets past the catalogue and fails at the
    // file. The catalogue is written before Open is called on the folder.
    content.Write("catalog.json", R"({"format": 1, "assets": [
      {"address": "Pic/Base", "file": "Pic/Base.ppm", "type": "Sprite"},
      {"address": "Pic/Eye", "file": "Pic/Eye.ppm", "type": "Sprite"},
      {"address": "Pic/Mouth", "file": "Pic/Mouth.ppm", "type": "Sprite"},
      {"address": "Pic/Missing", "file": "Pic/Missing.ppm", "type": "Sprite"}], "resources": [], "scenes": []})");
    // Plain-text PPM: the second line is width and height, the third the highest colour value.
    // Here 2 by 3 needs 6 pixels, and the height of 3 is what the base sprite's rectangle is
    // compared with.
    content.Write("Pic/Base.ppm", "P3\n2 3\n255\n" + Pixels(6));
    content.Write("Pic/Eye.ppm", "P3\n3 1\n255\n" + Pixels(3));
    content.Write("Pic/Mouth.ppm", "P3\n1 1\n255\n" + Pixels(1));
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  }
  // One colour triple for each pixel. The count passed in must be width times height from the
  // header: 6 for 2 by 3, 3 for 3 by 1, 1 for 1 by 1.
  static std::string Pixels(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "200 100 50\n";
    return out;
  }
  tw::test::TempContent content;
};

TEST_F(PictureLoading, LoadsEverySpriteOnceIntoTheCache) {
  ID::PictureInfo info = Sample();
  // A leftover from earlier use. If the load did not empty the cache first, "Old" would also turn
  // up in the list of keys below.
  info.SpriteCaches()["Old"] = std::make_shared<engine::Sprite>();
  int ended = 0;
  engine::Routine load = info.LoadSprites([&] { ++ended; });
  EXPECT_TRUE(load.MoveNext());
  EXPECT_TRUE(info.SpriteCaches().empty()) << "emptied when the load starts";
  EXPECT_FALSE(info.IsLoaded());
  // The first MoveNext started the loads and left the routine waiting. The step lets them finish,
  // but the loaded flag and the end action come with the next MoveNext, so both calls are needed
  // in this order.
  Step();
  EXPECT_FALSE(load.MoveNext());
  EXPECT_TRUE(info.IsLoaded());
  EXPECT_EQ(ended, 1);

  ASSERT_NE(info.BaseSprite(), nullptr);
  EXPECT_EQ(info.BaseSprite()->rect.height, 3.0f);
  // The keys are compared in iteration order, which works because the cache iterates sorted by
  // key.
  std::vector<std::string> cached;
  for (const auto& [key, sprite] : info.SpriteCaches()) cached.push_back(key);
  EXPECT_EQ(cached, (std::vector<std::string>{"Pic/Base", "Pic/Eye", "Pic/Mouth"}));
  // The failed sprite leaves one message and no cache entry, and it does not keep the others from
  // loading or the routine from ending.
  EXPECT_EQ(log->Texts(engine::LogLevel::Info), std::vector<std::string>{"Invalid AAS Key Pic/Missing"});

  // Loading again loads every sprite again into an emptied cache; no end action is fine.
  engine::Routine again = info.LoadSprites();
  again.MoveNext();
  // The cache was emptied in the first step of the second load. Until that load ends the base
  // sprite is null, even though it had been loaded before.
  EXPECT_EQ(info.BaseSprite(), nullptr);
  Step();
  EXPECT_FALSE(again.MoveNext());
  EXPECT_NE(info.BaseSprite(), nullptr);

  // Clears the flag together with the cache, so a released asset does not pass for a loaded one.
  info.ReleaseSprites();
  EXPECT_FALSE(info.IsLoaded());
  EXPECT_TRUE(info.SpriteCaches().empty());
}

}  // namespace
