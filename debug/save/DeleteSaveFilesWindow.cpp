/*
 * Lists the folders of the save root and deletes them one at a time, or clears the whole data
 * folder at once. Both ways go through one removal helper, which checks that the entry lies
 * directly in the expected folder before it touches the disk. Errors come back as text, are logged
 * by the caller and turn its result to false. The line list is a snapshot: it changes on a refresh
 * or a full delete, not when the disk does.
 */
#include "debug/save/DeleteSaveFilesWindow.h"

#include <imgui.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/UserDataFolder.h"

namespace DebugScene {
namespace fs = std::filesystem;
namespace {

// The entry lies directly in the folder (its own path, links not resolved).
bool IsDirectlyIn(const fs::path& entry, const fs::path& folder) {
  // Both folders are resolved, so two spellings of one folder compare equal. The entry's own name
  // is left out, so a link counts by where it lies and not by its target. A path that cannot be
  // resolved counts as outside.
  std::error_code ec;
  fs::path parent = fs::weakly_canonical(entry.parent_path(), ec);
  return !ec && parent == fs::weakly_canonical(folder, ec) && !ec;
}

// Removes a file, a link (the link only) or a folder with everything in it
// (remove_all does not follow links inside). The error text when it fails.
std::string Remove(const fs::path& path, const fs::path& folder) {
  if (!IsDirectlyIn(path, folder)) return "refused outside the data folder: " + path.string();
  std::error_code ec;
  // symlink_status describes the link itself, so a link to a folder is no directory here and takes
  // the plain remove, which leaves its target alone.
  fs::file_status status = fs::symlink_status(path, ec);
  if (ec) return ec.message() + ": " + path.string();
  if (fs::is_directory(status)) fs::remove_all(path, ec);
  else fs::remove(path, ec);
  if (ec) return ec.message() + ": " + path.string();
  return {};
}

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(path, ec)) && !ec;
}

}  // namespace

std::string DeleteSaveFilesWindow::EngineFolderName() {
  return engine::UserDataFolder::TemporaryCachePath().filename().string();
}

// Rows are 40 high, one for the button on top and one per line: two lines need 120 besides the
// header and the 16 of padding.
float DeleteSaveFilesWindow::Height() const {
  return kHeaderHeight + 16 + 40 * (1 + static_cast<float>(DirectoryLines.size()));
}

void DeleteSaveFilesWindow::Awake() {
  label = "Save files";
  Refresh();
}

void DeleteSaveFilesWindow::Refresh() {
  DirectoryLines.clear();
  fs::path root = engine::UserDataFolder::Path() / "Localfiles";
  std::error_code ec;
  if (!FolderExists(root)) return;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec))
    if (FolderExists(entry.path())) folders.push_back(entry.path());
  // The directory iterator gives no fixed order; sorting keeps the rows in the same places from
  // one refresh to the next.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) DirectoryLines.push_back({folder.filename().string(), folder, true});
}

bool DeleteSaveFilesWindow::DeleteLine(std::size_t index) {
  if (index >= DirectoryLines.size()) return false;
  SaveFileLine& line = DirectoryLines[index];
  std::string error = Remove(line.Path, engine::UserDataFolder::Path() / "Localfiles");
  if (!error.empty()) engine::Log::Error(error);
  // The line stays listed. Its button goes dead once the folder is gone and stays live when a
  // failed delete left it there.
  line.DeleteInteractive = FolderExists(line.Path);
  return error.empty();
}

bool DeleteSaveFilesWindow::DeleteAll() {
  const fs::path data = engine::UserDataFolder::Path();
  const std::string keep = EngineFolderName();
  std::vector<fs::path> files, folders;
  std::error_code ec;
  // Everything is collected before the first removal, so that the folder does not change under the
  // iterator.
  for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
    fs::file_status status = fs::symlink_status(entry.path(), ec);
    if (fs::is_directory(status)) {
      if (entry.path().filename() != keep) folders.push_back(entry.path());
    } else {
      files.push_back(entry.path());  // files and links, links as they are
    }
  }
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  std::string message = "Deleted all save files.\n";
  // Files go first, then folders. The first failure ends the run: what was removed before it stays
  // removed, and the lines are left as they were.
  for (const fs::path& file : files) {
    if (std::string error = Remove(file, data); !error.empty()) {
      engine::Log::Error(error);
      return false;
    }
    message += file.filename().string() + " (in " + data.string() + ")\n";
  }
  for (const fs::path& folder : folders) {
    if (std::string error = Remove(folder, data); !error.empty()) {
      engine::Log::Error(error);
      return false;
    }
    message += folder.string() + "\n";
  }
  for (SaveFileLine& line : DirectoryLines) line.DeleteInteractive = FolderExists(line.Path);
  DirectoryLines.clear();
  engine::Log::Info(message);
  return true;
}

void DeleteSaveFilesWindow::DrawContent(float scale) {
  ImVec2 origin = ImGui::GetWindowPos();
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 8 * scale, origin.y + (kHeaderHeight + 8) * scale));
  // Runs before the rows are drawn, so after a full delete the loop below finds an empty list in
  // the same frame.
  if (ImGui::Button("Delete all", ImVec2(200 * scale, 32 * scale))) DeleteAll();
  for (std::size_t i = 0; i < DirectoryLines.size(); ++i) {
    // The captions are all "Delete"; the pushed index keeps their ImGui IDs apart.
    ImGui::PushID(static_cast<int>(i));
    ImGui::BeginDisabled(!DirectoryLines[i].DeleteInteractive);
    if (ImGui::Button("Delete", ImVec2(100 * scale, 32 * scale))) DeleteLine(i);
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (i < DirectoryLines.size()) ImGui::TextUnformatted(DirectoryLines[i].LabelText.c_str());
    ImGui::PopID();
  }
}

}  // namespace DebugScene
