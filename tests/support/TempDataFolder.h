#pragma once
// A fresh, empty user data folder for one test, removed afterwards.
#include <filesystem>
#include <string>
#include <string_view>

namespace tw::test {

class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  // Raw file access for fixtures: write bytes as they are, read them back ("" when missing).
  void Write(std::string_view relative, std::string_view bytes) const;
  std::string Read(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tw::test
