#pragma once
// The sound test: one screen-filling GUI window with buttons that play the
// sound-effect sheets, the menu and result music, the song previews and
// whole songs through a song clock. It initialises the audio manager itself
// when nothing else has. A song whose cue sheet fails to load leaves an
// error line in the window; the failed sheet is dropped and the clock keeps
// what it had.
#include <map>
#include <memory>
#include <string>

#include "debug/window/ControlPoints.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/SongID.h"

class ScorePlayerBase;
namespace Score {
class ScoreResource;
}

class SoundResourceTest : public engine::Behaviour {
  TW_TYPE_INLINE(SoundResourceTest, "SoundResourceTest", engine::Behaviour)
 public:
  static constexpr const char* kTitle = "My Window";
  static constexpr float kButtonWidth = 100;

  SoundResourceTest();
  ~SoundResourceTest() override;

  // x, y (from the top-left, GUI units), width, height: the screen less a
  // 10-unit border, and below the debug menu while that is open.
  engine::Rect windowRect{20, 20, 120, 50};
  std::shared_ptr<Score::ScoreResource> Score;
  std::unique_ptr<ScorePlayerBase> Player;
  bool IsLoading = false;
  // Why the last song load failed; empty after a good one.
  std::string ErrorText;

  // What a song button starts.
  void StartLoadSong(ID::SongID song);
  engine::Routine LoadSong(ID::SongID song);

  // Where each button was drawn last frame, by "<row>/<caption>" (the
  // effect buttons by their caption alone), and whether it took clicks.
  Window::ControlPoints Controls;
  std::map<std::string, bool> Enabled;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void DoMyWindow(int windowID);
  bool Button(const std::string& row, const std::string& caption);
  void Label(const char* text);
  void Space();
  void NewRow();

  bool disabled_ = false;
  float rowRight_ = 0;
};
