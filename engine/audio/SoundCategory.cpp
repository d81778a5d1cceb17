/*
 * Passes each call on to the sound system that SoundSystem::Find returns at that moment; nothing
 * is kept between calls. The null test comes first in every expression, so a missing system is
 * never dereferenced.
 */
#include "engine/audio/SoundCategory.h"

#include "engine/audio/SoundSystem.h"

namespace engine {

bool SoundCategory::SetVolume(std::string_view name, float volume) {
  SoundSystem* s = SoundSystem::Find();
  return s && s->SetCategoryVolume(name, volume);
}
bool SoundCategory::SetVolume(int id, float volume) {
  SoundSystem* s = SoundSystem::Find();
  return s && s->SetCategoryVolume(id, volume);
}
// Without a sound system the answer is 1, the factor that leaves a sound unchanged.
float SoundCategory::GetVolume(std::string_view name) {
  SoundSystem* s = SoundSystem::Find();
  return s ? s->CategoryVolume(name) : 1.0f;
}
float SoundCategory::GetVolume(int id) {
  SoundSystem* s = SoundSystem::Find();
  return s ? s->CategoryVolume(id) : 1.0f;
}
bool SoundCategory::Mute(std::string_view name, bool mute) {
  SoundSystem* s = SoundSystem::Find();
  return s && s->SetCategoryMute(name, mute);
}
bool SoundCategory::Mute(int id, bool mute) {
  SoundSystem* s = SoundSystem::Find();
  return s && s->SetCategoryMute(id, mute);
}
// False can also mean that there is no sound system.
bool SoundCategory::IsMute(std::string_view name) {
  SoundSystem* s = SoundSystem::Find();
  return s && s->IsCategoryMuted(name);
}
bool SoundCategory::IsMute(int id) {
  SoundSystem* s = SoundSystem::Find();
  return s && s->IsCategoryMuted(id);
}

}  // namespace engine
