// The chart files' JSON: exact keys and order, shortest floats, round trips,
// defaults, former key names, and the checks that refuse bad charts.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "play/score/ScoreJson.h"
#include "tests/play/score/ChartFixtures.h"

namespace {

using eAnimType = Score::Raw::Flick::eAnimType;
using ID::Direction4ID;
using ID::LaneID;
using Score::ScoreJson;

// Every stored field of a chart, written out independently of the chart writer.
template <class TScore>
std::string Stored(const TScore& s) {
  std::ostringstream o;
  // Nine significant digits are enough to tell any two different floats apart, so equal text means
  // equal values.
  o.precision(9);
  const auto& h = s.Header;
  o << "H " << h.Length << " " << h.AudioStartSecond << " " << h.FirstMeasureSecond << " " << h.AudioEndMarginSecond;
  // The counts are written by value. Two charts that hold separate arrays with the same numbers
  // still compare equal.
  for (int c : *h.NoteCount) o << " " << c;
  for (int c : *h.JudgeCount) o << " " << c;
  // Taps, flicks and slide vertices share these four values through LaneBase, so one helper writes
  // them for the three kinds.
  auto lane = [&](const Score::Raw::LaneBase& e) {
    o << " " << e.Grid() << " " << e.StartPos() << " " << e.Width() << " " << e.LaneID().IntValue();
  };
  // The letter at the start of a line names the list. Without it, an event that moved from one
  // list to another with the same numbers could go unnoticed.
  for (const auto& e : s.SpeedList) o << "\nS " << e->Grid() << " " << e->Magnification;
  for (const auto& e : s.RhythmList) o << "\nR " << e->Grid() << " " << e->Bpm << " " << e->Denominator << " " << e->Molecule;
  for (const auto& e : s.TapList) {
    o << "\nT";
    lane(*e);
    o << " " << e->ObjectType;
  }
  for (const auto& e : s.FlickList) {
    o << "\nF";
    lane(*e);
    // The animation type is written as a number, so authoring values such as 210 can be compared
    // too.
    o << " " << e->Direction.IntValue() << " " << static_cast<int>(e->AnimType) << " " << e->AnimGrid;
  }
  for (const auto& e : s.SlideList) {
    o << "\nL " << e->Grid();
    // Brackets mark where a vertex begins and ends, and a "j" marks a judge point. Selection,
    // layer and the dirty flag are not written, so the authoring test checks those separately.
    for (const auto& v : e->VertexList()) {
      o << " [";
      lane(*v);
      o << " " << v->ObjectType.IntValue() << "]";
    }
    for (const auto& j : e->JudgeList()) o << " j" << j->Grid();
  }
  for (const auto& e : s.MeasureLineList) o << "\nM " << e->Grid();
  for (const auto& e : s.BackGroundList)
    o << "\nB " << e->Grid() << " " << e->Index << " " << static_cast<int>(e->TransitType) << " " << e->TransitionGrid;
  o << "\nJ " << s.LastJudgeSecond;
  return o.str();
}

// Gives most fields a value other than their default, so that a key which is dropped or read into
// the wrong place shows up in the comparison. The chart is not prepared, so its seconds stay 0.
std::unique_ptr<Score::Raw::ScoreBase> RichChart() {
  auto chart = std::make_unique<Score::Raw::ScoreBase>();
  // Like 0.1 and 0.35 below, this has no exact binary form, which makes the round trip a real test
  // of how floats are written.
  chart->Header.Length = 48.857143f;
  chart->Header.AudioStartSecond = 2.0f;
  chart->Header.FirstMeasureSecond = 0.1f;
  chart->Header.AudioEndMarginSecond = -0.5f;
  // The second rhythm starts at 3072, after one measure of four beats of 768 grids, and has two
  // beats to the measure.
  chart->RhythmList = {tw::test::MakeRhythm(0, 140.0f), tw::test::MakeRhythm(3072, 70.0f, 2)};
  chart->SpeedList = {std::make_shared<Score::Raw::Speed>(0, 1.0f), std::make_shared<Score::Raw::Speed>(1536, 0.35f)};
  // The second tap ends at 648 + 216 = 864, right at the lane's edge.
  chart->TapList = {tw::test::MakeTap(0, LaneID::Left, 10, 200), tw::test::MakeTap(192, LaneID::Right, 648, 216)};
  chart->TapList[1]->ObjectType = 2;
  chart->FlickList = {tw::test::MakeFlick(768, LaneID::Left, Direction4ID::Right, eAnimType::Ready)};
  chart->FlickList[0]->AnimGrid = 384;
  chart->SlideList = {tw::test::MakeSlide(1536, {{0, ID::SlideVertexID::TapMute}, {768, ID::SlideVertexID::JointColor}})};
  chart->SlideList[0]->JudgeList().push_back(std::make_shared<Score::Raw::Base>(0, 0.0f));
  chart->SlideList[0]->JudgeList().push_back(std::make_shared<Score::Raw::Base>(768, 0.0f));
  chart->MeasureLineList = {std::make_shared<Score::Raw::MeasureLine>(0)};
  chart->BackGroundList = {std::make_shared<Score::Raw::BackGround>(3072)};
  chart->BackGroundList[0]->Index = 1;
  chart->BackGroundList[0]->TransitType = Score::Raw::BackGround::eTransitType::End;
  chart->BackGroundList[0]->TransitionGrid = 1536;
  // Filled in by hand, in the order taps, slides, flicks. They agree with the lists: two taps, one
  // slide with two judge points, one flick.
  chart->Header.NoteCount = std::make_shared<std::vector<int>>(std::vector<int>{2, 1, 1});
  chart->Header.JudgeCount = std::make_shared<std::vector<int>>(std::vector<int>{2, 2, 1});
  chart->LastJudgeSecond = 12.25f;
  return chart;
}

TEST(ScoreJsonTest, PlayChartRoundTrip) {
  auto chart = RichChart();
  std::string text = ScoreJson::WriteScore(*chart, false);
  auto read = ScoreJson::ReadScore(text);
  // Compares the charts without relying on the writer. If writer and reader both lost the same
  // field, the text comparison below would still pass, but this one would not.
  EXPECT_EQ(Stored(*read), Stored(*chart));
  EXPECT_EQ(ScoreJson::WriteScore(*read, false), text);
  // Seconds are not stored: every one is 0 until the chart is prepared.
  EXPECT_EQ(read->TapList[1]->Second(), 0.0f);
  // The back pointer is not in the file. The reader has to set it, or a vertex could not find its
  // slide.
  EXPECT_EQ(read->SlideList[0]->VertexList()[1]->Root(), read->SlideList[0].get());
  // The indented form reads back to the same chart.
  EXPECT_EQ(Stored(*ScoreJson::ReadScore(ScoreJson::WriteScore(*chart, true))), Stored(*chart));
}

TEST(ScoreJsonTest, PlayChartKeysInOrder) {
  Score::Raw::ScoreBase chart;
  chart.SpeedList = {std::make_shared<Score::Raw::Speed>(0, 1.5f)};
  chart.RhythmList = {tw::test::MakeRhythm(0, 120.0f)};
  chart.FlickList = {tw::test::MakeFlick(96, LaneID::Center, Direction4ID::Right, eAnimType::Grid)};
  chart.SlideList = {tw::test::MakeSlide(0, {{0}})};
  chart.SlideList[0]->JudgeList().push_back(std::make_shared<Score::Raw::Base>(0, 0.0f));
  chart.Header.Length = 0.1f;
  // Compares the whole text, so a renamed key, a changed order or an added space fails. Whole
  // floats are written without a decimal part, empty lists are still written as [], and a
  // direction is an object with a Value. The last judge second was not set, so it appears as the
  // lowest float.
  EXPECT_EQ(ScoreJson::WriteScore(chart, false),
            R"({"Header":{"Length":0.1,"AudioStartSecond":0,"FirstMeasureSecond":0,"AudioEndMarginSecond":0,)"
            R"("NoteCount":[0,0,0],"JudgeCount":[0,0,0]},"SpeedList":[{"_grid":0,"Magnification":1.5}],)"
            R"("RhythmList":[{"_grid":0,"Bpm":120,"Denominator":4,"Molecule":4}],"TapList":[],)"
            R"("FlickList":[{"_grid":96,"_startPos":0,"_width":216,"_laneID":1,"Direction":{"Value":2},)"
            R"("AnimType":1,"AnimGrid":0}],"SlideList":[{"_grid":0,"_vertexList":[{"_grid":0,"_startPos":0,)"
            R"("_width":216,"_laneID":1,"ObjectType":0}],"_judgeList":[{"_grid":0}]}],"MeasureLineList":[],)"
            R"("BackGroundList":[],"LastJudgeSecond":-3.4028235e+38})");
}

// Mixes keys that are present and left out, so the reader has to combine stored editor fields with
// defaults. Selection and layer are given for some events and not for others.
TEST(ScoreJsonTest, AuthoringChartRoundTripWithEditorFields) {
  const char* text = R"({
    "RhythmList": [{"_grid": 0, "Bpm": 120, "_selected": true, "_layer": 2}],
    "FlickList": [{"_grid": 768, "_laneID": 0, "Direction": {"Value": 1}, "AnimType": 210, "_layer": 1}],
    "SlideList": [{"_grid": 0, "_selected": true, "_layer": 3, "IsDirty": true,
                   "_vertexList": [{"_grid": 0, "_selected": true}, {"_grid": 768, "ObjectType": 1}],
                   "_judgeList": [{"_grid": 384, "_layer": 5}]}]
  })";
  auto chart = ScoreJson::ReadEditScore(text);
  EXPECT_TRUE(chart->RhythmList[0]->Selected());
  EXPECT_EQ(chart->RhythmList[0]->Layer(), 2);
  // An authoring chart may hold this animation type, while the play chart reader refuses the same
  // number.
  EXPECT_EQ(static_cast<int>(chart->FlickList[0]->AnimType), 210);
  const auto& slide = *chart->SlideList[0];
  EXPECT_TRUE(slide.IsDirty);
  EXPECT_EQ(slide.Layer(), 3);
  EXPECT_TRUE(slide.VertexList()[0]->Selected());
  // This vertex has no layer of its own and takes the slide's 3. The judge point below names its
  // layer, 5, and keeps it.
  EXPECT_EQ(slide.VertexList()[1]->Layer(), 3);
  EXPECT_EQ(slide.JudgeList()[0]->Layer(), 5);
  EXPECT_TRUE(chart->SpeedList.empty());  // preparation adds the default later

  std::string written = ScoreJson::WriteEditScore(*chart);
  auto again = ScoreJson::ReadEditScore(written);
  // Checks the chart's play fields. The text comparison after it also covers the editor fields
  // that were written, which Stored leaves out.
  EXPECT_EQ(Stored(*again), Stored(*chart));
  EXPECT_EQ(ScoreJson::WriteEditScore(*again), written);
  EXPECT_NE(written.find("\"_judgeList\": [\n"), std::string::npos);
  // Indentation is four spaces a level, so a judge point's keys stand at 20. The object ends right
  // after the layer: a point that is not selected is written without a "_selected" key.
  EXPECT_NE(written.find("{\n                    \"_grid\": 384,\n                    \"_layer\": 5\n"),
            std::string::npos)
      << written;
}

// "Comment" and "Swing" are unknown and must not stop the reading. An empty speed object still
// counts as a speed, with magnification 1, which also meets the play chart's need for at least
// one.
TEST(ScoreJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  auto chart = ScoreJson::ReadScore(
      R"({"Comment": "x", "RhythmList": [{"Bpm": 90, "Swing": 3}], "SpeedList": [{}],
          "TapList": [{"_grid": 5}], "SlideList": [{"VertexList": [{"_grid": 0}], "JudgeList": [{"_grid": 7}]}]})");
  EXPECT_EQ(chart->Header.Length, 120.0f);
  EXPECT_EQ(*chart->Header.JudgeCount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(chart->RhythmList[0]->Bpm, 90.0f);
  EXPECT_EQ(chart->RhythmList[0]->Molecule, 4);
  EXPECT_EQ(chart->SpeedList[0]->Magnification, 1.0f);
  EXPECT_EQ(chart->TapList[0]->Width(), 216);
  EXPECT_EQ(chart->TapList[0]->LaneID(), LaneID::Center);
  // The lowest float is the default, the same value that marks a chart without judges.
  EXPECT_EQ(chart->LastJudgeSecond, std::numeric_limits<float>::lowest());
  ASSERT_EQ(chart->SlideList[0]->VertexList().size(), 1u);  // former key names are read too
  EXPECT_EQ(tw::test::JudgeGrids(*chart->SlideList[0]), (std::vector<int>{7}));
}

TEST(ScoreJsonTest, BadChartsAreRefusedWithTheirPlace) {
  // The least a play chart needs. Cases that test something else start with it, so that they fail
  // for their own reason and not for a missing rhythm or speed.
  const std::string rhythm = R"("RhythmList": [{"_grid": 0}], "SpeedList": [{}])";
  struct Case {
    std::string text;
    // A part is enough: a case pins the place and the reason but leaves the rest of the wording
    // free.
    std::string message;  // part of the error
  };
  // Covers broken JSON first, then rules for the whole chart, then single fields. The 100000
  // nested brackets sit under an unknown key, so the depth limit of 256 applies to ignored content
  // as well. The raw control character makes the long string invalid JSON. Rhythms must be stored
  // in grid order, so 768 followed by 0 is refused. 99999999999 does not fit a 32-bit integer, and
  // 1e39 lies beyond the largest float, about 3.4e38. A missing vertex list is refused just like
  // an empty one.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"RhythmList\": [", "not valid JSON"},
      {"{" + rhythm + ", \"Extra\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       "chart: not valid JSON: nested deeper than 256 levels"},
      {"{\"RhythmList\": \"" + std::string(100000, 'q') + "\x01\"}", "last read: '\"qqqqqqqqq"},
      {"[]", "chart: a chart is a JSON object"},
      {R"({"SpeedList": [{}]})", "RhythmList: a play chart needs at least one rhythm"},
      {R"({"RhythmList": [{}]})", "SpeedList: a play chart needs at least one speed"},
      {R"({"RhythmList": [{"_grid": 768}, {"_grid": 0}], "SpeedList": [{}]})",
       "RhythmList[1]: grid 0 comes before the previous rhythm's grid 768"},
      {"{" + rhythm + R"(, "TapList": [{}, {"_laneID": 3}]})", "TapList[1]._laneID: 3 is outside 0..2"},
      {"{" + rhythm + R"(, "FlickList": [{"_laneID": -1}]})", "FlickList[0]._laneID: -1 is outside 0..2"},
      {"{" + rhythm + R"(, "SlideList": [{"_vertexList": [{"_laneID": 5}]}]})",
       "SlideList[0]._vertexList[0]._laneID: 5 is outside 0..2"},
      {"{" + rhythm + R"(, "SlideList": [{"_grid": 0, "_vertexList": []}]})",
       "SlideList[0]._vertexList: a slide needs at least one vertex"},
      {"{" + rhythm + R"(, "SlideList": [{"_grid": 0}]})", "SlideList[0]._vertexList: a slide needs at least one vertex"},
      {R"({"RhythmList": [{"Bpm": 0}], "SpeedList": [{}]})", "RhythmList[0].Bpm: the tempo must lie within"},
      {R"({"RhythmList": [{"Molecule": 0}], "SpeedList": [{}]})", "RhythmList[0].Molecule: 0 is outside 1..1024"},
      {"{" + rhythm + R"(, "TapList": [{"_grid": "768"}]})", "TapList[0]._grid: expected a whole number"},
      {"{" + rhythm + R"(, "TapList": [{"_grid": 1.5}]})", "TapList[0]._grid: expected a whole number"},
      {"{" + rhythm + R"(, "TapList": [{"_grid": 99999999999}]})", "TapList[0]._grid: 99999999999 is outside"},
      {"{" + rhythm + R"(, "TapList": {}})", "TapList: expected an array"},
      {"{" + rhythm + R"(, "TapList": [3]})", "TapList[0]: expected an object"},
      {"{" + rhythm + R"(, "TapList": [{}, [1]]})", "TapList[1]: expected an object"},
      {"{" + rhythm + R"(, "Header": {"NoteCount": [1, {}, 3]}})", "Header.NoteCount[1]: expected a count"},
      {"{" + rhythm + R"(, "Header": 5})", "Header: expected an object"},
      {"{" + rhythm + R"(, "TapList": [{"ObjectType": 3}]})", "TapList[0].ObjectType: 3 is outside 0..2"},
      {"{" + rhythm + R"(, "FlickList": [{"Direction": 2}]})", "FlickList[0].Direction: expected an object"},
      {"{" + rhythm + R"(, "FlickList": [{"Direction": {"Value": 4}}]})",
       "FlickList[0].Direction.Value: 4 is outside -1..3"},
      {"{" + rhythm + R"(, "FlickList": [{"AnimType": 210}]})", "FlickList[0].AnimType: 210 is outside 0..4"},
      {"{" + rhythm + R"(, "SlideList": [{"_vertexList": [{"ObjectType": 6}]}]})",
       "SlideList[0]._vertexList[0].ObjectType: 6 is outside 0..5"},
      {"{" + rhythm + R"(, "BackGroundList": [{"TransitType": 2}]})", "BackGroundList[0].TransitType: 2 is outside"},
      {"{" + rhythm + R"(, "Header": {"NoteCount": [1, 2]}})", "Header.NoteCount: expected an array of 3 counts"},
      {"{" + rhythm + R"(, "Header": {"JudgeCount": [1, -2, 3]}})", "Header.JudgeCount[1]: -2 is outside"},
      {"{" + rhythm + R"(, "Header": {"Length": 1e39}})", "Header.Length: 1e39 is no single-precision number"},
      {"{" + rhythm + R"(, "LastJudgeSecond": true})", "LastJudgeSecond: expected a number"},
  };
  for (const Case& c : cases) {
    // The message is needed as well as the type, so the exception is caught by hand. An exception
    // of another type is not caught here and fails the test.
    try {
      ScoreJson::ReadScore(c.text);
      // Records the failure and goes on, so one run shows each case that was wrongly accepted.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Score::ScoreFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nfor: " << c.text;
    }
  }
}

// Lists past a size no chart needs are refused as they are read, saying
// where and which limit; a list at the limit is still read.
TEST(ScoreJsonTest, ChartsPastTheSizeLimitsAreRefused) {
  const auto& limits = ScoreJson::Limits;
  // Joins n copies with commas: three of "{}" give "{},{},{}". The reserved size counts one comma
  // per copy, which avoids repeated growth for the long lists.
  auto objects = [](size_t n, const std::string& one) {
    std::string out;
    out.reserve(n * (one.size() + 1));
    for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + one;
    return out;
  };
  auto chart = [](const std::string& lists) {
    return R"({"RhythmList": [{"_grid": 0}], "SpeedList": [{}], )" + lists + "}";
  };
  // The long lists belong to the second slide, so the message has to name index 1. The first
  // slide's vertex also shows that the limit applies to one slide: at the limit, both slides
  // together hold one vertex more than that and are still read.
  auto slide = [&](size_t vertices, size_t points) {
    return chart(R"("SlideList": [{"_vertexList": [{}]}, {"_vertexList": [)" + objects(vertices, "{}") + R"(], "_judgeList": [)" +
                 objects(points, R"({"_grid": 0})") + "]}]");
  };
  struct Case {
    const char* name;
    std::string atLimit, overLimit;
    std::string message;  // part of the error
  };
  const size_t notes = limits.Notes;
  // In the mixed case one flick and one slide join the taps. With notes - 2 taps the total is
  // exactly the limit, and with notes - 1 it is one too many. No single list is too long there, so
  // the error names SlideList, where the total passes the limit.
  const Case cases[] = {
      {"taps", chart(R"("TapList": [)" + objects(notes, "{}") + "]"),
       chart(R"("TapList": [)" + objects(notes + 1, "{}") + "]"),
       "TapList: more than the limit of " + std::to_string(notes) + " notes in a chart"},
      {"notes of every kind together",
       chart(R"("TapList": [)" + objects(notes - 2, "{}") + R"(], "FlickList": [{}], "SlideList": [{"_vertexList": [{}]}])"),
       chart(R"("TapList": [)" + objects(notes - 1, "{}") + R"(], "FlickList": [{}], "SlideList": [{"_vertexList": [{}]}])"),
       "SlideList: more than the limit of " + std::to_string(notes) + " notes"},
      {"vertices", slide(limits.VerticesPerSlide, 1), slide(limits.VerticesPerSlide + 1, 1),
       "SlideList[1]._vertexList: more than the limit of " + std::to_string(limits.VerticesPerSlide) +
           " vertices in one slide"},
      {"judge points", slide(1, limits.JudgePointsPerSlide), slide(1, 1000000),
       "SlideList[1]._judgeList: more than the limit of " + std::to_string(limits.JudgePointsPerSlide) +
           " judge points in one slide"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit itself is allowed, so a check that refuses one note, vertex or point too early
    // fails here.
    EXPECT_NO_THROW(ScoreJson::ReadScore(c.atLimit));
    try {
      ScoreJson::ReadScore(c.overLimit);
      ADD_FAILURE() << "accepted past the limit";
    } catch (const Score::ScoreFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Missing rhythms and speeds are accepted, since preparation adds the defaults. What preparation
// does not fill in is still refused: an unknown animation type, a slide without vertices and a
// lane outside 0..2.
TEST(ScoreJsonTest, AuthoringChartsAcceptWhatPreparationCompletes) {
  auto chart = ScoreJson::ReadEditScore(R"({"FlickList": [{"AnimType": 120}]})");
  EXPECT_TRUE(chart->RhythmList.empty());
  EXPECT_THROW(ScoreJson::ReadEditScore(R"({"FlickList": [{"AnimType": 130}]})"), Score::ScoreFormatError);
  EXPECT_THROW(ScoreJson::ReadEditScore(R"({"SlideList": [{"_vertexList": []}]})"), Score::ScoreFormatError);
  EXPECT_THROW(ScoreJson::ReadEditScore(R"({"TapList": [{"_laneID": 4}]})"), Score::ScoreFormatError);
}

// The shortest form is the fewest digits that read back to the same float: 0.1f is written as 0.1,
// not as 0.100000001. 16777216 shows that a large whole number is written without an exponent, and
// 1e-07 that a small one uses it.
TEST(ScoreJsonTest, FloatsAreWrittenInTheirShortestForm) {
  Score::Raw::ScoreBase chart;
  struct Case {
    float value;
    const char* text;
  };
  for (Case c : {Case{0.1f, "0.1"}, Case{48.857143f, "48.857143"}, Case{1e-7f, "1e-07"}, Case{-2.5f, "-2.5"},
                 Case{16777216.0f, "16777216"}}) {
    chart.Header.Length = c.value;
    std::string text = ScoreJson::WriteScore(chart, false);
    // The comma after the number is part of the search. Without it, a longer text such as
    // 0.10000000149 would also match 0.1.
    EXPECT_NE(text.find(std::string("\"Length\":") + c.text + ","), std::string::npos) << text;
    // Read as an authoring chart, because this one has no rhythm or speed and the play reader
    // would refuse it.
    EXPECT_EQ(ScoreJson::ReadEditScore(text)->Header.Length, c.value);
  }
  // JSON has no way to write infinity, so the writer throws instead of producing a file that
  // cannot be read back.
  chart.Header.Length = std::numeric_limits<float>::infinity();
  EXPECT_THROW(ScoreJson::WriteScore(chart, false), Score::ScoreFormatError);
}

}  // namespace
