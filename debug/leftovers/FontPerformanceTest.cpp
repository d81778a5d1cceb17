/*
 * Fills its object with Count copies of Original once, on waking; with no original or a Count of
 * zero it adds nothing.
 */
#include "debug/leftovers/FontPerformanceTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(FontPerformanceTest, "FontPerformanceTest") {
  TW_FIELD(Original);
  TW_FIELD(Count);
}

void FontPerformanceTest::Awake() {
  engine::Behaviour::Awake();
  if (!Original) return;
  for (int i = 0; i < Count; ++i) engine::Instantiate(*Original.Get(), transform());
}
