#pragma once
// AnalyticsUtil: the three moments reported to the analytics service: the
// launch of the game ("app_lanch", with device information), the start of a
// play and its end (with its result). Every value goes as its "{0}" text.
//
// The device's name and unique identifier are never sent in clear: the
// launch event carries only their salted hashes.
#include <string>
#include <string_view>

#include "engine/services/AnalyticsService.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"

namespace UserDatas {
class ScoreResult;
}

class AnalyticsUtil {
 public:
  AnalyticsUtil() = delete;
  using Dictionary = engine::AnalyticsParameters;

  static void SendApplicationLanch();
  static void SendPlayStart(ID::SongID song, ID::DifficultID difficulty);
  // Level-quit for a result that was left, else level-complete when the
  // gauge completed, else level-fail.
  static void SendPlayEnd(const UserDatas::ScoreResult& result);

  static engine::AnalyticsResult SendCustom(std::string_view name, const Dictionary& dictionary);
  // A standard level event named after the active scene, numbered by its
  // build index.
  static engine::AnalyticsResult Send(engine::StandardLevelEvent event, const Dictionary& dictionary);

  static void Add(Dictionary& dictionary, std::string_view name, const std::string& value);
  static void Add(Dictionary& dictionary, std::string_view name, int value);
  static void Add(Dictionary& dictionary, std::string_view name, float value);
  // The title; "Invalid" without one; its first 10 characters (UTF-16
  // units, a pair never split) when longer.
  static std::string GetShortSongName(ID::SongID song);
  // Does nothing.
  static void SendEventHook(const UserDatas::ScoreResult& result, const Dictionary& dictionary, std::string_view label);

 private:
  static void AddSong(Dictionary& dictionary, ID::SongID song);
};
