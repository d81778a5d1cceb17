/*
 * Turns a launch, a play's start and a play's end into name and text pairs and hands them to the
 * analytics service. Each sender fills a fresh Dictionary through Add, so no state is kept between
 * reports. The launch leaves through SendCustom; the two play events share AddSong and StoredLevel
 * and leave through Send, which adds the active scene. The senders drop the service's result, so a
 * refused report goes unnoticed by their callers.
 */
#include "save/online/AnalyticsUtil.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/OnlineServices.h"
#include "framework/core/NetFormat.h"
#include "masterdata/catalogues/SongInfo.h"
#include "save/result/ScoreResult.h"

namespace {

// Counted in UTF-16 units, not bytes: ten three-byte characters fit, though they take 30 bytes.
constexpr std::size_t kShortNameUnits = 10;

// The length in bytes of the UTF-8 sequence that starts with lead.
std::size_t SequenceLength(unsigned char lead) {
  // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so three bytes. A stray
  // continuation byte such as 0x80 matches no case and counts as one, so the caller's loop still
  // advances.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The longest start of text of at most units UTF-16 units, and whether it is shorter than the text.
std::string Utf16Prefix(const std::string& text, std::size_t units, bool& cut) {
  std::size_t used = 0;
  std::size_t i = 0;
  cut = false;
  while (i < text.size()) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
    // Four-byte sequences encode code points above U+FFFF, which take a surrogate pair in UTF-16.
    const std::size_t weight = length == 4 ? 2 : 1;
    // Tested before the sequence is taken, so a pair is kept whole or dropped whole: with 9 units
    // used and a limit of 10, a pair would make 11, and the prefix ends at 9. A text of exactly 10
    // units leaves the loop with cut still false.
    if (used + weight > units) {
      cut = true;
      break;
    }
    used += weight;
    i += length;
  }
  // A text that ends in the middle of a sequence can push i past its end.
  return text.substr(0, std::min(i, text.size()));
}

}  // namespace

void AnalyticsUtil::Add(Dictionary& dictionary, std::string_view name, const std::string& value) {
  dictionary.emplace_back(std::string(name), NetFormat::Composite("{0}", {value}));
}
void AnalyticsUtil::Add(Dictionary& dictionary, std::string_view name, int value) {
  dictionary.emplace_back(std::string(name), NetFormat::Composite("{0}", {value}));
}
void AnalyticsUtil::Add(Dictionary& dictionary, std::string_view name, float value) {
  dictionary.emplace_back(std::string(name), NetFormat::Composite("{0}", {value}));
}

std::string AnalyticsUtil::GetShortSongName(ID::SongID song) {
  const std::string title = song.Title();
  // A fixed word keeps the part after the underscore in AddSong's value from being empty.
  if (title.empty()) return "Invalid";
  bool cut = false;
  std::string shortName = Utf16Prefix(title, kShortNameUnits, cut);
  return cut ? shortName : title;
}

void AnalyticsUtil::AddSong(Dictionary& dictionary, ID::SongID song) {
  // D3 pads the number with zeros to three digits, so an untitled song 7 goes as "007_Invalid"; a
  // longer number is kept in full.
  Add(dictionary, "Song", NetFormat::Composite("{0:D3}_{1}", {song.IntValue(), GetShortSongName(song)}));
}

void AnalyticsUtil::SendApplicationLanch() {
  const engine::DeviceInfo device = engine::DeviceInfo::Current();
  Dictionary dictionary;
  Add(dictionary, "Model", device.deviceModel);
  Add(dictionary, "Name", device.deviceName);
  Add(dictionary, "Type", device.deviceType);
  Add(dictionary, "OS", device.operatingSystem);
  Add(dictionary, "Processor", device.processorType);
  Add(dictionary, "Memory", device.systemMemorySize);
  Add(dictionary, "UniqueID", device.deviceUniqueIdentifier);
  Add(dictionary, "Graphics", device.graphicsDeviceName);
  // A custom event, so unlike the play events it carries no scene name or index.
  SendCustom("app_lanch", dictionary);
}

namespace {

// The song's stored level of the difficulty, in tenths; 0 without song info.
int StoredLevel(ID::SongID song, ID::DifficultID difficulty) {
  // The shared pointer is held in a local so that the song info outlives the read of its level
  // table.
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  return info ? ID::SongInfo::At(info->Difficulty, difficulty) : 0;
}

}  // namespace

void AnalyticsUtil::SendPlayStart(ID::SongID song, ID::DifficultID difficulty) {
  Dictionary dictionary;
  AddSong(dictionary, song);
  Add(dictionary, "Difficulty", difficulty.IntValue());
  Add(dictionary, "Level", StoredLevel(song, difficulty));
  Send(engine::StandardLevelEvent::LevelStart, dictionary);
}

void AnalyticsUtil::SendPlayEnd(const UserDatas::ScoreResult& result) {
  Dictionary dictionary;
  AddSong(dictionary, result.SongID);
  Add(dictionary, "Difficulty", result.DifficultID.EnumName());
  Add(dictionary, "Level", StoredLevel(result.SongID, result.DifficultID));
  Add(dictionary, "Score", result.Score);
  Add(dictionary, "Rank", result.Rank.EnumName());
  // Name and level share one value: level 3 gives the skill's name followed by ":Lv3".
  Add(dictionary, "Skill", NetFormat::Composite("{0}:Lv{1}", {result.SkillID.EnumName(), result.SkillLevel}));
  Add(dictionary, "Gauge", result.GaugeCount);
  Add(dictionary, "Satus", result.StatusID.EnumName());
  // IsQuit is tested first, so a play that was left counts as a quit even if IsCompleted is also
  // set.
  engine::StandardLevelEvent event = result.IsQuit        ? engine::StandardLevelEvent::LevelQuit
                                     : result.IsCompleted ? engine::StandardLevelEvent::LevelComplete
                                                          : engine::StandardLevelEvent::LevelFail;
  Send(event, dictionary);
}

engine::AnalyticsResult AnalyticsUtil::SendCustom(std::string_view name, const Dictionary& dictionary) {
  return engine::OnlineServices::Get().Analytics().CustomEvent(name, dictionary);
}

engine::AnalyticsResult AnalyticsUtil::Send(engine::StandardLevelEvent event, const Dictionary& dictionary) {
  const engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
  // Without an active scene the event still goes out, with an empty name and index -1.
  const std::string levelName = scene ? scene->Name() : std::string();
  const int levelIndex = scene ? scene->BuildIndex() : -1;
  engine::AnalyticsResult result =
      engine::OnlineServices::Get().Analytics().LevelEvent(event, levelName, levelIndex, dictionary);
  // Logged after the call whatever it returned, so the line shows that the event was handed over,
  // not that it was accepted.
  if (event == engine::StandardLevelEvent::LevelComplete) engine::Log::Info("Analytics LevelComplete");
  return result;
}

void AnalyticsUtil::SendEventHook(const UserDatas::ScoreResult& result, const Dictionary& dictionary,
                                  std::string_view label) {
  (void)result;
  (void)dictionary;
  (void)label;
}
