// The ID generator: value names from fill rules, the checks that keep a bad
// schema out of the build, and the same output for the same schemas.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/idgen/Emit.h"
#include "tools/idgen/Schema.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Every schema is added before FinishSchemas runs, because one schema may name another that comes
// later in the list. A SchemaError from either step goes through to the caller, which the refusal
// tests depend on.
idgen::SchemaSet SetOf(const Files& files) {
  idgen::SchemaSet set;
  set.includePrefix = "masterdata/ids";
  for (const auto& [name, text] : files) idgen::AddSchema(set, name, text);
  idgen::FinishSchemas(set);
  return set;
}

// The names of the one ID type that a single schema defines, in slot order. The file name is fixed
// because the tests using this look at the values alone.
std::vector<std::string> NamesOf(const std::string& schema) {
  return SetOf({{"SampleID.json", schema}}).ids.at(0).names;
}

// Builds expected names for a run of numbers, both ends included and padded with zeros:
// ("Reserved_", 0, 4, 3) gives Reserved_000 to Reserved_004. Numbers longer than the width are
// kept whole, and a start above the end gives an empty list.
std::vector<std::string> Span(const std::string& prefix, int from, int to, int width) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) {
    std::string digits = std::to_string(n);
    // The width is compared before subtracting because size() is unsigned: a width of 2 with three
    // digits would otherwise wrap round to a huge count.
    out.push_back(prefix + std::string(width > int(digits.size()) ? width - digits.size() : 0, '0') + digits);
  }
  return out;
}

TEST(IdGen, ValueNamesFromEntriesAndFillRules) {
  struct Case {
    const char* schema;
    std::vector<std::string> names;
  };
  // The expected slots of the last case, which has 8 slots. Slots 0 to 4 come from the fill rule,
  // 5 and 6 carry the numbers 227 and 228, and slot 7 is filled by its own number again, not by
  // one following 228.
  std::vector<std::string> exceptions = Span("Reserved_", 0, 4, 3);
  for (auto& n : Span("Reserved_", 227, 228, 3)) exceptions.push_back(n);
  exceptions.push_back("Reserved_007");
  // An entry without "at" takes the slot after the entry before it: in the third case "a" is put
  // at 0, so "b" goes to 1, although "c" and "d" were placed at 2 and 3 earlier. A format whose
  // "from" is above its "to" counts down without needing a "step".
  const std::vector<Case> cases{
      {R"({"values": ["Easy", "Normal", "Hard", "Awake"]})", {"Easy", "Normal", "Hard", "Awake"}},
      {R"({"values": []})", {}},
      {R"({"values": [{"at": 2, "names": ["c", "d"]}, {"at": 0, "name": "a"}, "b"]})", {"a", "b", "c", "d"}},
      {R"({"values": [{"format": "_%d", "from": 50, "to": 200, "step": 50}]})", {"_50", "_100", "_150", "_200"}},
      {R"({"values": ["__40", {"format": "__%d", "from": 38, "to": 36}, "_0"]})", {"__40", "__38", "__37", "__36", "_0"}},
      {R"({"count": 4, "fill": "Reserved_%03d", "values": [{"at": 2, "name": "u000"}]})",
       {"Reserved_000", "Reserved_001", "u000", "Reserved_003"}},
      // Reserved slots may carry names of other numbers.
      {R"({"count": 8, "fill": "Reserved_%03d", "values": [{"at": 5, "format": "Reserved_%03d", "from": 227, "to": 228}]})",
       exceptions},
  };
  for (const Case& c : cases) EXPECT_EQ(NamesOf(c.schema), c.names) << c.schema;
}

TEST(IdGen, ABadSchemaIsRefusedWithItsFileAndReason) {
  struct Case {
    std::string file;
    std::string schema;
    std::string message;
  };
  // Each schema breaks one rule. In the "step" case the numbers run 0, 2, 4 and then pass 5, so
  // the end is never met and the range is refused instead of being cut short.
  const std::vector<Case> cases{
      {"SampleID.json", R"({"values": ["a", {"at": 0, "name": "b"}]})", "slot 0 is named twice (a and b)"},
      {"SampleID.json", R"({"values": [{"at": 2, "name": "c"}]})", "slot 0 has no name and there is no \"fill\" rule"},
      {"SampleID.json", R"({"count": 2, "values": ["a", "b", "c"]})", "slot 2 lies beyond \"count\" 2"},
      {"SampleID.json", R"({"values": ["a", "a"]})", "value name \"a\" is used twice"},
      {"SampleID.json", R"({"values": ["delete"]})", "value name \"delete\" is a C++ keyword"},
      {"SampleID.json", R"({"values": ["Count"]})", "value name \"Count\" is a member of every ID type"},
      {"SampleID.json", R"({"values": ["Fennet Large"]})", "value name \"Fennet Large\" is not a C++ identifier"},
      {"SampleID.json", R"({"value": ["a"]})", "unknown key \"value\" in the schema"},
      {"SampleID.json", R"({"values": [{"format": "u%x", "from": 0, "to": 1}]})", "only %d, %0Nd and %% are understood"},
      {"SampleID.json", R"({"values": [{"format": "u%d", "from": 0, "to": 5, "step": 2}]})", "\"step\" must lead"},
      {"SampleID.json", R"({"values": ["a"], "record": "NoSuchRecord"})", "record class NoSuchRecord is defined by no schema"},
      {"SampleID.json", R"({"values": ["Title"], "record": {"fields": [{"name": "Title", "type": "string"}]}})",
       "getter \"Title\" is also a value name"},
      {"SampleID.json", R"({"values": ["a"], "record": {"fields": [{"name": "Record", "type": "int"}]}})",
       "getter \"Record\" is a member of every ID type"},
      {"SampleID.json", R"({"values": ["a"], "record": {"fields": [{"name": "x"}]}})", "field x needs a \"type\""},
      {"SampleID.json", R"({"values": [)", "not valid JSON"},
      {"Sample.json", R"({"values": ["a"]})", "a schema file is named <Stem>ID.json"},
  };
  for (const Case& c : cases) {
    try {
      SetOf({{"schema/" + c.file, c.schema}});
      // Reached only when no exception came. Without this line a schema that is wrongly accepted
      // would pass the test unnoticed.
      ADD_FAILURE() << "accepted: " << c.schema;
    } catch (const idgen::SchemaError& e) {
      std::string what = e.what();
      // rfind with position 0 matches at the start only, so the message must begin with the bare
      // file name. The schema was added under "schema/", which shows that the folder is left out
      // of the message.
      EXPECT_EQ(what.rfind(c.file + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(IdGen, TwoSchemasMayNotGenerateOneFile) {
  // An ID type's own record header is <Stem>Record.h, which a shared record of that name would overwrite.
  EXPECT_THROW(SetOf({{"SkillTableID.json", R"({"values": ["Lv1"], "record": {"fields": []}})"},
                      {"SkillTableRecord.json", R"({"fields": []})"}}),
               idgen::SchemaError);
}

// FaceID takes its record from a schema shared by name and still gets a FaceRecord.h of its own.
// LevelID describes its record in place and gets a LevelRecord.h but no LevelRecord.cpp.
// VariationRecord, a record schema by itself, gives a header and a source file.
TEST(IdGen, EachSchemaGeneratesItsFiles) {
  auto files = idgen::Generate(SetOf({
      {"FaceID.json", R"({"values": ["Default"], "record": "VariationRecord"})"},
      {"VariationRecord.json", R"({"fields": [{"name": "Weight", "type": "int"}]})"},
      {"LevelID.json", R"({"values": ["A"], "record": {"fields": [{"name": "Face", "type": "FaceID"}]}})"},
  }));
  std::vector<std::string> names;
  // The expected list is in alphabetical order, so walking the result has to yield the file names
  // in that order too.
  for (const auto& [name, _] : files) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"FaceID.cpp", "FaceID.h", "FaceRecord.h", "LevelID.cpp", "LevelID.h",
                                             "LevelRecord.h", "VariationRecord.cpp", "VariationRecord.h"}));
  // A getter returning another ID type includes that type after the class, so the two may name each other.
  const std::string& level = files["LevelID.h"];
  EXPECT_NE(level.find("class FaceID;"), std::string::npos);
  EXPECT_NE(level.find("ID::FaceID Face() const;"), std::string::npos);
  // The search for "};" finds the end of the first class, and the include has to come after it.
  // The forward declaration checked above is what lets the getter be declared before that include.
  EXPECT_GT(level.rfind("#include \"masterdata/ids/FaceID.h\""), level.find("};"));
}

TEST(IdGen, TheSameSchemasGiveTheSameFiles) {
  // BID refers to AID but stands before it, so the plain order already needs a reference to a
  // later schema. The reversed order puts AID first, and both must give the same text.
  const Files files{
      {"BID.json", R"({"values": ["x", "y"], "record": {"fields": [{"name": "A", "type": "AID"}]}})"},
      {"AID.json", R"({"count": 300, "fill": "Reserved_%03d", "values": [{"at": 9, "name": "nine"}]})"},
      {"CRecord.json", R"({"fields": [{"name": "Weight", "type": "float"}]})"},
  };
  Files reversed(files.rbegin(), files.rend());
  auto first = idgen::Generate(SetOf(files));
  // A second run over the same input catches output that depends on something besides the schemas,
  // such as addresses or the time.
  EXPECT_EQ(idgen::Generate(SetOf(files)), first);
  EXPECT_EQ(idgen::Generate(SetOf(reversed)), first) << "the order of the schema files does not matter";
}

}  // namespace
