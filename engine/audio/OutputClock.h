#pragma once
// Which device frame a real-time output is playing, as a smooth clock.
//
// Each pass of the mixer is stamped with the device clock when it begins: at
// that moment the output starts on the buffer of the pass before, and this
// pass's frames follow one buffer later. A pass that comes late only makes
// that estimate fall behind, never run ahead, so the clock runs at the
// output's own speed (measured over the last seconds of passes: a device's
// clock may run a little apart from the wall clock) and leans towards the
// estimate by a small part of each step, quickly when behind, slowly when
// ahead. It never goes back, never passes what was rendered, and jumps
// forward only when far behind (at the start, after a stall).
#include <array>
#include <optional>

namespace engine {

class OutputClock {
 public:
  // Largest lean, as a share of the elapsed time, and at most this much a
  // step (seconds): a frame's step stays within this of the output's time.
  static constexpr double kMaxLean = 0.025;
  static constexpr double kMaxLeanPerStep = 0.0004;
  // Half-lives (seconds) of the gap when behind and when ahead.
  static constexpr double kCatchUp = 0.05;
  static constexpr double kEaseBack = 0.5;
  // Behind by more than this (seconds): jump to the estimate.
  static constexpr double kJump = 0.04;
  // The output's speed is measured over passes this far back (seconds), once
  // they span at least kMinSpan, and believed within kMaxDrift of real time.
  static constexpr double kSpeedWindow = 2.0;
  static constexpr double kMinSpan = 0.5;
  static constexpr double kMaxDrift = 0.1;

  // rendered: frames the mixer has rendered so far; passTime: the device
  // clock at the start of the last pass; bufferFrames: one device buffer;
  // now: the device clock now. Returns the device frame playing now.
  double Played(double rendered, double passTime, int bufferFrames, double now);
  void Reset();
  // Device frames a second of the device clock, as last measured, over the nominal rate.
  double Speed() const { return speed_; }

 private:
  struct Pass {
    double rendered;
    double time;
  };
  void Observe(double rendered, double passTime);

  struct State {
    double frame;
    double time;
  };
  std::optional<State> last_;
  static constexpr int kPasses = 512;  // about 5 s of 10 ms passes
  std::array<Pass, kPasses> passes_{};
  int passCount_ = 0;
  int passHead_ = 0;
  double speed_ = 1.0;
};

}  // namespace engine
