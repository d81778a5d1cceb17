#pragma once
// What the master-data start-up load installed, phase by phase. The start-up
// reads it to decide whether the game may go on: without the record set it
// must not run.
#include <string>
#include <vector>

namespace ID {

struct MasterDataReport {
  // The resource-record set was found and installed.
  bool recordSetFound = false;
  int tablesInstalled = 0;
  // Fields of the set that held no table (their types keep no table).
  std::vector<std::string> tablesMissing;
  // Songs on display after the tables were installed.
  int displaySongs = 0;
  // Per-value assets handed to their owners (label "ValsetIDSO").
  int valsetAssets = 0;
  // Settings assets installed, and assets under "SO" that are none (skipped).
  int settingsAssets = 0;
  int settingsSkipped = 0;
  // Every phase has run.
  bool finished = false;

  bool Succeeded() const { return finished && recordSetFound; }
  // One line: what was installed, or why nothing was.
  std::string Summary() const;
};

}  // namespace ID
