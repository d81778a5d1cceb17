// Pins what the mixer renders to the bit: one second of output for each kind
// of voice hashes to the value it has always had. A change to how the mixer
// computes must keep every one of these.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundMixer.h"
#include "tests/engine/audio/SoundFixture.h"

namespace {

using engine::MixerCommand;

// A signal with energy at every frequency, so any change to the
// interpolation, gains or order of sums shows in the bits.
float Noise(int frame, int channel) {
  // The casts come before the multiplications so that overflow wraps as unsigned arithmetic, which
  // gives the same bits on every run.
  std::uint32_t x = static_cast<std::uint32_t>(frame) * 2654435761u + static_cast<std::uint32_t>(channel) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  // The low 16 bits become a value from -0.5 (0) to 0.5 (0xffff). Scaled by 0.3 and added to a
  // sine of 0.2, a sample stays within about 0.35 of zero.
  float n = static_cast<float>(x & 0xffffu) / 65535.0f - 0.5f;
  return 0.3f * n + 0.2f * static_cast<float>(std::sin(frame * (channel ? 0.0123 : 0.0371)));
}

// Interleaved stereo, two floats a frame, with a different signal in each channel so that swapped
// channels change the hash.
std::shared_ptr<const engine::SoundData> Sound(int rate, int frames) {
  std::vector<float> s(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    s[static_cast<size_t>(i) * 2] = Noise(i, 0);
    s[static_cast<size_t>(i) * 2 + 1] = Noise(i, 1);
  }
  return std::make_shared<const engine::SoundData>(rate, std::move(s));
}

// Builds a Start command for a sound in memory. `position` carries the whole frame in its upper 32
// bits, so callers shift a frame number left by 32.
MixerCommand Start(std::uint64_t id, std::shared_ptr<const engine::SoundData> data, bool loop, float gl, float gr,
                   double rate, std::uint64_t position = 0) {
  MixerCommand c;
  c.kind = MixerCommand::Kind::Start;
  c.voice.state = std::make_shared<engine::PlaybackState>();
  c.voice.id = id;
  c.voice.data = data;
  c.voice.sourceRate = data->SampleRate();
  c.voice.sourceFrames = data->Frames();
  c.voice.loop = loop;
  c.voice.position = position;
  c.voice.params = {gl, gr, rate};
  // Ids 1, 2, 3 and 4 get categories 1, 2, 0 and 1, which decides whom a later Category command
  // can reach.
  c.voice.categories[0] = static_cast<int>(id % 3);
  c.voice.categoryCount = 1;
  return c;
}

// Hashes the bytes and not the values, so even 0.0 and -0.0 count as different.
std::uint64_t Fnv1a(const std::vector<float>& samples) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* p = reinterpret_cast<const unsigned char*>(samples.data());
  for (size_t i = 0; i < samples.size() * sizeof(float); ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Renders one second in passes of uneven sizes (a device may ask for any
// count), calling `between(pass)` before each pass.
std::uint64_t RenderSecond(engine::SoundMixer& mixer, const std::function<void(int)>& between) {
  const int sizes[] = {512, 333, 1024, 97, 480};
  std::vector<float> all;
  std::vector<float> buf;
  for (int done = 0, pass = 0; done < engine::kOutputRate; ++pass) {
    // The last pass is cut to what remains, so exactly kOutputRate frames are hashed whatever the
    // sizes add up to.
    int n = std::min(sizes[pass % 5], engine::kOutputRate - done);
    between(pass);
    // Zeroed for each pass, so nothing from the pass before can reach the hash.
    buf.assign(static_cast<size_t>(n) * 2, 0);
    mixer.Render(buf.data(), n);
    all.insert(all.end(), buf.begin(), buf.end());
    done += n;
  }
  // A hash of silence or of a clipped wall would pin nothing.
  auto loud = std::count_if(all.begin(), all.end(), [](float x) { return std::abs(x) > 1e-3f; });
  auto clipped = std::count_if(all.begin(), all.end(), [](float x) { return std::abs(x) >= 1.0f; });
  // Both limits count samples, not frames: over half must be audible and under a twentieth at full
  // scale. A failure here still lets the hash be returned and printed.
  EXPECT_GT(loud, static_cast<long>(all.size() / 2));
  EXPECT_LT(clipped, static_cast<long>(all.size() / 20));
  return Fnv1a(all);
}

// One script serves both the set-up call and the calls between passes, so it has to check `pass`
// before it posts.
struct Case {
  const char* name;
  std::uint64_t hash;
  std::function<void(engine::SoundMixer&, int pass)> script;  // pass -1: before the first
};

TEST(MixedOutput, OneSecondOfEachKindOfVoiceIsBitForBitAsBefore) {
  // At their own rates these last about 0.63, 0.61 and 0.10 seconds, so a loop played at rate 1.0
  // wraps within the rendered second.
  auto at48 = Sound(48000, 30011);
  auto at44 = Sound(44100, 27001);
  auto shortOne = Sound(48000, 5003);

  const Case cases[] = {
      {"plain loops, each gain its own", 0x7bb14ba27a1d0555ull,
       [&](engine::SoundMixer& m, int pass) {
         if (pass != -1) return;
         // Left gain rises from 0.11 to 0.88 while right falls from 0.56 to 0.07, and the starts
         // lie 997 frames apart, so no two voices contribute the same samples.
         for (int i = 0; i < 8; ++i)
           m.Post(Start(static_cast<std::uint64_t>(i + 1), at48, true, 0.11f * static_cast<float>(i + 1),
                        0.07f * static_cast<float>(8 - i), 1.0, static_cast<std::uint64_t>(i * 997) << 32));
       }},
      {"resampled from 44.1 kHz, a loop and one that ends", 0xf335f8a4a237f870ull,
       [&](engine::SoundMixer& m, int pass) {
         if (pass != -1) return;
         m.Post(Start(1, at44, true, 0.6f, 0.4f, 1.0));
         // Starting at frame 3000 leaves 24001 frames, about 0.54 seconds, so the voice's end
         // falls inside the hashed output.
         m.Post(Start(2, at44, false, 0.5f, 0.5f, 1.0, std::uint64_t{3000} << 32));
       }},
      {"pitched and bent mid-way", 0x420e43d2098a02d2ull,
       [&](engine::SoundMixer& m, int pass) {
         if (pass == -1) {
           m.Post(Start(1, at48, true, 0.5f, 0.5f, 1.26));
           m.Post(Start(2, at44, true, 0.4f, 0.3f, 0.83));
           m.Post(Start(3, shortOne, false, 0.7f, 0.2f, 1.5));
         }
         // Four rounds of the five sizes come first, so the change lands after 4 * 2446 = 9784
         // frames.
         if (pass == 20) {
           MixerCommand c;
           c.kind = MixerCommand::Kind::Params;
           // A command to a running voice names it in `c.id`, whereas Start carries the id in
           // `c.voice.id`.
           c.id = 1;
           c.voice.params = {0.3f, 0.6f, 0.97};
           m.Post(std::move(c));
         }
       }},
      {"gain ramps, fades, category volumes, stops", 0x747ebb84e41970b7ull,
       [&](engine::SoundMixer& m, int pass) {
         if (pass == -1) {
           for (int i = 0; i < 4; ++i) {
             MixerCommand c = Start(static_cast<std::uint64_t>(i + 1), i % 2 ? at44 : at48, true, 0.3f, 0.3f,
                                    1.0 + 0.1 * i);
             if (i == 0) {  // fades in over 2000 frames
               c.voice.fade = 0;
               c.voice.fadeSlope = 1.0f / 2000;
             }
             m.Post(std::move(c));
           }
         }
         // Fires at passes 3, 10, 17 and so on, but not at -1, since -1 % 7 is -1. Pass 3 sets
         // gains 0.3 and 0.6, pass 10 sets 0 and 0.7; the rate stays at the 1.1 voice 2 began
         // with.
         if (pass % 7 == 3) {
           MixerCommand c;
           c.kind = MixerCommand::Kind::Params;
           c.id = 2;
           c.voice.params = {0.1f * static_cast<float>(pass % 5), 0.9f - 0.1f * static_cast<float>(pass % 4), 1.1};
           m.Post(std::move(c));
         }
         if (pass == 30) {
           MixerCommand c;
           c.kind = MixerCommand::Kind::Category;
           // Of the four voices only number 3 was given category 0 (3 % 3).
           c.slot = 0;
           c.volume = 0.25f;
           m.Post(std::move(c));
         }
         if (pass == 40 || pass == 60) {
           MixerCommand c;
           c.kind = MixerCommand::Kind::Stop;
           // Voice 3 stops with a fade of 3000 frames, voice 4 with none, so both ways of stopping
           // are in the hash.
           c.id = pass == 40 ? 3 : 4;
           c.fadeFrames = pass == 40 ? 3000 : 0;
           m.Post(std::move(c));
         }
       }},
  };
  for (const Case& c : cases) {
    // A fresh mixer for each case, so no voice or category volume carries over.
    engine::SoundMixer mixer;
    c.script(mixer, -1);
    std::uint64_t h = RenderSecond(mixer, [&](int pass) { c.script(mixer, pass); });
    EXPECT_EQ(h, c.hash) << c.name << ": 0x" << std::hex << h;
  }
}

// A stream's ring wraps and loops, so it reaches the mix through other spans
// than a sound in memory does.
TEST(MixedOutput, AStreamedLoopIsBitForBitAsBefore) {
  auto dir = std::filesystem::temp_directory_path() / ("tw_mixhash_" + std::to_string(getpid()));
  tw::test::WriteWav(dir / "loop.wav", 44100, 2, 70001, Noise);
  engine::SoundFileInfo info;
  std::string error;
  ASSERT_TRUE(engine::SoundData::Probe(dir / "loop.wav", info, error)) << error;
  // The stream opens at frame 1234, the same frame that the voice's position names below.
  auto stream = std::make_shared<engine::SoundStream>(dir / "loop.wav", info, 1234, true);
  stream->Service();

  engine::SoundMixer mixer;
  MixerCommand c;
  c.kind = MixerCommand::Kind::Start;
  c.voice.state = std::make_shared<engine::PlaybackState>();
  c.voice.id = 1;
  c.voice.stream = stream;
  c.voice.sourceRate = 44100;
  c.voice.loop = true;
  c.voice.position = std::uint64_t{1234} << 32;
  c.voice.params = {0.8f, 0.7f, 1.13};
  mixer.Post(std::move(c));
  // Servicing the stream on this thread before each pass ties its refills to fixed points in the
  // render, so timing cannot alter the result.
  std::uint64_t h = RenderSecond(mixer, [&](int) { stream->Service(); });
  EXPECT_EQ(h, 0xe22b58474c9c16f3ull) << "0x" << std::hex << h;
  std::filesystem::remove_all(dir);
}

}  // namespace
