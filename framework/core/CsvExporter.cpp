/*
 * Builds the text in one growing string. Header puts separators between names, while an appended
 * value is followed by one, so a record with values ends in a separator before Break.
 */
#include "framework/core/CsvExporter.h"

CsvExporter::CsvExporter(std::string split) : split_(std::move(split)) {}

void CsvExporter::Header(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) builder_ += split_;
    builder_ += names[i];
  }
  builder_ += '\n';
}

void CsvExporter::AppendText(std::string_view text) {
  builder_ += '"';
  for (char c : text) {
    // The value a"b is written as "a""b".
    if (c == '"') builder_ += '"';
    builder_ += c;
  }
  builder_ += '"';
  builder_ += split_;
}

void CsvExporter::Break() { builder_ += '\n'; }

void CsvExporter::Comment(std::string_view text) {
  builder_ += '#';
  builder_ += text;
  builder_ += '\n';
}
