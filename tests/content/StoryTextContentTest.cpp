// The demo story's texts as a player reads them: Japanese quotes, and a
// conversation before an ordeal names only songs that ordeal plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A missing or empty file makes json::parse throw, so the calling test fails with an exception and
// never goes on with empty data.
json Read(const fs::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}

fs::path Source() { return fs::path(tw::test::SourceDir()) / "content"; }

// Every remark's script and speaker name in a conversation asset.
void CollectTexts(const json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // A matching key is taken only when it holds a string. Otherwise its value is walked like
      // any other node, so {"Script": {"NameText": "A"}} still yields "A".
      if ((key == "Script" || key == "NameText") && value.is_string())
        out.push_back(value.get<std::string>());
      else
        CollectTexts(value, out);
    }
  } else if (node.is_array()) {
    for (const json& item : node) CollectTexts(item, out);
  }
}

std::vector<std::string> Scripts(const json& conversation) {
  std::vector<std::string> out;
  CollectTexts(conversation, out);
  return out;
}

// The map is keyed by file name without ".asset.json", which has to equal the ConvID written in
// the event rows.
std::map<std::string, std::vector<std::string>> Conversations() {
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& entry : fs::directory_iterator(Source() / "Maps" / "ConversationID")) {
    const std::string name = entry.path().filename().string();
    const std::string suffix = ".asset.json";
    // The size check comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix. It also drops a file named only ".asset.json", which would give an
    // empty key. With a 24-character name, 24 - 11 leaves the first 13 characters.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    out[name.substr(0, name.size() - suffix.size())] = Scripts(Read(entry.path()));
  }
  return out;
}

TEST(StoryTextContent, RemarksQuoteWithJapaneseBracketsNotAsciiQuotes) {
  const auto conversations = Conversations();
  // Without this check an empty folder would pass, since the loop below would have nothing to
  // compare.
  ASSERT_FALSE(conversations.empty());
  for (const auto& [name, scripts] : conversations)
    for (const std::string& text : scripts) {
      EXPECT_EQ(text.find('"'), std::string::npos) << name << ": " << text;
    }
}

TEST(StoryTextContent, AnOrdealsConversationNamesOnlyTheSongsItLeadsTo) {
  const json songs = Read(Source() / "MasterData" / "SongRecords.table.json")["rows"];
  const json ordeals = Read(Source() / "MasterData" / "OrdealRecords.table.json")["rows"];
  const json events = Read(Source() / "MasterData" / "EventRecords.table.json")["rows"];
  const auto conversations = Conversations();
  bool any = false;
  for (const auto& [event, row] : events.items()) {
    // Only events with both an ordeal and a conversation are checked; one without the other has
    // nothing to compare.
    if (!row.contains("OrdealID") || !row.contains("ConvID")) continue;
    const std::string conversation = row["ConvID"].get<std::string>();
    ASSERT_TRUE(conversations.count(conversation)) << event;
    std::set<std::string> played;
    for (const json& song : ordeals.at(row["OrdealID"].get<std::string>())["SongDatas"])
      played.insert(song["SongID"].get<std::string>());
    for (const auto& [song, record] : songs.items()) {
      const std::string title = record["Title"].get<std::string>();
      // Only a whole title between quotes counts as naming a song: "Rain" is found neither in
      // 「Rainy」 nor as a bare word, so short titles raise no false alarm.
      for (const std::string& text : conversations.at(conversation)) {
        // Quoted either way, so that a title in ASCII quotes is caught as well.
        if (text.find("「" + title + "」") == std::string::npos && text.find('"' + title + '"') == std::string::npos)
          continue;
        EXPECT_TRUE(played.count(song)) << event << " names " << title << ", which its ordeal does not play";
      }
    }
    // Set once a row has been compared in full, so a table whose rows are all skipped fails at the
    // end.
    any = true;
  }
  EXPECT_TRUE(any) << "the demo has ordeals with a conversation";
}

}  // namespace
