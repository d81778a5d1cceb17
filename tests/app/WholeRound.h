#pragma once
// WholeRound: the game started on a fresh data folder and moved on by
// touches on its controls only, with the steps a player takes between the
// scenes (title to home, home through song select and a play to its result
// and back) and what the engine holds alive between them.
#include <functional>
#include <set>
#include <string>

#include "masterdata/ids/DifficultID.h"
#include "save/result/ScoreResult.h"
#include "tests/support/GameTest.h"

class SongSelectSequence;
namespace HomeScene {
class HomeSequence;
}
namespace ResultScene {
class ResultSequence;
}

namespace tw::test {

class WholeRound : public GameTest {
 protected:
  // What the engine holds alive: objects (each component, pooled note and
  // scene object has one), sounding voices, running routines, and note
  // objects (notes, slide vertex markers and measure lines, pooled or not):
  // all of them (the play skin's cached templates among them) and those of a
  // scene's own (neither cached nor persistent).
  struct Resident {
    int objects = 0;
    int voices = 0;
    int routines = 0;
    int notes = 0;
    int sceneNotes = 0;
  };
  // One pass from home through song select, a play and its result back home.
  struct Round {
    ID::DifficultID difficulty = ID::DifficultID::Easy;
    // Plays the running play to its end by touches; an auto play when empty.
    std::function<void()> play;
    // Screenshots named by scene under this prefix when not empty.
    std::string shots;
  };

  Resident Now() const;
  // Names of the scenes that hold objects now (the persistent one included).
  std::set<std::string> ScenesHoldingObjects() const;
  // Names of the scenes whose behaviours run routines now.
  std::set<std::string> ScenesRunningRoutines() const;

  bool TitleShown();
  HomeScene::HomeSequence* HomeShown();
  SongSelectSequence* SongSelectShown();
  // The result up to its buttons; a level-up on the way is closed by its button.
  ResultScene::ResultSequence* ResultShown();

  // From home waiting for the player: song select (the first song at the
  // round's difficulty), the play, its result, song select and home again.
  // The result the play handed over.
  UserDatas::ScoreResult PlayOneRound(const Round& round);
  UserDatas::ScoreResult PlayOneRound(const std::string& shots = "");

  int lastTotalTP = 0;
  int levelUps = 0;
};

}  // namespace tw::test
