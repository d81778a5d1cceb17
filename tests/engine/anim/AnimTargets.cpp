/*
 * Registers the test components with the engine's type system, so that clips can find them by type
 * name and drive their members through float getters and setters. Event methods are registered by
 * name in the same way, and text goes through an interface instead of a property.
 */
#include "tests/engine/anim/AnimTargets.h"

#include "engine/core/TypeInfo.h"

namespace animtest {

engine::Routine Fader::OnBlink() {
  calls.push_back("OnBlink start");
  // Splits the routine in two: "OnBlink end" is logged only if something resumes it, which a plain
  // call would not do.
  co_yield nullptr;
  calls.push_back("OnBlink end");
}

TW_DEFINE_TYPE(Fader, "animtest.Fader") {
  TW_METHOD(OnHit);
  TW_METHOD(OnBlink);
  t.Property("alpha", [](const Fader& f) { return f.alpha; }, [](Fader& f, float v) { f.alpha = v; });
  // Curves carry floats, so the setter rounds to the nearest int: 1.5 becomes 2 and 2.25 becomes
  // 2.
  t.Property(
      "frame", [](const Fader& f) { return static_cast<float>(f.frame); },
      [](Fader& f, float v) { f.frame = static_cast<int>(std::lround(v)); });
}

TW_DEFINE_TYPE(Tint, "animtest.Tint") {
  t.Property("color.a", [](const Tint& c) { return c.color.a; }, [](Tint& c, float v) { c.color.a = v; });
}

TW_DEFINE_TYPE(Rect2, "animtest.Rect2") {
  t.Property(
      "anchoredPosition.x", [](const Rect2& r) { return r.anchoredPosition.x; },
      [](Rect2& r, float v) { r.anchoredPosition.x = v; });
  t.Property(
      "anchoredPosition.y", [](const Rect2& r) { return r.anchoredPosition.y; },
      [](Rect2& r, float v) { r.anchoredPosition.y = v; });
  t.Property(
      "sizeDelta.x", [](const Rect2& r) { return r.sizeDelta.x; }, [](Rect2& r, float v) { r.sizeDelta.x = v; });
  t.Property(
      "sizeDelta.y", [](const Rect2& r) { return r.sizeDelta.y; }, [](Rect2& r, float v) { r.sizeDelta.y = v; });
}

TW_DEFINE_TYPE(Label, "animtest.Label") { t.Implements<engine::ITextTarget>(); }

}  // namespace animtest
