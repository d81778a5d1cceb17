/*
 * Splits text into lines and lines into fields, then hands out one record's fields in order.
 * SplitLine keeps the quotes, the constructor strips and unescapes them once, and the GetNext
 * methods share Index, so the order of calls decides which field each one reads.
 */
#include "framework/core/CsvImporter.h"

#include "framework/core/TextParse.h"

CsvImporter::CsvImporter(std::vector<std::string> line) : Line(std::move(line)) {
  for (std::string& field : Line) {
    if (field.empty()) continue;
    bool quoted = field.size() >= 2 && field.front() == '"' && field.back() == '"';
    // A single character has no inside: it reads as empty.
    std::string inner = field.size() >= 2 ? field.substr(1, field.size() - 2) : std::string();
    if (quoted) {
      std::string unescaped;
      unescaped.reserve(inner.size());
      for (std::size_t i = 0; i < inner.size(); ++i) {
        unescaped += inner[i];
        // The first quote of a pair is kept and the second skipped: a""b becomes a"b.
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
      }
      inner = std::move(unescaped);
    }
    field = std::move(inner);
  }
}

std::string CsvImporter::GetNext() {
  std::int32_t i = Index++;
  if (i < 0 || static_cast<std::size_t>(i) >= Line.size()) return {};
  return Line[static_cast<std::size_t>(i)];
}

std::int32_t CsvImporter::GetNextInt() { return TextParse::Int32(GetNext()); }

float CsvImporter::GetNextFloat() { return TextParse::Single(GetNext()); }

bool CsvImporter::GetNextBool() { return GetNext() == "1"; }

std::vector<std::string> CsvImporter::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  bool inQuotes = false;
  for (char c : text) {
    // A doubled quote flips the state twice and so leaves it unchanged.
    if (c == '"') inQuotes = !inQuotes;
    if (c == '\n' && !inQuotes) {
      lines.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += c;
  }
  // Text ending in a line break gives no extra empty line; empty lines before that are kept.
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

std::vector<std::string> CsvImporter::SplitLine(std::string_view line, std::string_view split) {
  std::vector<std::string> fields;
  // An empty separator would match without advancing i, and the loop would never end.
  if (split.empty()) {
    fields.emplace_back(line);
    return fields;
  }
  std::string current;
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size();) {
    if (!inQuotes && line.substr(i, split.size()) == split) {
      fields.push_back(std::move(current));
      current.clear();
      i += split.size();
      continue;
    }
    if (line[i] == '"') inQuotes = !inQuotes;
    current += line[i];
    ++i;
  }
  // Pushed even when empty: "a," gives "a" and "".
  fields.push_back(std::move(current));
  return fields;
}
