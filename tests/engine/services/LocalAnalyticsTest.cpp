/*
 * Checks the event log that analytics appends to Analytics/events.jsonl, and the machine identity
 * made from a salt in the preferences. Each test works in its own temporary data folder, set up
 * before anything is written. The analytics tests judge mostly by reading the file back, since a
 * result code alone would not show a partial or misplaced line. The identity test swaps the stored
 * salt between calls to Current, so it relies on the salt being looked up again each time.
 */
#include "engine/services/LocalAnalytics.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/DeviceInfo.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::AnalyticsResult;
using engine::StandardLevelEvent;

// Parses into ordered_json because plain json sorts its keys, which would hide the order the
// parameters were written in. A line that is not whole JSON makes parse throw and so fails the
// calling test.
std::vector<nlohmann::ordered_json> Lines(const tw::test::TempDataFolder& data) {
  std::istringstream in(data.Read("Analytics/events.jsonl"));
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

TEST(LocalAnalytics, EventsAreAppendedAsJsonLinesWithParametersInOrder) {
  tw::test::TempDataFolder data;
  engine::LocalAnalytics analytics;
  EXPECT_EQ(analytics.CustomEvent("app_lanch", {{"Model", "PC"}, {"Memory", "16384"}, {"Graphics", "x11"}}),
            AnalyticsResult::Ok);
  EXPECT_EQ(analytics.LevelEvent(StandardLevelEvent::LevelQuit, "Play", 9,
                                 {{"Song", "007_Long Title"}, {"Difficulty", "Hard"}, {"Satus", "Failed"}}),
            AnalyticsResult::Ok);
  // An empty name is refused, and so is a value that is not UTF-8: the byte 0xff never occurs in
  // that encoding, so it could not be written as JSON text.
  EXPECT_EQ(analytics.CustomEvent("", {}), AnalyticsResult::InvalidData);
  EXPECT_EQ(analytics.CustomEvent("bad", {{"Name", "\xff"}}), AnalyticsResult::InvalidData);

  auto lines = Lines(data);
  ASSERT_EQ(lines.size(), 2u) << "rejected events write nothing";
  EXPECT_EQ(lines[0]["event"], "app_lanch");
  std::vector<std::string> keys;
  for (auto& [k, v] : lines[0]["parameters"].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Model", "Memory", "Graphics"}));
  EXPECT_EQ(lines[1]["event"], "level_quit");
  EXPECT_EQ(lines[1]["level"], "Play");
  EXPECT_EQ(lines[1]["levelIndex"], 9);
  EXPECT_EQ(lines[1]["parameters"]["Song"], "007_Long Title");
}

TEST(LocalAnalytics, AnEventAfterALineCutShortStartsALineOfItsOwn) {
  struct Case {
    const char* what;
    std::string before;
    std::size_t lines;  // once one event is appended
  } cases[] = {
      {"no file", "", 1},
      {"whole lines", "{\"event\":\"a\"}\n", 2},
      {"a torn last line", "{\"event\":\"a\"}\n{\"event\":\"b", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::test::TempDataFolder data;
    // The first case leaves the file absent instead of creating an empty one, so the append has to
    // create it.
    if (!c.before.empty()) data.Write("Analytics/events.jsonl", c.before);
    ASSERT_EQ(engine::LocalAnalytics().CustomEvent("e", {}), AnalyticsResult::Ok);
    std::string text = data.Read("Analytics/events.jsonl");
    EXPECT_EQ(text.rfind(c.before, 0), 0u) << "what was there stays";
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // In the torn case the old text has one newline and an unfinished second line. The event must
    // put a newline first to give 3 lines; glued to the torn text it would give 2, and the last
    // would not parse.
    ASSERT_EQ(lines.size(), c.lines) << text;
    // With exceptions off, bad text gives a discarded value that is not an object, so the check
    // below can print the file.
    nlohmann::json added = nlohmann::json::parse(lines.back(), nullptr, false);
    ASSERT_TRUE(added.is_object()) << "the new event reads on its own: " << text;
    EXPECT_EQ(added["event"], "e");
  }
}

TEST(DeviceInfo, NameAndUniqueIdAreSaltedHashesStablePerInstall) {
  tw::test::TempDataFolder data;
  engine::Preferences::SetString(engine::DeviceInfo::kSaltKey, std::string(32, 'a'));
  auto first = engine::DeviceInfo::Current();
  auto again = engine::DeviceInfo::Current();
  engine::Preferences::SetString(engine::DeviceInfo::kSaltKey, std::string(32, 'b'));
  auto otherInstall = engine::DeviceInfo::Current();

  struct utsname u{};
  ASSERT_EQ(::uname(&u), 0);
  EXPECT_EQ(first.deviceName.find(u.nodename), std::string::npos);
  EXPECT_EQ(first.deviceName.size(), 16u);
  EXPECT_EQ(first.deviceUniqueIdentifier.size(), 64u);
  EXPECT_EQ(first.deviceName, again.deviceName);
  EXPECT_EQ(first.deviceUniqueIdentifier, again.deviceUniqueIdentifier);
  EXPECT_NE(first.deviceName, otherInstall.deviceName);
  EXPECT_NE(first.deviceUniqueIdentifier, otherInstall.deviceUniqueIdentifier);
  EXPECT_FALSE(first.operatingSystem.empty());
  EXPECT_GT(first.systemMemorySize, 0);

  // With the key gone, Current has to make a salt and store it. The second call gives the same
  // name only if it picks up that stored salt.
  engine::Preferences::DeleteKey(engine::DeviceInfo::kSaltKey);
  auto fresh = engine::DeviceInfo::Current();
  EXPECT_EQ(engine::Preferences::GetString(engine::DeviceInfo::kSaltKey).size(), 32u) << "a salt is made once";
  EXPECT_EQ(fresh.deviceName, engine::DeviceInfo::Current().deviceName);
}

}  // namespace
