/*
 * Turns two song times into a scroll distance by adding up, for each stretch between speed
 * changes, its seconds times its magnification times hiSpeed. GetDistance walks the Next pointers
 * that LinkSpeeds sets, so the links have to be rebuilt whenever SpeedList changes, as Reset does.
 */
#include "play/score/SpeedConverter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/DisplayText.h"
#include "play/score/RawListExtension.h"

namespace Score {

void SpeedConverter::LinkSpeeds() {
  for (size_t i = 0; i < SpeedList.size(); ++i) {
    SpeedList[i]->Before = i > 0 ? SpeedList[i - 1].get() : nullptr;
    SpeedList[i]->Next = i + 1 < SpeedList.size() ? SpeedList[i + 1].get() : nullptr;
  }
}

float SpeedConverter::GetDistance(float second1, float second2, float hiSpeed) const {
  if (SpeedList.empty()) return 0.0f;
  if (SpeedList.size() == 1) return (second2 - second1) * SpeedList[0]->Magnification * hiSpeed;
  float lo = std::min(second1, second2);
  float hi = std::max(second1, second2);
  const Raw::Speed* a = RawListExtension::FindLatestData(SpeedList, lo);
  const Raw::Speed* b = RawListExtension::FindLatestData(SpeedList, hi);
  float d = 0.0f;
  if (a == b) {
    d = (hi - lo) * a->Magnification * hiSpeed;
  } else {
    // The rest of a's stretch, the whole stretches between, then b's part up to hi. With
    // magnification 1 from 0 s and 2 from 4 s, going from 3 s to 6 s at hiSpeed 1 gives 1 + 4 = 5.
    const Raw::Speed* s = a->Next;
    if (s) d = (s->Second() - lo) * a->Magnification * hiSpeed;
    while (s && s != b) {
      if (!s->Next) break;
      d += (s->Next->Second() - s->Second()) * s->Magnification * hiSpeed;
      s = s->Next;
    }
    if (s != b)
      engine::Log::Error("SpeedConverter: the speed changes are out of time order; the distance from " +
                         DisplayText(lo) + " to " + DisplayText(hi) + " s stops at the last one linked");
    d += (hi - b->Second()) * b->Magnification * hiSpeed;
  }
  // The sum ran from the earlier to the later time, so the direction is put back here.
  return second2 < second1 ? -d : d;
}

}  // namespace Score
