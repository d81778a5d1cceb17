/*
 * Keeps charts as files in song folders and builds play resources from them. Paths are put
 * together from the data folder, the configured song folder, the song's name and the difficulty's
 * number. Reading goes from path to text to ScoreJson, with a missing file passed up as an empty
 * result; writing goes from ScoreJson to text to file. The data folder is one value shared by the
 * whole process, so it has to be set before the paths that should use it are built.
 */
#include "play/score/ScoreIO.h"

#include <chrono>
#include <filesystem>

#include "engine/assets/ContentDirectory.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "framework/core/IOUtil.h"
#include "play/score/ScoreJson.h"
#include "play/score/ScoreResource.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "play/score/edit/ScoreBase.h"

namespace Score {

namespace fs = std::filesystem;

namespace {

// The local static takes its default on the first call; the reference lets SetDataPath replace the
// value in place.
std::string& DataPathSlot() {
  static std::string path = engine::DefaultContentDirectory();
  return path;
}

std::string SongFolderRoot() { return ScoreIO::DataPath() + "/" + SO::EditorSO::Ins()->EditScorePath; }

// The name of a file without the chart suffix, and its folder.
std::pair<std::string, std::string> SplitChartPath(const std::string& path) {
  fs::path p(path);
  std::string name = p.filename().string();
  const std::string& suffix = SO::ScoreSO::Ins()->ScoreSuffix;
  // The length test comes first because the subtraction would wrap for a name shorter than the
  // suffix. A name that does not end in the suffix is kept whole.
  if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.erase(name.size() - suffix.size());
  return {p.parent_path().string(), name};
}

}  // namespace

std::string ScoreIO::DataPath() { return DataPathSlot(); }
void ScoreIO::SetDataPath(std::string path) { DataPathSlot() = std::move(path); }

std::string ScoreIO::GetScoreAddress(ID::SongID song, ID::DifficultID difficulty) {
  // An invalid song leaves the key empty, so difficulty number 2 gives "/Score_2".
  std::string key = song.IsValid() ? song.EnumName() : std::string();
  return key + "/Score_" + std::to_string(difficulty.IntValue());
}

std::string ScoreIO::GetScorePath(ID::SongID song, ID::DifficultID difficulty) {
  return SongFolderRoot() + "/" + GetScoreAddress(song, difficulty) + ".json";
}

std::string ScoreIO::GetEditScorePath(ID::SongID song, ID::DifficultID difficulty) {
  return SongFolderRoot() + "/" + GetScoreAddress(song, difficulty) + "_Edit.json";
}

std::string ScoreIO::HistoryTimeStamp(const std::tm& t) {
  // The stamp takes 17 characters for a four-digit year, well within the buffer with its
  // terminator.
  char buf[32];
  std::strftime(buf, sizeof buf, "_%Y%m%d_%H%M_%S", &t);
  return buf;
}

std::string ScoreIO::HistoryPath(const std::string& path, const std::tm& localTime) {
  auto [folder, name] = SplitChartPath(path);
  return folder + "/histories/" + name + HistoryTimeStamp(localTime) + SO::ScoreSO::Ins()->ScoreSuffix;
}

std::string ScoreIO::ChangedHistoryPath(const std::string& path, const std::tm& localTime) {
  auto [folder, name] = SplitChartPath(path);
  // The leading "o" keeps these copies apart from the files moved by MakeHistoryFile in the same
  // folder.
  return folder + "/histories/o" + name + HistoryTimeStamp(localTime) + SO::ScoreSO::Ins()->ScoreSuffix;
}

std::unique_ptr<Raw::ScoreBase> ScoreIO::ParseScore(std::string_view text) { return ScoreJson::ReadScore(text); }

std::unique_ptr<Edit::ScoreBase> ScoreIO::ParseEditScore(std::string_view text) {
  return ScoreJson::ReadEditScore(text);
}

std::optional<std::string> ScoreIO::ReadFile(const std::string& path) {
  std::optional<std::string> text = IOUtil::ReadFile(path);
  if (!text) {
    std::string shown = path;
    const std::string data = DataPath();
    // The data folder is cut from the message only when the path begins with it; other paths are
    // logged in full.
    if (!data.empty() && shown.compare(0, data.size(), data) == 0) shown.erase(0, data.size());
    engine::Log::Info(shown + " が見つかりません.");
  }
  return text;
}

std::optional<std::string> ScoreIO::ReadFile(ID::SongID song, ID::DifficultID difficulty) {
  return ReadFile(GetScorePath(song, difficulty));
}

std::unique_ptr<Raw::ScoreBase> ScoreIO::ReadScore(ID::SongID song, ID::DifficultID difficulty) {
  std::optional<std::string> text = ReadFile(song, difficulty);
  if (!text) return nullptr;
  return ParseScore(*text);
}

std::unique_ptr<Edit::ScoreBase> ScoreIO::ReadEditScore(ID::SongID song, ID::DifficultID difficulty) {
  std::optional<std::string> text = ReadFile(GetEditScorePath(song, difficulty));
  if (!text) return nullptr;
  return ParseEditScore(*text);
}

void ScoreIO::WriteText(const std::string& path, const std::string& text) { IOUtil::WriteFile(text, path); }

std::tm ScoreIO::LocalNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // Fills the caller's own struct, unlike localtime, which answers a pointer to shared storage.
  localtime_r(&now, &local);
  return local;
}

void ScoreIO::WriteScore(ID::SongID song, ID::DifficultID difficulty, const Raw::ScoreBase& score) {
  WriteText(GetScorePath(song, difficulty), ScoreJson::WriteScore(score, false));
}

void ScoreIO::WriteEditScore(ID::SongID song, ID::DifficultID difficulty, const Edit::ScoreBase& score,
                             bool makeHistory) {
  std::string path = GetEditScorePath(song, difficulty);
  // The move has to come before the write, since both use the same path and the earlier chart
  // would otherwise be overwritten.
  if (makeHistory) MakeHistoryFile(path);
  WriteText(path, ScoreJson::WriteEditScore(score));
}

void ScoreIO::MakeHistoryFile(const std::string& path) {
  std::error_code ec;
  // There is nothing to keep on a first save. With the error code overload, a failed query also
  // ends here instead of throwing.
  if (!fs::exists(path, ec)) return;
  std::string target = HistoryPath(path, LocalNow());
  try {
    // A rename does not create missing folders, so the histories folder is made first.
    fs::create_directories(fs::path(target).parent_path());
    fs::rename(path, target);
  } catch (const fs::filesystem_error& e) {
    engine::Log::Info(e.what());
  }
}

void ScoreIO::MakeChangedHistoryFile(ID::SongID song, ID::DifficultID difficulty, const Raw::ScoreBase& score) {
  // Written from the chart in memory and indented; the play chart's own file is left as it is.
  WriteText(ChangedHistoryPath(GetScorePath(song, difficulty), LocalNow()), ScoreJson::WriteScore(score, true));
}

void ScoreIO::DeleteHistoryFile(ID::SongID song) {
  // The difficulty affects just the file name, so one of them is enough to find the song's folder.
  fs::path folder = fs::path(GetScorePath(song, ID::DifficultID::Easy)).parent_path() / "histories";
  IOUtil::SafeFileDelete(folder.string());
}

std::shared_ptr<ScoreResource> ScoreIO::CreateResource(ID::SongID song, ID::DifficultID difficulty) {
  auto probe = std::make_shared<ScoreResource>();
  probe->SongID = song;
  probe->DifficultID = difficulty;
  // An invalid song or difficulty returns before the disk is touched.
  if (!probe->IsValid()) return probe;
  std::unique_ptr<Raw::ScoreBase> score = ReadScore(song, difficulty);
  // A missing file gives a null chart here, which the other overload accepts: the resource then
  // has its ids and sound but no chart copied in.
  return CreateResource(song, difficulty, score.get());
}

std::shared_ptr<ScoreResource> ScoreIO::CreateResource(ID::SongID song, ID::DifficultID difficulty,
                                                       const Raw::ScoreBase* src) {
  auto resource = std::make_shared<ScoreResource>();
  resource->SongID = song;
  resource->DifficultID = difficulty;
  if (!resource->IsValid()) return resource;
  if (src) resource->Copy(*src);
  if (engine::SoundSystem* sound = engine::SoundSystem::Find()) {
    const std::string cue = song.EnumName();
    resource->CueSheet = sound->AddCueSheet("WU0/" + cue, "WU0/Music/Songs/" + cue + ".acb", "");
    // Cue information is taken just from a sheet that is ready; otherwise the resource keeps its
    // default CueInfo.
    if (resource->CueSheet && resource->CueSheet->IsReady())
      if (auto info = resource->CueSheet->GetCueInfo(0)) resource->CueInfo = *info;
  }
  return resource;
}

std::shared_ptr<engine::Texture> ScoreIO::ReadJacket(ID::SongID, ID::DifficultID) { return nullptr; }

void ScoreIO::CheckOverlapNote(ID::SongID song, ID::DifficultID difficulty) {
  std::unique_ptr<Edit::ScoreBase> score = ReadEditScore(song, difficulty);
  // ReadFile has already logged the missing chart.
  if (!score) return;
  score->Initialize();
  score->MakeScoreInfos();
  for (const std::string& m : OverlapMessages(*score, song.EnumName(), difficulty.EnumName())) engine::Log::Error(m);
}

}  // namespace Score
