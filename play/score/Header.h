#pragma once
// The chart header: where the song's audio lies on the chart's time line, and
// the note and judgement counts that authoring bakes in.
#include <cstdint>
#include <memory>
#include <vector>

namespace Score {

class Header {
 public:
  float Length = 120.0f;              // s: the song's audio as authored
  float AudioStartSecond = 0.0f;      // s: song time at which the audio starts
  float FirstMeasureSecond = 0.0f;    // s: the first rhythm event, after the audio start
  float AudioEndMarginSecond = 0.0f;  // s: the play runs on this long after the audio
  // One entry per ID::NoteID (Tap, Slide, Flick). A copy of a header shares
  // these arrays with its source, as Clone does.
  std::shared_ptr<std::vector<int>> NoteCount = NewCounts();
  std::shared_ptr<std::vector<int>> JudgeCount = NewCounts();

  int JudgeCountTotal() const;
  float RhythmDataStartSecond() const { return AudioStartSecond + FirstMeasureSecond; }
  float ScoreEndSecond() const { return AudioStartSecond + Length + AudioEndMarginSecond; }

  // The numbers copied, the two arrays shared with this header.
  Header Clone() const { return *this; }

  static std::shared_ptr<std::vector<int>> NewCounts() {
    return std::make_shared<std::vector<int>>(3, 0);
  }
};

}  // namespace Score
