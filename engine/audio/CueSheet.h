#pragma once
// A registered cue sheet: the cues of one ".acb" manifest (with its ".awb"
// stream bank when it has one), loaded in the background. Status starts as
// Loading and ends as Ready or Error; lookups answer only once Ready.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundData.h"

namespace engine {

struct CueInfo {
  int id = 0;
  std::string name;
  std::string file;                     // as the manifest names it; empty for a silent cue
  bool loop = false;
  float volume = 1;
  std::vector<std::string> categories;  // names of project categories
  std::int64_t length = 0;              // milliseconds
  std::string pitchControl;             // a control parameter that sets the cue's speed
};

enum class CueSheetStatus { Loading, Ready, Error };

// How one cue sounds: decoded in memory, streamed from its file, or silent.
struct CueSource {
  std::shared_ptr<const SoundData> data;
  std::filesystem::path streamFile;  // set when streamed
  SoundFileInfo info;
};

class CueSheet {
 public:
  CueSheet(std::string name, std::string acbFile, std::string awbFile);

  const std::string& Name() const { return name_; }
  const std::string& AcbFile() const { return acbFile_; }
  const std::string& AwbFile() const { return awbFile_; }

  CueSheetStatus Status() const { return status_; }
  bool IsLoading() const { return status_ == CueSheetStatus::Loading; }
  bool IsReady() const { return status_ == CueSheetStatus::Ready; }
  bool IsError() const { return status_ == CueSheetStatus::Error; }
  const std::string& ErrorText() const { return error_; }

  const std::vector<CueInfo>& Cues() const { return cues_; }
  std::optional<CueInfo> GetCueInfo(int id) const;
  std::optional<CueInfo> GetCueInfo(std::string_view name) const;

  // Index into Cues(), -1 when missing.
  int IndexOf(int id) const;
  int IndexOf(std::string_view name) const;
  const CueSource& SourceAt(int index) const { return sources_[static_cast<size_t>(index)]; }

  // The loader's result, set once on the main thread.
  void Finish(std::vector<CueInfo> cues, std::vector<CueSource> sources);
  void Fail(std::string error);

 private:
  std::string name_;
  std::string acbFile_;
  std::string awbFile_;
  CueSheetStatus status_ = CueSheetStatus::Loading;
  std::string error_;
  std::vector<CueInfo> cues_;
  std::vector<CueSource> sources_;
};

// Reads a sheet's manifests and prepares its sounds; runs off the main thread.
// Paths are relative to root. On failure, error says why.
struct CueSheetContent {
  std::vector<CueInfo> cues;
  std::vector<CueSource> sources;
  std::string error;
  bool ok = false;
};
CueSheetContent LoadCueSheetContent(const std::filesystem::path& root, const std::string& acbFile,
                                    const std::string& awbFile);

// Sounds longer than this stream from their file even when no stream bank lists them.
constexpr double kStreamAboveSeconds = 10.0;
// Looping cues (music) stream from this length on: a sheet of them would
// otherwise keep the frame that finishes its load waiting while they decode.
constexpr double kStreamLoopsAboveSeconds = 2.0;

}  // namespace engine
