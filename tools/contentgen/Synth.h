#pragma once
// Sounds synthesised from committed note lists: tracks of notes on simple
// instruments (oscillators with envelopes, drum voices, a metronome click),
// mixed to stereo.
//
//   {"format": "ogg", "tempo": 120, "sampleRate": 44100, "tail": 0.5,
//    "tracks": [
//      {"instrument": "kick", "volume": 0.9, "repeat": {"every": 4, "times": 8},
//       "notes": [[0], [2.5]]},
//      {"instrument": {"wave": "saw", "attack": 0.01, "release": 0.1, "cutoff": 1200},
//       "pan": -0.3, "notes": [[0, "A2", 0.5, 0.8], {"t": 1, "n": "C3", "d": 0.5}]}]}
//
// Times and lengths are in beats of the tempo; a note is [time, pitch, length,
// velocity] (pitch a name such as "C#4" or a MIDI number) or the same as an
// object {"t", "n", "d", "v", "to"} ("to" glides the pitch over the note).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace contentgen {

struct Sound {
  int sampleRate = 44100;
  std::vector<float> left, right;
  std::string format = "wav";  // "wav" or "ogg"

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(left.size()) / sampleRate : 0; }
};

// False with the reason in error when the note list is malformed.
bool Synthesise(const nlohmann::json& description, Sound& out, std::string& error);

// Writes WAV (16-bit PCM) or OGG (Vorbis) through libsndfile, as sound.format says.
bool WriteSound(const Sound& sound, const std::string& path, std::string& error);

// "A4" -> 69; none (-1) when it is not a note name.
int ParseNoteName(const std::string& name);

}  // namespace contentgen
