#pragma once
// Who loads cue sheets for the catalogues (the persons' voice sheets): the
// audio manager of the scene flow installs itself at start-up. Until then, a
// running game loads them straight through the sound middleware, the way
// the audio manager does; without a running game there is none.
#include <memory>
#include <string>

#include "catalogue/characters/CueSheetLoadHandle.h"

namespace Sound {

class ICueSheetLoader {
 public:
  virtual ~ICueSheetLoader() = default;
  // Starts loading a sheet and returns its handle at once. awbFileName may be empty.
  virtual std::shared_ptr<CueSheetLoadHandle> LoadCueSheet(const std::string& name, const std::string& acbFileName,
                                                           const std::string& awbFileName) = 0;

  // The installed loader; else the middleware's while a runtime runs; else none.
  static ICueSheetLoader* Ins();
  // Installs a loader (none puts the middleware's back); the caller keeps it alive.
  static void Install(ICueSheetLoader* loader);
};

}  // namespace Sound
