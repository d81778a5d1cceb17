#pragma once
// The state of one debug window: background mode, drag mode, minimised, colours.
#include <vector>

#include "engine/core/Math.h"

namespace Window {

class WindowElementBase;

enum class WindowModeID { Opacity = 0, NoBack = 1, Count = 2 };
enum class DrugModeID { None = 0, Move = 1, Scaling = 2, Count = 3 };

struct WindowParam {
  struct ColorSet {
    engine::Color BackGround{1, 1, 1, 1};
    engine::Color Bound{0.36f, 0.44f, 1, 1};
    engine::Color Corner{0.13f, 0.18f, 0.47f, 1};
  };

  WindowModeID WindowMode = WindowModeID::Opacity;
  DrugModeID DrugMode = DrugModeID::None;
  bool IsMinimaize = false;
  ColorSet Colors;
  std::vector<WindowElementBase*> ChildList;
};

}  // namespace Window
