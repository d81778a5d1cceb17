#pragma once
// The save-file library: files of several named entries under the user data folder.
//
// A file is one JSON object from entry name to record; paths are relative to
// the user data folder ("Localfiles/ActorData.twp"). Records are any type
// that reads and writes JSON (a TW_TYPE class with TW_FIELDs, a number, a
// text, a list of those): reading is tolerant (a missing field keeps its
// default, an unknown one is ignored), and Save replaces one entry while
// keeping the others. Writes go to a temporary file, flushed to disk, that is
// renamed into place. Parsed files are cached until they are written,
// deleted, or changed on disk.
//
// Errors (StorageErrors.h): SaveFileNotFoundException, SaveKeyNotFoundException,
// SaveFileBrokenException (a file that exists but cannot be parsed) and
// StorageWriteException.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Serialize.h"

namespace engine {

class SaveFiles {
 public:
  // A regular file at path.
  static bool FileExists(std::string_view path);
  // The file holds an entry named key. False when there is no file; raises
  // SaveFileBrokenException when the file cannot be parsed.
  static bool KeyExists(std::string_view key, std::string_view path);

  // The entry read as a T, starting from a default-constructed T.
  template <class T>
  static T Load(std::string_view key, std::string_view path) {
    T value{};
    LoadInto(key, path, value);
    return value;
  }
  // The entry read over an existing value: fields it lacks keep their values.
  template <class T>
  static void LoadInto(std::string_view key, std::string_view path, T& value) {
    LoadWith(key, path, HasFieldList<T>, [&value](const nlohmann::json& j, SerializeContext& ctx) {
      using engine::ReadJson;
      ReadJson(j, value, ctx);
    });
  }
  // The entry as JSON text.
  static std::string LoadText(std::string_view key, std::string_view path);

  // Writes value as the entry key of the file, keeping the other entries. A
  // file that cannot be parsed is not overwritten: it is moved aside first
  // ("{path}_{n}", logged) and a new file holding only this entry is written.
  template <class T>
  static void Save(std::string_view key, const T& value, std::string_view path) {
    SaveWith(key, path, [&value](nlohmann::json& j) {
      using engine::WriteJson;
      WriteJson(j, value);
    });
  }
  // Writes JSON text as the entry; text that is not JSON raises ArgumentException.
  static void SaveText(std::string_view key, std::string_view jsonText, std::string_view path);

  // Removes the file (nothing when there is none).
  static void DeleteFile(std::string_view path);

  // Names of the files and of the folders directly inside folder ("" is the
  // data folder itself), in name order; empty when the folder does not exist.
  static std::vector<std::string> GetFiles(std::string_view folder);
  static std::vector<std::string> GetDirectories(std::string_view folder);

  // Forgets every parsed file.
  static void ClearCache();

  // Type-erased forms of the templates above.
  using Reader = std::function<void(const nlohmann::json&, SerializeContext&)>;
  using Writer = std::function<void(nlohmann::json&)>;
  static void LoadWith(std::string_view key, std::string_view path, bool record, const Reader& read);
  static void SaveWith(std::string_view key, std::string_view path, const Writer& write);
};

}  // namespace engine
