// The common character animations: state names, priorities and the speed a
// tempo gives, bit for bit in single precision.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "masterdata/id/IActorAnimeTable.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorCommonAnimeRecord.h"

namespace {

using Anime = ID::ActorCommonAnimeID;

// Builds one animation's row. The last argument is the factor for the tempo, where 0 means that
// the animation ignores it.
std::shared_ptr<ID::ActorCommonAnimeRecord> Row(int pictures, int priority, float expand) {
  auto row = std::make_shared<ID::ActorCommonAnimeRecord>();
  row->PictureCount = pictures;
  row->Priority = priority;
  row->RhythmExpand = expand;
  return row;
}

class ActorCommonAnime : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<ID::ActorCommonAnimeRecords>();
    // A row belongs to the value with the same index, so the factors are Idle 0.5, Walk 1, Jump 0,
    // HiTouchLeft 2 and HiTouchRight 0.25.
    table->Records = {Row(4, 0, 0.5f), Row(6, 0, 1.0f), Row(3, 1, 0.0f), Row(2, 2, 2.0f), Row(2, 2, 0.25f)};
    // None of the real rows has priority -7, so reading it proves that the fallback row was used.
    table->InvalidRecord = Row(0, -7, 0.0f);
    Anime::SetInfo(table, false);
  }
};

TEST_F(ActorCommonAnime, SpeedFollowsTheTempoExactly) {
  struct Case {
    Anime anime;
    float bpm;
    bool reverse;
    std::uint32_t bits;  // the expected float, bit for bit
  };
  // Speed is tempo × 1/60 × factor: HiTouchRight at 200 gives 3.333 × 0.25 = 0.8333. A factor of 0
  // gives speed 1 instead of 0, whereas a tempo of 0 with Walk's factor 1 does give 0. Reversing
  // only flips the sign, which is the top bit: 0x40200001 becomes 0xC0200001.
  const std::vector<Case> cases{
      {Anime::Walk, 150.0f, false, 0x40200001u},  // 2.50000024f: 150 × (1/60 rounded) is one step above 2.5
      {Anime::Walk, 150.0f, true, 0xC0200001u},
      {Anime::Idle, 120.0f, false, 0x3F800000u},  // exactly 1
      {Anime::Idle, 120.0f, true, 0xBF800000u},
      {Anime::Walk, 60.0f, false, 0x3F800000u},
      {Anime::Walk, 0.0f, false, 0x00000000u},
      {Anime::HiTouchLeft, 90.0f, false, 0x40400001u},  // 3.00000024f: the product of 90 × k rounds up first
      {Anime::HiTouchRight, 200.0f, false, 0x3F555556u},  // 0.833333373f
      {Anime::Jump, 150.0f, false, 0x3F800000u},  // factor 0: its own speed
      {Anime::Jump, 999.0f, true, 0xBF800000u},
      {Anime(9), 150.0f, false, 0x3F800000u},  // the invalid row has factor 0
  };
  for (const Case& c : cases) {
    float speed = c.anime.GetSpeed(c.bpm, c.reverse);
    // Comparing bits is stricter than comparing floats, for which 0.0 and -0.0 are equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(speed), c.bits)
        << c.anime.EnumName() << " at " << c.bpm << (c.reverse ? " reversed" : "") << " gave " << speed;
  }
  EXPECT_EQ(Anime::Walk.GetSpeed(150.0f, false), 2.50000024f);
  EXPECT_NE(Anime::Walk.GetSpeed(150.0f, false), 150.0f / 60.0f) << "multiplied by 1/60, not divided by 60";
}

TEST_F(ActorCommonAnime, RowsThroughTheValueAndTheInterface) {
  EXPECT_EQ(Anime::Walk.PictureCount(), 6);
  EXPECT_EQ(Anime::HiTouchRight.Priority(), 2);
  EXPECT_TRUE(Anime::Walk.IsRhythmExpand());
  EXPECT_FALSE(Anime::Jump.IsRhythmExpand());
  // These two numbers lie directly on either side of the valid range 0 to 4.
  for (int undefined : {-1, 5}) EXPECT_EQ(Anime(undefined).Priority(), -7) << undefined;
  EXPECT_EQ(Anime::HiTouchLeft.AnimeStateName(), "HiTouchLeft");
  EXPECT_EQ(Anime(5).AnimeStateName(), "Invalid (5)");

  // The AnyID is a temporary that is gone after this line, while the interface pointer is used
  // further on. It belongs to the type, which is why its calls take the value's number.
  const auto* ops = ID::AnyID(Anime::Idle).Ops<ID::iface::IActorAnimeTable>();
  ASSERT_NE(ops, nullptr);
  EXPECT_EQ(ops->PictureCount(0), 4);
  EXPECT_EQ(ops->RhythmExpand(0), 0.5f);

  // Clamp pulls a number to the nearest valid end: 7 becomes 4 and -2 becomes 0.
  Anime high(7), low(-2);
  high.Clamp();
  low.Clamp();
  EXPECT_EQ(high, Anime::HiTouchRight);
  EXPECT_EQ(low, Anime::Idle);
  EXPECT_EQ(Anime::Jump.ToString(), "[2] Jump");
}

}  // namespace
