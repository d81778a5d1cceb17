/*
 * Splits the text into paragraphs in one pass, then searches them twice for an exact match of the
 * licence name, so file order does not decide which kind of paragraph wins.
 */
#include "tools/licensegen/CopyrightFile.h"

#include <sstream>
#include <vector>

namespace licensegen {

namespace {

struct Paragraph {
  bool hasFiles = false;
  std::string licence;  // the value on the "License:" line
  std::string body;     // its continuation lines, unfolded
};

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::vector<Paragraph> Paragraphs(const std::string& text) {
  // Starts with one paragraph so that out.back() is valid from the first line on.
  std::vector<Paragraph> out(1);
  std::istringstream in(text);
  std::string line;
  bool inLicence = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty()) {
      if (!out.back().licence.empty() || out.back().hasFiles) out.emplace_back();
      inLicence = false;
      continue;
    }
    if (line[0] == ' ' || line[0] == '\t') {
      if (!inLicence) continue;
      // Removes one character only, so deeper indentation survives: three leading spaces become
      // two.
      std::string folded = line.substr(1);
      if (Trim(folded) == ".") folded.clear();
      out.back().body += folded + "\n";
      continue;
    }
    inLicence = false;
    if (line.rfind("Files:", 0) == 0) out.back().hasFiles = true;
    if (line.rfind("License:", 0) == 0) {
      out.back().licence = Trim(line.substr(8));
      inLicence = true;
    }
  }
  return out;
}

}  // namespace

std::string LicenceText(const std::string& copyright, const std::string& licence) {
  const std::vector<Paragraph> paragraphs = Paragraphs(copyright);
  for (bool standalone : {true, false})
    for (const Paragraph& p : paragraphs)
      if (p.hasFiles != standalone && p.licence == licence && !Trim(p.body).empty()) return Trim(p.body);
  return copyright;
}

}  // namespace licensegen
