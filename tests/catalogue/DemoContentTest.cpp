// Two playable characters and their pictures, as content gives them: the
// record tables and picture assets of tests/catalogue/content, read through
// the asset store the way the start-up installs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/characters/ActorLevelRules.h"
#include "catalogue/characters/ExpTable.h"
#include "catalogue/characters/SkillExtensions.h"
#include "catalogue/pictures/PictureInfo.h"
#include "engine/assets/Assets.h"
#include "engine/assets/AssetStore.h"
#include "masterdata/id/IRecord.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureMarbelleDefaultID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "masterdata/ids/PicturePelwynDefaultID.h"
#include "masterdata/ids/SkillMarbelleID.h"
#include "masterdata/ids/SkillPelwynID.h"
#include "masterdata/ids/SkillUnitID.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::ActorID;
using ID::SkillID;

const std::string kContent = (std::filesystem::path(tw::test::SourceDir()) / "tests" / "catalogue" / "content").string();

// Installs the content afresh before each test. An ID value such as ActorID::Marbelle carries only
// its number. Its name, picture and skills come from the record table set on its type, so the
// tests can use the constants directly once SetUp has run.
class DemoContent : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the asset store and the stepping below are used only
    // after it.
    RuntimeTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test reads half-installed
    // content.
    ASSERT_TRUE(engine::AssetStore::Current()->Open(kContent));
    // Each address is paired with the static setter of the type it belongs to. The setters share
    // one signature that takes the base record pointer, which lets a single loop install them all.
    // A std::map is walked in key order, not in the order written here, so no table may rely on
    // another being installed before it.
    const std::map<std::string, std::function<void(const std::shared_ptr<ID::IRecord>&, bool)>> tables{
        {"ID/ActorRecords", &ID::ActorID::SetInfo},
        {"ID/ActorCommonAnimeRecords", &ID::ActorCommonAnimeID::SetInfo},
        {"ID/SkillRecords", &ID::SkillID::SetInfo},
        {"ID/SkillUnitRecords", &ID::SkillUnitID::SetInfo},
        {"ID/SkillMarbelleRecords", &ID::SkillMarbelleID::SetInfo},
        {"ID/SkillPelwynRecords", &ID::SkillPelwynID::SetInfo},
        {"ID/PictureRecords", &ID::PictureID::SetInfo},
        {"ID/PictureMaskRecords", &ID::PictureMaskID::SetInfo},
        {"ID/PictureMarbelleDefaultRecords", &ID::PictureMarbelleDefaultID::SetInfo},
        {"ID/PicturePelwynDefaultRecords", &ID::PicturePelwynDefaultID::SetInfo},
    };
    for (const auto& [address, install] : tables) {
      auto handle = engine::Assets::LoadAsync<engine::Asset>(address);
      // Loading is asynchronous. One step of the runtime has to be enough to finish it, and the
      // result is read only after that.
      Step();
      ASSERT_TRUE(handle.IsDone());
      // The cast gives null when the asset at the address is missing or is not a record table, and
      // the next line then reports the address.
      auto table = std::dynamic_pointer_cast<ID::IRecord>(handle.Result());
      ASSERT_TRUE(table) << address;
      install(table, false);
    }
    ActorID::MakeConstructorCaches();
    ID::PictureID::MakeConstructorCaches(true);

    // The per-value assets, handed to the values they name.
    auto pictures = engine::Assets::LoadLabelAsync<engine::Asset>("ValsetIDSO");
    Step();
    for (const auto& asset : pictures.Result()) {
      auto idso = std::dynamic_pointer_cast<IValsetIDSO>(asset);
      ASSERT_TRUE(idso);
      // The ID type is known only at run time, from the asset. A value of that type is created
      // with number 0 and then given the asset's own number: an asset naming PictureID and 1 would
      // end up at Pelwyn_Default.
      ID::AnyID owner = idso->IDType().Create(0);
      owner.IntValue(idso->IntValue());
      // The setter is reached through the type's interface, so this loop needs no knowledge of the
      // concrete ID types.
      owner.Ops<ID::iface::IValsetIDSOOwner>()->SetRecord(owner.IntValue(), idso, false);
    }
    // The handle is released only after the loop, which walks its result.
    pictures.Release();
  }
};

TEST_F(DemoContent, CharactersAndTheirPictures) {
  struct Case {
    ActorID actor;
    std::string name;
    ID::GenderID gender;
    ID::PictureID picture;
    ID::PersonID person;
    // Display order is separate from the ID number: Pelwyn has number 1 but order 0, so he comes
    // before Marbelle.
    int order;
  };
  const std::vector<Case> cases{
      {ActorID::Marbelle, "Marbelle", ID::GenderID::Female, ID::PictureID::Marbelle_Default, ID::PersonID::Marbelle, 1},
      {ActorID::Pelwyn, "Pelwyn", ID::GenderID::Male, ID::PictureID::Pelwyn_Default, ID::PersonID::Pelwyn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actor.DispName(), c.name);
    EXPECT_EQ(c.actor.GenderID(), c.gender);
    EXPECT_EQ(c.actor.PictureID(), c.picture);
    // This follows two tables, from the character's row to the picture and from the picture's row
    // to the person.
    EXPECT_EQ(c.actor.PictureID().PersonID(), c.person);
    EXPECT_EQ(c.actor.OrderIndex(), c.order);
    EXPECT_EQ(c.actor.ReleaseStateID(), ID::ContentStateID::Release);
    ASSERT_TRUE(c.actor.PictureID().PictureInfo());
    // Five is also the number of expressions in each of these two pictures' own ID types.
    EXPECT_EQ(c.actor.PictureID().PictureInfo()->VariationInfos.size(), 5u);
  }
  EXPECT_EQ(ActorID::Rondel.DispName(), "???") << "a character without a row reads the invalid row";
  // The invalid row names no picture. Reading 0 here instead would show Marbelle's picture for
  // every character without a row.
  EXPECT_EQ(ActorID::Rondel.PictureID(), ID::PictureID::Invalid);
}

TEST_F(DemoContent, SkillsAtLevelsOneTenAndTwenty) {
  // The number is stored without a sign, which belongs to the unit shown with it: Defense 24
  // appears as "-24".
  struct Slot {
    SkillID kind;
    int param;
  };
  struct Case {
    ActorID actor;
    int level;  // shown level, 1-based
    Slot slots[3];
  };
  // A slot that gives no skill at a level reads None with 0. For both characters the second slot
  // is filled at level 10 and the third at level 20. Existing numbers can grow as well, as Boost
  // does from 10 to 28 to 48.
  const std::vector<Case> cases{
      {ActorID::Marbelle, 1, {{SkillID::Boost, 10}, {SkillID::None, 0}, {SkillID::None, 0}}},
      {ActorID::Marbelle, 10, {{SkillID::Boost, 28}, {SkillID::Attack, 6}, {SkillID::None, 0}}},
      {ActorID::Marbelle, 20, {{SkillID::Boost, 48}, {SkillID::Attack, 16}, {SkillID::Just, 6}}},
      {ActorID::Pelwyn, 1, {{SkillID::Guard, 1}, {SkillID::None, 0}, {SkillID::None, 0}}},
      {ActorID::Pelwyn, 10, {{SkillID::Guard, 1}, {SkillID::Defense, 14}, {SkillID::None, 0}}},
      {ActorID::Pelwyn, 20, {{SkillID::Guard, 2}, {SkillID::Defense, 24}, {SkillID::Boost, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor.EnumName() + " level " + std::to_string(c.level));
    // The shown level is 1-based and the table index 0-based: level 10 asks for index 9, which is
    // the value named "Lv10".
    auto table = c.actor.CreateSkillTableID(c.level - 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->EnumName(), "Lv" + std::to_string(c.level));
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(ID::SkillExtensions::GetSkillID(table, slot), c.slots[slot].kind) << slot;
      EXPECT_EQ(ID::SkillExtensions::GetSkillParam(table, slot), c.slots[slot].param) << slot;
    }
  }
  // What a skill line shows: the kind's name, the unit's prefix and the number, the unit's suffix.
  auto pelwyn20 = ActorID::Pelwyn.CreateSkillTableID(19);
  SkillID defense = ID::SkillExtensions::GetSkillID(pelwyn20, 1);
  EXPECT_EQ(defense.DispName(), "ディフェンス");
  EXPECT_EQ(defense.UnitID().Prefix() + std::to_string(ID::SkillExtensions::GetSkillParam(pelwyn20, 1)), "-24");
  EXPECT_EQ(defense.UnitID().Suffix(), "pt");
  // Asking by kind instead of by slot finds the same 48 that level 20 has in slot 0.
  EXPECT_EQ(ID::SkillExtensions::GetSkillParam(ActorID::Marbelle.CreateSkillTableID(19), SkillID::Boost), 48);
}

TEST_F(DemoContent, SpritesAndExperience) {
  // The second argument is the frame index, so this is the second idle picture.
  auto idle1 = ActorID::Pelwyn.GetSprite(ID::ActorCommonAnimeID::Idle, 1);
  ASSERT_TRUE(idle1);
  EXPECT_EQ(idle1->rect.width, 5.0f);
  EXPECT_TRUE(ActorID::Marbelle.GetSprite(ID::ActorCommonAnimeID::HiTouchRight, 0));
  EXPECT_EQ(ActorID::Marbelle.GetSprite(ID::ActorCommonAnimeID::Jump, 1), nullptr);
  // The match is exact. In single precision the result is one step above 2.5, so a plain 2.5f
  // would fail.
  EXPECT_EQ(ID::ActorCommonAnimeID::Walk.GetSpeed(150.0f, false), 2.50000024f);

  const ExpTable* table = ActorID::Pelwyn.ExpTable().get();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetNextExp(0), 80);
  ActorLevelState state;
  // 210 pays 80 for the first step and 120 for the second, which leaves 10.
  EXPECT_EQ(ActorLevelRules::AddExp(ActorID::Pelwyn, state, 210), 2);  // 80, then 120
  EXPECT_EQ(state.Level, 2);
  // Exp keeps just the remainder towards the next step, while the skill level below is worked out
  // from TotalExp. The remainder of 10 would not even cover the first 80.
  EXPECT_EQ(state.Exp, 10.0f);
  EXPECT_EQ(table->GetSkillLevel(state.TotalExp), 2);
}

TEST_F(DemoContent, APictureLoadsItsSpritesForAScreen) {
  auto marbelle = ID::PictureID::Marbelle_Default.PictureInfo();
  ASSERT_TRUE(marbelle);
  // The load is a routine that has to be driven: each MoveNext runs it up to its next wait, and
  // the Step between two calls lets the pending loads move on. Without the steps the loop could
  // wait for loads that make no progress.
  engine::Routine load = marbelle->LoadSprites();
  while (load.MoveNext()) Step();
  EXPECT_TRUE(marbelle->IsLoaded());
  ASSERT_TRUE(marbelle->BaseSprite());
  EXPECT_EQ(marbelle->BaseSprite()->rect.height, 40.0f);

  // The result screen's mask and the laughing expression's parts, all cached.
  EXPECT_EQ(ID::PictureMaskID::Result.FrameWidth(600.0f), 300.0f);
  const Picture::PictureClipInfo* clip = marbelle->ClipInfos.Get(ID::PictureMaskID::Enum::Result);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Pivot, engine::Vector2(0.4f, 0.5f));
  // The lookup takes a value of the picture's own expression type, here Marbelle's Laugh, which
  // the shared expression type does not have.
  const Picture::PartInfos* laugh = marbelle->GetVariationInfo(ID::PictureMarbelleDefaultID::Laugh);
  ASSERT_TRUE(laugh);
  // The size is asserted first, because Infos[0] is read further down.
  ASSERT_EQ(laugh->Infos.size(), 2u);
  for (const Picture::PartInfo& part : laugh->Infos)
    EXPECT_TRUE(marbelle->SpriteCaches().contains(part.SpriteKey())) << part.SpriteKey();
  // The key is the picture's enum name as a folder followed by the part's name, so renaming a
  // picture value would also change its keys.
  EXPECT_EQ(laugh->Infos[0].SpriteKey(), "Pictures/Marbelle_Default/Eye_Closed");
  // Each picture's own expression can be translated to the shared set, which lets code ask for Cry
  // without knowing whose picture it has.
  EXPECT_EQ(ID::PictureMarbelleDefaultID::Cry.CommonVariationID(), ID::CommonPictureVariationID::Cry);
}

}  // namespace
