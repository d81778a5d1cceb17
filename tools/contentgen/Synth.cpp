/*
 * Turns a JSON note list into a stereo float mix and writes that mix to a sound file. Synthesise
 * parses each track and has Render add its notes to a mono buffer, then pans that buffer into left
 * and right, which are scaled and copied to the Sound at the end. Parsing helpers throw Malformed,
 * and Synthesise turns an exception into false plus a message, so callers see no throw for bad
 * input. The noise seeds are fixed, so the same list gives the same samples. WriteSound takes a
 * filled Sound and relies on left and right having equal length.
 */
#include "tools/contentgen/Synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/contentgen/Malformed.h"

namespace contentgen {

using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Note 69 is 440 Hz and each 12 steps double it, so 81 gives 880 Hz. Fractional values are valid,
// which glides depend on.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A small deterministic noise source, so that every build draws the same sound.
class Noise {
 public:
  // A zero state would stay zero through the shifts and xors below, so seed 0 becomes 1.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 2^32 - 1, so dividing by 2^31 and subtracting 1 gives a value
    // strictly between -1 and 1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Voice { Tone, Kick, Snare, Hat, Click };

// The wave and envelope shape just the Tone voice. A drum given by name keeps these defaults, and
// its cutoff of 0 leaves it unfiltered.
struct Instrument {
  Voice voice = Voice::Tone;
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds, level
  double cutoff = 0;                                                  // one-pole low-pass, Hz (0: off)
};

struct Note {
  double start = 0;   // beats
  double length = 1;  // beats
  double pitch = 60;  // MIDI number
  // Negative means no glide. Otherwise it is the MIDI number reached when the held part of the
  // note ends.
  double glideTo = -1;
  double velocity = 1;
};

// Numbers pass through as they are, fractions included, while names go through ParseNoteName and
// its 0 to 127 range.
double ParsePitch(const json& j) {
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) {
    int n = ParseNoteName(j.get<std::string>());
    if (n >= 0) return n;
  }
  throw Malformed("a pitch must be a note name (\"C#4\") or a MIDI number, found " + j.dump());
}

// Reads both note forms into the same defaults. Wrong types in the later fields make the JSON
// library throw, which Synthesise catches like Malformed.
Note ParseNote(const json& j, const Instrument& inst) {
  Note n;
  // Drum voices have their own pitch; a given pitch shifts a click's tone.
  n.pitch = inst.voice == Voice::Click ? 84 : 60;
  if (j.is_array()) {
    if (j.empty() || !j[0].is_number()) throw Malformed("a note must start with its time, found " + j.dump());
    n.start = j[0].get<double>();
    // A null pitch keeps the default, so a drum hit can still set its velocity, as in [2, null, 1,
    // 0.5].
    if (j.size() > 1 && !j[1].is_null()) n.pitch = ParsePitch(j[1]);
    if (j.size() > 2) n.length = j[2].get<double>();
    if (j.size() > 3) n.velocity = j[3].get<double>();
  } else if (j.is_object()) {
    if (!j.contains("t") || !j["t"].is_number()) throw Malformed("a note needs a time \"t\", found " + j.dump());
    n.start = j["t"].get<double>();
    if (j.contains("n")) n.pitch = ParsePitch(j["n"]);
    if (j.contains("d")) n.length = j["d"].get<double>();
    if (j.contains("v")) n.velocity = j["v"].get<double>();
    if (j.contains("to")) n.glideTo = ParsePitch(j["to"]);
  } else {
    throw Malformed("a note must be an array or an object, found " + j.dump());
  }
  // The length must be above zero because Render divides by the held time when it glides. The
  // start is checked before the track's offset and repeats are added.
  if (n.start < 0 || n.length <= 0) throw Malformed("a note needs a time >= 0 and a length > 0, found " + j.dump());
  return n;
}

Instrument ParseInstrument(const json& j) {
  Instrument inst;
  auto voiceOf = [](const std::string& s) {
    if (s == "kick") return Voice::Kick;
    if (s == "snare") return Voice::Snare;
    if (s == "hat") return Voice::Hat;
    if (s == "click") return Voice::Click;
    throw Malformed("unknown instrument \"" + s + "\" (kick, snare, hat, click, or an oscillator object)");
  };
  if (j.is_string()) {
    inst.voice = voiceOf(j.get<std::string>());
    return inst;
  }
  if (!j.is_object()) throw Malformed("an instrument must be a drum name or an oscillator object");
  std::string wave = j.value("wave", "sine");
  if (wave == "sine") inst.wave = Wave::Sine;
  else if (wave == "square") inst.wave = Wave::Square;
  else if (wave == "saw") inst.wave = Wave::Saw;
  else if (wave == "triangle") inst.wave = Wave::Triangle;
  else if (wave == "noise") inst.wave = Wave::Noise;
  else throw Malformed("unknown wave \"" + wave + "\" (sine, square, saw, triangle, noise)");
  inst.attack = std::max(0.0, j.value("attack", inst.attack));
  inst.decay = std::max(0.0, j.value("decay", inst.decay));
  inst.sustain = std::clamp(j.value("sustain", inst.sustain), 0.0, 1.0);
  inst.release = std::max(0.0, j.value("release", inst.release));
  inst.cutoff = std::max(0.0, j.value("cutoff", 0.0));
  return inst;
}

// Keeps just the fractional part of the phase, so callers may let it grow without wrapping. At p =
// 0.25 the square gives 1, the saw -0.5 and the triangle 0. Noise ignores the phase and advances
// the shared generator.
double Oscillator(Wave wave, double phase, Noise& noise) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Noise: return noise.Next();
  }
  return 0;
}

// Adds one note into the mono buffer from sample `first`.
void Render(const Instrument& inst, const Note& note, double secondsPerBeat, int rate, std::vector<double>& mono,
            Noise& noise) {
  const double start = note.start * secondsPerBeat;
  double held = note.length * secondsPerBeat;
  // A tone rings on for its release after the held time. Drum voices replace this with a fixed
  // duration, so their note length has no effect on the sound.
  double total = held + inst.release;
  switch (inst.voice) {
    case Voice::Kick: total = 0.45; break;
    case Voice::Snare: total = 0.25; break;
    case Voice::Hat: total = 0.06; break;
    case Voice::Click: total = 0.03; break;
    case Voice::Tone: break;
  }
  const size_t first = static_cast<size_t>(std::llround(start * rate));
  const size_t count = static_cast<size_t>(std::ceil(total * rate));
  // The buffer only grows and samples are added to it, so notes may overlap and come in any time
  // order.
  if (mono.size() < first + count) mono.resize(first + count, 0.0);
  double phase = 0, lowpass = 0, highpassPrev = 0, highpassOut = 0;
  // One-pole low-pass factor. A cutoff of 1200 Hz at rate 44100 gives about 0.157, and no cutoff
  // gives 1, which passes the input unchanged.
  const double alpha = inst.cutoff > 0 ? 1 - std::exp(-2 * kPi * inst.cutoff / rate) : 1;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    switch (inst.voice) {
      case Voice::Kick: {
        // The pitch drops from 160 Hz towards 50 Hz, reaching about 55.5 Hz after 0.1 s. Summing f
        // / rate keeps the wave continuous while f changes.
        double f = 50 + 110 * std::exp(-t * 30);
        phase += f / rate;
        v = std::sin(2 * kPi * phase) * std::exp(-t * 9) + 0.3 * std::exp(-t * 200) * noise.Next();
        break;
      }
      case Voice::Snare: {
        phase += 185.0 / rate;
        v = 0.45 * std::sin(2 * kPi * phase) * std::exp(-t * 25) + 0.7 * noise.Next() * std::exp(-t * 18);
        break;
      }
      case Voice::Hat: {
        double n = noise.Next();
        highpassOut = 0.92 * (highpassOut + n - highpassPrev);  // keep only the hiss
        highpassPrev = n;
        v = 0.8 * highpassOut * std::exp(-t * 70);
        break;
      }
      case Voice::Click: {
        phase += MidiToHz(note.pitch) / rate;
        v = std::sin(2 * kPi * phase) * std::exp(-t * 160);
        break;
      }
      case Voice::Tone: {
        double pitch = note.pitch;
        // The glide is linear in semitones, not in Hz, and holds its target through the release.
        if (note.glideTo >= 0) pitch += (note.glideTo - note.pitch) * std::min(1.0, t / held);
        phase += MidiToHz(pitch) / rate;
        double env;
        // With attack 0 this branch is never taken, and with decay 0 neither is the next, so
        // neither divides by zero. With the default envelope, t = 0.055 gives 1 - 0.3 * 0.05 / 0.1
        // = 0.85.
        if (t < inst.attack) env = t / inst.attack;
        else if (t < inst.attack + inst.decay) env = 1 - (1 - inst.sustain) * (t - inst.attack) / inst.decay;
        else env = inst.sustain;
        // The release fades whatever level the envelope has at that moment. The 1e-6 floor avoids
        // dividing by a release of 0.
        if (t > held) env *= std::max(0.0, 1 - (t - held) / std::max(inst.release, 1e-6));
        v = Oscillator(inst.wave, phase, noise) * env;
        break;
      }
    }
    lowpass += alpha * (v - lowpass);
    mono[first + i] += lowpass * note.velocity;
  }
}

}  // namespace

int ParseNoteName(const std::string& name) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return -1;
  // Clearing bit 0x20 turns a lower-case letter into upper case, so "a4" equals "A4".
  char letter = static_cast<char>(name[0] & ~0x20);
  if (letter < 'A' || letter > 'G') return -1;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  if (i >= name.size()) return -1;
  int octave = 0;
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i >= name.size()) return -1;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  // Octave -1 starts at 0, so "C-1" is 0, "A4" is 5 * 12 + 9 = 69 and "Cb4" is 60 - 1 = 59.
  int midi = (octave + 1) * 12 + semitone;
  return midi >= 0 && midi <= 127 ? midi : -1;
}

// The format and sample rate are stored in out while parsing, so a failed call may already have
// changed them. The samples are stored last.
bool Synthesise(const json& d, Sound& out, std::string& error) {
  try {
    if (!d.is_object()) throw Malformed("a note list must be an object");
    out.format = d.value("format", "wav");
    if (out.format != "wav" && out.format != "ogg") throw Malformed("\"format\" must be \"wav\" or \"ogg\"");
    out.sampleRate = d.value("sampleRate", 44100);
    if (out.sampleRate < 8000 || out.sampleRate > 96000) throw Malformed("\"sampleRate\" must be 8000 to 96000");
    double tempo = d.value("tempo", 120.0);
    if (tempo <= 0) throw Malformed("\"tempo\" must be positive");
    const double secondsPerBeat = 60.0 / tempo;
    auto tracks = d.find("tracks");
    if (tracks == d.end() || !tracks->is_array() || tracks->empty()) throw Malformed("a note list needs \"tracks\"");

    std::vector<double> left, right;
    std::uint32_t seed = 0x7a11u;
    for (const json& track : *tracks) {
      if (!track.is_object() || !track.contains("instrument")) throw Malformed("a track needs an \"instrument\"");
      Instrument inst = ParseInstrument(track["instrument"]);
      double volume = track.value("volume", 0.8);
      double pan = std::clamp(track.value("pan", 0.0), -1.0, 1.0);
      double every = 0;
      int times = 1;
      if (auto r = track.find("repeat"); r != track.end()) {
        every = r->value("every", 0.0);
        times = r->value("times", 1);
        if (every <= 0 || times < 1) throw Malformed("\"repeat\" needs \"every\" > 0 and \"times\" >= 1");
      }
      double offset = track.value("from", 0.0);
      auto notes = track.find("notes");
      if (notes == track.end() || !notes->is_array()) throw Malformed("a track needs \"notes\"");
      std::vector<double> mono;
      // Each track gets its own seed, so noise tracks differ from one another. The seed follows
      // track order, so inserting a track changes the noise of those after it.
      Noise noise(seed++);
      for (int k = 0; k < times; ++k)
        for (const json& j : *notes) {
          Note n = ParseNote(j, inst);
          // With "every" 4 and "times" 3, a note at beat 1 sounds at beats 1, 5 and 9, plus the
          // track's "from".
          n.start += offset + k * every;
          Render(inst, n, secondsPerBeat, out.sampleRate, mono, noise);
        }
      // Equal-power pan.
      double gl = volume * std::cos((pan + 1) * kPi / 4), gr = volume * std::sin((pan + 1) * kPi / 4);
      if (left.size() < mono.size()) {
        left.resize(mono.size(), 0.0);
        right.resize(mono.size(), 0.0);
      }
      for (size_t i = 0; i < mono.size(); ++i) {
        left[i] += mono[i] * gl;
        right[i] += mono[i] * gr;
      }
    }
    // The tail is in seconds, unlike the beat-based times, and adds silence after the last sample.
    size_t length = left.size() + static_cast<size_t>(std::llround(d.value("tail", 0.0) * out.sampleRate));
    // A "length" in beats replaces the natural length and the tail, cutting sound that runs past
    // it. Length 8 at tempo 120 and rate 44100 gives 176400 samples.
    if (auto it = d.find("length"); it != d.end())
      length = std::max<size_t>(1, static_cast<size_t>(std::llround(it->get<double>() * secondsPerBeat * out.sampleRate)));
    left.resize(length, 0.0);
    right.resize(length, 0.0);
    double master = d.value("master", 0.8), peak = 0;
    for (size_t i = 0; i < length; ++i) peak = std::max({peak, std::abs(left[i] * master), std::abs(right[i] * master)});
    // Never clip: a mix that would is scaled to just below full scale.
    if (peak > 0.98) master *= 0.98 / peak;
    out.left.resize(length);
    out.right.resize(length);
    for (size_t i = 0; i < length; ++i) {
      out.left[i] = static_cast<float>(left[i] * master);
      out.right[i] = static_cast<float>(right[i] * master);
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool WriteSound(const Sound& sound, const std::string& path, std::string& error) {
  SF_INFO info{};
  info.samplerate = sound.sampleRate;
  info.channels = 2;
  info.format = sound.format == "ogg" ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  // In blocks: the Vorbis encoder fails on very large single writes.
  constexpr size_t kBlock = 4096;
  std::vector<float> interleaved(kBlock * 2);
  bool ok = true;
  for (size_t start = 0; ok && start < sound.left.size(); start += kBlock) {
    // The last block may be short: 10000 frames are written as 4096, 4096 and 1808.
    size_t n = std::min(kBlock, sound.left.size() - start);
    for (size_t i = 0; i < n; ++i) {
      interleaved[i * 2] = sound.left[start + i];
      interleaved[i * 2 + 1] = sound.right[start + i];
    }
    ok = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(n)) == static_cast<sf_count_t>(n);
  }
  // The message must be fetched before sf_close, which frees the handle.
  if (!ok) error = sf_strerror(file);
  // The close comes first in the condition so that it runs even after a failed write. Its own
  // failure is reported only when no earlier error is held.
  if (sf_close(file) != 0 && ok) {
    error = "cannot finish " + path;
    ok = false;
  }
  return ok;
}

}  // namespace contentgen
