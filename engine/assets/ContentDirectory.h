#pragma once
// Where the game finds its content when no --content folder is given.
#include <string>

namespace engine {

// The content/ folder beside the running executable (the build writes it there).
std::string DefaultContentDirectory();

}  // namespace engine
