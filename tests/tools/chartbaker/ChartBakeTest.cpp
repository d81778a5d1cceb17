/*
 * Runs the chart baker on authoring charts written to a temporary folder and checks the play
 * charts it puts out. One test follows a single chart through the derived values: counts, judge
 * points and flick animation. The other bakes a good chart first, then feeds in one bad source
 * after another, expecting a fitting message each time and the first output still in place. Both
 * share kChart, so a change to its numbers shifts the expected values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonRead.h"
#include "tests/support/TempContent.h"
#include "tools/chartbaker/ChartBake.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A missing file reads as "", which then fails when it is parsed as JSON.
std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The second tap sits at the edge of what is accepted: taps are 216 wide, as the overlap message
// below shows, so it ends at 648 + 216 = 864.
const char* kChart = R"({
  "RhythmList": [{"_grid": 0, "Bpm": 120}],
  "TapList": [{"_grid": 0, "_laneID": 1}, {"_grid": 768, "_laneID": 0, "_startPos": 648}],
  "FlickList": [{"_grid": 768, "_laneID": 0, "Direction": {"Value": 0}, "AnimType": 100},
                {"_grid": 2304, "_laneID": 0, "Direction": {"Value": 1}, "AnimType": 110}],
  "SlideList": [{"_grid": 1000, "_vertexList": [{"_grid": 536}, {"_grid": 2072, "ObjectType": 1}]}]
})";

// One temporary folder per test, holding content sources under "content/<n>" and the output under "baked".
class ChartBakeTest : public ::testing::Test {
 protected:
  tw::test::TempContent folder;
  fs::path Out() const { return fs::path(folder.Dir()) / "baked"; }
  std::string Content(int n) const { return folder.Dir() + "/content/" + std::to_string(n); }
  void Write(int n, const std::string& file, const std::string& text) const {
    folder.Write("content/" + std::to_string(n) + "/" + file, text);
  }
  bool Bake(int n, std::vector<std::string>& errors) const {
    return chartbaker::BakeCharts(Content(n), Out().string(), errors);
  }
};

TEST_F(ChartBakeTest, AuthoringChartsBecomePlayCharts) {
  Write(0, "Songs/u001/Score_2_Edit.json", kChart);
  Write(0, "Songs/u001/Jacket.picture.json", "{}");
  std::vector<std::string> errors;
  ASSERT_TRUE(Bake(0, errors)) << errors.front();
  std::string text = Read(Out() / "Songs/u001/Score_2.json");
  EXPECT_EQ(text.find('\n'), text.size() - 1);  // one line
  json play = engine::ParseJson(text);
  // Taps, slides, flicks. The one slide counts three times in JudgeCount, once for each of its
  // judge points.
  EXPECT_EQ(play["Header"]["NoteCount"], json({2, 1, 2}));
  EXPECT_EQ(play["Header"]["JudgeCount"], json({2, 3, 2}));
  EXPECT_EQ(play["SpeedList"], engine::ParseJson(R"([{"_grid": 0, "Magnification": 1}])"));
  // Re-based to its first vertex; judge points every beat and at the end.
  EXPECT_EQ(play["SlideList"][0]["_grid"], 1536);
  EXPECT_EQ(play["SlideList"][0]["_judgeList"], engine::ParseJson(R"([{"_grid": 0}, {"_grid": 768}, {"_grid": 1536}])"));
  // Flicks: the auto code measured to the next flick of the same character,
  // which a hi-touch sent to the Right lane, so the Left flick's chain ends;
  // the sideways flick points to the centre.
  EXPECT_EQ(play["FlickList"][0]["AnimType"], 1);
  // The distance between the two flicks: 2304 - 768 = 1536.
  EXPECT_EQ(play["FlickList"][0]["AnimGrid"], 1536);
  EXPECT_EQ(play["FlickList"][0]["Direction"]["Value"], 2);
  EXPECT_EQ(play["FlickList"][1]["AnimType"], 1);
  EXPECT_EQ(play["FlickList"][1]["AnimGrid"], 1536);
  EXPECT_FALSE(fs::exists(Out() / "Songs/u001/Jacket.picture.json"));
}

TEST_F(ChartBakeTest, BadChartsStopTheBakeAndKeepTheOldOutput) {
  Write(0, "Songs/u001/Score_0_Edit.json", kChart);
  std::vector<std::string> errors;
  // This output is what the failing bakes below must leave alone.
  ASSERT_TRUE(Bake(0, errors));

  struct Case {
    const char* file;
    const char* text;
    const char* error;
  };
  // Each text breaks one rule. In the last case both taps are at grid 5 and cover 0 to 216 and 100
  // to 316, so they share 100 to 216. At 768 grid units a beat, the 0.001953125 seconds in its
  // message correspond to 200 beats a minute; that chart gives no tempo itself.
  const Case cases[] = {
      {"Songs/u999/Score_0_Edit.json", kChart, "its folder 'u999' is no song value name"},
      {"Songs/u001/Score_4_Edit.json", kChart, "4 is no difficulty number"},
      {"Songs/u001/Hard_Edit.json", kChart, "an authoring chart is named Score_<difficulty>_Edit.json"},
      {"Songs/u001/Score_1_Edit.json", "{", "not valid JSON"},
      {"Songs/u001/Score_1_Edit.json", R"({"TapList": [{"_laneID": 7}]})", "TapList[0]._laneID: 7 is outside 0..2"},
      {"Songs/u001/Score_1_Edit.json", R"({"TapList": [{"_startPos": 700}]})", "a tap at grid 0 reaches past its lane"},
      {"Songs/u001/Score_1_Edit.json", R"({"TapList": [{"_grid": 5}, {"_grid": 5, "_startPos": 100}]})",
       "Score_1_Edit.json: overlapping taps: 重複タップ u001 / Normal, Tap[0] Center, 0.001953125sec\n0 - 216, 100 - 316"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Numbers start at 1, so each case gets a content folder of its own and no bad file carries
    // over to the next.
    ++n;
    // A good chart beside the bad one shows that a single error stops the whole bake.
    Write(n, "Songs/u001/Score_0_Edit.json", kChart);
    Write(n, c.file, c.text);
    // Emptied so that front() below belongs to this case.
    errors.clear();
    EXPECT_FALSE(Bake(n, errors)) << c.file;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    EXPECT_TRUE(fs::exists(Out() / "Songs/u001/Score_0.json"));
  }
}

}  // namespace
