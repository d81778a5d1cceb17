/*
 * Parses the catalog text into three lists and answers lookups by scanning them from the front.
 * File order is kept, and single-result lookups return the first match. The pointers handed out
 * refer to elements of these lists, so they are valid only until the next Parse or the end of the
 * catalog. Broken entries cost a warning, while text that is not a JSON object fails the whole
 * parse.
 */
#include "engine/assets/Catalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace engine {

using nlohmann::json;

// The comparison is exact, including case.
bool CatalogEntry::HasLabel(const std::string& label) const {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

namespace {

// A missing key, a non-string value and an empty string all give "", so callers need one emptiness
// test for the three: {"file": 5} reads like an absent file.
std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One entry of "assets" (keyed by "address") or "resources" (keyed by "path").
bool ReadEntry(const json& j, const char* keyName, CatalogEntry& out, std::string& problem) {
  if (!j.is_object()) {
    problem = "an entry is not an object";
    return false;
  }
  out.key = Text(j, keyName);
  out.file = Text(j, "file");
  out.type = Text(j, "type");
  // All three are required. The excerpt shows which entry is meant, as it may have no key to name
  // it by.
  if (out.key.empty() || out.file.empty() || out.type.empty()) {
    problem = std::string("an entry lacks \"") + keyName + "\", \"file\" or \"type\": " + JsonExcerpt(j);
    return false;
  }
  // Labels are optional, and items that are not strings are dropped: ["ui", 3] gives just "ui".
  if (auto it = j.find("labels"); it != j.end() && it->is_array())
    for (const json& l : *it)
      if (l.is_string()) out.labels.push_back(l.get<std::string>());
  // Kept as text so that the header needs no JSON type. Anything but an object leaves settings
  // empty, which means none.
  if (auto it = j.find("settings"); it != j.end() && it->is_object()) out.settings = it->dump();
  return true;
}

}  // namespace

bool Catalog::Parse(const std::string& text, std::string& error, std::vector<std::string>* warnings) {
  // Clearing comes first, so a failed parse leaves an empty catalog rather than the previous
  // content.
  assets_.clear();
  resources_.clear();
  scenes_.clear();
  json doc;
  std::string reason;
  if (!TryParseJson(text, doc, reason)) {
    error = "catalog is not valid JSON: " + reason;
    return false;
  }
  if (!doc.is_object()) {
    error = "catalog is not a JSON object";
    return false;
  }
  auto warn = [&](const std::string& w) {
    // Callers may pass no list, in which case warnings are dropped.
    if (warnings) warnings->push_back(w);
  };
  auto readList = [&](const char* listName, const char* keyName, std::vector<CatalogEntry>& into) {
    auto it = doc.find(listName);
    // An absent list is allowed and simply leaves the target empty.
    if (it == doc.end()) return;
    if (!it->is_array()) return warn(std::string("\"") + listName + "\" is not an array");
    for (const json& j : *it) {
      CatalogEntry e;
      std::string problem;
      // An entry is built apart and moved in only when complete, so the lists never hold a
      // half-read one.
      if (ReadEntry(j, keyName, e, problem))
        into.push_back(std::move(e));
      else
        warn(problem);
    }
  };
  readList("assets", "address", assets_);
  readList("resources", "path", resources_);
  if (auto it = doc.find("scenes"); it != doc.end() && it->is_array()) {
    for (const json& j : *it) {
      CatalogScene s{Text(j, "name"), Text(j, "file")};
      if (s.name.empty() || s.file.empty())
        warn("a scene lacks \"name\" or \"file\": " + JsonExcerpt(j));
      else
        scenes_.push_back(std::move(s));
    }
  }
  return true;
}

// An unknown address gives an empty vector, never null elements.
std::vector<const CatalogEntry*> Catalog::FindAddress(const std::string& address) const {
  std::vector<const CatalogEntry*> out;
  for (const CatalogEntry& e : assets_)
    if (e.key == address) out.push_back(&e);
  return out;
}

std::vector<const CatalogEntry*> Catalog::WithLabel(const std::string& label) const {
  std::vector<const CatalogEntry*> out;
  for (const CatalogEntry& e : assets_)
    if (e.HasLabel(label)) out.push_back(&e);
  return out;
}

// If a path is listed twice, the earlier entry hides the later one.
const CatalogEntry* Catalog::FindResource(const std::string& path) const {
  for (const CatalogEntry& e : resources_)
    if (e.key == path) return &e;
  return nullptr;
}

const CatalogScene* Catalog::FindScene(const std::string& name) const {
  for (const CatalogScene& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

// The index counts accepted scenes, not array positions: with A, a nameless scene and B in the
// file, B has index 1.
int Catalog::SceneIndex(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
