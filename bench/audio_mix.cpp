// Mixing cost of 64 overlapping voices for one second of 48 kHz stereo output,
// rendered in 512-frame passes as the SDL callback does. The "core_fraction"
// counter is the share of one core that keeping up in real time takes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/SoundMixer.h"

namespace {

std::shared_ptr<const engine::SoundData> Tone(int rate, double seconds) {
  auto frames = static_cast<size_t>(rate * seconds);
  std::vector<float> s(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    s[i * 2] = 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.031));
    s[i * 2 + 1] = 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.029));
  }
  return std::make_shared<const engine::SoundData>(rate, std::move(s));
}

// rate: the sources' sample rate; pitch: speed factor of every voice.
void MixSixtyFourVoices(benchmark::State& state, int rate, double pitch) {
  auto tone = Tone(rate, 2.5);
  engine::SoundMixer mixer;
  for (int i = 0; i < 64; ++i) {
    engine::MixerCommand c;
    c.kind = engine::MixerCommand::Kind::Start;
    c.voice.state = std::make_shared<engine::PlaybackState>();
    c.voice.id = static_cast<std::uint64_t>(i + 1);
    c.voice.data = tone;
    c.voice.sourceRate = rate;
    c.voice.sourceFrames = tone->Frames();
    c.voice.loop = true;
    c.voice.position = static_cast<std::uint64_t>(i * 997) << engine::kPositionShift;
    c.voice.params.gainLeft = 0.2f;
    c.voice.params.gainRight = 0.15f;
    c.voice.params.rate = pitch;
    c.voice.categories[0] = i % 4;
    c.voice.categoryCount = 1;
    mixer.Post(std::move(c));
  }
  std::vector<float> out(engine::kMixBlockFrames * engine::kOutputChannels);
  for (auto _ : state) {
    for (int done = 0; done < engine::kOutputRate; done += engine::kMixBlockFrames) {
      mixer.Render(out.data(), engine::kMixBlockFrames);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["core_fraction"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate |
                                                                      benchmark::Counter::kInvert);
}

void BM_Mix64Voices_48k(benchmark::State& s) { MixSixtyFourVoices(s, 48000, 1.0); }
void BM_Mix64Voices_44k_Resampled(benchmark::State& s) { MixSixtyFourVoices(s, 44100, 1.0); }
void BM_Mix64Voices_48k_Pitched(benchmark::State& s) { MixSixtyFourVoices(s, 48000, 1.26); }

BENCHMARK(BM_Mix64Voices_48k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix64Voices_44k_Resampled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix64Voices_48k_Pitched)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
