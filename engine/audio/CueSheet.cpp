/*
 * Keeps the cues of one sheet with their sources and answers lookups by id or name through a
 * linear search. Lookups find nothing until Finish has stored both lists and set the status to
 * Ready, and after Fail they still find nothing.
 */
#include "engine/audio/CueSheet.h"

namespace engine {

CueSheet::CueSheet(std::string name, std::string acbFile, std::string awbFile)
    : name_(std::move(name)), acbFile_(std::move(acbFile)), awbFile_(std::move(awbFile)) {}

int CueSheet::IndexOf(int id) const {
  if (status_ != CueSheetStatus::Ready) return -1;
  for (size_t i = 0; i < cues_.size(); ++i)
    if (cues_[i].id == id) return static_cast<int>(i);
  return -1;
}

int CueSheet::IndexOf(std::string_view name) const {
  if (status_ != CueSheetStatus::Ready) return -1;
  for (size_t i = 0; i < cues_.size(); ++i)
    if (cues_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::optional<CueInfo> CueSheet::GetCueInfo(int id) const {
  int i = IndexOf(id);
  if (i < 0) return std::nullopt;
  return cues_[static_cast<size_t>(i)];
}

std::optional<CueInfo> CueSheet::GetCueInfo(std::string_view name) const {
  int i = IndexOf(name);
  if (i < 0) return std::nullopt;
  return cues_[static_cast<size_t>(i)];
}

void CueSheet::Finish(std::vector<CueInfo> cues, std::vector<CueSource> sources) {
  // The two lists run in parallel: SourceAt uses an index into cues_ on sources_, so both need the
  // same order and length.
  cues_ = std::move(cues);
  sources_ = std::move(sources);
  status_ = CueSheetStatus::Ready;
}

void CueSheet::Fail(std::string error) {
  error_ = std::move(error);
  status_ = CueSheetStatus::Error;
}

}  // namespace engine
