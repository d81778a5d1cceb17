#pragma once
// The real output: an SDL audio device whose callback runs the mixer.
// SDL's dummy and disk drivers write nowhere, so they count as no device
// unless a test asks for the dummy one on purpose.
#include <memory>
#include <string>

#include "engine/audio/SoundOutput.h"

namespace engine {

class SoundMixer;

enum class SoundDriverChoice {
  FromEnvironment,  // the driver SDL picks (SDL_AUDIODRIVER may name one)
  AnyReal,          // every real driver SDL knows, in its order, whatever the environment says
  Dummy,            // SDL's dummy driver: a real-time callback without a sound card (tests)
};

class SdlSoundDevice : public SoundOutput {
 public:
  // Opens a 48 kHz stereo float device; none, with the reason, when there is no device.
  static std::unique_ptr<SdlSoundDevice> Open(SoundMixer& mixer, SoundDriverChoice choice, std::string& why);
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  int BufferFrames() const override { return bufferFrames_; }
  const std::string& DriverName() const override { return driver_; }
  double Now() const override { return Clock(); }
  // The clock the callback stamps each pass with (seconds).
  static double Clock();

 private:
  SdlSoundDevice() = default;
  static void Callback(void* self, unsigned char* stream, int bytes);

  SoundMixer* mixer_ = nullptr;
  unsigned device_ = 0;
  int bufferFrames_ = 0;
  std::string driver_;
};

}  // namespace engine
