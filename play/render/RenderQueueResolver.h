#pragma once
// RenderQueueResolver: hands every note that enters the field the next
// number of a rotating band: a render-queue number for its material and a
// sorting order for its sprite. Between two wraps a note initialised later
// gets a higher render-queue number and a lower sorting order.
//
// Bands: standard render queue 4400..4799, slide render queue 4100..4499,
// standard sorting order 10000 down to 1000, slide sorting order 999 down to
// 100 with 1000 at each wrap. The render-queue counters restart with the
// play and whenever the field empties; the sorting orders never restart.
// Process-wide state, main thread only.
#include <cstdint>

class RenderQueueResolver {
 public:
  RenderQueueResolver() = delete;

  static inline std::int32_t StandardNodeSeries = 4400;
  static inline std::int32_t SlideNodeSeries = 4100;
  // Kept with the settings; no operation reads it.
  static inline std::int32_t StandardNoteSortingOrderSeries = 100;
  static inline std::int32_t StandardNoteSortingOrdeIndex = 10000;
  static inline std::int32_t SlideNoteSortingOrdeIndex = 1000;

  // The last render-queue number handed out in each band.
  static std::int32_t StandardNodeIndex() { return standardNodeIndex_; }
  static void StandardNodeIndex(std::int32_t value) { standardNodeIndex_ = value; }
  static std::int32_t SlideNodeIndex() { return slideNodeIndex_; }
  static void SlideNodeIndex(std::int32_t value) { slideNodeIndex_ = value; }

  static void Initialize();
  static void ResetStandardNoteIndex();
  static void ResetSlideNoteIndex();
  // Each getter advances its counter and returns the new value.
  static std::int32_t GetNextStandardNoteIndex();
  static std::int32_t GetNextSlideNoteIndex();
  static std::int32_t GetNextStandardNoteSortingOrderIndex();
  static std::int32_t GetNextSlideNoteSortingOrderIndex();

 private:
  static inline std::int32_t standardNodeIndex_ = 4500;
  static inline std::int32_t slideNodeIndex_ = 4200;
};
