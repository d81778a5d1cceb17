#pragma once
// The play's slide sound player as the audio manager sees it: the manager
// makes it by its registered name "SlideSoundPlayer" (the class lives in the
// play library above) and initialises it once the note sheet is registered.
class ISlideSoundPlayer {
 public:
  virtual ~ISlideSoundPlayer() = default;
  virtual void Initialize() = 0;
  virtual void Play() = 0;
  virtual void End(bool isHoldStop) = 0;
  virtual void Stop() = 0;
  // The hold loop sounds now.
  virtual bool IsHoldPlaying() = 0;
};
