#pragma once
// The key-value preference store: int, float and string values by key.
//
// Kept in one JSON file, "Preferences.json" in the user data folder. Every
// change is written at once (atomically: temporary file, then rename), so the
// store persists by itself; Save only retries a write that failed. A file
// that cannot be read is logged, kept aside as "Preferences.json_1" (or the
// next free number) and the store starts from defaults.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "Preferences.json";

  // The stored value, or defaultValue when the key is absent or holds another
  // kind of value (GetFloat also reads a whole number).
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes what a failed write left unsaved. False when it fails again.
  static bool Save();
};

}  // namespace engine
