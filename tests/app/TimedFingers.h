#pragma once
// TimedFingers: a player's fingers over the running play. Every note of the
// chart is touched as it asks, through the input layer: a tap is a finger
// down and up, a flick a finger down and swiped in its direction, a slide a
// finger down on its head that follows it to its end. Each touch lands in the
// first frame at or after the note's second plus `late`. Every judgement is
// kept with the timing error that the touch made, so a test can grade it by
// the judge windows itself.
//
//   TimedFingers fingers(input, 0.030f);
//   while (fingers.Playing()) { fingers.BeforeFrame(); Step(); fingers.AfterFrame(); }
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"

class PlaySequence;
namespace engine {
class InputScript;
}
namespace Score::Objects {
class INoteBase;
}

namespace tw::test {

class TimedFingers {
 public:
  struct Judgement {
    ID::NoteID kind;
    bool isExTap = false;
    ID::JudgeID grade;
    float gap = 0.0f;
    // What the touch made of it: the gap the note should have been judged
    // with; NaN when no touch of these fingers was on it.
    float touchGap = 0.0f;
  };

  // On the play running now (its clock started).
  TimedFingers(engine::InputScript& input, float late);
  ~TimedFingers();
  TimedFingers(const TimedFingers&) = delete;
  TimedFingers& operator=(const TimedFingers&) = delete;

  // The play still takes touches.
  static bool Playing();
  // Queues what the fingers do in the coming frame.
  void BeforeFrame();
  // Notes what the frame made of it.
  void AfterFrame();
  // Lifts every finger still down (the play has ended).
  void LiftAll();

  // In the order judged, each with the gap its touch made (taps: touch frame
  // second minus note second; flicks swiped at or after their time and slides
  // held: 0, as the play takes them).
  std::vector<Judgement> Judgements() const;
  // Every tap's touch gap (touch frame second minus note second).
  std::vector<float> TapGaps() const;

 private:
  struct Gesture;
  struct Judged {
    ID::NoteID kind;
    const void* note;
    ID::JudgeID grade;
    float gap;
  };

  void OnJudge(Score::Objects::INoteBase* note, ID::JudgeID grade, float gap);
  int TakeFinger();

  engine::InputScript& input_;
  float late_;
  float second_ = 0.0f;
  float delta_ = 1.0f / 60.0f;
  PlaySequence* play_;
  std::vector<Gesture*> gestures_;
  std::vector<Judged> judged_;
  // The clock second of the frame each tap's finger came down in, and each
  // flick's swipe arrived in.
  std::map<const void*, float> touchSecond_;
  std::map<const void*, float> noteSecond_;
  std::map<const void*, bool> exTap_;
  std::vector<bool> fingerBusy_ = std::vector<bool>(10, false);
};

}  // namespace tw::test
