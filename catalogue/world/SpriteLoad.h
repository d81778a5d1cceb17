#pragma once
// The picture loads of the ordeal and reward catalogues: one load of a sprite
// into the asset cache, waited for once.
#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace ID {

// A routine that, when there is an address, starts the sprite's load and
// yields it once, then ends on the next resumption; without one it ends at
// its first step.
engine::Routine LoadSpriteOnce(std::optional<std::string> address);

}  // namespace ID
