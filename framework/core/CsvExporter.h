#pragma once
// Writes comma-separated text: header lines, comment lines and records whose
// values are each enclosed in double quotes and followed by the separator.
// A double quote inside a value is doubled, so values holding the separator,
// quotes or line breaks read back whole through CsvImporter's splitters.
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/DisplayText.h"

class CsvExporter {
 public:
  explicit CsvExporter(std::string split = ",");

  // The text written so far.
  const std::string& Builder() const { return builder_; }
  const std::string& Split() const { return split_; }
  void Split(std::string split) { split_ = std::move(split); }

  // The names joined by the separator, unquoted, then a line break.
  void Header(const std::vector<std::string>& names);
  // One quoted value (its display text; none gives empty text) and the separator.
  template <class T>
  void Append(const T& value) {
    AppendText(DisplayText(value));
  }
  // Ends the record.
  void Break();
  // "#", the text and a line break.
  void Comment(std::string_view text);

 protected:
  void Builder(std::string builder) { builder_ = std::move(builder); }

 private:
  void AppendText(std::string_view text);

  std::string builder_;
  std::string split_;
};
