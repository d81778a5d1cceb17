#pragma once
// Sound.CueSheetLoadHandle: one cue-sheet load asked of the audio manager.
// Sheet is none until the load has started; the sheet itself reports loading,
// ready or error.
#include <memory>
#include <string>

#include "engine/audio/CueSheet.h"

namespace Sound {

class CueSheetLoadHandle {
 public:
  std::shared_ptr<engine::CueSheet> Sheet;
  std::string Name;
  std::string AcbFileName;
  std::string AwbFileName;

  // Not started, or the sheet still loads.
  bool IsLoading() const { return !Sheet || Sheet->IsLoading(); }
  // The sheet ended in error (false before it started).
  bool IsError() const { return Sheet && Sheet->IsError(); }
};

}  // namespace Sound
