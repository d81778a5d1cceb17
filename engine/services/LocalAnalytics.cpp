/*
 * Turns analytics events into single JSON lines in a log in the user data folder. Both public
 * methods build the head of the line and pass it to Append, which adds the parameters, serialises
 * and writes. Failures come back as a result code.
 */
#include "engine/services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/UserDataFolder.h"

namespace engine {
namespace {

using ordered = nlohmann::ordered_json;

const char* EventName(StandardLevelEvent e) {
  switch (e) {
    case StandardLevelEvent::LevelStart: return "level_start";
    case StandardLevelEvent::LevelComplete: return "level_complete";
    case StandardLevelEvent::LevelFail: return "level_fail";
    case StandardLevelEvent::LevelQuit: return "level_quit";
  }
  return "level";
}

// The line is serialised in full before the file is touched, so a rejected event leaves nothing
// behind. With no parameters the line still carries an empty "parameters" object.
AnalyticsResult Append(ordered line, const AnalyticsParameters& parameters) {
  ordered params = ordered::object();
  for (const auto& [name, value] : parameters) {
    if (name.empty()) return AnalyticsResult::InvalidData;
    // ordered_json keeps insertion order; a name given twice would keep its first place and take
    // the later value.
    params[name] = value;
  }
  line["parameters"] = std::move(params);
  std::string text;
  try {
    text = line.dump();
  } catch (const nlohmann::json::exception&) {
    return AnalyticsResult::InvalidData;  // text that is not UTF-8
  }
  try {
    FileSystem::AppendLine(UserDataFolder::Path() / LocalAnalytics::kLogFile, text);
  } catch (const std::exception& e) {
    // A failed write is logged and reported, so a full disk does not throw into the game.
    Log::Warning(std::string("analytics event not recorded: ") + e.what());
    return AnalyticsResult::AnalyticsDisabled;
  }
  return AnalyticsResult::Ok;
}

}  // namespace

AnalyticsResult LocalAnalytics::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (name.empty()) return AnalyticsResult::InvalidData;
  ordered line = ordered::object();
  line["event"] = std::string(name);
  return Append(std::move(line), parameters);
}

// The level keys go in before Append adds the parameters, which fixes their order in the written
// line.
AnalyticsResult LocalAnalytics::LevelEvent(StandardLevelEvent event, std::string_view levelName, int levelIndex,
                                           const AnalyticsParameters& parameters) {
  ordered line = ordered::object();
  line["event"] = EventName(event);
  line["level"] = std::string(levelName);
  line["levelIndex"] = levelIndex;
  return Append(std::move(line), parameters);
}

}  // namespace engine
