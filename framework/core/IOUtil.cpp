/*
 * Reads and writes whole files and creates, copies, moves and deletes paths. WriteJsonFile and
 * WriteFile both go through WriteText, which makes the folder, fills a temporary file and renames
 * it over the target. ReadFile passes the bytes through Decode, which turns text with a byte order
 * mark into UTF-8. PutQualifiedLog joins a message with an exception's type and text and sends it
 * through ModifyStackTraceLink to the error log. The only state kept between calls is the counter
 * behind the temporary names.
 */
#include "framework/core/IOUtil.h"

#include <cxxabi.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/JsonWrite.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// A name beside target for the text being written; unique per call.
fs::path TemporaryBeside(const fs::path& target) {
  // The process id separates processes and the counter separates calls within one, threads
  // included. Staying in the target's folder lets the later rename work without crossing file
  // systems.
  static std::atomic<unsigned> counter{0};
  fs::path temp = target;
  temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1));
  return temp;
}

// Appends one code point as one to four bytes: U+20AC becomes E2 82 AC. Surrogates and values
// above 10FFFF are written as the replacement character U+FFFD.
void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// An odd last byte is dropped, and a surrogate without its partner comes out of AppendUtf8 as
// U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](std::size_t i) -> char32_t {
    auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600, all in
        // hex.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
  std::string out;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    char32_t c = 0;
    for (int k = 0; k < 4; ++k) {
      // Picks the most significant byte first in either order; little-endian input reads offsets
      // 3, 2, 1, 0.
      auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(bigEndian ? k : 3 - k)]);
      c = (c << 8) | b;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// The mark itself is removed. Bytes without a known mark are returned unchanged and are not
// checked for valid UTF-8.
std::string Decode(std::string bytes) {
  auto starts = [&](std::string_view bom) { return std::string_view(bytes).substr(0, bom.size()) == bom; };
  using namespace std::string_view_literals;
  if (starts("\xEF\xBB\xBF"sv)) return bytes.substr(3);
  // Must be tested before the two-byte mark FF FE, which is also how this one begins. The sv
  // suffix keeps the zero bytes in the literal's length.
  if (starts("\xFF\xFE\x00\x00"sv)) return FromUtf32(std::string_view(bytes).substr(4), false);
  if (starts("\x00\x00\xFE\xFF"sv)) return FromUtf32(std::string_view(bytes).substr(4), true);
  if (starts("\xFF\xFE"sv)) return FromUtf16(std::string_view(bytes).substr(2), false);
  if (starts("\xFE\xFF"sv)) return FromUtf16(std::string_view(bytes).substr(2), true);
  return bytes;
}

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The result is allocated with malloc, hence the free below, which accepts null. If demangling
  // fails, the raw type name is used.
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : type.name();
  std::free(raw);
  return name;
}

}  // namespace

// Replaces the file as a whole. On failure it throws, and the temporary file is removed if it had
// been created.
void IOUtil::WriteText(const std::string& path, std::string_view text) {
  CreateFileDirectorySafe(path);
  fs::path target(path);
  fs::path temp = TemporaryBeside(target);
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) Fail("cannot create the file", temp, errno);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Hands the buffered bytes to the system first, since fsync does not see what is still in the
  // stream's buffer. The call stands left of && so it runs even after a short write.
  ok = std::fflush(f) == 0 && ok;
  // On disk before it replaces the old file, so a crash leaves one or the other whole.
  ok = ::fsync(::fileno(f)) == 0 && ok;
  // Saved before fclose and remove, which can change errno.
  int error = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail("cannot write the file", target, error ? error : EIO);
  }
  std::error_code ec;
  // The target keeps its old content until this step, and still has it if the rename fails.
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw fs::filesystem_error("cannot replace the file", temp, target, ec);
  }
}

// The text is complete before the file is touched, so an exception from fill leaves the old file
// as it was. The path is logged only after a successful write.
void IOUtil::WriteJsonFile(const std::string& path, bool isPrettyPrint,
                           const std::function<void(nlohmann::json&)>& fill) {
  nlohmann::json j;
  fill(j);
  std::string text = engine::DumpJson(j, isPrettyPrint ? 4 : -1);
  WriteText(path, text);
  engine::Log::Info(path);
}

void IOUtil::WriteFile(std::string_view file, const std::string& path) {
  WriteText(path, file);
  engine::Log::Info(path);
}

// Gives no value when the path does not exist or its existence cannot be determined; a folder, a
// failed open or a failed read throws.
std::optional<std::string> IOUtil::ReadFile(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  if (fs::is_directory(path, ec)) Fail("cannot read a folder as a file", path, EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open the file", path, errno ? errno : EIO);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Fail("cannot read the file", path, EIO);
  return Decode(std::move(bytes));
}

// For "out/x/a.txt" this makes "out/x"; a bare file name has no parent and needs nothing.
void IOUtil::CreateFileDirectorySafe(const std::string& path) {
  fs::path dir = fs::path(path).parent_path();
  if (dir.empty()) return;
  CreateDirectorySafe(dir.string());
}

// Creates missing parents too, and accepts a link to a folder as an existing one.
void IOUtil::CreateDirectorySafe(const std::string& dir) {
  if (dir.empty() || fs::is_directory(dir)) return;
  fs::create_directories(dir);
}

void IOUtil::SafeFileDelete(const std::string& path) {
  // symlink_status looks at the link and not at its target, so a dangling link still counts as
  // existing and is deleted.
  fs::file_status st = fs::symlink_status(path);
  if (!fs::exists(st)) return;
  // A link goes by itself; a folder with everything in it.
  if (fs::is_directory(st)) fs::remove_all(path);
  else fs::remove(path);
}

void IOUtil::SafeMove(const std::string& sourceFile, const std::string& destFile) {
  fs::file_status src = fs::symlink_status(sourceFile);
  if (!fs::exists(src)) return;
  std::error_code ec;
  // Both paths may name the same folder, and deleting the destination below would then delete the
  // source. A failed comparison counts as different.
  if (fs::exists(fs::symlink_status(destFile)) && fs::equivalent(sourceFile, destFile, ec)) return;
  // rename replaces a file in one step; a folder in the way (or a folder
  // moving onto anything) has to go first.
  fs::file_status dst = fs::symlink_status(destFile);
  if (fs::exists(dst) && (fs::is_directory(src) || fs::is_directory(dst))) SafeFileDelete(destFile);
  fs::rename(sourceFile, destFile);
}

// An error during the check, such as a parent folder that may not be searched, reads as false.
bool IOUtil::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Removes each "/Assets" it finds, not only a trailing one: "/work/Game/Assets" gives
// "/work/Game".
std::string IOUtil::ProjectPath(std::string_view dataPath) {
  std::string s(dataPath);
  constexpr std::string_view kAssets = "/Assets";
  for (std::size_t at = s.find(kAssets); at != std::string::npos; at = s.find(kAssets, at)) s.erase(at, kAssets.size());
  return s;
}

// "Assets/a.txt" with the data path "/work/Game/Assets" gives "/work/Game/Assets/a.txt".
std::string IOUtil::GetFullPath(std::string_view assetPath, std::string_view dataPath) {
  return ProjectPath(dataPath) + "/" + std::string(assetPath);
}

// Merges into an existing destination: files of the same name are overwritten and others stay. A
// source that is not a folder is ignored. Files are copied first, then each subfolder by
// recursion.
void IOUtil::DirectoryCopy(const std::string& sourcePath, const std::string& destinationPath) {
  fs::path source(sourcePath), dest(destinationPath);
  if (!fs::is_directory(source)) return;
  // Remembers whether this call created the folder, so an existing destination keeps its own
  // permissions.
  bool made = false;
  if (!fs::exists(dest)) {
    fs::create_directories(dest);
    made = true;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(source))
    if (!entry.is_directory() && entry.is_regular_file())
      fs::copy_file(entry.path(), dest / entry.path().filename(), fs::copy_options::overwrite_existing);
  for (const fs::directory_entry& entry : fs::directory_iterator(source))
    if (entry.is_directory()) DirectoryCopy(entry.path().string(), (dest / entry.path().filename()).string());
  // The new folder takes the source's permissions once it is filled, so a
  // read-only source still copies.
  if (made) fs::permissions(dest, fs::status(source).permissions());
}

void IOUtil::PutQualifiedLog(const std::exception& e, std::string_view log) {
  // typeid on the reference gives the thrown object's own type, so a std::runtime_error is named
  // as such and not as std::exception.
  std::string text = std::string(log) + "\n\n" + FullTypeName(typeid(e)) + ": " + e.what();
  engine::Log::Error(ModifyStackTraceLink(text));
}

// Wraps the log in a colour tag, then takes the text from the nearest "in " up to each ".cpp" as a
// path. It stops at the first marker with no "in " before it or no "\r\n" after it. Text without
// ".cpp:" returns with the colour tag alone; otherwise a line break is added at the end.
std::string IOUtil::ModifyStackTraceLink(std::string_view log) {
  constexpr std::string_view kExtension = ".cpp";
  const std::string marker = std::string(kExtension) + ":";
  std::string s = "<color=#66CC99>" + std::string(log) + "</color>";
  std::size_t at = s.find(marker);
  if (at == std::string::npos) return s;
  while (at != std::string::npos) {
    std::size_t in = at == 0 ? std::string::npos : s.rfind("in ", at - 1);
    if (in == std::string::npos) break;
    std::size_t pathStart = in + 3;
    std::size_t colon = at + kExtension.size();
    std::string path = s.substr(pathStart, colon - pathStart);
    std::size_t crlf = s.find("\r\n", colon);
    if (crlf == std::string::npos) break;
    std::size_t lineLength = crlf - (colon + 1);
    if (lineLength == 0) break;  // no last character to drop
    std::string line = s.substr(colon + 1, lineLength - 1);
    std::string tag = "<a href=\"" + path + "\" line=\"" + line + "\">";
    s.insert(pathStart, tag);
    // The inserted tag pushed the colon to the right. The next search starts behind it, so the
    // same marker is not found again.
    colon += tag.size();
    if (colon + 3 > s.size()) break;
    s.insert(colon + 3, "</a>");
    at = s.find(marker, colon + 1);
  }
  return s + "\n";
}
