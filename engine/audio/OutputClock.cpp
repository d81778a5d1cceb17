/*
 * Turns the mixer's pass stamps into a smoothly moving device frame. Played first records the pass
 * through Observe, which may update the measured speed, then moves its last answer on by the
 * elapsed time and corrects it towards a fresh estimate. The last answer carries over between
 * calls until Reset.
 */
#include "engine/audio/OutputClock.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace engine {

void OutputClock::Reset() {
  last_.reset();
  passCount_ = 0;
  passHead_ = 0;
  speed_ = 1.0;
}

void OutputClock::Observe(double rendered, double passTime) {
  if (passCount_ > 0) {
    const Pass& newest = passes_[static_cast<size_t>(passHead_)];
    // Several calls can fall within one pass; storing its stamp again would push older passes out
    // of the ring.
    if (newest.time == passTime && newest.rendered == rendered) return;
    if (passTime < newest.time || rendered < newest.rendered) passCount_ = 0;  // another device: start over
  }
  passHead_ = (passHead_ + 1) % kPasses;
  passes_[static_cast<size_t>(passHead_)] = {rendered, passTime};
  passCount_ = std::min(passCount_ + 1, kPasses);
  // The oldest pass within the window, against the newest.
  const Pass* oldest = nullptr;
  // Counts down from the oldest stored pass, so the first one inside the window gives the longest
  // span to measure over.
  for (int n = passCount_ - 1; n > 0; --n) {
    const Pass& p = passes_[static_cast<size_t>((passHead_ - n + kPasses) % kPasses)];
    if (passTime - p.time <= kSpeedWindow) {
      oldest = &p;
      break;
    }
  }
  if (oldest && passTime - oldest->time >= kMinSpan) {
    // For example, 48480 frames over 1 second give a speed of 1.01.
    double measured = (rendered - oldest->rendered) / (passTime - oldest->time) / kOutputRate;
    speed_ = std::clamp(measured, 1.0 - kMaxDrift, 1.0 + kMaxDrift);
  }
}

double OutputClock::Played(double rendered, double passTime, int bufferFrames, double now) {
  const double rate = kOutputRate;
  Observe(rendered, passTime);
  // With 10240 frames rendered, a 512 frame buffer, speed 1 and 5 ms since the pass, this is 10240
  // - 1024 + 240 = 9456.
  const double estimate = rendered - 2.0 * bufferFrames + (now - passTime) * rate * speed_;
  if (!last_) {
    double start = std::clamp(estimate, 0.0, std::max(0.0, rendered));
    last_ = State{start, now};
    return start;
  }
  double frame = last_->frame;
  const double elapsed = std::max(0.0, now - last_->time);
  double next = frame + elapsed * rate * speed_;
  const double gap = estimate - next;
  const double most = std::min(kMaxLean * elapsed, kMaxLeanPerStep) * rate;
  if (gap > kJump * rate) {
    next = estimate;
  } else if (gap > 0) {
    // Behind by 480 frames after a 10 ms step, the half-life alone would add about 62 frames; the
    // limit of 0.025 x 0.01 s x 48000 allows 12.
    next += std::min(gap * (1.0 - std::exp2(-elapsed / kCatchUp)), most);
  } else if (gap < 0) {
    next -= std::min(-gap * (1.0 - std::exp2(-elapsed / kEaseBack)), most);
  }
  // Nothing past what was rendered has played; and the clock never goes back.
  next = std::max(frame, std::min(next, rendered));
  last_ = State{next, now};
  return next;
}

}  // namespace engine
