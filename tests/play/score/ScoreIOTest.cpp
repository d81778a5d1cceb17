// The chart file tools: addresses and paths, reading and writing the two
// forms, histories, resources and the overlap check of stored charts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "play/score/ScoreIO.h"
#include "play/score/ScoreJson.h"
#include "play/score/ScoreResource.h"
#include "tests/play/score/ChartFixtures.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;
using ID::DifficultID;
using Score::ScoreIO;

const ID::SongID kSong = ID::SongID::Parse("u001");

// The data path is shared by the whole process. SetUp points it at a temporary folder and TearDown
// puts the former value back, so that tests which run later are not affected.
class ScoreIOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ScoreIO::DataPath();
    // The song paths go through "Data/..", and a file system may refuse such a path when Data does
    // not exist.
    fs::create_directories(folder_.Dir() + "/Data");
    ScoreIO::SetDataPath(folder_.Dir() + "/Data");
  }
  void TearDown() override { ScoreIO::SetDataPath(saved_); }
  // The ".." is kept as it stands, since the tests compare this text with the paths that ScoreIO
  // builds.
  std::string Songs() const { return folder_.Dir() + "/Data/../Songs"; }

  tw::test::TempContent folder_;
  std::string saved_;
};

// std::tm counts years from 1900 and months from 0, so 2025 and 1 are stored as 125 and 0.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// An invalid song has an empty name, which leaves the address starting with a slash. History files
// go to a "histories" folder beside the chart, with date, hour and minute, and seconds added
// before the extension. The changed history also puts an "o" before the name.
TEST_F(ScoreIOTest, AddressesPathsAndHistoryNames) {
  EXPECT_EQ(kSong.IntValue(), 101);
  EXPECT_EQ(ScoreIO::GetScoreAddress(kSong, DifficultID::Hard), "u001/Score_2");
  EXPECT_EQ(ScoreIO::GetScoreAddress(ID::SongID::Invalid, DifficultID::Easy), "/Score_0");
  EXPECT_EQ(ScoreIO::GetScorePath(kSong, DifficultID::Hard), Songs() + "/u001/Score_2.json");
  EXPECT_EQ(ScoreIO::GetEditScorePath(kSong, DifficultID::Hard), Songs() + "/u001/Score_2_Edit.json");
  std::tm t = At(2025, 1, 1, 12, 30, 45);
  EXPECT_EQ(ScoreIO::HistoryPath("S/u001/Score_2_Edit.json", t), "S/u001/histories/Score_2_Edit_20250101_1230_45.json");
  EXPECT_EQ(ScoreIO::ChangedHistoryPath("S/u001/Score_2.json", t), "S/u001/histories/oScore_2_20250101_1230_45.json");
}

// A chart that does not exist yet is a normal case: the reads answer null, the log line is at Info
// level, and a resource for the song is still valid but has no notes.
TEST_F(ScoreIOTest, MissingFilesAreLoggedAndAnswerNone) {
  engine::LogCapture log;
  EXPECT_EQ(ScoreIO::ReadScore(kSong, DifficultID::Easy), nullptr);
  EXPECT_EQ(ScoreIO::ReadEditScore(kSong, DifficultID::Easy), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "/../Songs/u001/Score_0.json が見つかりません."));
  // The logged path must not give away where the data folder lies on the machine.
  EXPECT_FALSE(log.Contains(folder_.Dir() + "/Data/"));
  auto resource = ScoreIO::CreateResource(kSong, DifficultID::Easy);
  EXPECT_TRUE(resource->IsValid());
  EXPECT_TRUE(resource->TapList.empty());
}

// The song's folder does not exist at first, so writing has to create it.
TEST_F(ScoreIOTest, WrittenChartsReadBack) {
  Score::Edit::ScoreBase edit;
  edit.TapList.push_back(std::make_shared<Score::Edit::Tap>(Score::Raw::Tap(768, 0, 216), true, 1));
  ScoreIO::WriteEditScore(kSong, DifficultID::Normal, edit, true);
  EXPECT_FALSE(fs::exists(Songs() + "/u001/histories"));  // nothing was there to keep
  auto readEdit = ScoreIO::ReadEditScore(kSong, DifficultID::Normal);
  ASSERT_EQ(readEdit->TapList.size(), 1u);
  EXPECT_TRUE(readEdit->TapList[0]->Selected());

  // Writing again keeps the earlier authoring chart in the history.
  ScoreIO::WriteEditScore(kSong, DifficultID::Normal, edit, true);
  ASSERT_TRUE(fs::exists(Songs() + "/u001/histories"));
  int kept = 0;
  // The names carry the time of writing, so the test checks just their beginning and their number.
  for (const auto& entry : fs::directory_iterator(Songs() + "/u001/histories")) {
    EXPECT_TRUE(entry.path().filename().string().starts_with("Score_1_Edit_"));
    ++kept;
  }
  EXPECT_EQ(kept, 1);

  Score::Raw::ScoreBase play;
  // The authoring chart has neither rhythm nor speed, and ReadScore refuses a play chart without
  // them. The conversion has to supply both before the chart is written, or CreateResource below
  // would throw.
  play.FromEditBase(edit, false);
  play.MakeScoreInfos();
  ScoreIO::WriteScore(kSong, DifficultID::Normal, play);
  std::string text = *ScoreIO::ReadFile(kSong, DifficultID::Normal);
  EXPECT_EQ(text.find('\n'), std::string::npos);  // one line
  auto resource = ScoreIO::CreateResource(kSong, DifficultID::Normal);
  ASSERT_EQ(resource->TapList.size(), 1u);
  EXPECT_EQ(resource->TapList[0]->Second(), 0.3f);  // prepared: 200 BPM added by baking
  EXPECT_EQ(*resource->Header.NoteCount, (std::vector<int>{1, 0, 0}));

  ScoreIO::MakeChangedHistoryFile(kSong, DifficultID::Normal, play);
  // Deleting the history removes the whole folder but must leave the chart itself in place.
  ScoreIO::DeleteHistoryFile(kSong);
  EXPECT_FALSE(fs::exists(Songs() + "/u001/histories"));
  EXPECT_TRUE(fs::exists(ScoreIO::GetScorePath(kSong, DifficultID::Normal)));
}

// This play chart has no RhythmList. The error has to reach the caller, because an empty chart in
// its place would look just like a missing file.
TEST_F(ScoreIOTest, ABrokenChartIsAnErrorNotAnEmptyChart) {
  folder_.Write("Songs/u001/Score_3.json", R"({"TapList": [{"_grid": 0}]})");
  EXPECT_THROW(ScoreIO::ReadScore(kSong, DifficultID::Awake), Score::ScoreFormatError);
  EXPECT_THROW(ScoreIO::CreateResource(kSong, DifficultID::Awake), Score::ScoreFormatError);
  // An invalid song does not throw; it gives a resource that reports itself as not valid.
  auto invalid = ScoreIO::CreateResource(ID::SongID::Invalid, DifficultID::Awake);
  EXPECT_FALSE(invalid->IsValid());
  EXPECT_EQ(ScoreIO::ReadJacket(kSong, DifficultID::Awake), nullptr);
}

// The taps share grid 768 and cover 216 to 432 and 0 to 432, so they overlap. At 120 BPM that grid
// is 0.5 seconds.
TEST_F(ScoreIOTest, OverlapCheckOfAStoredAuthoringChart) {
  folder_.Write("Songs/u001/Score_2_Edit.json", R"({"RhythmList": [{"Bpm": 120}], "TapList": [
      {"_grid": 768, "_startPos": 216, "_width": 216},
      {"_grid": 768, "_startPos": 0, "_width": 432}]})");
  engine::LogCapture log;
  ScoreIO::CheckOverlapNote(kSong, DifficultID::Hard);
  auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The pair is reported once, and its ranges are listed by start position, not in stored order.
  EXPECT_EQ(errors[0], "重複タップ u001 / Hard, Tap[0] Center, 0.5sec\n0 - 432, 216 - 432");
  EXPECT_TRUE(fs::exists(Songs() + "/u001/Score_2_Edit.json"));
}

}  // namespace
