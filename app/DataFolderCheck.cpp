/*
 * Turns a write problem reported by the storage layer into the full message for the player, with
 * the folder, the reason and the way out.
 */
#include "app/DataFolderCheck.h"

#include "engine/storage/UserDataFolder.h"

namespace DataFolderCheck {

std::optional<std::string> Problem() {
  const std::optional<std::string> why = engine::UserDataFolder::WriteProblem();
  if (!why) return std::nullopt;
  return "Progress cannot be saved in the data folder " + engine::UserDataFolder::Path().string() + " (" + *why +
         "), so the game does not start.\nChoose a folder that can be written with --data DIR.";
}

}  // namespace DataFolderCheck
