/*
 * Checks the preference store against its file, Preferences.json, in a temporary folder. A set or
 * delete writes the file at once, so the tests can call Restart without saving first, and what
 * they read afterwards comes from disk and not from memory. Two tests work beneath the store, one
 * by putting unreadable bytes in the file and one by making the rename fail.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/UserDataFolder.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::LogLevel;
using engine::Preferences;

class PreferencesTest : public ::testing::Test {
 protected:
  // Makes the store read its file again, as a new run of the game would.
  void Restart() { engine::UserDataFolder::SetPath(data.Path()); }

  tw::test::TempDataFolder data;
  engine::LogCapture log;
};

TEST_F(PreferencesTest, ValuesPersistAcrossRunsAndAbsentOrOtherKindsGiveTheDefault) {
  Preferences::SetInt("LastSelectedDifficultID", 2);
  Preferences::SetFloat("NoteSpeed", 7.25f);
  Preferences::SetString("LastSelectedSongID", "曲_Song01");
  // An empty string counts as a stored value: it reads back as "" and not as the default, and
  // HasKey is true.
  Preferences::SetString("Empty", "");
  Restart();

  // Read back with the defaults -1, 0.5 and "none".
  struct Row {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  } rows[] = {
      {"LastSelectedDifficultID", 2, 2.0f, "none"},  // a whole number also reads as a float
      {"NoteSpeed", -1, 7.25f, "none"},
      {"LastSelectedSongID", -1, 0.5f, "曲_Song01"},
      {"Empty", -1, 0.5f, ""},
      {"Missing", -1, 0.5f, "none"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    // A value of another kind is not converted: NoteSpeed holds 7.25, and GetInt gives -1, not 7.
    EXPECT_EQ(Preferences::GetInt(r.key, -1), r.asInt);
    // Exact comparison works because 7.25, 2 and 0.5 have exact binary forms.
    EXPECT_EQ(Preferences::GetFloat(r.key, 0.5f), r.asFloat);
    EXPECT_EQ(Preferences::GetString(r.key, "none"), r.asString);
    EXPECT_EQ(Preferences::HasKey(r.key), std::string(r.key) != "Missing");
  }
  EXPECT_FALSE(data.Exists("Preferences.json.tw-tmp"));
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterARestart) {
  Preferences::SetInt("Debug/A", 1);
  Preferences::SetInt("Debug/B", 2);
  Preferences::DeleteKey("Debug/A");
  Restart();
  EXPECT_FALSE(Preferences::HasKey("Debug/A"));
  EXPECT_EQ(Preferences::GetInt("Debug/B"), 2);

  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("Debug/B"));
}

TEST_F(PreferencesTest, ABrokenFileGivesDefaultsAndIsKeptAsideUnchanged) {
  // Well-formed JSON, but nested 200000 deep. A reader that recursed once per level could run out
  // of stack, so the store must treat it as unreadable and not crash.
  const std::string deep = "{\"LastSelectedSongID\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
  const std::string broken[] = {"{\"LastSelectedSongID\": \"So", "\x01\x02garbage", "", "[1, 2]", deep};
  for (const std::string& bytes : broken) {
    SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 40)));
    data.Write("Preferences.json", bytes);
    // Frees the name of the kept copy, so the one read below comes from this round and not the
    // last.
    std::filesystem::remove(data / "Preferences.json_1");
    log.Clear();
    // The bytes were written behind the store's back; until this call it could still answer from
    // memory.
    Restart();

    EXPECT_EQ(Preferences::GetString("LastSelectedSongID", "default"), "default");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_EQ(data.Read("Preferences.json_1"), bytes) << "the unreadable file is kept as it was";

    Preferences::SetString("LastSelectedMapID", "Main_01");
    EXPECT_EQ(data.Read("Preferences.json_1"), bytes) << "a later write does not touch the kept copy";
    Restart();
    EXPECT_EQ(Preferences::GetString("LastSelectedMapID"), "Main_01");
  }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndSaveRetriesIt) {
  Preferences::SetInt("Volume", 3);
  std::string before = data.Read("Preferences.json");

  // The hook runs just before the new file would replace the old one, so throwing here leaves the
  // old file in place: it still says 3 while memory says 9.
  auto previous = engine::FileSystem::SetBeforeRenameHook(
      [](const std::filesystem::path&, const std::filesystem::path&) { throw std::runtime_error("disk unplugged"); });
  EXPECT_NO_THROW(Preferences::SetInt("Volume", 9));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "preferences not saved"));
  EXPECT_EQ(Preferences::GetInt("Volume"), 9) << "the value is kept in memory";
  EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(data.Read("Preferences.json"), before);
  // The hook is shared by the whole process, so it must be put back for the retry below and for
  // later tests.
  engine::FileSystem::SetBeforeRenameHook(previous);

  // No new set is needed: Save writes the 9 still held in memory, and the restart proves it
  // reached the file.
  EXPECT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetInt("Volume"), 9);
}

}  // namespace
