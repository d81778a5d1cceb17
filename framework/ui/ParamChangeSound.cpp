/*
 * Holds one player shared by all callers.
 */
#include "framework/ui/ParamChangeSound.h"

namespace {
// Built on first call, so SetPlayer works even during static initialisation.
std::function<void()>& Player() {
  static std::function<void()> player;
  return player;
}
}  // namespace

void ParamChangeSound::Play() {
  if (auto& p = Player()) p();
}

void ParamChangeSound::SetPlayer(std::function<void()> player) { Player() = std::move(player); }
