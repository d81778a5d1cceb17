/*
 * Fills a temporary content folder so that user data can be loaded through the asset store as in
 * the game. Loading follows a chain of names: the catalogue maps an address to a file, the
 * preset's file names one address per field, and each of those leads to a record file. Write only
 * creates the files; opening the store on the folder is left to the caller.
 */
#pragma once
// A content folder holding the user-data preset at its address, with one
// default-record asset per preset field; the store of the running game is
// opened on it.
#include <string>

#include "engine/assets/AssetStore.h"
#include "tests/support/TempContent.h"

namespace tw::test {

struct PresetContent {
  // The preset's records: the actor starts with 1000 points and the launch
  // counter at 7.
  static void Write(const TempContent& content) {
    // Each address here has to match the preset's reference, and each file path the Write call
    // below. A further preset field therefore needs three additions: a catalogue entry, a
    // reference in the preset and a record file.
    content.Write("catalog.json", R"({"assets": [
      {"address": "UserData/UserDataPreset", "file": "UserData/UserDataPreset.asset.json", "type": "UserDatas.UserDataPreset"},
      {"address": "UserData/ActorDataSO", "file": "UserData/ActorDataSO.asset.json", "type": "UserDatas.SO.ActorDataSO"},
      {"address": "UserData/ConfigDataSO", "file": "UserData/ConfigDataSO.asset.json", "type": "UserDatas.SO.ConfigDataSO"},
      {"address": "UserData/StatisticsDataSO", "file": "UserData/StatisticsDataSO.asset.json", "type": "UserDatas.SO.StatisticsDataSO"},
      {"address": "UserData/UnlockDataSO", "file": "UserData/UnlockDataSO.asset.json", "type": "UserDatas.SO.UnlockDataSO"},
      {"address": "UserData/SongDataSO", "file": "UserData/SongDataSO.asset.json", "type": "UserDatas.SO.SongDataSO"},
      {"address": "UserData/ScoreResultSO", "file": "UserData/ScoreResultSO.asset.json", "type": "UserDatas.SO.ScoreResultSO"},
      {"address": "UserData/SongStatisticsSO", "file": "UserData/SongStatisticsSO.asset.json", "type": "UserDatas.SO.SongStatisticsSO"},
      {"address": "UserData/ActorStatusSO", "file": "UserData/ActorStatusSO.asset.json", "type": "UserDatas.SO.ActorStatusSO"},
      {"address": "UserData/ActorPairSO", "file": "UserData/ActorPairSO.asset.json", "type": "UserDatas.SO.ActorPairSO"},
      {"address": "UserData/MapStatusSO", "file": "UserData/MapStatusSO.asset.json", "type": "UserDatas.SO.MapStatusSO"}
    ], "resources": [], "scenes": []})");
    // The values are catalogue addresses, not file paths, hence no ".asset.json" ending.
    content.Write("UserData/UserDataPreset.asset.json", R"({
      "Actor": "UserData/ActorDataSO", "Config": "UserData/ConfigDataSO",
      "Statistics": "UserData/StatisticsDataSO", "Unlock": "UserData/UnlockDataSO",
      "SongData": "UserData/SongDataSO", "ScoreResult": "UserData/ScoreResultSO",
      "SongStatistics": "UserData/SongStatisticsSO", "ActorStatus": "UserData/ActorStatusSO",
      "ActorPair": "UserData/ActorPairSO", "MapStatus": "UserData/MapStatusSO"})");
    // Only the points are given; an empty Record, as in most files below, names no field at all.
    content.Write("UserData/ActorDataSO.asset.json", R"({"Record": {"TP": 1000}})");
    content.Write("UserData/ConfigDataSO.asset.json", R"({"Record": {}})");
    // The key must keep this exact spelling, or the 7 would not reach the counter.
    content.Write("UserData/StatisticsDataSO.asset.json", R"({"Record": {"RanchCount": 7}})");
    content.Write("UserData/UnlockDataSO.asset.json", R"({"Record": {}})");
    content.Write("UserData/SongDataSO.asset.json", R"({"Record": {}})");
    content.Write("UserData/ScoreResultSO.asset.json", R"({"Record": {}})");
    content.Write("UserData/SongStatisticsSO.asset.json", R"({"Record": {}})");
    content.Write("UserData/ActorStatusSO.asset.json", R"({"Record": {}})");
    content.Write("UserData/ActorPairSO.asset.json", R"({"Record": {}})");
    // The only per-key record here with a value of its own: LastStepID is set to -1 explicitly.
    content.Write("UserData/MapStatusSO.asset.json", R"({"Record": {"LastStepID": -1}})");
  }
};

}  // namespace tw::test
