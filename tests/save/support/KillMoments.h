#pragma once
// Kills and full disks during one action, simulated at the file layer's
// seam (FileSystem::SetBeforeRenameHook), for tests that start the game
// again on the files left behind.
//
// KillMoments records the data folder at every moment a kill can fall on:
// just before each file lands (its finished temporary file beside it), with
// its write torn (a temporary file cut in half), and just after it landed.
// DiskFull makes every write from the n-th on fail, as a full disk does.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"

namespace tw::test {

// Every file under root by its path relative to root.
using FolderFiles = std::map<std::string, std::string>;

inline FolderFiles ReadFolder(const std::filesystem::path& root) {
  FolderFiles files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec || !it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    files[std::filesystem::relative(it->path(), root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// root holds exactly files afterwards; the save files' cache forgets it all.
inline void PutFolder(const std::filesystem::path& root, const FolderFiles& files) {
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  for (const auto& [path, bytes] : files) {
    const std::filesystem::path full = root / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
  }
  engine::SaveFiles::ClearCache();
}

class KillMoments {
 public:
  struct Moment {
    std::string what;
    FolderFiles files;
  };

  explicit KillMoments(std::filesystem::path root) : root_(std::move(root)) {
    previous_ = engine::FileSystem::SetBeforeRenameHook(
        [this](const std::filesystem::path& temporary, const std::filesystem::path& target) {
          const std::string name = std::filesystem::relative(target, root_).generic_string();
          const std::string temp = std::filesystem::relative(temporary, root_).generic_string();
          FolderFiles now = ReadFolder(root_);
          moments_.push_back({"before " + name + " lands", now});
          FolderFiles torn = now;
          torn[temp] = now[temp].substr(0, now[temp].size() / 2);
          moments_.push_back({name + " torn", torn});
          FolderFiles landed = now;
          landed[name] = landed[temp];
          landed.erase(temp);
          moments_.push_back({"after " + name + " lands", landed});
        });
  }
  ~KillMoments() { Stop(); }
  KillMoments(const KillMoments&) = delete;
  KillMoments& operator=(const KillMoments&) = delete;

  // Every moment so far and the folder as the action left it.
  std::vector<Moment> Take() {
    Stop();
    std::vector<Moment> out = std::move(moments_);
    out.push_back({"after the action", ReadFolder(root_)});
    return out;
  }

 private:
  void Stop() {
    if (!stopped_) engine::FileSystem::SetBeforeRenameHook(previous_);
    stopped_ = true;
  }

  std::filesystem::path root_;
  engine::FileSystem::BeforeRenameHook previous_;
  std::vector<Moment> moments_;
  bool stopped_ = false;
};

class DiskFull {
 public:
  // Writes numbered from 0; the first `from` of them still land.
  explicit DiskFull(int from) {
    auto count = std::make_shared<int>(0);
    previous_ = engine::FileSystem::SetBeforeRenameHook(
        [count, from](const std::filesystem::path&, const std::filesystem::path&) {
          if ((*count)++ >= from) throw std::runtime_error("No space left on device");
        });
    count_ = count;
  }
  ~DiskFull() { engine::FileSystem::SetBeforeRenameHook(previous_); }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;
  // The writes tried so far.
  int Tried() const { return *count_; }

 private:
  engine::FileSystem::BeforeRenameHook previous_;
  std::shared_ptr<int> count_;
};

// What an action changes, by name, as a test reads it from the live records.
// An action made of several changes names each value "change:value"; each
// change is then all old or all new by itself.
using Values = std::map<std::string, double>;

// An action, a start of the game on the files, and what the records hold;
// prepare (when given) runs after each start, before the action.
struct ActionUnderTest {
  std::function<void()> act;
  std::function<void()> restart;
  std::function<Values()> read;
  std::function<void()> prepare = nullptr;
};

// The values of one change ("" for names without a change).
inline Values ChangeOf(const Values& all, const std::string& change) {
  Values part;
  for (const auto& [name, value] : all) {
    const std::size_t colon = name.find(':');
    if ((colon == std::string::npos ? std::string() : name.substr(0, colon)) == change) part[name] = value;
  }
  return part;
}

// Each change of now is as in before or as in after.
inline void ExpectEachChangeOldOrNew(const Values& now, const Values& before, const Values& after) {
  std::vector<std::string> changes;
  for (const auto& [name, value] : now) {
    const std::size_t colon = name.find(':');
    const std::string change = colon == std::string::npos ? std::string() : name.substr(0, colon);
    if (changes.empty() || changes.back() != change) changes.push_back(change);
  }
  for (const std::string& change : changes) {
    const Values n = ChangeOf(now, change), b = ChangeOf(before, change), a = ChangeOf(after, change);
    EXPECT_TRUE(n == b || n == a) << (change.empty() ? "" : change + ": ") << ::testing::PrintToString(n)
                                  << "\nold " << ::testing::PrintToString(b) << "\nnew "
                                  << ::testing::PrintToString(a);
  }
}

// The action's records after a restart on the files of every kill moment
// are all old or all new; the new ones are reached. Leaves the folder as it
// was before.
inline void ExpectKillsLeaveAllOrNothing(const std::filesystem::path& root, const ActionUnderTest& a) {
  const FolderFiles start = ReadFolder(root);
  if (a.prepare) a.prepare();
  const Values before = a.read();
  std::vector<KillMoments::Moment> moments;
  {
    KillMoments kills(root);
    a.act();
    moments = kills.Take();
  }
  const Values after = a.read();
  EXPECT_NE(after, before) << "the action changes something";
  EXPECT_GE(moments.size(), 4u) << "the action writes";
  for (const KillMoments::Moment& moment : moments) {
    SCOPED_TRACE("killed " + moment.what);
    PutFolder(root, moment.files);
    a.restart();
    ExpectEachChangeOldOrNew(a.read(), before, after);
  }
  PutFolder(root, start);
  a.restart();
}

// From each write of the action on, the disk is full: the game goes on with
// records that are all old or all new, and a restart (the disk free again)
// reads exactly those. told(saved) checks what the player was told.
inline void ExpectFullDiskLeavesAllOrNothing(const std::filesystem::path& root, const ActionUnderTest& a,
                                             const std::function<void(bool saved)>& told = nullptr) {
  const FolderFiles start = ReadFolder(root);
  if (a.prepare) a.prepare();
  const Values before = a.read();
  a.act();
  const Values after = a.read();
  for (int from = 0;; ++from) {
    SCOPED_TRACE("the disk full from write " + std::to_string(from));
    PutFolder(root, start);
    a.restart();
    if (a.prepare) a.prepare();
    Values live;
    int tried = 0;
    {
      DiskFull full(from);
      a.act();
      live = a.read();
      tried = full.Tried();
    }
    ExpectEachChangeOldOrNew(live, before, after);
    if (told) told(live == after);
    a.restart();
    EXPECT_EQ(a.read(), live) << "the next start reads what the game went on with";
    if (from >= tried) break;
  }
  PutFolder(root, start);
  a.restart();
}

}  // namespace tw::test
