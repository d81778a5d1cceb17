#pragma once
// The note sounds: cues of the sheet SE_Play, played through the audio
// manager's note-sound player. The audio layer installs the player at
// start-up; until then the notes are silent.
#include <functional>

#include "masterdata/sound/SE_PlayCue.h"

class NoteSound {
 public:
  using Cue = Tarnwick::SE_Play::Cue;

  struct Player {
    std::function<void(Cue)> Play;
    // The 3D pan angle of the note-sound player, degrees.
    std::function<void(float)> SetPan3dAngle;
  };

  NoteSound() = delete;
  static void SetPlayer(Player player);
  static void Play(Cue cue);
  static void SetPan3dAngle(float degrees);
  // The gate of every note sound: forced, or the player hears note sounds
  // (no wireless adjustment, some volume, not muted) and, for taps and slide
  // vertices, tap sounds too.
  static bool IsEnabled(bool isForce, bool isTapSound);
};
