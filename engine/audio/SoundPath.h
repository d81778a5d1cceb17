#pragma once
// Sound files are named relative to the file root. Names may use '/' or '\'
// as separators (cue-sheet names of the game use both); a name that is
// absolute or climbs out of the root is refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The normalised relative form of a name ("WU0\SE/a.acb" -> "WU0/SE/a.acb"),
// or none when it is empty, absolute or leaves the root.
std::optional<std::filesystem::path> NormaliseSoundName(std::string_view name);

// A file named relative to the folder of another relative name (a cue's file
// beside its cue sheet), normalised as above.
std::optional<std::filesystem::path> SoundNameBeside(const std::filesystem::path& relativeTo, std::string_view name);

}  // namespace engine
