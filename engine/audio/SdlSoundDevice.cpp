/*
 * Feeds SDL's audio output from a SoundMixer. Open lists the driver names to try, starts SDL audio
 * with one after another and returns the first device that opens, already running. From then on
 * SDL calls Callback, which finds the object through the raw userdata pointer and has the mixer
 * fill SDL's buffer. The mixer is borrowed, so it must outlive the device.
 */
#include "engine/audio/SdlSoundDevice.h"

#include <SDL.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/SoundMixer.h"

namespace engine {
namespace {

bool IsSilentDriver(std::string_view name) { return name == "dummy" || name == "disk"; }

// Starts SDL audio with one driver (or SDL's own choice); returns the driver in use.
bool InitDriver(const char* name, std::string& current) {
  // The override priority beats SDL_AUDIODRIVER, so the named driver is really the one tried.
  // Resetting the hint after the attempt keeps this name out of later ones.
  if (name) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (name) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (rc != 0) return false;
  const char* d = SDL_GetCurrentAudioDriver();
  current = d ? d : "";
  return true;
}

}  // namespace

double SdlSoundDevice::Clock() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SdlSoundDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* d = static_cast<SdlSoundDevice*>(self);
  // SDL counts bytes and the mixer counts frames: a stereo float frame takes 8 bytes, so 4096
  // bytes are 512 frames.
  int frames = bytes / static_cast<int>(sizeof(float) * kOutputChannels);
  d->mixer_->Render(reinterpret_cast<float*>(stream), frames, Clock());
}

std::unique_ptr<SdlSoundDevice> SdlSoundDevice::Open(SoundMixer& mixer, SoundDriverChoice choice, std::string& why) {
  std::vector<std::string> candidates;
  if (choice == SoundDriverChoice::FromEnvironment) {
    // The empty name becomes a null pointer in the loop below, which leaves the choice to SDL.
    candidates.push_back("");
  } else if (choice == SoundDriverChoice::Dummy) {
    candidates.push_back("dummy");
  } else {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
      if (const char* n = SDL_GetAudioDriver(i); n && !IsSilentDriver(n)) candidates.push_back(n);
  }
  // Stays as the reason if the list is empty; each failed candidate replaces it. It can be set
  // even when a later candidate succeeds, so it counts only with a null result.
  why = "no audio driver";
  for (const std::string& name : candidates) {
    std::string current;
    if (!InitDriver(name.empty() ? nullptr : name.c_str(), current)) {
      why = SDL_GetError();
      continue;
    }
    // Asks the driver SDL reports, not the candidate's name: with an empty name the environment
    // may have picked a silent one.
    if (choice != SoundDriverChoice::Dummy && IsSilentDriver(current)) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      why = "the " + current + " driver plays nothing";
      continue;
    }
    std::unique_ptr<SdlSoundDevice> dev(new SdlSoundDevice());
    dev->mixer_ = &mixer;
    dev->driver_ = current;
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    want.samples = kMixBlockFrames;
    want.callback = &SdlSoundDevice::Callback;
    want.userdata = dev.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
      why = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      continue;
    }
    dev->device_ = id;
    dev->bufferFrames_ = have.samples > 0 ? have.samples : kMixBlockFrames;
    // SDL opens devices paused, so the callback first runs here, after the fields above are set.
    SDL_PauseAudioDevice(id, 0);
    return dev;
  }
  return nullptr;
}

SdlSoundDevice::~SdlSoundDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
