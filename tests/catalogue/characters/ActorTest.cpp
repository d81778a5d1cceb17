// Characters: their skill tables by name, sprite frames and records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/characters/ExpTable.h"
#include "catalogue/characters/IActorSpriteResource.h"
#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/ISkillTable.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/SkillCorvaneID.h"
#include "masterdata/ids/SkillMarbelleID.h"
#include "masterdata/ids/TypeID.h"

namespace {

using ID::ActorID;

TEST(Actor, FindsItsSkillTableByName) {
  ActorID::MakeConstructorCaches();
  ActorID corvane = ActorID::Corvane;
  // The type's name is built from the character's: "Skill" + "Corvane" + "ID". Renaming either
  // side alone breaks the link.
  EXPECT_EQ(corvane.SkillTypeName(), "SkillCorvaneID");
  EXPECT_EQ(corvane.SkillType(), &ID::SkillCorvaneID::StaticIDType());
  EXPECT_EQ(corvane.SkillTypeID(), ID::TypeID::SkillCorvane);
  // 22 is one past the last character, so the lookup ends in the invalid stem and a null type
  // instead of some other character's table.
  EXPECT_EQ(ActorID(22).SkillTypeID(), ID::TypeID::Invalid);
  EXPECT_EQ(ActorID(22).SkillType(), nullptr);

  // Every character has its table: a second fill changes nothing.
  ActorID::MakeConstructorCaches();
  for (ActorID actor : ActorID::MakeEnumerable()) {
    auto table = actor.CreateSkillTableID(0);
    ASSERT_TRUE(table) << actor.EnumName();
    EXPECT_EQ(table->Type()->FullName(), "ID." + actor.SkillTypeName());
    EXPECT_TRUE(table->Is<ID::iface::ISkillTable>());
  }
}

TEST(Actor, CreatesItsTableAtALevelIndex) {
  ActorID::MakeConstructorCaches();
  // Being made and being valid are separate outcomes: the character decides whether there is a
  // table value at all, the index whether that value names a level.
  struct Case {
    ActorID actor;
    int index;
    bool made;
    bool valid;
  };
  // With 20 levels the valid indexes are 0 to 19. Index 20 or -1 still makes a value, which keeps
  // its number and reports itself invalid. Callers therefore have to check the value as well as
  // the optional.
  const std::vector<Case> cases{{ActorID::Marbelle, 0, true, true},  {ActorID::Marbelle, 19, true, true},
                                {ActorID::Marbelle, 20, true, false}, {ActorID::Gobbin, -1, true, false},
                                {ActorID(22), 0, false, false},       {ActorID(-1), 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor.EnumName() + " at " + std::to_string(c.index));
    auto table = c.actor.CreateSkillTableID(c.index);
    ASSERT_EQ(table.has_value(), c.made);
    // The skipped checks would read an empty optional.
    if (!table) continue;
    EXPECT_EQ(table->IntValue(), c.index);
    EXPECT_EQ(table->IsValid(), c.valid);
  }
  EXPECT_EQ(ActorID::Marbelle.CreateSkillTableID(0)->As<ID::SkillMarbelleID>(), ID::SkillMarbelleID::Lv1);

  // This form returns one value for each level, in index order.
  auto levels = ActorID::Pelwyn.CreateSkillTable();
  ASSERT_EQ(levels.size(), 20u) << "so the level cap is index 19";
  for (std::size_t i = 0; i < levels.size(); ++i) ASSERT_EQ(levels[i]->IntValue(), static_cast<int>(i));
  EXPECT_EQ(levels[19]->EnumName(), "Lv20");

  // Capturing starts right before the call, so the exact comparison below sees no earlier
  // messages.
  engine::LogCapture log;
  EXPECT_TRUE(ActorID(30).CreateSkillTable().empty());
  // The unknown character leads to stem -1, whose text "Invalid (-1)" is put into the type name
  // being looked up. That explains the odd name in the message.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            std::vector<std::string>{"Type ID.Invalid (-1)ID+Enum is not exist."})
      << "no registry value: the registry says so";
}

// Installs a table with a single character row and a separate invalid row. Every sprite is its own
// object, so comparing pointers shows which row and frame was read.
class ActorSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<ID::ActorRecords>();
    auto marbelle = std::make_shared<ID::ActorRecord>();
    // This gives animations 0 to 2. Number 1 is left without any frame, while number 2 below gets
    // one frame that is null: the first cannot be reached, the second can and is empty.
    marbelle->CommonAnimations.resize(3);
    marbelle->CommonAnimations[0].Sprites = {idle0, idle1};
    marbelle->CommonAnimations[2].Sprites = {nullptr};
    marbelle->ReleaseStateID = ID::ContentStateID::Release;
    marbelle->OrderIndex = 4;
    // Only number 0 has a row, so Pelwyn, number 1, already falls back to the invalid row.
    table->Records = {marbelle};
    table->InvalidRecord = std::make_shared<ID::ActorRecord>();
    // Index 0 can be written without a resize because a new record starts with one empty
    // animation.
    table->InvalidRecord->CommonAnimations[0].Sprites = {fallback};
    ActorID::SetInfo(table, false);
  }
  std::shared_ptr<engine::Sprite> idle0 = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Sprite> idle1 = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Sprite> fallback = std::make_shared<engine::Sprite>();
};

TEST_F(ActorSprites, FramesThatCanBeReached) {
  engine::LogCapture log;
  EXPECT_EQ(ActorID::Marbelle.GetSprite(0, 0), idle0);
  EXPECT_EQ(ActorID::Marbelle.GetSprite(0, 1), idle1);
  EXPECT_EQ(ActorID::Marbelle.GetSprite(2, 0), nullptr) << "an empty frame";
  EXPECT_EQ(ActorID::Pelwyn.GetSprite(0, 0), fallback) << "a character without a row reads the invalid row";
  EXPECT_EQ(ActorID(-1).GetSprite(0, 0), fallback);
  // A null frame and a missing row are both normal reads. A null result alone does not mean an
  // error; only the log tells the two apart.
  EXPECT_TRUE(log.Entries().empty());

  // The sprite player reaches the same frames through the interface.
  const auto* ops = ID::AnyID(ActorID::Marbelle).Ops<ID::iface::IActorSpriteResource>();
  ASSERT_NE(ops, nullptr);
  EXPECT_EQ(ops->GetSprite(ActorID::Marbelle.IntValue(), 0, 1), idle1);
}

TEST_F(ActorSprites, FramesThatCannotBeReachedAreLoggedAndNone) {
  // In order: animation past the end, negative animation, negative frame, frame past the two that
  // exist, and an animation with no frames.
  const std::vector<std::pair<int, int>> cases{{3, 0}, {-1, 0}, {0, -1}, {0, 2}, {1, 0}};
  for (auto [anime, frame] : cases) {
    // A new capture for each case makes the count below mean exactly one error per call.
    engine::LogCapture log;
    EXPECT_EQ(ActorID::Marbelle.GetSprite(anime, frame), nullptr);
    auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning of the message is fixed; what follows these two lines is left open.
    EXPECT_TRUE(errors[0].starts_with("Sprite resource access error.\nAnimeID : " + std::to_string(anime) +
                                      ", Index : " + std::to_string(frame) + "\n"))
        << errors[0];
  }
}

TEST_F(ActorSprites, RowFieldsAndDefaults) {
  EXPECT_EQ(ActorID::Marbelle.OrderIndex(), 4);
  const auto* releasable = ID::AnyID(ActorID::Marbelle).Ops<ID::iface::IReleasableContent>();
  ASSERT_NE(releasable, nullptr);
  // Through the interface the row is chosen by number, and 0 is Marbelle.
  EXPECT_EQ(releasable->OrderIndex(0), 4);

  ID::ActorRecord fresh;
  // The default is Invalid and not number 0, which would silently point at Marbelle.
  EXPECT_EQ(fresh.SkillTestTarget, ActorID::Invalid);
  ASSERT_EQ(fresh.CommonAnimations.size(), 1u) << "one empty animation";
  EXPECT_TRUE(fresh.CommonAnimations[0].Sprites.empty());
  EXPECT_EQ(fresh.ExpTable, nullptr);
  // A new table already has 20 entries, all zero, so it can be indexed before any content fills
  // it.
  EXPECT_EQ(ExpTable().Experiences, std::vector<std::int32_t>(20, 0));
}

}  // namespace
