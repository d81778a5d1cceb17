/*
 * Reads the project's sound categories and controls from JSON text and finds them by name or id.
 * Parse checks each entry as it goes and throws on the first bad one, which its own catch turns
 * into a false result with an error text. A category's position in the list is its slot, so the
 * order of the entries matters to whoever uses SlotOf.
 */
#include "engine/audio/ProjectConfig.h"

#include <nlohmann/json.hpp>

#include "engine/audio/SoundMixer.h"
#include "engine/core/JsonRead.h"

namespace engine {
namespace {

using json = nlohmann::json;

void Expect(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

}  // namespace

bool ProjectConfig::Parse(std::string_view text, ProjectConfig& out, std::string& error) {
  try {
    json j = ParseJson(text);
    Expect(j.is_object(), "the configuration is not a JSON object");
    // Filled apart from the caller's object, which is replaced only after everything has passed;
    // on failure out keeps its former contents.
    ProjectConfig c;
    if (j.contains("categories")) {
      const json& list = j["categories"];
      Expect(list.is_array(), "\"categories\" is not a list");
      for (const json& e : list) {
        Expect(e.is_object() && e.contains("id") && e["id"].is_number_integer() && e.contains("name") &&
                    e["name"].is_string(),
                "a category needs an integer \"id\" and a \"name\"");
        SoundCategoryInfo info;
        info.id = e["id"].get<int>();
        info.name = e["name"].get<std::string>();
        if (e.contains("volume")) {
          Expect(e["volume"].is_number(), "category " + info.name + ": \"volume\" is not a number");
          info.volume = e["volume"].get<float>();
        }
        if (e.contains("mute")) {
          Expect(e["mute"].is_boolean(), "category " + info.name + ": \"mute\" is not true or false");
          info.mute = e["mute"].get<bool>();
        }
        // Compares against the entries accepted so far, so it has to come before the push. Sharing
        // either the id or the name counts as a repeat.
        Expect(c.SlotOf(info.id) < 0 && c.SlotOf(info.name) < 0, "category " + info.name + " is listed twice");
        c.categories.push_back(std::move(info));
      }
      // Slots run from 0 to the list's size less one, so a list of exactly kCategorySlots entries
      // still fits.
      Expect(c.categories.size() <= static_cast<size_t>(SoundMixer::kCategorySlots), "too many categories");
    }
    if (j.contains("controls")) {
      const json& list = j["controls"];
      Expect(list.is_array(), "\"controls\" is not a list");
      for (const json& e : list) {
        Expect(e.is_object() && e.contains("id") && e["id"].is_number_integer() && e.contains("name") &&
                    e["name"].is_string(),
                "a control needs an integer \"id\" and a \"name\"");
        c.controls.push_back({e["id"].get<int>(), e["name"].get<std::string>()});
      }
    }
    out = std::move(c);
    return true;
  } catch (const std::exception& e) {
    // Besides the failed checks, this catches what the JSON library throws, so no standard
    // exception leaves Parse.
    error = e.what();
    return false;
  }
}

int ProjectConfig::SlotOf(std::string_view name) const {
  for (size_t i = 0; i < categories.size(); ++i)
    if (categories[i].name == name) return static_cast<int>(i);
  return -1;
}

int ProjectConfig::SlotOf(int id) const {
  for (size_t i = 0; i < categories.size(); ++i)
    if (categories[i].id == id) return static_cast<int>(i);
  return -1;
}

// The pointer leads into controls and stays valid only while that list is neither changed nor
// destroyed. Null means no control has the name.
const SoundControlInfo* ProjectConfig::FindControl(std::string_view name) const {
  for (const auto& c : controls)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace engine
