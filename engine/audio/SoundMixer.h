#pragma once
// The mixer: renders every voice into the output buffer. Render runs on the
// audio device's thread (the main thread for the null device); the main thread
// talks to it only through Post (a short lock on a command list) and reads
// what each pass published under PublishLock.
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/MixVoice.h"
#include "engine/audio/MixerCommand.h"

namespace engine {

class SoundMixer {
 public:
  static constexpr int kCategorySlots = 64;

  SoundMixer();

  // Main thread: queues a command; returns its sequence number.
  std::uint64_t Post(MixerCommand command);

  // Device thread: fills frames of interleaved stereo. wallTime is the
  // device's clock at the call (0 for the null device).
  void Render(float* out, int frames, double wallTime = 0);

  // Published state; read under the lock.
  std::mutex& PublishLock() const { return publishMutex_; }
  std::int64_t RenderedFrames() const { return rendered_; }
  double LastPassWallTime() const { return lastWall_; }
  std::uint64_t AppliedCommands() const { return applied_; }
  int VoiceCount() const { return publishedVoices_; }

  // Main thread: voices the mixer has dropped, so their sounds are freed here.
  void TakeRetired(std::vector<MixVoice>& out);

 private:
  struct CategoryMix {
    float volume = 1;
    bool mute = false;
  };

  void Apply(MixerCommand& c);
  void StopVoice(MixVoice& v, int fadeFrames);
  void MixChunk(float* out, int frames, double chunkFrame);
  void MixOne(MixVoice& v, float* out, int frames, double chunkFrame);
  int MixSource(MixVoice& v, float* out, int frames, float gl, float gr, float dgl, float dgr);
  void Publish(int frames, double wallTime);
  float CategoryGain(const MixVoice& v) const;

  std::mutex commandMutex_;
  std::vector<MixerCommand> pending_;
  std::uint64_t nextSeq_ = 1;
  std::vector<MixerCommand> work_;
  std::uint64_t workSeq_ = 0;

  std::vector<MixVoice> voices_;
  std::array<CategoryMix, kCategorySlots> categories_{};

  mutable std::mutex publishMutex_;
  std::int64_t rendered_ = 0;
  double lastWall_ = 0;
  std::uint64_t applied_ = 0;
  int publishedVoices_ = 0;
  std::vector<MixVoice> retired_;
};

}  // namespace engine
