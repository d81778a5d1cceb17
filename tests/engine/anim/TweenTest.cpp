/*
 * Drives tweens and sequences through a runtime that advances by a fixed frame time, and compares
 * the animated values after single frames with values worked out by hand. A tween is started
 * through Tweens, gets its ease, delay and callback by chained calls, and moves only when Step
 * runs a frame. The fixture supplies one object with a Fader, whose alpha is the usual target, and
 * Run samples that alpha frame by frame. Later tests cover killing, completing, the shortcut calls
 * and parts placed on a shared timeline.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTargets.h"
#include "tests/support/TestRuntime.h"

namespace {

using animtest::Fader;
using engine::GameObject;
using engine::Tween;
using engine::Tweens;

// An ease gets the start, the end and the progress from 0 to 1, and returns the finished value
// rather than a bent progress. Linear(1, 3, 0.25f) gives 1.5.
float Linear(float start, float end, float value) { return start + (end - start) * value; }

class TweenTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // An eighth of a second is exact in binary floating point, so frame times add up without
    // rounding and many checks can use plain equality. A tween of 0.5 seconds takes four frames.
    SetFrameDelta(0.125f);
    go = GameObject::Create("Panel");
    fader = go->AddComponent<Fader>();
    fader->alpha = 0;
  }
  // Samples after each step, so element 0 is the value after the first frame and not the starting
  // value.
  std::vector<float> Run(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Step();
      out.push_back(fader->alpha);
    }
    return out;
  }
  GameObject* go = nullptr;
  Fader* fader = nullptr;
};

TEST_F(TweenTest, PropertyTweenEasesToItsEndAndCompletesOnce) {
  int done = 0;
  Tween t = Tweens::Property(fader, "alpha", 1, 0.5f).SetEase(Linear).OnComplete([&] { ++done; });
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(fader->alpha, 0) << "nothing happens before the animate phase";
  // The fifth frame lies past the end of the tween: the value stays at 1 and the callback count
  // below stays at one.
  EXPECT_EQ(Run(5), (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());

  // The default ease is out-quad; the start value is read when the tween starts.
  fader->alpha = 1;
  // Out-quad maps progress p to 1 - (1 - p) squared. A quarter gives 0.4375 and a half gives 0.75;
  // over the range from 1 to 3 that makes 1.875 and 2.5.
  Tweens::Property(fader, "alpha", 3, 0.5f);
  EXPECT_EQ(Run(2), (std::vector<float>{1 + 2 * 0.4375f, 1 + 2 * 0.75f}));
}

TEST_F(TweenTest, DelaysScaledAndUnscaledTime) {
  // The delay uses up the first two frames at the start value. The 0.25 seconds of movement then
  // take two more, giving 0.5 and 1.
  Tweens::Property(fader, "alpha", 1, 0.25f).SetEase(Linear).SetDelay(0.25f);
  EXPECT_EQ(Run(4), (std::vector<float>{0, 0, 0.5f, 1}));

  float scaled = 0, unscaled = 0;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f).SetEase(Linear);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f).SetEase(Linear).SetUnscaledTime();
  // With scale 0 the scaled tween gets no time at all, while the unscaled one gets two full
  // frames: 0.25 of 0.5 seconds, or half way.
  engine::Time::SetTimeScale(0);
  Step(2);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 0.5f);
  // At half speed a frame is worth 0.0625 scaled seconds, an eighth of the tween. The unscaled
  // tween moves on by a full quarter, from 0.5 to 0.75.
  engine::Time::SetTimeScale(0.5f);
  Step();
  EXPECT_EQ(scaled, 0.125f);
  EXPECT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, KillStopsWithoutCallbackUnlessToldToComplete) {
  int done = 0;
  Tween a = Tweens::Property(fader, "alpha", 1, 1).SetEase(Linear).OnComplete([&] { ++done; });
  Step(2);
  // Two frames of a one-second tween have brought alpha to 0.25. A plain Kill freezes it there,
  // however many frames follow.
  a.Kill();
  Step(10);
  EXPECT_FLOAT_EQ(fader->alpha, 0.25f);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(a.IsActive());

  Tween b = Tweens::Property(fader, "alpha", 0.9f, 1).OnComplete([&] { ++done; });
  Step();
  // Killing with true jumps to the end value and runs the callback inside the call, although just
  // one of eight frames has passed.
  b.Kill(true);
  EXPECT_FLOAT_EQ(fader->alpha, 0.9f);
  EXPECT_EQ(done, 1);
  b.Kill(true);
  EXPECT_EQ(done, 1) << "a finished tween does nothing more";

  Tweens::Property(fader, "alpha", 0, 1);
  Tweens::Property(fader, "frame", 5, 1);
  // Kill by target counts the tweens it stopped, whichever property they drive. The two finished
  // tweens a and b on the same fader are not counted.
  EXPECT_EQ(Tweens::Kill(fader), 2);
  EXPECT_EQ(Tweens::Kill(fader), 0);

  // A tween whose target goes away stops quietly.
  Tween c = Tweens::Property(fader, "alpha", 1, 1).OnComplete([&] { ++done; });
  Step();
  // The tween ends up neither active nor complete, and done keeps the 1 it got from b.
  GameObject::Destroy(go);
  Step(20);
  EXPECT_FALSE(c.IsActive());
  EXPECT_FALSE(c.IsComplete());
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ShortcutsForFadesMovesAndRectValues) {
  auto* tint = go->AddComponent<animtest::Tint>();
  auto* rect = go->AddComponent<animtest::Rect2>();
  // These tweens last exactly one frame, so the single Step below must put them at their end
  // values.
  Tweens::Fade(fader, 1, 0.125f);
  Tweens::Fade(tint, 0.5f, 0.125f);
  Tweens::AnchorPos(rect, {10, -20}, 0.125f);
  Tweens::SizeDelta(rect, {50, 60}, 0.125f);
  Tweens::LocalMove(go->transform(), {1, 2, 3}, 0.125f);
  Tweens::Scale(go->transform(), {2, 2, 2}, 0.125f);
  Step();
  EXPECT_EQ(fader->alpha, 1) << "a group's alpha";
  EXPECT_EQ(tint->color.a, 0.5f) << "else a graphic's colour alpha";
  EXPECT_EQ(rect->anchoredPosition, engine::Vector2(10, -20));
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(50, 60));
  EXPECT_EQ(go->transform()->LocalPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(go->transform()->LocalScale(), engine::Vector3(2, 2, 2));

  GameObject* child = GameObject::Create("Child", go->transform());
  // The child starts at its parent's world position, (1, 2, 3), and the parent is scaled by 2, so
  // world and local coordinates differ. Half way in world x is 1 + (5 - 1) * 0.5 = 3.
  Tweens::Move(child->transform(), {5, 5, 5}, 0.25f).SetEase(Linear);
  Step();
  EXPECT_NEAR(child->transform()->Position().x, 3, 1e-5f) << "world position, half way from (1, 2, 3)";

  // An unknown property name gives an empty tween that tests false. Chained calls on it must still
  // be harmless, because callers configure a tween without checking it first; the log warning is
  // the sign of the mistake.
  Tween missing = Tweens::Property(fader, "nothing", 1, 1);
  EXPECT_FALSE(missing);
  missing.SetEase(Linear).OnComplete([] {}).Kill();
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no property nothing"));
}

TEST_F(TweenTest, SequencesRunTheirPartsOnOneTimeline) {
  std::vector<std::string> order;
  float x = 0, y = 0;
  auto tx = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1, 0.25f).SetEase(Linear);
  auto ty = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1, 0.25f).SetEase(Linear);
  // Set before tx becomes part of the sequence; the callback must still run when the sequence
  // carries the tween to its end.
  tx.OnComplete([&] { order.push_back("x done"); });
  engine::Sequence seq = Tweens::NewSequence();
  // Append places a part at the end of the timeline and Join starts one together with the part
  // appended last. Alpha runs from 0 to 0.25, the pause ends at 0.375, and x and y share 0.375 to
  // 0.625. The joined part adds no length, hence 0.625 in total.
  seq.Append(Tweens::Property(fader, "alpha", 1, 0.25f).SetEase(Linear))
      .AppendInterval(0.125f)
      .AppendCallback([&] { order.push_back("after interval"); })
      .Append(tx)
      .Join(ty)
      .AppendCallback([&] { order.push_back("end"); });
  seq.OnComplete([&] { order.push_back("sequence done"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 0.625f);

  // One row per frame of 0.125 seconds. Row 3 is the pause, row 4 at 0.5 seconds has x and y half
  // way, row 5 reaches the end, and row 6 shows that nothing moves afterwards.
  struct Frame {
    float alpha, x, y;
  } frames[] = {{0.5f, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0.5f, 0.5f}, {1, 1, 1}, {1, 1, 1}};
  for (const auto& f : frames) {
    Step();
    EXPECT_EQ(fader->alpha, f.alpha);
    EXPECT_EQ(x, f.x);
    EXPECT_EQ(y, f.y);
  }
  // Three of these fall on the same moment, 0.625 seconds. The part's own callback comes first,
  // then the callback placed after it, then that of the whole sequence.
  EXPECT_EQ(order, (std::vector<std::string>{"after interval", "x done", "end", "sequence done"}));
  EXPECT_TRUE(tx.IsComplete());

  // Killing a sequence stops its parts; completing one runs them to the end.
  fader->alpha = 0;
  auto part = Tweens::Property(fader, "alpha", 1, 1).SetEase(Linear);
  auto killed = Tweens::NewSequence().Append(part);
  Step();
  killed.Kill();
  Step();
  // One frame of a one-second linear tween gives 0.125, and the frame after the kill adds nothing.
  EXPECT_FLOAT_EQ(fader->alpha, 0.125f);
  EXPECT_FALSE(part.IsActive());

  int calls = 0;
  auto done = Tweens::NewSequence()
                  .Append(Tweens::Property(fader, "alpha", 0.25f, 1))
                  .AppendCallback([&] { ++calls; })
                  .Append(Tweens::Property(fader, "frame", 7, 1));
  // No frame is stepped here: Complete carries both tweens to their end values and runs the
  // callback between them within the call.
  done.Complete();
  EXPECT_EQ(fader->alpha, 0.25f);
  EXPECT_EQ(fader->frame, 7);
  EXPECT_EQ(calls, 1);
}

}  // namespace
