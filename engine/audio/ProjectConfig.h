#pragma once
// The project configuration ("Tarnwick.acf"): the categories that scale and
// mute groups of cues, and the names of the control parameters.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundCategoryInfo {
  int id = 0;
  std::string name;
  float volume = 1;
  bool mute = false;
};

struct SoundControlInfo {
  int id = 0;
  std::string name;
};

class ProjectConfig {
 public:
  std::vector<SoundCategoryInfo> categories;  // a category's slot is its index here
  std::vector<SoundControlInfo> controls;

  // Parses the JSON text; on failure returns false with a reason and leaves out alone.
  static bool Parse(std::string_view text, ProjectConfig& out, std::string& error);

  int SlotOf(std::string_view name) const;  // -1 when unknown
  int SlotOf(int id) const;
  const SoundControlInfo* FindControl(std::string_view name) const;
};

}  // namespace engine
