#pragma once

#include <string_view>

#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

class HeaderObject;

// Content layouts cannot nest, so a menu scene places the common header from
// its own layout, under a parent the scene gives.
namespace HeaderPlacement {

inline constexpr const char* LayoutAddress = "UI/Header/Header";

// Loads the header layout and instantiates it under `parent` into `header`
// (left empty, with an error naming `owner`, when the layout does not load).
// `header` must outlive the routine: a field of the scene's sequence.
engine::Routine Place(engine::Ptr<engine::RectTransform> parent, engine::Ptr<HeaderObject>& header,
                      std::string_view owner);

}  // namespace HeaderPlacement
