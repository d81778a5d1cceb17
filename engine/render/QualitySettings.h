#pragma once
// The drawing quality level of the current runtime: 0 draws without
// post-processing, 1 with it. Without a runtime the level reads 0 and
// setting it does nothing.
namespace engine {

class QualitySettings {
 public:
  // Levels are 0 to LevelCount() - 1.
  static constexpr int LevelCount() { return 2; }
  static int GetQualityLevel();
  // Levels outside the range are clamped into it.
  static void SetQualityLevel(int level);
};

}  // namespace engine
