/*
 * Turns authoring charts into play charts. BakeCharts lists the charts, checks each one's name,
 * song folder and difficulty, and passes its text to BakeChart, which converts it, checks it and
 * writes the play text. Problems are added to the caller's error list and the loop goes on, so one
 * run reports the faults of many charts. Results go into a staging folder that replaces the output
 * only when this run added no error.
 */
#include "tools/chartbaker/ChartBake.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "play/score/ScoreIO.h"
#include "play/score/ScoreJson.h"
#include "play/score/edit/ScoreBase.h"
#include "play/score/raw/ScoreBase.h"
#include "engine/core/FileText.h"
#include "tools/common/StagingFolder.h"

namespace chartbaker {

namespace fs = std::filesystem;

namespace {

// Notes that reach past their lane's right edge.
void CheckLanes(const Score::Raw::ScoreBase& score, const std::string& where, std::vector<std::string>& errors) {
  // Taps, flicks and slide vertices share the base type, so one check serves them. A slide is
  // checked vertex by vertex, since its lane position can change along the way.
  auto check = [&](const Score::Raw::Base& e, const std::string& what) {
    if (e.IsError())
      errors.push_back(where + ": " + what + " at grid " + std::to_string(e.Grid()) + " reaches past its lane (" +
                       std::to_string(e.StartPos()) + " + " + std::to_string(e.Width()) + ")");
  };
  for (const auto& t : score.TapList) check(*t, "a tap");
  for (const auto& f : score.FlickList) check(*f, "a flick");
  for (const auto& s : score.SlideList)
    for (const auto& v : s->VertexList()) check(*v, "a slide vertex of the slide at grid " + std::to_string(s->Grid()));
}

// The digits of "Score_<digits>_Edit.json"; empty for any other name.
std::string DifficultyPart(const std::string& name) {
  const std::string head = "Score_", tail = "_Edit.json";
  // At least one character must lie between head and tail. "Score_Edit.json" both starts with the
  // head and ends with the tail, because they share the underscore, but its 15 characters are
  // fewer than 6 + 10, and the length below would wrap round. "Score_2_Edit.json" gives "2".
  if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return "";
  std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  for (char c : digits)
    if (c < '0' || c > '9') return "";
  return digits;
}

}  // namespace

bool BakeChart(const std::string& editText, const std::string& where, const std::string& song,
               const std::string& difficulty, std::string& playText, std::vector<std::string>& errors) {
  // The list may already hold errors of other charts, so success is judged by whether it grew, not
  // by whether it is empty.
  const size_t before = errors.size();
  try {
    std::unique_ptr<Score::Edit::ScoreBase> edit = Score::ScoreIO::ParseEditScore(editText);
    Score::Raw::ScoreBase play;
    play.FromEditBase(*edit, false);
    play.MakeScoreInfos();
    CheckLanes(play, where, errors);
    for (const std::string& m : Score::ScoreIO::OverlapMessages(play, song, difficulty))
      errors.push_back(where + ": overlapping taps: " + m);
    // Tested after both checks, so an author sees lane faults and overlapping taps together.
    if (errors.size() != before) return false;
    playText = Score::ScoreJson::WriteScore(play, false);
    // The result is dropped; the call is made for its exceptions. Text that the reader refuses
    // ends in the handler below and the chart counts as not baked.
    Score::ScoreJson::ReadScore(playText);  // what the game will read
  } catch (const std::exception& e) {
    // Parsing, conversion and reading back all report by exception. Turning it into an error line
    // here lets BakeCharts go on to the next chart.
    errors.push_back(where + ": " + e.what());
    return false;
  }
  return true;
}

bool BakeCharts(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  fs::path source(contentDir);
  std::error_code ec;
  if (!fs::is_directory(source, ec)) {
    errors.push_back(contentDir + " is not a folder");
    return false;
  }
  std::vector<fs::path> charts;
  for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().filename().string().ends_with("_Edit.json"))
      charts.push_back(it->path().lexically_relative(source));
  // An error while listing also ends the loop above, so it has to be told apart from a normal end.
  // Otherwise a half-read folder would be baked as if it were complete.
  if (ec) {
    errors.push_back("cannot list " + contentDir + ": " + ec.message());
    return false;
  }
  // Folders are listed in no fixed order; sorting makes the error lines come out the same on every
  // run.
  std::sort(charts.begin(), charts.end());

  const fs::path out(outDir);
  const std::optional<fs::path> staged = tools::BeginStaging(out, errors);
  if (!staged) return false;
  const fs::path& staging = *staged;
  for (const fs::path& rel : charts) {
    const std::string where = rel.generic_string();
    const std::string name = rel.filename().string();
    // The song is the folder directly around the chart, however deep it lies:
    // "u000/Score_2_Edit.json" belongs to song "u000".
    const std::string song = rel.parent_path().filename().string();
    const std::string number = DifficultyPart(name);
    if (number.empty()) {
      errors.push_back(where + ": an authoring chart is named Score_<difficulty>_Edit.json");
      continue;
    }
    if (!ID::SongID::Parse(song).IsValid()) {
      errors.push_back(where + ": its folder '" + song + "' is no song value name");
      continue;
    }
    // The length is tested first, because only the first digit is converted. "12" is refused here
    // and not taken for difficulty 1.
    if (number.size() > 1 || !ID::DifficultID(number[0] - '0').IsValid()) {
      errors.push_back(where + ": " + number + " is no difficulty number (0 to 3)");
      continue;
    }
    const std::optional<std::string> editText = engine::ReadFileText(source / rel);
    if (!editText) {
      errors.push_back(where + ": cannot read");
      continue;
    }
    std::string playText;
    const std::string difficulty = ID::DifficultID(number[0] - '0').EnumName();
    // BakeChart has already added its own error lines, so nothing is reported here.
    if (!BakeChart(*editText, where, song, difficulty, playText, errors)) continue;
    fs::path target = staging / rel.parent_path() / ("Score_" + number + ".json");
    // The error code is not looked at here. If the folder could not be made, the file below does
    // not open and the stream check reports it.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream file(target, std::ios::binary);
    file << playText << '\n';
    if (!file) errors.push_back(where + ": cannot write " + target.string());
  }
  return tools::FinishStaging(staging, out, errors.size() == before, errors);
}

}  // namespace chartbaker
