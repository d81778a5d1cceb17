// libFuzzer target of the save-file and layout readers: any bytes, as a save
// file, as the preferences or as a layout, are refused (logged, a broken file
// kept aside) or read; a record read is written back and reads again to the
// same values. No crash, leak or sanitizer report on the way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/assets/Layout.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"
#include "framework/core/SerializableDateTime.h"
#include "framework/core/UDictionary.h"
#include "masterdata/ids/DifficultID.h"
#include "save/files/SaveFileSO.h"
#include "save/result/StatisticsData.h"

namespace fuzz {

TW_ENUM(eMood, Calm, Busy = 5)

struct Entry : engine::Reflectable {
  TW_TYPE(Entry, engine::Reflectable)
  std::string Name;
  std::vector<std::int32_t> Counts;
};

// A field of every kind the readers know.
struct Record : engine::Reflectable {
  TW_TYPE(Record, engine::Reflectable)
  bool Flag = false;
  std::int32_t Count = 0;
  std::uint32_t Mask = 0;
  std::int64_t Total = 0;
  float Gauge = 0;
  double Exact = 0;
  std::string Title;
  eMood Mood = eMood::Calm;
  engine::Vector2 Offset{0, 0};
  engine::Vector3 Position{0, 0, 0};
  engine::Vector2Int Cell{0, 0};
  engine::Color Tint{1, 1, 1, 1};
  engine::Color32 Shade{0, 0, 0, 255};
  engine::Rect Area{};
  std::vector<Entry> Entries;
  std::vector<bool> Bits;
  ID::DifficultID Difficulty;
  SerializableDateTime When;
  UDictionary<std::string, std::int32_t> Named;
};

// A component of layouts with those fields and references.
struct Holder : engine::Behaviour {
  TW_TYPE(Holder, engine::Behaviour)
  Record Data;
  engine::Ptr<engine::GameObject> Target;
  engine::Ptr<Holder> Other;
};

const char* const kSave = "Localfiles/Fuzz.twp";

// The record as written; the dictionary apart, as its order may change.
nlohmann::json Written(const Record& r) {
  nlohmann::json j;
  engine::WriteFields(j, r, r.GetTypeInfo());
  j.erase("Named");
  return j;
}
bool Same(const Record& a, const Record& b) {
  using Map = std::unordered_map<std::string, std::int32_t>;
  return Written(a) == Written(b) && static_cast<const Map&>(a.Named) == static_cast<const Map&>(b.Named);
}

void Put(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void SaveFile(const std::filesystem::path& data, std::string_view bytes) {
  Put(data / kSave, bytes);
  engine::SaveFiles::ClearCache();
  Record read;
  try {
    if (!engine::SaveFiles::KeyExists("Record", kSave)) return;
    engine::SaveFiles::LoadInto("Record", kSave, read);
  } catch (const engine::StorageException&) {
    return;
  }
  // Once written, a record reads back the same. (The first write may still
  // change it: a date's text wins over its count when both are there.)
  engine::SaveFiles::Save("Record", read, kSave);
  Record once = engine::SaveFiles::Load<Record>("Record", kSave);
  engine::SaveFiles::Save("Record", once, kSave);
  if (!Same(engine::SaveFiles::Load<Record>("Record", kSave), once)) std::abort();
}

void UniqueRecord(const std::filesystem::path& data, std::string_view bytes) {
  using UserDatas::StatisticsData;
  Put(data / StatisticsData::GetName(""), bytes);
  engine::SaveFiles::ClearCache();
  auto defaults = std::make_shared<UserDatas::SaveFileSO<StatisticsData>>();
  if (!StatisticsData::LoadOrDefault(defaults, "", true)) std::abort();  // never none with a default
  StatisticsData::Save(nullptr, "");
}

void PreferencesFile(const std::filesystem::path& data, std::string_view bytes) {
  Put(data / engine::Preferences::kFileName, bytes);
  engine::UserDataFolder::SetPath(data);  // read again, as at a new start
  engine::Preferences::GetInt("LastSelectedDifficultID", -1);
  engine::Preferences::GetString("LastSelectedSongID", "");
  engine::Preferences::SetInt("LastSelectedDifficultID", 2);
}

void LayoutText(std::string_view bytes) {
  std::string error;
  auto layout = engine::Layout::Parse(std::string(bytes), error);
  if (!layout) return;
  engine::Runtime runtime;
  layout->Instantiate();
  runtime.Step();
}

std::filesystem::path& DataFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace fuzz

TW_DEFINE_TYPE(fuzz::Entry, "fuzz.Entry") {
  TW_FIELD(Name);
  TW_FIELD(Counts);
}
TW_DEFINE_TYPE(fuzz::Record, "fuzz.Record") {
  TW_FIELD(Flag);
  TW_FIELD(Count);
  TW_FIELD(Mask);
  TW_FIELD(Total);
  TW_FIELD(Gauge);
  TW_FIELD(Exact);
  TW_FIELD(Title);
  TW_FIELD(Mood);
  TW_FIELD(Offset);
  TW_FIELD(Position);
  TW_FIELD(Cell);
  TW_FIELD(Tint);
  TW_FIELD(Shade);
  TW_FIELD(Area);
  TW_FIELD(Entries);
  TW_FIELD(Bits);
  TW_FIELD(Difficulty);
  TW_FIELD(When);
  TW_FIELD(Named);
}
TW_DEFINE_TYPE(fuzz::Holder, "fuzz.Holder") {
  TW_FIELD(Data);
  TW_FIELD(Target);
  TW_FIELD(Other);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsoleEnabled(false);
  fuzz::DataFolder() = std::filesystem::temp_directory_path() / ("tw-save-fuzz-" + std::to_string(::getpid()));
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(fuzz::DataFolder(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const std::filesystem::path& data = fuzz::DataFolder();
  // Files kept aside would pile up: every input starts from an empty folder.
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::UserDataFolder::SetPath(data);
  fuzz::SaveFile(data, text);
  fuzz::UniqueRecord(data, text);
  fuzz::PreferencesFile(data, text);
  fuzz::LayoutText(text);
  return 0;
}
