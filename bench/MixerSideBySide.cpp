// Our mixer beside two widely used ones, each rendering one second of 48 kHz
// stereo float output from the same 64 looping voices in 512-frame passes on
// the benchmark's thread. The time of one iteration is the CPU one second of
// audio costs. Cases: plain (sources at 48 kHz), resampled (sources at
// 44.1 kHz) and pitched (every voice at 1.26 times its speed).
//
// SDL2_mixer has no per-voice pitch and converts a chunk to the output rate
// when it is loaded, so it mixes the resampled case as the plain one and has no
// pitched case; it is run with a pan on every channel (as our voices have left
// and right gains) and with one volume. Its mixing callback is taken from the
// audio device it opens (see SDL_OpenAudioDevice below), so its passes run
// here and not on SDL's audio thread. OpenAL Soft renders through its loopback
// device.
#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SoundMixer.h"

namespace {

constexpr int kVoices = 64;
constexpr int kRate = 48000;
constexpr int kPass = 512;
constexpr double kPitch = 1.26;
constexpr float kGainLeft = 0.2f;
constexpr float kGainRight = 0.15f;

// 2.5 s of a quiet stereo tone at the given rate, interleaved.
std::vector<float> Tone(int rate) {
  auto frames = static_cast<size_t>(rate * 2.5);
  std::vector<float> s(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    s[i * 2] = 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.031));
    s[i * 2 + 1] = 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.029));
  }
  return s;
}

// Each voice starts at its own place in the tone.
int Offset(int voice) { return voice * 997; }

template <class RenderPass>
void RenderSeconds(benchmark::State& state, RenderPass pass) {
  std::vector<float> out(kPass * 2);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += kPass) {
      pass(out.data());
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
  }
}

// --- ours ---

void Ours(benchmark::State& state, int rate, double pitch) {
  auto tone = std::make_shared<const engine::SoundData>(rate, Tone(rate));
  engine::SoundMixer mixer;
  for (int i = 0; i < kVoices; ++i) {
    engine::MixerCommand c;
    c.kind = engine::MixerCommand::Kind::Start;
    c.voice.state = std::make_shared<engine::PlaybackState>();
    c.voice.id = static_cast<std::uint64_t>(i + 1);
    c.voice.data = tone;
    c.voice.sourceRate = rate;
    c.voice.sourceFrames = tone->Frames();
    c.voice.loop = true;
    c.voice.position = static_cast<std::uint64_t>(Offset(i)) << engine::kPositionShift;
    c.voice.params = {kGainLeft, kGainRight, pitch};
    c.voice.categories[0] = i % 4;
    c.voice.categoryCount = 1;
    mixer.Post(std::move(c));
  }
  RenderSeconds(state, [&](float* out) { mixer.Render(out, kPass); });
}

void Ours_Plain(benchmark::State& s) { Ours(s, 48000, 1.0); }
void Ours_Resampled(benchmark::State& s) { Ours(s, 44100, 1.0); }
void Ours_Pitched(benchmark::State& s) { Ours(s, 48000, kPitch); }

// --- SDL2_mixer ---

// The callback of the last audio device opened, kept so the benchmark can run
// it itself; the device SDL opens gets a silent one in its place.
SDL_AudioCallback g_mixCallback = nullptr;
void* g_mixUserdata = nullptr;

void SilentCallback(void*, Uint8* stream, int len) { SDL_memset(stream, 0, static_cast<size_t>(len)); }

}  // namespace

// Stands in for SDL's own (found next in the search order), which SDL2_mixer
// calls to open its device.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowed_changes) {
  using Open = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
  static auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  if (!real) return 0;
  SDL_AudioSpec spec = *desired;
  g_mixCallback = spec.callback;
  g_mixUserdata = spec.userdata;
  spec.callback = SilentCallback;
  spec.userdata = nullptr;
  return real(device, iscapture, &spec, obtained, allowed_changes);
}

namespace {

void SdlMixer(benchmark::State& state, int rate, bool pan) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, kPass) != 0 || !g_mixCallback) {
    state.SkipWithError("SDL2_mixer cannot open the dummy device");
    return;
  }
  Mix_AllocateChannels(kVoices);
  // The chunk is converted to the output rate here, once.
  std::vector<float> tone = Tone(rate);
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 2, rate, AUDIO_F32SYS, 2, kRate);
  cvt.len = static_cast<int>(tone.size() * sizeof(float));
  std::vector<Uint8> buf(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
  SDL_memcpy(buf.data(), tone.data(), static_cast<size_t>(cvt.len));
  cvt.buf = buf.data();
  if (cvt.needed)
    SDL_ConvertAudio(&cvt);
  else
    cvt.len_cvt = cvt.len;
  int frames = cvt.len_cvt / static_cast<int>(sizeof(float) * 2);
  // One chunk per voice, each starting at its own offset into the same tone.
  std::vector<Mix_Chunk*> chunks;
  for (int i = 0; i < kVoices; ++i) {
    int skip = Offset(i) % frames;
    Mix_Chunk* c = Mix_QuickLoad_RAW(buf.data() + static_cast<size_t>(skip) * 8,
                                     static_cast<Uint32>(frames - skip) * 8);
    chunks.push_back(c);
    Mix_PlayChannel(i, c, -1);
    if (pan) {
      Mix_Volume(i, MIX_MAX_VOLUME / 4);
      Mix_SetPanning(i, 255, static_cast<Uint8>(255 * kGainRight / kGainLeft));
    } else {
      Mix_Volume(i, MIX_MAX_VOLUME / 6);
    }
  }
  RenderSeconds(state, [&](float* out) { g_mixCallback(g_mixUserdata, reinterpret_cast<Uint8*>(out), kPass * 8); });
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer_Plain_Panned(benchmark::State& s) { SdlMixer(s, 48000, true); }
void SdlMixer_Plain_OneVolume(benchmark::State& s) { SdlMixer(s, 48000, false); }
void SdlMixer_Resampled_Panned(benchmark::State& s) { SdlMixer(s, 44100, true); }

// --- OpenAL Soft ---

void OpenAl(benchmark::State& state, int rate, double pitch) {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) {
    state.SkipWithError("OpenAL Soft has no loopback device");
    return;
  }
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, kRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, 0,
                          ALC_STEREO_SOURCES, kVoices, 0};
  ALCcontext* context = alcCreateContext(device, attrs);
  if (!context || !alcMakeContextCurrent(context)) {
    state.SkipWithError("OpenAL Soft cannot make a loopback context");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return;
  }
  std::vector<float> tone = Tone(rate);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, tone.data(), static_cast<ALsizei>(tone.size() * sizeof(float)), rate);
  ALuint sources[kVoices];
  alGenSources(kVoices, sources);
  for (int i = 0; i < kVoices; ++i) {
    alSourcei(sources[i], AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(sources[i], AL_LOOPING, AL_TRUE);
    alSourcef(sources[i], AL_GAIN, kGainLeft);
    alSourcef(sources[i], AL_PITCH, static_cast<float>(pitch));
    alSourcei(sources[i], AL_SAMPLE_OFFSET, Offset(i));
  }
  alSourcePlayv(kVoices, sources);
  if (alGetError() != AL_NO_ERROR) state.SkipWithError("OpenAL Soft refused the voices");
  RenderSeconds(state, [&](float* out) { alcRenderSamplesSOFT(device, out, kPass); });
  alSourceStopv(kVoices, sources);
  alDeleteSources(kVoices, sources);
  alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void OpenAlSoft_Plain(benchmark::State& s) { OpenAl(s, 48000, 1.0); }
void OpenAlSoft_Resampled(benchmark::State& s) { OpenAl(s, 44100, 1.0); }
void OpenAlSoft_Pitched(benchmark::State& s) { OpenAl(s, 48000, kPitch); }

BENCHMARK(Ours_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(Ours_Resampled)->Unit(benchmark::kMillisecond);
BENCHMARK(Ours_Pitched)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlMixer_Plain_Panned)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlMixer_Plain_OneVolume)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlMixer_Resampled_Panned)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAlSoft_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAlSoft_Resampled)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAlSoft_Pitched)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
