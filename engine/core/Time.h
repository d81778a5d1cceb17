#pragma once
// The frame clock. Logic reads these; only the runtime advances them.
namespace engine {

class Time {
 public:
  static float DeltaTime();          // scaled frame time of the current frame
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float TimeSinceStart();     // scaled seconds since the first frame ("time")
  static float UnscaledTime();
  static double RealtimeSinceStartup();
  static int FrameCount();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float MaximumDeltaTime();
};

// The clock's state, owned by the runtime.
struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float time = 0;
  float unscaledTime = 0;
  double realtime = 0;
  int frameCount = 0;
  float fixedDeltaTime = 0.02f;
  float fixedAccumulator = 0;
  int targetFrameRate = -1;
  float maximumDeltaTime = 1.0f / 3.0f;

  // Starts a new frame of the given real duration.
  void Advance(float unscaledDelta);
};

}  // namespace engine
