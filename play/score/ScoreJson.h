#pragma once
// The JSON form of charts. Keys in declaration order, floats in their
// shortest single-precision form; the play chart on one line, the authoring
// chart indented. Reading: unknown keys are ignored and missing keys keep
// their defaults; anything else that is wrong raises ScoreFormatError, so a
// chart that fails never goes on as an empty one. Seconds are not stored:
// they are computed when the chart is prepared.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "play/score/ScoreFormatError.h"

namespace Score {
namespace Raw {
class ScoreBase;
}
namespace Edit {
class ScoreBase;
}

class ScoreJson {
 public:
  ScoreJson() = delete;

  // Grid positions, lengths in ticks and positions across a lane lie within
  // +-Limit, so that no sum of them overflows.
  static constexpr int Limit = 1 << 24;

  // Sizes far beyond any real chart; a chart past one is refused while it is
  // read, before its lists are held whole or played.
  struct SizeLimits {
    size_t Notes;                // taps, flicks and slides together
    size_t VerticesPerSlide;
    size_t JudgePointsPerSlide;
  };
  static constexpr SizeLimits Limits{100000, 20000, 20000};

  // A play chart, checked as the play needs it: lanes 0..2, known kinds of
  // note, vertex and animation, at least one rhythm (in grid order, with a
  // positive tempo and metre) and one speed, no slide without vertices.
  static std::unique_ptr<Raw::ScoreBase> ReadScore(std::string_view text);
  // An authoring chart: the same checks, except that rhythms and speeds may
  // be missing (preparation adds defaults) and flicks may carry the
  // authoring animation codes.
  static std::unique_ptr<Edit::ScoreBase> ReadEditScore(std::string_view text);

  static std::string WriteScore(const Raw::ScoreBase& score, bool indented);
  static std::string WriteEditScore(const Edit::ScoreBase& score);
};

}  // namespace Score
