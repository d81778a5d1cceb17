#pragma once
// The mixer's output format, fixed for every device.
#include <cstdint>

namespace engine {

constexpr int kOutputRate = 48000;       // frames a second
constexpr int kOutputChannels = 2;       // interleaved stereo float
constexpr int kMixBlockFrames = 512;     // most frames mixed in one pass; also the SDL buffer size

// Playback positions are 32.32 fixed point in source frames.
constexpr int kPositionShift = 32;
constexpr std::uint64_t kPositionOne = std::uint64_t{1} << kPositionShift;

}  // namespace engine
