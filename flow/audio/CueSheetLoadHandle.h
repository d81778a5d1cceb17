#pragma once
// One cue-sheet load requested through the audio manager. Callers poll
// IsLoading once a frame, then read IsError or Sheet.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/CueSheet.h"
#include "engine/core/Routine.h"

namespace Sound {

class CueSheetLoadHandle {
 public:
  std::shared_ptr<engine::CueSheet> Sheet;  // empty until the load is requested
  std::string Name;
  std::string AcbFileName;
  std::string AwbFileName;
  bool AndroidTransrating = false;

  // No sheet yet, or the middleware still loads it.
  bool IsLoading() const;
  // The middleware failed to load the sheet; false while there is no sheet.
  bool IsError() const;
  // Why the sheet failed; empty otherwise.
  std::string ErrorText() const;

  // The cue when it can be played as a whole track: the sheet is loaded, has
  // the cue, and the cue has a sound and a length. A song whose cue 0 fails
  // this would end its play at once, so the play aborts instead; why says
  // what is wrong.
  std::optional<engine::CueInfo> GetPlayableCue(int cueId, std::string* why = nullptr) const;

  // Registers the sheet with the middleware. Our sound files are read in place
  // from the content folder, so nothing is staged first.
  engine::Routine LoadCueSheet(std::string name, std::string acbFile, std::string awbFile);
};

}  // namespace Sound
