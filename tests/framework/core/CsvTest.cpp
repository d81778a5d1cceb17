/*
 * Pins down the text that the CSV exporter writes and how the importer reads it back. Records go
 * through both directions: once through a plain split at commas, and once through the importer's
 * own splitters, which respect quotes. The remaining tests feed the importer fields by hand to fix
 * its rules for short fields, reading past the end and numbers that don't parse. The importer
 * keeps a running index, so the order of the reads matters in each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/CsvExporter.h"
#include "framework/core/CsvImporter.h"

namespace {

// Splits at every "," as the conversation tools do, keeping empty fields.
std::vector<std::string> SplitAtEveryComma(const std::string& line) {
  // "a,,b" gives three fields, the middle one empty. A trailing comma gives a final empty field,
  // and an empty line gives one empty field.
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = line.find(',', start);
    out.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// Header names are written bare with no separator at the end, while every appended value is quoted
// and followed by one. true becomes "True" and null becomes an empty quoted field.
TEST(Csv, WrittenText) {
  CsvExporter csv;
  csv.Comment("conversation 3");
  csv.Header({"id", "name", "speed"});
  csv.Append("a");
  csv.Append(12);
  csv.Append(1.5f);
  csv.Append(true);
  csv.Append(nullptr);
  csv.Break();
  EXPECT_EQ(csv.Builder(), "#conversation 3\nid,name,speed\n\"a\",\"12\",\"1.5\",\"True\",\"\",\n");

  CsvExporter tabs("\t");
  tabs.Header({"a", "b"});
  tabs.Append("x");
  tabs.Break();
  EXPECT_EQ(tabs.Builder(), "a\tb\n\"x\"\t\n");
}

TEST(Csv, PlainRecordReadsBackThroughTheToolsSplit) {
  CsvExporter csv;
  csv.Append("a");
  csv.Append(12);
  csv.Break();
  // Cuts off the line break that Break added, which would otherwise end up in the last field.
  std::string line = csv.Builder().substr(0, csv.Builder().size() - 1);
  CsvImporter in(SplitAtEveryComma(line));
  EXPECT_EQ(in.Line, (std::vector<std::string>{"a", "12", ""}));
  EXPECT_EQ(in.GetNext(), "a");
  EXPECT_EQ(in.GetNextInt(), 12);
  EXPECT_EQ(in.GetNext(), "");
}

TEST(Csv, ValuesWithSeparatorsQuotesAndLineBreaksRoundTrip) {
  // Covers what a plain split would get wrong: separators, quotes and line breaks within a value,
  // and values that are empty or a lone quote.
  const std::vector<std::string> values = {"plain", "a,b", "say \"hi\"", "two\nlines", "", "\"", ",\n\""};
  CsvExporter csv;
  csv.Header({"v"});
  for (const auto& v : values) csv.Append(v);
  csv.Break();
  csv.Append("next");
  csv.Break();

  std::vector<std::string> lines = CsvImporter::SplitLines(csv.Builder());
  // The first record holds two line breaks inside quotes, and these must not end it: a header and
  // two records make 3 lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "v");
  CsvImporter first(CsvImporter::SplitLine(lines[1]));
  for (const auto& v : values) EXPECT_EQ(first.GetNext(), v);
  EXPECT_EQ(first.GetNext(), "") << "the trailing separator gives one empty field";
  // Seven values and the empty field after the last separator have been read, so the index is 8.
  EXPECT_EQ(first.Index, static_cast<int>(values.size()) + 1);
  CsvImporter second(CsvImporter::SplitLine(lines[2]));
  EXPECT_EQ(second.GetNext(), "next");
}

TEST(Csv, PlainValuesAreWrittenAsBefore) {
  CsvExporter csv;
  for (const char* v : {"abc", "12", "-3.25", "日本語", " spaced "}) csv.Append(v);
  EXPECT_EQ(csv.Builder(), "\"abc\",\"12\",\"-3.25\",\"日本語\",\" spaced \",");
}

TEST(Csv, ImporterFieldCases) {
  // The importer drops the first and last character of each field without looking at them, so "y"
  // on its own becomes empty.
  CsvImporter in({"\"x\"", "", "y", "\"1\"", "\"True\"", "\"0\""});
  EXPECT_EQ(in.Line, (std::vector<std::string>{"x", "", "", "1", "True", "0"})) << "a one-character field has no inside";
  // Jumps straight to the "1" field; the reads then go on from there.
  in.Index = 3;
  EXPECT_TRUE(in.GetNextBool());
  EXPECT_FALSE(in.GetNextBool()) << "only \"1\" is true";
  EXPECT_FALSE(in.GetNextBool());
}

TEST(Csv, GetNextPastTheEndIsEmptyAndStillAdvances) {
  CsvImporter in({"\"a\""});
  in.GetNext();
  EXPECT_EQ(in.GetNext(), "");
  EXPECT_EQ(in.GetNext(), "");
  // One field but three reads: the index counts calls, not fields found.
  EXPECT_EQ(in.Index, 3);
}

TEST(Csv, NumberFieldCases) {
  struct IntCase {
    const char* field;
    int value;
  };
  // Spaces around the number and a plus sign are accepted, and the largest int still fits.
  for (IntCase c : {IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"+5", 5}, IntCase{"2147483647", 2147483647}}) {
    CsvImporter in({std::string("\"") + c.field + "\""});
    EXPECT_EQ(in.GetNextInt(), c.value) << c.field;
  }
  struct FloatCase {
    const char* field;
    float value;
  };
  for (FloatCase c : {FloatCase{"1.5", 1.5f}, FloatCase{"-0.25", -0.25f}, FloatCase{"3", 3.0f}, FloatCase{"1e3", 1000.0f}}) {
    CsvImporter in({std::string("\"") + c.field + "\""});
    EXPECT_EQ(in.GetNextFloat(), c.value) << c.field;
  }

  // One failing field for each read below, in the same order: empty, a letter first, one above the
  // largest int, and a decimal comma. "1,5" must throw and not be read as 1, so the whole field
  // has to parse.
  CsvImporter bad({"\"\"", "\"x1\"", "\"2147483648\"", "\"1,5\""});
  EXPECT_THROW(bad.GetNextInt(), std::invalid_argument);
  EXPECT_THROW(bad.GetNextInt(), std::invalid_argument);
  EXPECT_THROW(bad.GetNextInt(), std::out_of_range);
  EXPECT_THROW(bad.GetNextFloat(), std::invalid_argument);
  EXPECT_EQ(bad.Index, 4) << "the index advances before the parse fails";
}

}  // namespace
