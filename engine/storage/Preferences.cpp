#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

struct Store {
  std::mutex mutex;
  bool loaded = false;
  unsigned generation = 0;
  fs::path file;
  json values = json::object();
  bool dirty = false;
  // The old file could be neither read nor moved aside: never write over it.
  bool readOnly = false;
};

Store& TheStore() {
  static Store s;
  return s;
}

void Load(Store& s) {
  s.file = UserDataFolder::Path() / Preferences::kFileName;
  s.values = json::object();
  s.dirty = false;
  s.readOnly = false;
  std::string problem;
  try {
    std::optional<std::string> text = FileSystem::ReadAll(s.file);
    if (!text) return;
    json parsed = ParseJson(*text);
    if (parsed.is_object()) {
      s.values = std::move(parsed);
      return;
    }
    problem = "not an object of keys";
  } catch (const std::exception& e) {
    problem = e.what();
  }
  try {
    fs::path aside = FileSystem::MoveAside(s.file);
    Log::Error("preferences \"" + s.file.string() + "\" cannot be read (" + problem + "); defaults are used, the file is kept as \"" +
               aside.filename().string() + "\"");
  } catch (const std::exception& e) {
    s.readOnly = true;
    Log::Error("preferences \"" + s.file.string() + "\" cannot be read (" + problem +
               ") nor moved aside (" + e.what() + "); defaults are used and nothing is saved");
  }
}

// The store of the current data folder, loaded on first use and again after the folder changed.
Store& Loaded(std::unique_lock<std::mutex>& lock) {
  Store& s = TheStore();
  lock = std::unique_lock(s.mutex);
  unsigned generation = UserDataFolder::Generation();
  if (!s.loaded || s.generation != generation) {
    Load(s);
    s.loaded = true;
    s.generation = generation;
  }
  return s;
}

bool Write(Store& s) {
  if (s.readOnly) return false;
  try {
    FileSystem::WriteAtomically(s.file, DumpJson(s.values, 2));
    s.dirty = false;
    return true;
  } catch (const StorageException& e) {
    s.dirty = true;
    Log::Error(std::string("preferences not saved: ") + e.what());
    return false;
  }
}

void Set(std::string_view key, json value) {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  std::string k(key);
  auto it = s.values.find(k);
  if (it != s.values.end() && *it == value && it->type() == value.type()) return;
  s.values[k] = std::move(value);
  Write(s);
}

const json* Find(Store& s, std::string_view key) {
  auto it = s.values.find(std::string(key));
  return it == s.values.end() ? nullptr : &*it;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
  std::unique_lock<std::mutex> lock;
  const json* v = Find(Loaded(lock), key);
  if (!v || !v->is_number_integer()) return defaultValue;
  std::int64_t n = v->get<std::int64_t>();
  if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
    return defaultValue;
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(n);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  std::unique_lock<std::mutex> lock;
  const json* v = Find(Loaded(lock), key);
  if (!v || !v->is_number()) return defaultValue;
  return v->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  std::unique_lock<std::mutex> lock;
  const json* v = Find(Loaded(lock), key);
  if (!v || !v->is_string()) return std::string(defaultValue);
  return v->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, json(value)); }

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; they would come back as null.
  if (!std::isfinite(value)) {
    Log::Warning("preference \"" + std::string(key) + "\": a float that is not finite is not stored");
    return;
  }
  Set(key, json(static_cast<double>(value)));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  json j(std::string{value});
  try {
    (void)DumpJson(j);
  } catch (const json::exception&) {
    Log::Error("preference \"" + std::string(key) + "\": the text is not valid UTF-8 and is not stored");
    return;
  }
  Set(key, std::move(j));
}

bool Preferences::HasKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  return Find(Loaded(lock), key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  if (s.values.erase(std::string(key)) > 0) Write(s);
}

void Preferences::DeleteAll() {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  if (s.values.empty()) return;
  s.values = json::object();
  Write(s);
}

bool Preferences::Save() {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  return !s.dirty || Write(s);
}

}  // namespace engine
