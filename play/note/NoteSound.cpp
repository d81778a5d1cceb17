/*
 * Forwards cues and pan angles to one replaceable player kept in Current(); a callback left empty
 * makes its call do nothing.
 */
#include "play/note/NoteSound.h"

#include "play/core/PlayConfig.h"

namespace {
NoteSound::Player& Current() {
  static NoteSound::Player player;
  return player;
}
}  // namespace

void NoteSound::SetPlayer(Player player) { Current() = std::move(player); }

void NoteSound::Play(Cue cue) {
  if (Current().Play) Current().Play(cue);
}

void NoteSound::SetPan3dAngle(float degrees) {
  if (Current().SetPan3dAngle) Current().SetPan3dAngle(degrees);
}

bool NoteSound::IsEnabled(bool isForce, bool isTapSound) {
  if (isForce) return true;
  const PlayConfig::Values config = PlayConfig::Get();
  // Written as a negated comparison, so a NaN volume also counts as silent.
  if (config.IsUseWirelessAdjust || !(config.FxVolume > 0.0f) || config.IsNoteFxMute) return false;
  return !(isTapSound && config.IsTapNoteFxMute);
}
