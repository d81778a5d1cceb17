#pragma once
// Chart files. The game loads play charts as text assets and parses them with
// ParseScore; the authoring side keeps every song's charts, their authoring
// copies and a history of earlier versions in a song folder:
//   <data>/<EditScorePath>/<song>/Score_<n>.json         the play chart, one line
//   <data>/<EditScorePath>/<song>/Score_<n>_Edit.json    the authoring chart, indented
//   .../histories/Score_<n>_Edit_yyyyMMdd_HHmm_ss.json    earlier authoring charts
//   .../histories/oScore_<n>_yyyyMMdd_HHmm_ss.json        changed play charts
// A chart that does not parse or breaks the chart's rules raises
// ScoreFormatError; a missing file is logged and answers none.
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "play/score/ScoreFormatError.h"

namespace engine {
class Texture;
}

namespace Score {
namespace Raw {
class ScoreBase;
}
namespace Edit {
class ScoreBase;
}
class ScoreResource;

class ScoreIO {
 public:
  ScoreIO() = delete;

  // The application's data folder, which the song folder is relative to (by
  // default the content folder beside the program).
  static std::string DataPath();
  static void SetDataPath(std::string path);

  // "{0}/Score_{1}": the song's value name (empty for an invalid song) and the difficulty's number.
  static std::string GetScoreAddress(ID::SongID song, ID::DifficultID difficulty);
  static std::string GetScorePath(ID::SongID song, ID::DifficultID difficulty);
  static std::string GetEditScorePath(ID::SongID song, ID::DifficultID difficulty);
  // "_yyyyMMdd_HHmm_ss".
  static std::string HistoryTimeStamp(const std::tm& localTime);
  // Where MakeHistoryFile moves a file, and where a changed play chart's copy goes.
  static std::string HistoryPath(const std::string& path, const std::tm& localTime);
  static std::string ChangedHistoryPath(const std::string& path, const std::tm& localTime);

  // The chart parsers of the play and of the authoring side.
  static std::unique_ptr<Raw::ScoreBase> ParseScore(std::string_view text);
  static std::unique_ptr<Edit::ScoreBase> ParseEditScore(std::string_view text);

  // The whole text; none (and the path logged, the data folder left out) when there is no file.
  static std::optional<std::string> ReadFile(const std::string& path);
  static std::optional<std::string> ReadFile(ID::SongID song, ID::DifficultID difficulty);
  static std::unique_ptr<Raw::ScoreBase> ReadScore(ID::SongID song, ID::DifficultID difficulty);
  static std::unique_ptr<Edit::ScoreBase> ReadEditScore(ID::SongID song, ID::DifficultID difficulty);
  // Writes the play chart on one line, the authoring chart indented (after
  // moving the one there into the history when makeHistory).
  static void WriteScore(ID::SongID song, ID::DifficultID difficulty, const Raw::ScoreBase& score);
  static void WriteEditScore(ID::SongID song, ID::DifficultID difficulty, const Edit::ScoreBase& score,
                             bool makeHistory);
  // Moves an existing file into the histories folder beside it; a failed move is logged and the file stays.
  static void MakeHistoryFile(const std::string& path);
  static void MakeChangedHistoryFile(ID::SongID song, ID::DifficultID difficulty, const Raw::ScoreBase& score);
  static void DeleteHistoryFile(ID::SongID song);

  // A resource for the song and difficulty; when both are valid, the play
  // chart read from its file is copied (prepared) into it and the song's cue
  // sheet is registered with the sound system when there is one.
  static std::shared_ptr<ScoreResource> CreateResource(ID::SongID song, ID::DifficultID difficulty);
  static std::shared_ptr<ScoreResource> CreateResource(ID::SongID song, ID::DifficultID difficulty,
                                                       const Raw::ScoreBase* src);
  static std::shared_ptr<engine::Texture> ReadJacket(ID::SongID song, ID::DifficultID difficulty);

  // Logs an error for every two taps of the stored authoring chart on one
  // grid and lane whose spans overlap by more than an edge.
  static void CheckOverlapNote(ID::SongID song, ID::DifficultID difficulty);
  // The same messages for a baked chart, tap pairs in order.
  static std::vector<std::string> OverlapMessages(const Raw::ScoreBase& score, std::string_view title,
                                                  std::string_view difficultyName);
  static std::vector<std::string> OverlapMessages(const Edit::ScoreBase& score, std::string_view title,
                                                  std::string_view difficultyName);

 private:
  static void WriteText(const std::string& path, const std::string& text);
  static std::tm LocalNow();
};

}  // namespace Score
