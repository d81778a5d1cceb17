// Flicks, slides and measure lines in the running play scene over the built
// content: fingers at the notes' screen positions (a flick's lane, a slide's
// head as it travels), what they look like on the field, and the hold loop
// through pause, retry and leaving the play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/audio/SoundCategory.h"
#include "flow/audio/SoundManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "masterdata/settings/NoteSO.h"
#include "masterdata/sound/Tarnwick_acf.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/notes/TapNotePlayer.h"
#include "play/sequence/IPlayPresentation.h"
#include "play/sequence/PlaySequence.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using PlayState = PlaySequence::eState;
using J = ID::JudgeID::Enum;

// The pause dialog's answer, given by the test.
class ScriptedPresentation : public IPlayPresentation {
 public:
  bool dialogDone = false;
  PauseExit exitCode = PauseExit::Resume;
  void OpenPauseDialog() override { dialogDone = false; }
  bool IsPauseDialogDone() const override { return dialogDone; }
  PauseExit PauseDialogExitCode() const override { return exitCode; }
  void Answer(PauseExit code) {
    exitCode = code;
    dialogDone = true;
  }
};

class NotesInPlayFromContent : public tw::test::GameTest {
 protected:
  struct Judged {
    const Score::Objects::INoteBase* note;
    ID::JudgeID grade;
    float gap;
  };

  void TearDown() override {
    IPlayPresentation::Uninstall(&presentation);
    GameTest::TearDown();
  }
  PlaySequence* OpenPlay(const char* song, ID::DifficultID::Enum difficulty, bool isAuto) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = isAuto;
    if (!OpenScene(Flow::Play)) return nullptr;
    PlaySequence* sequence = PlaySequence::Ins();
    if (!sequence) return nullptr;
    sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
        [this](Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) { judged.push_back({note, grade, gap}); });
    return sequence;
  }
  std::vector<Judged> JudgedOf(const Score::Objects::INoteBase* note) const {
    std::vector<Judged> out;
    for (const Judged& j : judged)
      if (j.note == note) out.push_back(j);
    return out;
  }
  static ::ScorePlayer& Clock() { return *PlaySequence::Ins()->ScorePlayer; }
  // One frame in which a finger lands on every tap due in it, so that the
  // gauge lives on while the test plays the flicks and slides.
  void PlayFrame() {
    if (!PlaySequence::Ins()) {
      Step();
      return;
    }
    const float next = Clock().Second + 1.0f / 60.0f;
    for (Score::Objects::TapNote* tap : isTapping ? Clock().TapPlayer->ActiveObjects() : none_) {
      if (tapped_.count(tap->ScoreData) || tap->ScoreSecond() > next + 0.005f) continue;
      tapped_.insert(tap->ScoreData);
      const engine::Vector2 at = tap->ScoreData->WorldRect.center();
      const int finger = 3 + static_cast<int>(tapped_.size() % 4);
      Input().Down(finger, at).Wait().Up(finger, at);
    }
    Step();
  }
  bool PlayUntil(const std::function<bool()>& pred, int limit) {
    for (int i = 0; i < limit && !pred(); ++i) PlayFrame();
    return pred();
  }
  static ISlideSoundPlayer& SlideSounds() { return *SoundManager::Ins()->SlideSoundPlayer; }
  // The centre of a slide's head on screen.
  static engine::Vector2 HeadOf(const Score::Objects::SlideNote& slide) {
    const SO::NoteSO& notes = *SO::NoteSO::Ins();
    return slide.MakeWorldRect(notes.SlideJudgeThicknessInner, notes.SlideJudgeThicknessOuter).center();
  }
  // Steps until the n-th flick (or slide) of the chart is on the field and
  // `lead` seconds from its time; it, or none.
  template <class TNote, class TPlayer>
  TNote* WaitFor(TPlayer& player, size_t n, float lead) {
    const float second = player.Datas().at(n)->Second();
    TNote* found = nullptr;
    PlayUntil(
        [&] {
          found = nullptr;
          for (TNote* note : player.ActiveObjects())
            if (note->ScoreData == player.Datas()[n].get()) found = note;
          return found && Clock().Second >= second - lead;
        },
        60 * 60);
    return found;
  }
  // A finger on the slide's head, following it frame by frame while it is on
  // the field or until `liftAt` seconds.
  void Follow(const Score::Objects::SlideNote& slide, float liftAt = 1e9f) {
    engine::Vector2 at = HeadOf(slide);
    Input().Down(1, at);
    PlayFrame();
    while (slide.gameObject()->ActiveSelf() && Clock().Second < liftAt) {
      at = HeadOf(slide);
      Input().Move(1, at);
      PlayFrame();
    }
    Input().Up(1, at);
    PlayFrame();
  }

  std::vector<Judged> judged;
  ScriptedPresentation presentation;
  // The taps are hit too (no finger of theirs comes near a slide the test lets go of).
  bool isTapping = true;

 private:
  std::set<const Score::Raw::Tap*> tapped_;
  const std::vector<Score::Objects::TapNote*> none_;
};

TEST_F(NotesInPlayFromContent, FingersFlickInTheLaneAndHoldSlidesAlongTheirPath) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false);
  ASSERT_TRUE(sequence);
  Score::Player::FlickNotePlayer& flicks = *Clock().FlickPlayer;
  Score::Player::SlideNotePlayer& slides = *Clock().SlidePlayer;
  ASSERT_GE(flicks.Datas().size(), 3u);
  ASSERT_GE(slides.Datas().size(), 2u);

  // Flicks (all Up in this chart): up through the lane 50 ms early; down; not moved.
  struct FlickCase {
    const char* what;
    engine::Vector2 move;
    J grade;
  };
  auto flickAt = [&](size_t n, const FlickCase& c) {
    SCOPED_TRACE(c.what);
    Score::Objects::FlickNote* flick = WaitFor<Score::Objects::FlickNote>(flicks, n, 0.05f);
    ASSERT_TRUE(flick);
    const engine::Vector2 at = flick->ScoreData->WorldRect.center();
    Input().Down(2, at).Wait().Move(2, at + c.move).Wait().Up(2, at + c.move);
    ASSERT_TRUE(PlayUntil([&] { return !JudgedOf(flick).empty(); }, 60));
    const std::vector<Judged> mine = JudgedOf(flick);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].grade, c.grade);
    for (int f = 0; f < 10; ++f) PlayFrame();
    EXPECT_EQ(JudgedOf(flick).size(), 1u) << "judged once";
  };
  flickAt(0, {"up", {0, 60}, J::JustPlus});
  flickAt(1, {"down", {0, -60}, J::Miss});

  // The first slide held along its path: every judge point a hit, the hold
  // loop while it is held, the end sound once it leaves the field.
  Score::Objects::SlideNote* slide = WaitFor<Score::Objects::SlideNote>(slides, 0, 0.05f);
  ASSERT_TRUE(PlaySequence::Ins());
  ASSERT_TRUE(slide);
  const size_t points = slides.Datas()[0]->JudgeList().size();
  bool looped = false;
  engine::Vector2 at = HeadOf(*slide);
  Input().Down(1, at);
  PlayFrame();
  while (slide->gameObject()->ActiveSelf()) {
    looped = looped || SlideSounds().IsHoldPlaying();
    at = HeadOf(*slide);
    Input().Move(1, at);
    PlayFrame();
  }
  Input().Up(1, at);
  PlayFrame();
  std::vector<Judged> mine = JudgedOf(slide);
  ASSERT_EQ(mine.size(), points);
  for (const Judged& j : mine) {
    EXPECT_EQ(j.grade, J::JustPlus);
    EXPECT_EQ(j.gap, 0.0f);
  }
  EXPECT_TRUE(looped) << "the hold loop while it was held";
  EXPECT_FALSE(SlideSounds().IsHoldPlaying()) << "stopped by the end of the slide";

  // The second slide held for a fifth of its length, then let go: the points
  // later than BadLate's second after that miss.
  slide = WaitFor<Score::Objects::SlideNote>(slides, 1, 0.05f);
  ASSERT_TRUE(slide);
  const Score::Raw::Slide& data = *slides.Datas()[1];
  const float liftAt = data.Second() + data.Last()->Second() * 0.2f;
  judged.clear();
  isTapping = false;
  Follow(*slide, liftAt);
  ASSERT_TRUE(PlayUntil([&] { return !slide->gameObject()->ActiveSelf(); }, 60 * 5));
  mine = JudgedOf(slide);
  ASSERT_EQ(mine.size(), data.JudgeList().size());
  for (size_t i = 0; i < mine.size(); ++i) {
    const bool before = data.Second() + data.JudgeList()[i]->Second() < liftAt + 0.125f;
    EXPECT_EQ(mine[i].grade, before ? J::JustPlus : J::Miss) << i;
  }
  EXPECT_FALSE(SlideSounds().IsHoldPlaying());
  isTapping = true;

  flickAt(2, {"not moved", {0, 0}, J::Miss});
}

TEST_F(NotesInPlayFromContent, TheHoldLoopIsSilentInThePauseAndStopsOnRetryAndOnLeaving) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, true);
  ASSERT_TRUE(sequence);
  // Over the scene's own presentation, which installs itself as it wakes.
  IPlayPresentation::Install(&presentation);
  const int noteFx = static_cast<int>(Tarnwick_acf::Category::Main::NoteFX);
  // Paused while an auto-played slide is held; then answered with the exit.
  auto pauseHolding = [&](IPlayPresentation::PauseExit exit) {
    ASSERT_TRUE(StepUntil([&] { return SlideSounds().IsHoldPlaying(); }, 60 * 40)) << "an auto-played slide is held";
    sequence->Pause();
    Step(2);
    EXPECT_TRUE(engine::SoundCategory::IsMute(noteFx)) << "nothing of it is heard in the pause";
    presentation.Answer(exit);
    Step(2);
  };

  pauseHolding(IPlayPresentation::PauseExit::Retry);
  EXPECT_EQ(sequence->State(), PlayState::StartEffect);
  EXPECT_FALSE(SlideSounds().IsHoldPlaying()) << "stopped by the retry";
  EXPECT_FALSE(engine::SoundCategory::IsMute(noteFx));

  pauseHolding(IPlayPresentation::PauseExit::Exit);
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone(); }));
  EXPECT_FALSE(PlaySequence::Ins());
  EXPECT_FALSE(SlideSounds().IsHoldPlaying()) << "nothing left looping once the play is gone";
}

TEST_F(NotesInPlayFromContent, ScreenshotsShowFlicksAndSlideBands) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Hard, true);
  ASSERT_TRUE(sequence);
  ::ScorePlayer& player = Clock();
  ASSERT_TRUE(StepUntil([&] { return player.FlickPlayer->ActiveNoteCount() >= 2; }, 60 * 60));
  Step(20);
  SaveScreenshot("play-flicks");
  ASSERT_TRUE(StepUntil([&] { return player.SlidePlayer->ActiveNoteCount() >= 1; }, 60 * 60));
  Step(120);
  SaveScreenshot("play-slides-1");
  const std::shared_ptr<engine::Texture> frame = Capture();
  Step(40);
  SaveScreenshot("play-slides-2");

  // The band's colour fills a good part of the field's lower half.
  const engine::Color band = player.SlidePlayer->ActiveObjects().at(0)->BandColor();
  int banded = 0;
  for (int y = 0; y < kHeight / 2; y += 4)
    for (int x = 0; x < kWidth; x += 4) {
      const engine::Color32 c = frame->GetPixel(x, kHeight - 1 - y);
      if (c.g > 150 && c.g > c.r + 40 && c.g > c.b + 20) ++banded;
    }
  EXPECT_GT(banded, 300) << "green of the band " << band.g;

  // Slides up both walls (from 29 s on in this chart).
  ASSERT_TRUE(StepUntil([&] { return player.Second >= 29.6f; }, 60 * 30));
  SaveScreenshot("play-wall-slides");
}

}  // namespace
