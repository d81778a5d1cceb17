#pragma once
// Keyboard queries that read no input while the player types into a text
// field. Update reads the event system's selected object.
#include <string_view>

namespace ValsetEngine {

class ExclusiveInput {
 public:
  static inline bool IsFocusedOnInputField = false;
  static inline bool IsFocusedOnDropDown = false;

  static void Update();

  static bool anyKey();
  static bool anyKeyDown();
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static bool GetKey(int keyCode);
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(int keyCode);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(int keyCode);
  static bool GetKeyUp(std::string_view name);
};

}  // namespace ValsetEngine
