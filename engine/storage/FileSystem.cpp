#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/storage/StorageErrors.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTemporarySuffix = ".tw-tmp";

std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}
FileSystem::BeforeRenameHook& Hook() {
  static FileSystem::BeforeRenameHook hook;
  return hook;
}
std::atomic<bool> g_skipUnchanged{true};

std::string ErrnoText(const std::string& what, const fs::path& path, int err) {
  return what + " " + path.string() + ": " + std::strerror(err);
}

// Writes every byte, resuming after interrupted or partial writes.
bool WriteFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void CreateParent(const fs::path& path) {
  if (!path.has_parent_path()) return;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw StorageWriteException("cannot create folder " + path.parent_path().string() + ": " + ec.message());
}

// The regular file at path holds exactly these bytes. Any doubt (no file,
// another size, a read error) answers no, so the write goes ahead.
bool HoldsBytes(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) == bytes.size();
  char buf[16384];
  std::size_t at = 0;
  while (same && at < bytes.size()) {
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, bytes.size() - at));
    if (n < 0 && errno == EINTR) continue;
    same = n > 0 && std::memcmp(buf, bytes.data() + at, static_cast<std::size_t>(n)) == 0;
    if (same) at += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return same;
}

}  // namespace

std::optional<std::string> FileSystem::ReadAll(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw StorageException(ErrnoText("cannot open", path, errno));
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      throw StorageException(ErrnoText("cannot read", path, err));
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

void FileSystem::SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void FileSystem::WriteAtomically(const fs::path& path, std::string_view bytes) {
  // Records are saved again when nothing in them changed; rewriting the same
  // bytes (and waiting for the disk twice) would gain nothing.
  if (g_skipUnchanged.load(std::memory_order_relaxed) && HoldsBytes(path, bytes)) return;
  CreateParent(path);
  fs::path temporary = path;
  temporary += kTemporarySuffix;

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw StorageWriteException(ErrnoText("cannot create", temporary, errno));
  auto fail = [&](const std::string& what, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw StorageWriteException(ErrnoText(what, path, err));
  };
  if (!WriteFully(fd, bytes)) fail("cannot write", errno);
  if (::fsync(fd) != 0) fail("cannot flush", errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail("cannot close", errno);

  BeforeRenameHook hook;
  {
    std::lock_guard lock(HookMutex());
    hook = Hook();
  }
  if (hook) {
    try {
      hook(temporary, path);
    } catch (const std::exception& e) {
      ::unlink(temporary.c_str());
      throw StorageWriteException("write of " + path.string() + " interrupted: " + e.what());
    }
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace", errno);
  FileSystem::SyncFolder(path.parent_path());
}

void FileSystem::AppendLine(const fs::path& path, std::string_view line) {
  CreateParent(path);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) throw StorageWriteException(ErrnoText("cannot open", path, errno));
  std::string text;
  struct stat st{};
  char last = '\n';
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
    text += '\n';
  text += line;
  text += '\n';
  bool ok = WriteFully(fd, text);
  int err = errno;
  ::close(fd);
  if (!ok) throw StorageWriteException(ErrnoText("cannot append to", path, err));
}

fs::path FileSystem::MoveAside(const fs::path& path, int maxNumber) {
  fs::path target;
  for (int n = 1; n <= maxNumber; ++n) {
    target = path;
    target += "_" + std::to_string(n);
    std::error_code ec;
    if (n == maxNumber || !fs::exists(fs::symlink_status(target, ec))) break;
  }
  SafeMove(path, target);
  return target;
}

void FileSystem::SafeMove(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(to, ec))) {
    fs::remove(to, ec);
    if (ec) throw StorageWriteException("cannot replace " + to.string() + ": " + ec.message());
  }
  fs::rename(from, to, ec);
  if (ec) throw StorageWriteException("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

bool FileSystem::IsTemporary(const fs::path& path) {
  std::string name = path.filename().string();
  return name.size() >= kTemporarySuffix.size() &&
         name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) == 0;
}

bool FileSystem::SetSkipUnchangedWrites(bool skip) { return g_skipUnchanged.exchange(skip); }

FileSystem::BeforeRenameHook FileSystem::SetBeforeRenameHook(BeforeRenameHook hook) {
  std::lock_guard lock(HookMutex());
  return std::exchange(Hook(), std::move(hook));
}

}  // namespace engine
