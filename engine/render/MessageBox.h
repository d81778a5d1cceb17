#pragma once
// A message the desktop shows in a box of its own, for what must be said
// before or instead of the game's own screens.
#include <string>

namespace engine {

// Shows an error box and waits for it to be closed; false when no box can
// be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
