#pragma once
// IPlayPresentation: what the play sequence asks of the presentation around
// the notes: the head-up display with the header and the pause dialog, the
// start cut-in, the last-note and result banners, and the stage actors.
// The presentation installs itself when its scene objects wake and removes
// itself when they go. Without one every step is skipped, the effects count
// as finished at once and a pause dialog answers Resume.
#include "engine/core/Routine.h"
#include "flow/scene/PlaySkin.h"
#include "masterdata/ids/PlayStateID.h"

namespace Skill {
class SkillGuard;
class SkillDeath;
}  // namespace Skill

class IPlayPresentation {
 public:
  // The pause dialog's exit codes.
  enum class PauseExit { Resume = 0, Retry = 1, Exit = 2 };

  virtual ~IPlayPresentation() = default;

  // None when no presentation is installed.
  static IPlayPresentation* Current();
  static void Install(IPlayPresentation* presentation);
  // Only the one installed is removed.
  static void Uninstall(IPlayPresentation* presentation);

  // Loading: the judge-text pool, then the head-up display for the skin.
  virtual engine::Routine PreLoadJudgeText();
  virtual void Initialize(const ::PlaySkin& /*skin*/) {}
  // The skill counters of the head-up display; either may be none.
  virtual void InitializeSkillCounters(Skill::SkillGuard* /*guard*/, Skill::SkillDeath* /*death*/) {}

  // The start cut-in.
  virtual void CutInIn(float /*boost*/, int /*requireCount*/) {}
  virtual void CutInOut() {}
  // The header's boost effect and status text ("clear" once the gauge is complete).
  virtual void BoostEffectIn() {}
  virtual void StatusTextIn() {}
  virtual void StatusTextOut() {}
  // A retry restarts the header's boost effect and status text objects.
  virtual void ReactivateHeaderEffects() {}
  virtual void FadeInPauseButton(float /*seconds*/) {}

  // The pause dialog: shown by Open, done with an exit code.
  virtual void OpenPauseDialog() {}
  virtual bool IsPauseDialogDone() const { return true; }
  virtual PauseExit PauseDialogExitCode() const { return PauseExit::Resume; }
  // Closes a pause dialog still open, as its resume button would.
  virtual void ClosePauseDialog() {}

  // The full-combo effect after the last judgement, and the end banner.
  virtual void PlayLastNoteEffect(bool /*isAllPerfect*/) {}
  virtual bool IsLastNoteEffectPlaying() const { return false; }
  virtual void PlayResult(ID::PlayStateID /*status*/, bool /*isDeath*/) {}
  virtual bool IsPlayResultPlaying() const { return false; }

  // The stage actors; HasActors is false when the scene has none.
  virtual bool HasActors() const { return false; }
  virtual void ActorsReset() {}
  virtual void ActorsPause() {}
  virtual void ActorsResume() {}
};
