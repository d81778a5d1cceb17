#pragma once
// A content folder of a test's own: a fresh temporary directory that the
// test fills with a catalog and files, removed when the fixture ends.
#include <string>

namespace tw::test {

class TempContent {
 public:
  TempContent();
  ~TempContent();
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  const std::string& Dir() const { return dir_; }
  // Writes a file (folders made as needed), relative to Dir().
  void Write(const std::string& relative, const std::string& text) const;

 private:
  std::string dir_;
};

}  // namespace tw::test
