/*
 * Starts a cue-sheet load through the sound system and answers whether a cue of it can be played.
 * LoadCueSheet fills in the names and Sheet, and the queries then read the sheet's current state.
 */
#include "catalogue/characters/CueSheetLoadHandle.h"

#include "engine/audio/SoundSystem.h"

namespace Sound {
namespace {

// Sheets are named relative to the work-unit folder of the sound root.
constexpr const char* kWorkUnit = "WU0";

std::string InWorkUnit(const std::string& file) { return std::string(kWorkUnit) + "\\" + file; }

}  // namespace

std::string CueSheetLoadHandle::ErrorText() const { return IsError() ? Sheet->ErrorText() : std::string(); }

std::optional<engine::CueInfo> CueSheetLoadHandle::GetPlayableCue(int cueId, std::string* why) const {
  auto fail = [&](std::string text) -> std::optional<engine::CueInfo> {
    if (why) *why = std::move(text);
    return std::nullopt;
  };
  // This test comes first because it also covers a Sheet that is still null; the steps after it
  // dereference Sheet.
  if (IsLoading()) return fail("cue sheet " + Name + " is still loading");
  if (IsError()) return fail("cue sheet " + Name + " failed to load: " + Sheet->ErrorText());
  std::optional<engine::CueInfo> cue = Sheet->GetCueInfo(cueId);
  if (!cue) return fail("cue sheet " + Name + " has no cue " + std::to_string(cueId));
  if (cue->file.empty() || cue->length <= 0)
    return fail("cue " + std::to_string(cueId) + " of cue sheet " + Name + " has no sound");
  if (why) why->clear();
  return cue;
}

engine::Routine CueSheetLoadHandle::LoadCueSheet(std::string name, std::string acbFile, std::string awbFile) {
  // The .acb name alone decides for both files: "a.acb" becomes "WU0\a.acb" and the .awb name is
  // prefixed with it. An empty .awb name stays empty.
  if (!acbFile.starts_with(kWorkUnit)) {
    acbFile = InWorkUnit(acbFile);
    if (!awbFile.empty()) awbFile = InWorkUnit(awbFile);
  }
  Name = std::move(name);
  AcbFileName = std::move(acbFile);
  AwbFileName = std::move(awbFile);
  Sheet = engine::SoundSystem::Get().AddCueSheet(Name, AcbFileName, AwbFileName);
  // Ends without waiting for the sheet, so callers still have to poll IsLoading.
  co_return;
}

}  // namespace Sound
