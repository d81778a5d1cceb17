/*
 * Four process-wide counters supply drawing numbers: two render-queue counters climb and two
 * sorting-order counters fall. Each getter steps its counter first, then wraps it, so the value
 * written by a reset is not the next one handed out.
 */
#include "play/render/RenderQueueResolver.h"

namespace {

// The ends are exclusive, and each series start has to stay below its end. The sorting floors and
// tops are themselves handed out.
constexpr std::int32_t kStandardNodeEnd = 4800;
constexpr std::int32_t kSlideNodeEnd = 4500;
constexpr std::int32_t kStandardSortingFloor = 1000;
constexpr std::int32_t kStandardSortingTop = 10000;
constexpr std::int32_t kSlideSortingFloor = 100;
constexpr std::int32_t kSlideSortingTop = 1000;

}  // namespace

void RenderQueueResolver::Initialize() {
  StandardNodeIndex(StandardNodeSeries);
  SlideNodeIndex(SlideNodeSeries);
}

void RenderQueueResolver::ResetStandardNoteIndex() { StandardNodeIndex(StandardNodeSeries); }

void RenderQueueResolver::ResetSlideNoteIndex() { SlideNodeIndex(SlideNodeSeries); }

std::int32_t RenderQueueResolver::GetNextStandardNoteIndex() {
  // After a reset to 4400 the first number is 4401; 4400 itself comes only when 4799 wraps.
  StandardNodeIndex(StandardNodeIndex() + 1);
  if (StandardNodeIndex() >= kStandardNodeEnd) StandardNodeIndex(StandardNodeSeries);
  return StandardNodeIndex();
}

std::int32_t RenderQueueResolver::GetNextSlideNoteIndex() {
  SlideNodeIndex(SlideNodeIndex() + 1);
  if (SlideNodeIndex() >= kSlideNodeEnd) SlideNodeIndex(SlideNodeSeries);
  return SlideNodeIndex();
}

std::int32_t RenderQueueResolver::GetNextStandardNoteSortingOrderIndex() {
  --StandardNoteSortingOrdeIndex;
  // 1000 is still handed out; the next step, to 999, restarts at 10000.
  if (StandardNoteSortingOrdeIndex < kStandardSortingFloor) StandardNoteSortingOrdeIndex = kStandardSortingTop;
  return StandardNoteSortingOrdeIndex;
}

std::int32_t RenderQueueResolver::GetNextSlideNoteSortingOrderIndex() {
  --SlideNoteSortingOrdeIndex;
  if (SlideNoteSortingOrdeIndex < kSlideSortingFloor) SlideNoteSortingOrdeIndex = kSlideSortingTop;
  return SlideNoteSortingOrdeIndex;
}
