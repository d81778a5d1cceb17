#pragma once
// What one started cue shares between the main thread and the mixer. The
// mixer writes `timing` under the mixer's publish lock once per pass; the rest
// belongs to the main thread.
#include <array>
#include <cstdint>
#include <limits>

namespace engine {

// The voice's own time (ms) at a device frame: the mixer records one at each
// pass, so the time at any frame the output plays can be read between them.
struct TimePoint {
  double frame = 0;
  double ms = 0;
};

struct VoiceTiming {
  static constexpr int kPoints = 16;
  bool started = false;   // the mixer has begun rendering it
  bool finished = false;  // the mixer dropped it
  bool natural = false;   // ... because it ran to its end
  bool fading = false;    // a fade is under way
  std::array<TimePoint, kPoints> points{};
  int count = 0;
  int head = 0;             // index of the newest point
  double msPerFrame = 0;    // the voice's time per device frame at its last pass

  void Add(double frame, double ms) {
    if (count > 0 && points[static_cast<size_t>(head)].frame == frame) {
      points[static_cast<size_t>(head)].ms = ms;
      return;
    }
    head = (head + 1) % kPoints;
    points[static_cast<size_t>(head)] = {frame, ms};
    if (count < kPoints) ++count;
  }
  const TimePoint& Newest() const { return points[static_cast<size_t>(head)]; }
  // The voice's time when the output played device frame `played`.
  double At(double played) const;
};

struct PlaybackState {
  std::uint64_t id = 0;
  std::uint64_t playerId = 0;
  double startMs = 0;
  double endMs = std::numeric_limits<double>::infinity();  // play ends when the synced time reaches it

  // Main thread.
  bool stopped = false;        // stopped at once: status Stop, time frozen
  double stoppedMs = 0;
  bool stopRequested = false;  // stopped through a fade-out
  bool paused = false;         // the playback's own pause flag
  std::uint64_t fadeCommand = 0;  // sequence number of the last command that began a fade
  double lastSyncedMs = 0;     // kept monotonic

  // Mixer, under the publish lock.
  VoiceTiming timing;
};

inline double VoiceTiming::At(double played) const {
  if (count == 0) return 0;
  const TimePoint& newest = Newest();
  if (played >= newest.frame) {
    if (finished && natural) return newest.ms + (played - newest.frame) * msPerFrame;
    return newest.ms;
  }
  // Walk back to the pair around `played`.
  int i = head;
  for (int n = 1; n < count; ++n) {
    int prev = (i + kPoints - 1) % kPoints;
    const TimePoint& a = points[static_cast<size_t>(prev)];
    const TimePoint& b = points[static_cast<size_t>(i)];
    if (played >= a.frame) {
      double span = b.frame - a.frame;
      return span > 0 ? a.ms + (b.ms - a.ms) * (played - a.frame) / span : b.ms;
    }
    i = prev;
  }
  return points[static_cast<size_t>(i)].ms;  // older than every point: the earliest known
}

}  // namespace engine
