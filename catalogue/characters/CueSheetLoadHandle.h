#pragma once
// Sound.CueSheetLoadHandle: one cue-sheet load asked of the audio manager.
// Sheet is none until the load has started; the sheet itself reports loading,
// ready or error. Callers poll IsLoading once a frame, then read IsError or
// Sheet.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/CueSheet.h"
#include "engine/core/Routine.h"

namespace Sound {

class CueSheetLoadHandle {
 public:
  std::shared_ptr<engine::CueSheet> Sheet;
  std::string Name;
  std::string AcbFileName;
  std::string AwbFileName;
  bool AndroidTransrating = false;

  // Not started, or the sheet still loads.
  bool IsLoading() const { return !Sheet || Sheet->IsLoading(); }
  // The sheet ended in error (false before it started).
  bool IsError() const { return Sheet && Sheet->IsError(); }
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
