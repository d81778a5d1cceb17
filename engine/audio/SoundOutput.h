#pragma once
// A real-time output that runs the mixer on its own clock: what the synced
// playback time needs to know of it. The SDL device is one; tests stand in
// their own.
#include <string>

namespace engine {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Frames of one device buffer (one pass of the mixer).
  virtual int BufferFrames() const = 0;
  // The clock each pass is stamped with (seconds), read now.
  virtual double Now() const = 0;
  virtual const std::string& DriverName() const = 0;
};

}  // namespace engine
