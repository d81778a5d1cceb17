// The rotating bands of render-queue numbers and sorting orders.
#include <gtest/gtest.h>

#include <cstdint>

#include "play/render/RenderQueueResolver.h"

namespace {

using R = RenderQueueResolver;

// The counters are process-wide: every test starts from the initial values.
class RenderQueue : public ::testing::Test {
 protected:
  // The node indices are set through a function and the sorting orders as plain variables. The
  // indices start at 4500 and 4200, a different place from where Initialize puts them.
  void SetUp() override {
    R::StandardNodeIndex(4500);
    R::SlideNodeIndex(4200);
    R::StandardNoteSortingOrdeIndex = 10000;
    R::SlideNoteSortingOrdeIndex = 1000;
  }
};

// The counter moves first and is then returned, so a start of 4500 hands out 4501.
TEST_F(RenderQueue, InitialValues) {
  EXPECT_EQ(R::StandardNodeSeries, 4400);
  EXPECT_EQ(R::SlideNodeSeries, 4100);
  EXPECT_EQ(R::StandardNoteSortingOrderSeries, 100);
  EXPECT_EQ(R::GetNextStandardNoteIndex(), 4501) << "before any Initialize";
  EXPECT_EQ(R::GetNextSlideNoteIndex(), 4201);
}

// Initialize sets the counters to 4400 and 4100, so the first number handed out is one higher. The
// bands hold 400 numbers, 4400 to 4799 and 4100 to 4499; the step past the end returns to the
// first number, which is why that one comes last.
TEST_F(RenderQueue, RenderQueueBandsWrapToTheirFirstNumber) {
  R::Initialize();
  // ASSERT stops at the first wrong number, where EXPECT would report hundreds of follow-on
  // failures.
  for (std::int32_t expected = 4401; expected <= 4799; ++expected) ASSERT_EQ(R::GetNextStandardNoteIndex(), expected);
  EXPECT_EQ(R::GetNextStandardNoteIndex(), 4400) << "the 400th";
  EXPECT_EQ(R::GetNextStandardNoteIndex(), 4401);

  for (std::int32_t expected = 4101; expected <= 4499; ++expected) ASSERT_EQ(R::GetNextSlideNoteIndex(), expected);
  EXPECT_EQ(R::GetNextSlideNoteIndex(), 4100);
  EXPECT_EQ(R::StandardNodeIndex(), 4401) << "the bands count apart";
}

// Both bands are advanced first, so a reset that touched the other band would show: the standard
// band goes on to 4402 after the slide reset.
TEST_F(RenderQueue, ResetsRestartOneBandEach) {
  R::Initialize();
  R::GetNextStandardNoteIndex();
  R::GetNextSlideNoteIndex();
  R::ResetSlideNoteIndex();
  EXPECT_EQ(R::GetNextSlideNoteIndex(), 4101);
  EXPECT_EQ(R::GetNextStandardNoteIndex(), 4402);
  R::ResetStandardNoteIndex();
  // A tap after an emptied field: base and arrow.
  EXPECT_EQ(R::GetNextStandardNoteIndex(), 4401);
  EXPECT_EQ(R::GetNextStandardNoteIndex(), 4402);
  EXPECT_EQ(R::SlideNodeIndex(), 4101);
}

// Orders go down from 10000 to 1000 and from 1000 to 100. The lowest value is still handed out
// before the count returns to the top.
TEST_F(RenderQueue, SortingOrdersCountDownAndNeverRestart) {
  for (std::int32_t expected = 9999; expected >= 1000; --expected)
    ASSERT_EQ(R::GetNextStandardNoteSortingOrderIndex(), expected);
  EXPECT_EQ(R::GetNextStandardNoteSortingOrderIndex(), 10000);
  EXPECT_EQ(R::GetNextStandardNoteSortingOrderIndex(), 9999);

  for (std::int32_t expected = 999; expected >= 100; --expected)
    ASSERT_EQ(R::GetNextSlideNoteSortingOrderIndex(), expected);
  EXPECT_EQ(R::GetNextSlideNoteSortingOrderIndex(), 1000);
  EXPECT_EQ(R::GetNextSlideNoteSortingOrderIndex(), 999);

  // The standard order had reached 9999, so 9998 shows that it simply continues.
  R::Initialize();
  EXPECT_EQ(R::GetNextStandardNoteSortingOrderIndex(), 9998) << "Initialize leaves the sorting orders";
}

}  // namespace
