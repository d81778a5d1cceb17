/*
 * Turns the load's counters into one line of text, which stops at the first sentence when no
 * record set was found.
 */
#include "masterdata/id/MasterDataReport.h"

namespace ID {

std::string MasterDataReport::Summary() const {
  if (!recordSetFound) return "Master data: the resource-record set is missing; nothing is installed";
  // The total is derived, not stored: 58 installed and 2 missing names read "58 of 60 record
  // tables installed".
  std::string text = "Master data: " + std::to_string(tablesInstalled) + " of " +
                     std::to_string(tablesInstalled + static_cast<int>(tablesMissing.size())) +
                     " record tables installed";
  if (!tablesMissing.empty()) {
    text += " (missing:";
    for (const std::string& name : tablesMissing) text += " " + name;
    text += ")";
  }
  text += ", " + std::to_string(displaySongs) + " songs on display, " + std::to_string(valsetAssets) +
          " per-value assets, " + std::to_string(settingsAssets) + " settings assets";
  if (settingsSkipped > 0) text += " (" + std::to_string(settingsSkipped) + " skipped)";
  // An unfinished load still lists its counts so far, so this suffix marks them as partial.
  if (!finished) text += "; the load has not finished";
  return text;
}

}  // namespace ID
