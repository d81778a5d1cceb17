/*
 * Runs the file helpers against a real folder in the system's temporary directory, then checks the
 * stack-trace text, the error log and the main-thread test without it. The fixture gives each of
 * its tests an emptied root folder, and relative names become full paths below it. Files are set
 * up with a plain stream but mostly read back through IOUtil::ReadFile, so a fault in ReadFile can
 * also fail the write, move and copy tests. The thread test changes a process-wide value and has
 * to put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/IOUtil.h"
#include "framework/core/MainThread.h"

namespace fs = std::filesystem;

namespace {

// The JSON test depends on both the default bpm of 120 and the field names registered at the end
// of the file.
struct ChartHeader : engine::Reflectable {
  TW_TYPE(ChartHeader, engine::Reflectable)
  std::string title = "song";
  int bpm = 120;
};

class IOUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder name, so different tests can run at the same
    // time in separate processes. Two runs of the same test would still share a folder.
    root = fs::temp_directory_path() /
           ("tw_ioutil_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since some tests count or list the
    // entries they find.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    // Gives the owner full rights again, so that remove_all can empty root even after a test has
    // restricted it. This call throws if root itself is gone, so a test must leave that folder in
    // place.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  std::string P(const std::string& relative) const { return (root / relative).string(); }
  // Binary mode keeps bytes such as \r, \n and byte-order marks as given. The unnamed stream
  // closes at the end of its statement, so the text is on disk before the caller goes on.
  static void Put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Get(const std::string& path) { return IOUtil::ReadFile(path).value_or("<none>"); }

  fs::path root;
};

TEST_F(IOUtilTest, WriteFileCreatesFoldersAndReplacesTheWholeText) {
  // The capture has to exist before the writes, because the Info line naming the path is looked
  // for afterwards.
  engine::LogCapture log;
  std::string path = P("a/b/c/chart.json");
  IOUtil::WriteFile(std::string("a long first text"), path);
  EXPECT_EQ(Get(path), "a long first text");
  // The second text is shorter on purpose: 5 characters written over 17 without truncation would
  // read "shortg first text".
  IOUtil::WriteFile(std::string("short"), path);
  EXPECT_EQ(Get(path), "short") << "no tail of the old text";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, path));
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
    EXPECT_EQ(entry.path().filename(), "chart.json") << "no temporary file is left behind";
}

TEST_F(IOUtilTest, WriteFileOfAnObjectWritesItsFieldsAsJson) {
  ChartHeader h;
  h.title = "曲";
  IOUtil::WriteFile(h, P("h.json"), false);
  // The keys come out in alphabetical order, not in the registered order of title, then bpm.
  // Non-ASCII text stays as UTF-8 and is not escaped.
  EXPECT_EQ(Get(P("h.json")), R"({"bpm":120,"title":"曲"})");
  IOUtil::WriteFile(h, P("pretty.json"), true);
  EXPECT_EQ(Get(P("pretty.json")), "{\n    \"bpm\": 120,\n    \"title\": \"曲\"\n}");
  // Reads the raw bytes because ReadFile drops a byte-order mark and would hide one here.
  std::ifstream raw(P("h.json"), std::ios::binary);
  EXPECT_EQ(raw.get(), '{') << "UTF-8 without a byte-order mark";
}

TEST_F(IOUtilTest, WriteFileReplacesTheFileInOneStepSoTheOldOneNeverShowsHalfWritten) {
  std::string path = P("save/chart.json");
  IOUtil::WriteFile(std::string("old text, whole"), path);
  // Opening reads nothing yet; the bytes are fetched by the iterators after the second write.
  // Truncating the file in place would therefore make this reader see "new". The test relies on a
  // system where an open file survives being replaced.
  std::ifstream reader(path, std::ios::binary);  // a reader that opened the old file
  IOUtil::WriteFile(std::string("new"), path);
  std::string seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "old text, whole") << "the old file was replaced, not truncated under the reader";
  EXPECT_EQ(Get(path), "new");
}

TEST_F(IOUtilTest, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
  // Makes chart.json a folder with content, so the write to that name has to fail at its target.
  Put(P("chart.json/inside.txt"), "a folder in the way");
  EXPECT_THROW(IOUtil::WriteFile(std::string("text"), P("chart.json")), fs::filesystem_error);
  EXPECT_EQ(Get(P("chart.json/inside.txt")), "a folder in the way");
  int entries = 0;
  // Adds 1 for each entry in root. Only the chart.json folder may be there; a leftover temporary
  // file beside it would give 2.
  for (const auto& entry : fs::directory_iterator(root)) entries += entry.exists();
  EXPECT_EQ(entries, 1);
}

TEST_F(IOUtilTest, ReadFileCases) {
  // A missing file is an ordinary empty result, while a path that exists but is a folder throws.
  EXPECT_FALSE(IOUtil::ReadFile(P("missing.txt")));
  EXPECT_THROW(IOUtil::ReadFile(root.string()), fs::filesystem_error) << "a folder is not read as empty text";
  // The literal is split because a hex escape takes in every hex digit that follows, and a, b and
  // c are all hex digits.
  Put(P("bom8.txt"), "\xEF\xBB\xBF" "abc");
  EXPECT_EQ(Get(P("bom8.txt")), "abc");
  // The length of 6 is needed because the text holds a zero byte, where a plain C string would
  // end. After the mark FF FE, 61 00 is "a" and 42 30 is U+3042, low byte first.
  Put(P("bom16.txt"), std::string("\xFF\xFE" "a\0\x42\x30", 6));
  EXPECT_EQ(Get(P("bom16.txt")), "a\xE3\x81\x82") << "UTF-16 text comes back as UTF-8 (a, あ)";
  Put(P("plain.txt"), "plain\n");
  EXPECT_EQ(Get(P("plain.txt")), "plain\n");
}

TEST_F(IOUtilTest, CreateAndDeleteHelpers) {
  // Creates only the folders above the last name, never the file itself.
  IOUtil::CreateFileDirectorySafe(P("x/y/file.txt"));
  EXPECT_TRUE(fs::is_directory(root / "x/y"));
  EXPECT_FALSE(fs::exists(root / "x/y/file.txt"));
  // A bare file name has no parent folder, so there is nothing to create and no reason to fail.
  EXPECT_NO_THROW(IOUtil::CreateFileDirectorySafe("no-folder.txt"));
  IOUtil::CreateDirectorySafe(P("d/e"));
  EXPECT_TRUE(fs::is_directory(root / "d/e"));

  Put(P("tree/a.txt"), "a");
  Put(P("tree/sub/b.txt"), "b");
  // One call handles a folder tree, a single file and a missing path alike; the last is not an
  // error.
  IOUtil::SafeFileDelete(P("tree"));
  EXPECT_FALSE(IOUtil::Exists(P("tree"))) << "a folder goes with its whole tree";
  Put(P("f.txt"), "f");
  IOUtil::SafeFileDelete(P("f.txt"));
  EXPECT_FALSE(IOUtil::Exists(P("f.txt")));
  EXPECT_NO_THROW(IOUtil::SafeFileDelete(P("nothing")));
}

TEST_F(IOUtilTest, SafeMoveCases) {
  // A missing source leaves the destination alone.
  Put(P("dest.txt"), "keep me");
  // The source has to be checked before the destination is cleared, or this call would lose
  // dest.txt for nothing.
  IOUtil::SafeMove(P("missing.txt"), P("dest.txt"));
  EXPECT_EQ(Get(P("dest.txt")), "keep me");

  // A file replaces a file.
  Put(P("src.txt"), "new");
  IOUtil::SafeMove(P("src.txt"), P("dest.txt"));
  EXPECT_EQ(Get(P("dest.txt")), "new");
  EXPECT_FALSE(IOUtil::Exists(P("src.txt")));

  // A file replaces a folder; a folder replaces a folder.
  Put(P("in/the/way.txt"), "x");
  Put(P("one.txt"), "1");
  // "in" is a folder with a nested file at this point, so the whole tree must go before the file
  // can take its name.
  IOUtil::SafeMove(P("one.txt"), P("in"));
  EXPECT_EQ(Get(P("in")), "1");
  Put(P("dirA/a.txt"), "a");
  Put(P("dirB/b.txt"), "b");
  // The move replaces and does not merge: b.txt disappears with the old dirB.
  IOUtil::SafeMove(P("dirA"), P("dirB"));
  EXPECT_EQ(Get(P("dirB/a.txt")), "a");
  EXPECT_FALSE(IOUtil::Exists(P("dirB/b.txt")));
  EXPECT_FALSE(IOUtil::Exists(P("dirA")));

  // Moving onto itself keeps it.
  IOUtil::SafeMove(P("dirB"), P("dirB"));
  // Clearing the destination first would delete the source here, as both are the same folder.
  EXPECT_EQ(Get(P("dirB/a.txt")), "a");
}

TEST_F(IOUtilTest, DirectoryCopyJoinsRealPaths) {
  Put(P("src/a.txt"), "a");
  Put(P("src/sub/b.txt"), "b");
  Put(P("src/sub/deeper/c.txt"), "c");
  Put(P("dst/a.txt"), "old");
  IOUtil::DirectoryCopy(P("src"), P("dst"));
  EXPECT_EQ(Get(P("dst/a.txt")), "a") << "an existing file is overwritten";
  EXPECT_EQ(Get(P("dst/sub/b.txt")), "b");
  EXPECT_EQ(Get(P("dst/sub/deeper/c.txt")), "c");
  // Where a backslash is an ordinary character in names, joining with it would create one file
  // called "sub\b.txt" instead of a file inside sub. No entry under root may contain one.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();

  // A missing source neither throws nor leaves an empty destination folder.
  IOUtil::DirectoryCopy(P("nothing"), P("dst2"));
  EXPECT_FALSE(IOUtil::Exists(P("dst2")));
}

TEST_F(IOUtilTest, ProjectPathDropsAssets) {
  EXPECT_EQ(IOUtil::ProjectPath("/home/u/Game/Assets"), "/home/u/Game");
  // The relative path is joined to the folder above Assets, so Assets does not appear in the
  // result.
  EXPECT_EQ(IOUtil::GetFullPath("Songs/a.json", "/home/u/Game/Assets"), "/home/u/Game/Songs/a.json");
}

TEST(ModifyStackTraceLink, Cases) {
  EXPECT_EQ(IOUtil::ModifyStackTraceLink("plain text"), "<color=#66CC99>plain text</color>");
  // Without a line break the location gets no link, yet a newline still follows the closing tag;
  // plain text gets none.
  EXPECT_EQ(IOUtil::ModifyStackTraceLink("at in /src/Play.cpp:12"), "<color=#66CC99>at in /src/Play.cpp:12</color>\n")
      << "a marker with no line break after it";
  // The location is split at the colon before the number: the path becomes href and 12 becomes
  // line. The space and \r\n after it stay outside the link.
  EXPECT_EQ(IOUtil::ModifyStackTraceLink("Boom\r\n  at Run () in /src/Play.cpp:12 \r\n"),
            "<color=#66CC99>Boom\r\n  at Run () in <a href=\"/src/Play.cpp\" line=\"12\">/src/Play.cpp:12</a> \r\n"
            "</color>\n");
  EXPECT_EQ(IOUtil::ModifyStackTraceLink("x in /a.cpp:34 \r\ny in /b.cpp:56 \r\n"),
            "<color=#66CC99>x in <a href=\"/a.cpp\" line=\"34\">/a.cpp:34</a> \r\n"
            "y in <a href=\"/b.cpp\" line=\"56\">/b.cpp:56</a> \r\n</color>\n");
  // Checks only the final character, so this case fixes the newline at the end but not how the
  // location is marked up.
  EXPECT_EQ(IOUtil::ModifyStackTraceLink("no in before /a.cpp:1\r\n").back(), '\n');
}

TEST(PutQualifiedLog, LogsTheErrorAfterTwoLineBreaksInTheColourTag) {
  engine::LogCapture log;
  IOUtil::PutQualifiedLog(engine::InvalidOperationException("save is broken"));
  auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "<color=#66CC99>\n\nengine::InvalidOperationException: save is broken</color>");
}

// The test runs on the process's first thread, as the game does.
TEST(MainThread, IsMainThreadIsTheFirstThreadWhateverCurrentHolds) {
  // Current is shared by the whole process, so it is saved here and restored on the last line. The
  // checks between are non-fatal, which lets a failure still reach the restore.
  const std::thread::id saved = MainThread::Current;
  std::thread::id worker;
  std::thread recorder([&] { worker = std::this_thread::get_id(); });
  recorder.join();
  // Tries no thread, this thread and a finished worker as the recorded one. The id of a finished
  // thread may be reused, so the new worker below can even carry the recorded id.
  for (std::thread::id current : {std::thread::id{}, std::this_thread::get_id(), worker}) {
    MainThread::Current = current;
    EXPECT_TRUE(MainThread::IsMainThread()) << "recorded: " << current;
    // Starts at the wrong answer, so the check fails unless the worker really stores a result.
    bool onWorker = true;
    std::thread other([&] { onWorker = MainThread::IsMainThread(); });
    other.join();
    EXPECT_FALSE(onWorker) << "recorded: " << current;
  }
  // Even the thread recorded as the main one is not it when it is a worker.
  bool recordedWorker = true;
  std::thread self([&] {
    MainThread::Current = std::this_thread::get_id();
    recordedWorker = MainThread::IsMainThread();
  });
  self.join();
  EXPECT_FALSE(recordedWorker);
  MainThread::Current = saved;
}

}  // namespace

// Stands outside the unnamed namespace. The names given here are the keys expected in the JSON
// text.
TW_DEFINE_TYPE(ChartHeader, "test.io.ChartHeader") {
  TW_FIELD(title);
  TW_FIELD(bpm);
}
