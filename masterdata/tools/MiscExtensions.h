#pragma once
// Rekkon.MiscExtensions: string and number helpers of the master-data tools.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
class TypeInfo;
struct RectOffset;
}  // namespace engine

namespace Rekkon {

class MiscExtensions {
 public:
  MiscExtensions() = delete;

  // Absent (a null pointer) or empty, and the opposite.
  static bool IsNullOrEmpty(const char* text) { return !text || !*text; }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool IsNotEmpty(const char* text) { return !IsNullOrEmpty(text); }
  static bool IsNotEmpty(std::string_view text) { return !text.empty(); }

  // target repeated count times (empty for count <= 0).
  static std::string Duplicate(std::string_view target, int count);
  static std::string Duplicate(char word, int num);

  // The text split at "_" and joined in camel case: song_id_list gives
  // SongIDList (ucc true) or songIDList (ucc false).
  static std::string Camelize(std::string_view str, bool ucc);

  // The decimal digits of the number, counted exactly (the sign is no digit);
  // 1 for 0.
  static int GetDigits(std::int32_t value);
  static int GetDigits(std::int64_t value);

  static int ClampMin(int value, int min) { return value < min ? min : value; }
  static int ClampMax(int value, int max) { return value > max ? max : value; }
  static float ClampMin(float value, float min) { return value < min ? min : value; }
  static float ClampMax(float value, float max) { return value > max ? max : value; }
  // max is applied first: a value above max gives max, else one below min gives min.
  static int Clamp(int value, int min, int max) { return value > max ? max : value < min ? min : value; }
  static float Clamp(float value, float min, float max) { return value > max ? max : value < min ? min : value; }
  static int Clamp_0(int value) { return ClampMin(value, 0); }
  static int Clamp_0(int value, int max) { return Clamp(value, 0, max); }
  static float Clamp_0(float value) { return value <= 0.0f ? 0.0f : value; }

  // value wrapped into 0..count - 1 (single precision, as ValUtil.Repeat).
  static int Repeat(int value, int count);

  // Letters, digits and "_" only, not starting with a digit, not empty.
  static bool IsEnumNameValid(std::string_view name);
  static bool IsTableNameValid(std::string_view name);

  static engine::RectOffset Copy(const engine::RectOffset& offsets);

  // The names of every member the type declares itself: fields, methods and
  // animatable properties.
  static std::vector<std::string> GetAllMembers(const engine::TypeInfo& type);

  // The node's name after each ancestor's name and "/", root first; with
  // assignSceneName, its scene's name and "/" in front.
  static std::string GetFullPath(engine::Transform* node, bool assignSceneName);
};

}  // namespace Rekkon
