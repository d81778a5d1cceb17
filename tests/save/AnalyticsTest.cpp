// The analytics lines of a launch and of a play.
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/SceneManager.h"
#include "engine/services/DeviceInfo.h"
#include "masterdata/ids/SongRecord.h"
#include "save/online/AnalyticsUtil.h"
#include "save/result/ScoreResult.h"
#include "tests/save/support/UserDataTest.h"

namespace {

using ID::DifficultID;
using ID::SongID;

// Gives the analytics a play scene to name and reads back what they wrote. Events go to a file in
// the test's folder, one JSON object a line, so the tests look at the text as it is stored.
class Analytics : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    engine::SceneManager& scenes = engine::SceneManager::Get();
    // The level and levelIndex of the play events come from the active scene, so it has to be set
    // before anything is sent.
    scenes.SetActiveScene(scenes.CreateScene("05_Play", 5));
  }
  // Reads the whole file anew at each call, so lines sent since the last call are included, oldest
  // first.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(folder.Read("Analytics/events.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // A play that was completed. Tests take a copy and change one flag to reach the other endings.
  static UserDatas::ScoreResult Result() {
    UserDatas::ScoreResult result;
    result.SongID = SongID(1);
    result.DifficultID = DifficultID::Hard;
    result.Score = 912345;
    result.Rank = ID::RankID(7);
    result.SkillID = ID::ActorID::Pelwyn;
    result.SkillLevel = 4;
    result.GaugeCount = 2.25f;
    result.StatusID = ID::PlayStateID::Complete;
    result.IsCompleted = true;
    return result;
  }
};

TEST_F(Analytics, TheLaunchTellsTheDeviceWithoutItsNameOrIdentifierInClear) {
  AnalyticsUtil::SendApplicationLanch();
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The ordered kind of JSON keeps the members as they stand in the file, so the comparison of
  // names below checks their order too.
  nlohmann::ordered_json line = nlohmann::ordered_json::parse(lines[0]);
  EXPECT_EQ(line["event"], "app_lanch");
  std::vector<std::string> names;
  for (auto& [name, value] : line["parameters"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Model", "Name", "Type", "OS", "Processor", "Memory", "UniqueID",
                                             "Graphics"}));
  const engine::DeviceInfo device = engine::DeviceInfo::Current();
  EXPECT_EQ(line["parameters"]["Name"], device.deviceName);
  EXPECT_EQ(line["parameters"]["UniqueID"], device.deviceUniqueIdentifier);
  // Salted hashes in hexadecimal, never the host name or the machine id.
  struct utsname host {};
  // The real host name, needed to show that the name sent is not simply that.
  ASSERT_EQ(::uname(&host), 0);
  for (const char* hashed : {"Name", "UniqueID"}) {
    const std::string value = line["parameters"][hashed];
    // Sixteen hexadecimal digits are 64 bits, the least length accepted for a hash here.
    EXPECT_GE(value.size(), 16u) << hashed;
    EXPECT_EQ(value.find_first_not_of("0123456789abcdef"), std::string::npos) << hashed;
    EXPECT_NE(value, std::string(host.nodename)) << hashed;
  }
  EXPECT_EQ(line["parameters"]["Memory"], std::to_string(device.systemMemorySize));
}

// Whole lines are compared, which fixes the order of the members and the fact that parameters are
// strings, numbers included. The two events write the difficulty differently: "2" at the start,
// "Hard" at the end. Skill joins two fields of the result, Pelwyn and level 4, into Pelwyn:Lv4.
TEST_F(Analytics, APlayTellsItsStartAndItsEndNamedAfterThePlayScene) {
  AnalyticsUtil::SendPlayStart(SongID(1), DifficultID::Hard);
  AnalyticsUtil::SendPlayEnd(Result());
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            R"({"event":"level_start","level":"05_Play","levelIndex":5,)"
            R"("parameters":{"Song":"001_Song 1","Difficulty":"2","Level":"95"}})");
  EXPECT_EQ(lines[1],
            R"({"event":"level_complete","level":"05_Play","levelIndex":5,)"
            R"("parameters":{"Song":"001_Song 1","Difficulty":"Hard","Level":"95","Score":"912345",)"
            R"("Rank":")" + ID::RankID(7).EnumName() +
                R"(","Skill":"Pelwyn:Lv4","Gauge":"2.25","Satus":"Complete"}})");
  EXPECT_TRUE(log->Contains("Analytics LevelComplete"));
}

// The quit flag is looked at first, so a play with both flags set counts as quit. The failed play
// keeps its StatusID of Complete, which shows that IsCompleted decides and the state does not.
TEST_F(Analytics, TheEndEventFollowsQuitThenCompletedThenFailed) {
  UserDatas::ScoreResult quit = Result();
  quit.IsQuit = true;  // a quit play whose gauge had completed
  UserDatas::ScoreResult failed = Result();
  failed.IsCompleted = false;
  AnalyticsUtil::SendPlayEnd(quit);
  AnalyticsUtil::SendPlayEnd(failed);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(engine::ParseJson(lines[0])["event"], "level_quit");
  EXPECT_EQ(engine::ParseJson(lines[1])["event"], "level_fail");
}

// The name is the number in three digits, an underscore and at most ten characters of the title;
// an empty title gives Invalid. The last title has eleven characters of three bytes each and keeps
// ten of them, 30 bytes, so the cut counts characters and never splits one.
TEST_F(Analytics, ASongIsNamedByItsNumberAndTheStartOfItsTitle) {
  struct Case {
    std::string title;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"Sixteen chars ok", "007_Sixteen ch"},
      {"", "007_Invalid"},
      {"Ten chars!", "007_Ten chars!"},
      {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91"
       "\xE3\x81\x93\xE3\x81\x95",
       "007_\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F"
       "\xE3\x81\x91\xE3\x81\x93"},
  };
  for (const Case& c : cases) {
    songs[7].Title = c.title;
    AnalyticsUtil::SendPlayStart(SongID(7), DifficultID::Easy);
    // Each case adds a line to the same file, so the newest one is the last.
    EXPECT_EQ(engine::ParseJson(Lines().back())["parameters"]["Song"], c.expected) << c.title;
  }
}

}  // namespace
