#pragma once
// The data folder is tried before the game starts: a game that could not keep
// what the player does would stop at its first save and ignore every touch.
#include <optional>
#include <string>

namespace DataFolderCheck {

// What to tell the player when the data folder cannot be written; none when it can.
std::optional<std::string> Problem();

}  // namespace DataFolderCheck
