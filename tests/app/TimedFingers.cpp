/*
 * Plays a chart by queuing touches for its notes and pairs the judgements with the timing those
 * touches had. The constructor turns the notes into gestures ordered by due time and subscribes to
 * the play's judgements. Each frame BeforeFrame guesses the coming clock second and queues input,
 * the caller steps the game, and AfterFrame reads the real second for the next guess. Touches,
 * note times and judgements are joined by the raw score note's address.
 */
#include "tests/app/TimedFingers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/InputScript.h"
#include "masterdata/settings/NoteSO.h"
#include "play/notes/FlickNote.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/SlideNote.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/notes/TapNote.h"
#include "play/notes/TapNotePlayer.h"
#include "play/sequence/PlaySequence.h"

namespace tw::test {

namespace {

using Score::Objects::FlickNote;
using Score::Objects::SlideNote;
using Score::Objects::TapNote;

::ScorePlayer* Clock() {
  PlaySequence* play = PlaySequence::Ins();
  return play ? play->ScorePlayer.get() : nullptr;
}

// The centre of a slide's head on screen, where its finger holds it.
engine::Vector2 HeadOf(const SlideNote& slide) {
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  return slide.MakeWorldRect(notes.SlideJudgeThicknessInner, notes.SlideJudgeThicknessOuter).center();
}

// Matches by the address of the score data. Null means the slide has no active object: BeforeFrame
// then waits if the finger is not down yet, and lifts it if it is.
const SlideNote* SlideObjectOf(const Score::Raw::Slide* raw) {
  ::ScorePlayer* clock = Clock();
  if (!clock) return nullptr;
  for (SlideNote* slide : clock->SlidePlayer->ActiveObjects())
    if (slide->ScoreData == raw && slide->gameObject()->ActiveSelf()) return slide;
  return nullptr;
}

// A swipe long enough to give a direction, short enough to stay on the note.
engine::Vector2 SwipeOf(ID::Direction4ID direction) {
  constexpr float kLength = 60.0f;
  if (direction == ID::Direction4ID::Left) return {-kLength, 0.0f};
  if (direction == ID::Direction4ID::Right) return {kLength, 0.0f};
  if (direction == ID::Direction4ID::Down) return {0.0f, -kLength};
  return {0.0f, kLength};
}

}  // namespace

// One note's touch, frame by frame.
struct TimedFingers::Gesture {
  ID::NoteID kind;
  const void* note = nullptr;
  float target = 0.0f;
  engine::Vector2 at;
  engine::Vector2 swipe;
  // A slide's head as last seen.
  engine::Vector2 head;
  // Counts from 1, as TakeFinger hands it out, so its slot in fingerBusy_ is finger - 1.
  int finger = -1;
  // Frames since the finger came down; -1 before.
  int frame = -1;
  bool done = false;
};

TimedFingers::TimedFingers(engine::InputScript& input, float late)
    : input_(input), late_(late), play_(PlaySequence::Ins()) {
  ::ScorePlayer* clock = Clock();
  if (!play_ || !clock) return;
  second_ = clock->Second;
  play_->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(this, &TimedFingers::OnJudge);
  for (const auto& tap : clock->TapPlayer->Datas()) {
    gestures_.push_back(new Gesture{ID::NoteID::Tap, tap.get(), tap->Second() + late_, tap->WorldRect.center(), {}, {}});
    noteSecond_[tap.get()] = tap->Second();
    exTap_[tap.get()] = tap->IsExTap();
  }
  for (const auto& flick : clock->FlickPlayer->Datas()) {
    gestures_.push_back(new Gesture{ID::NoteID::Flick, flick.get(), flick->Second() + late_, flick->WorldRect.center(),
                                    SwipeOf(flick->Direction), {}});
    noteSecond_[flick.get()] = flick->Second();
  }
  // The position stays empty because the head is read from the live object when the finger comes
  // down.
  for (const auto& slide : clock->SlidePlayer->Datas())
    gestures_.push_back(new Gesture{ID::NoteID::Slide, slide.get(), slide->Second() + late_, {}, {}, {}});
  // BeforeFrame hands out fingers in this order. The stable sort keeps notes with the same target
  // as they were added: taps, then flicks, then slides.
  std::stable_sort(gestures_.begin(), gestures_.end(), [](Gesture* a, Gesture* b) { return a->target < b->target; });
}

TimedFingers::~TimedFingers() {
  // The play may be gone before this object, so the plain pointer is used only while it is still
  // the current play.
  if (play_ && PlaySequence::Ins() == play_)
    play_->OnJudge -= engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(this, &TimedFingers::OnJudge);
  for (Gesture* g : gestures_) delete g;
}

bool TimedFingers::Playing() {
  PlaySequence* play = PlaySequence::Ins();
  return play && play->State() == PlaySequence::eState::Play;
}

// A note that is none of the three kinds is ignored. ScoreData is the address the maps are keyed
// by.
void TimedFingers::OnJudge(Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) {
  if (auto* tap = dynamic_cast<TapNote*>(note)) {
    judged_.push_back({ID::NoteID::Tap, tap->ScoreData, grade, gap});
  } else if (auto* flick = dynamic_cast<FlickNote*>(note)) {
    judged_.push_back({ID::NoteID::Flick, flick->ScoreData, grade, gap});
  } else if (auto* slide = dynamic_cast<SlideNote*>(note)) {
    judged_.push_back({ID::NoteID::Slide, slide->ScoreData, grade, gap});
  }
}

// Takes the lowest free slot: with fingers 1 and 2 down the next is 3. When all ten are busy the
// list grows and the next finger is 11.
int TimedFingers::TakeFinger() {
  for (size_t i = 0; i < fingerBusy_.size(); ++i)
    if (!fingerBusy_[i]) {
      fingerBusy_[i] = true;
      return static_cast<int>(i) + 1;
    }
  fingerBusy_.push_back(true);
  return static_cast<int>(fingerBusy_.size());
}

void TimedFingers::BeforeFrame() {
  // The clock moves on by as much as it did last frame.
  const float next = second_ + delta_;
  for (Gesture* g : gestures_) {
    if (g->done) continue;
    if (g->frame >= 0) {
      ++g->frame;
    } else {
      // A flick's finger comes down a frame before its swipe.
      const bool due = g->target <= next + 1e-4f;
      // With `late` 0.030 a note at 2.000 has its target at 2.030. A clock at 2.000 and a step of
      // 0.017 give 2.017, not due; the next frame gives 2.034 and the finger goes down. The 1e-4
      // absorbs float rounding on an exact hit.
      if (!due) continue;
      if (g->kind == ID::NoteID::Slide) {
        const SlideNote* slide = SlideObjectOf(static_cast<const Score::Raw::Slide*>(g->note));
        if (!slide) continue;
        g->at = g->head = HeadOf(*slide);
      }
      g->finger = TakeFinger();
      g->frame = 0;
      input_.Down(g->finger, g->at);
      // The down gets a frame to itself, which AfterFrame recognises by frame 0; moves and lifts
      // start with the next one.
      continue;
    }
    if (g->kind == ID::NoteID::Tap) {
      input_.Up(g->finger, g->at);
      g->done = true;
    } else if (g->kind == ID::NoteID::Flick) {
      if (g->frame == 1) {
        input_.Move(g->finger, g->at + g->swipe);
      } else {
        input_.Up(g->finger, g->at + g->swipe);
        g->done = true;
      }
    } else if (const SlideNote* slide = SlideObjectOf(static_cast<const Score::Raw::Slide*>(g->note))) {
      // Where the head will be in the coming frame, as far as its last move tells.
      const engine::Vector2 head = HeadOf(*slide);
      // A head last seen at x 100 and now at 104 puts the finger at 108. This must come before
      // g->head is overwritten, or the step would be zero.
      g->at = head + (head - g->head);
      g->head = head;
      input_.Move(g->finger, g->at);
    } else {
      input_.Up(g->finger, g->at);
      g->done = true;
    }
    if (g->done) fingerBusy_[static_cast<size_t>(g->finger - 1)] = false;
  }
}

void TimedFingers::AfterFrame() {
  ::ScorePlayer* clock = Clock();
  if (!clock) return;
  const float second = clock->Second;
  // A clock that stood still keeps the last step, so the next guess is still one frame ahead.
  if (second > second_) delta_ = second - second_;
  second_ = second;
  // The frame a tap's finger came down in, or a flick's swipe arrived in.
  for (Gesture* g : gestures_) {
    if (g->kind != ID::NoteID::Slide && g->frame == 0) touchSecond_[g->note] = second;
  }
}

void TimedFingers::LiftAll() {
  for (Gesture* g : gestures_) {
    // A gesture that has not started holds no finger: its number is still -1 and would index
    // outside fingerBusy_.
    if (g->done || g->frame < 0) continue;
    input_.Up(g->finger, g->at + g->swipe);
    g->done = true;
    fingerBusy_[static_cast<size_t>(g->finger - 1)] = false;
  }
}

std::vector<TimedFingers::Judgement> TimedFingers::Judgements() const {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  std::vector<Judgement> out;
  for (const Judged& j : judged_) {
    Judgement one{j.kind, false, j.grade, j.gap, kNone};
    const auto touched = touchSecond_.find(j.note);
    if (j.kind == ID::NoteID::Tap) {
      one.isExTap = exTap_.at(j.note);
      if (touched != touchSecond_.end()) one.touchGap = touched->second - noteSecond_.at(j.note);
    } else if (j.kind == ID::NoteID::Flick) {
      // Swiped at or after its time: taken as on time.
      if (touched != touchSecond_.end() && touched->second >= noteSecond_.at(j.note)) one.touchGap = 0.0f;
    } else {
      // Held: every point on time.
      one.touchGap = 0.0f;
    }
    out.push_back(one);
  }
  return out;
}

std::vector<float> TimedFingers::TapGaps() const {
  std::vector<float> gaps;
  // exTap_ has an entry for each tap, plain ones included, so its keys tell taps from flicks. The
  // gaps come out in address order, not chart order.
  for (const auto& [note, second] : touchSecond_)
    if (exTap_.count(note)) gaps.push_back(second - noteSecond_.at(note));
  return gaps;
}

}  // namespace tw::test
