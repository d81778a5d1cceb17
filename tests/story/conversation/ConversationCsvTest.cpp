// The comma-separated exchange of scripts: what is written, what survives a
// round trip, and that a malformed record is reported by its line and changes
// nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "framework/core/CsvExporter.h"
#include "story/conversation/ConversationInfo.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Conversation;

// Sets the name and the line alone. Pictures, sounds, direction and the automatic time keep their
// defaults, so a remark made here exports with a picture count of 0 until a test gives it
// pictures.
RemarkInfo Remark(std::string name, std::string line) {
  RemarkInfo r;
  r.NameText = std::move(name);
  r.Script = std::move(line);
  return r;
}

// The three values set here are enough to tell the exported columns apart: an active picture at
// Right is written as "1","1" and an inactive one at Left as "0","0".
SpriteInfo Picture(bool active, ID::ConversationPicturePositionID position) {
  SpriteInfo s;
  s.PictureID = ID::PictureID::Marbelle_Default;
  s.IsActive = active;
  s.PositionID = position;
  return s;
}

// The expectation is not fatal, so the text is returned even when the export reports failure and
// the caller's comparison still shows what was written. A script without remarks cannot go through
// here, because its export returns false.
std::string Export(const ConversationInfo& script) {
  CsvExporter csv;
  EXPECT_TRUE(script.ExportCsv(csv));
  return csv.Builder();
}

// Import fills the target before it reads, so each test can tell the two outcomes apart: a
// successful import must replace the known remark and a failed one must leave it standing. The
// inherited log lets the tests count the errors as well.
class ConversationCsv : public tw::test::RuntimeTest {
 protected:
  // Imports into a script that holds one known remark.
  bool Import(const std::string& text, ConversationInfo& into, std::string* error = nullptr) {
    // Assigning the list also removes the one empty remark that a new script starts with, so
    // exactly one remark is there before the import.
    into.Infos = {Remark("Before", "unchanged")};
    std::istringstream in(text);
    return into.ImportCsv(in, error);
  }
};

// Pins the exact text, so a changed column order, quoting rule or line end fails here even if the
// importer was changed along with it.
TEST_F(ConversationCsv, TheExportWritesTheHeaderTheCommentAndOneQuotedRecordPerRemark) {
  ConversationInfo script;
  script.Infos = {Remark("A", "x"), Remark("B, c", "say \"hi\"\nbye")};
  script.Infos[0].SpriteInfos = {Picture(true, ID::ConversationPicturePositionID::Right),
                                 Picture(false, ID::ConversationPicturePositionID::Left)};
  std::string slots;
  // The first remark has two pictures, so the header is expected to carry the ten columns twice,
  // from Active[0] to Scale[0] and then from Active[1] to Scale[1].
  for (int i = 0; i < 2; ++i)
    for (const char* c : {"Active", "PosID", "Ref", "Sprite", "PivotX", "PivotY", "PosX", "PosY", "Angle", "Scale"})
      slots += std::string(",") + c + "[" + std::to_string(i) + "]";
  // Of a picture's ten columns Active and PosID have values here. The other eight, Ref to Scale,
  // are written as empty quoted values so that the next picture still starts in its own column.
  const std::string empties = R"("","","","","","","","",)";
  // The second record ends after its count of 0 and is not padded to the header's width. Its
  // quotes are doubled and its line break stays as it is inside the quotes, so that one record
  // takes two lines of text.
  EXPECT_EQ(Export(script), "Name,Script,Sprites" + slots + "\n#Remarks\n" +
                                R"("A","x","2","1","1",)" + empties + R"("0","0",)" + empties + "\n" +
                                R"("B, c","say ""hi"")" + "\nbye\",\"0\",\n");
}

// Each remark aims at one way to misread a record. The script of two quotes, for instance, becomes
// six on export: each is doubled and the value is enclosed in two more. The name that begins with
// # must not be dropped like the #Remarks line.
TEST_F(ConversationCsv, TextsWithSeparatorsQuotesAndLineBreaksSurviveARoundTrip) {
  ConversationInfo script;
  script.Infos = {
      Remark("Marbelle, the guide", "Wait, what?"),
      Remark("\"Pelwyn\"", "He said \"go\", so we went."),
      Remark("", "Two\nlines, and\r\na carriage return"),
      Remark("#not a comment", "\"\""),
      Remark("  spaced  ", "<color=#f2b544>ラッキー</color>、\n\n行こう！"),
      Remark("\"", ","),
      Remark("", ""),
  };
  // A picture and an automatic time are set on two of the remarks so that the checks for their
  // absence after the import have something to lose.
  script.Infos[1].SpriteInfos = {Picture(true, ID::ConversationPicturePositionID::Center)};
  script.Infos[2].AutoSkipSecond = 3;
  const std::string text = Export(script);

  ConversationInfo back;
  ASSERT_TRUE(Import(text, back)) << text;
  // Fatal, because the loop below indexes both lists by the same number.
  ASSERT_EQ(back.Infos.size(), script.Infos.size());
  for (std::size_t i = 0; i < script.Infos.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.Infos[i].NameText, script.Infos[i].NameText);
    EXPECT_EQ(back.Infos[i].Script, script.Infos[i].Script);
    // The exchange carries names and lines only.
    EXPECT_TRUE(back.Infos[i].SpriteInfos.empty());
    EXPECT_FALSE(back.Infos[i].IsAutoSkip());
  }
  EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}

// The two uses of a carriage return are kept apart here: one that ends a record is dropped, and
// one inside a quoted value stays part of the text.
TEST_F(ConversationCsv, PlainValuesAndCarriageReturnLineEndsAsSpreadsheetsWriteThem) {
  ConversationInfo script;
  // The second record announces one picture but gives just two of its ten columns, and the first
  // ends without a comma after its count. Both are accepted.
  ASSERT_TRUE(Import("Name,Script,Sprites\r\n#Remarks\r\nMarbelle,Hello there,0\r\n\"Pel, wyn\",\"a\r\nb\",1,1,0\r\n",
                     script));
  ASSERT_EQ(script.Infos.size(), 2u);
  EXPECT_EQ(script.Infos[0].ToString(), "Marbelle : Hello there");
  EXPECT_EQ(script.Infos[1].NameText, "Pel, wyn");
  EXPECT_EQ(script.Infos[1].Script, "a\r\nb");

  // Import puts the known remark back first, so an empty list shows that the header alone counts
  // as a valid text and replaces what was there.
  ASSERT_TRUE(Import("Name,Script,Sprites\n#Remarks\n", script));
  EXPECT_TRUE(script.Infos.empty()) << "a text without records leaves no remarks";
}

TEST_F(ConversationCsv, AMalformedRecordIsReportedByItsLineAndChangesNothing) {
  // Lines 1-2 the header, 3 a good record, 4-5 one record with a line break.
  const std::string head = "Name,Script,Sprites\n#Remarks\n\"A\",\"fine\",\"0\",\n\"B\",\"two\nlines\",\"0\",\n";
  // The expected text is a part of the message, found anywhere in it, so the wording around it may
  // change without breaking the table.
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"no picture count", head + "\"C\",\"no count\"\n", "line 6: the picture count is missing"},
      {"a count that is no integer", head + "\"C\",\"x\",\"two\",\n", "line 6: the picture count is not an integer"},
      {"a blank line", head + "\n\"C\",\"x\",\"0\",\n", "line 6: the picture count is missing"},
      {"a quote inside a quoted value that is not doubled", head + "\"C\",\"say \"hi\"\",\"0\",\n", "line 6: value 2"},
      {"text after the closing quote", head + "\"C\"x,\"y\",\"0\",\n", "line 6: value 1"},
      {"a quote inside a plain value", head + "C\"x,\"y\",\"0\",\n", "line 6: value 1"},
      {"a quote that is never closed", head + "\"C\",\"open,\"0\",\n\"D\",\"x\",\"0\",\n", "line 6: value 2"},
      {"the first record already", "Name,Script,Sprites\n#Remarks\n\"A\"\n", "line 3: the picture count is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log outlives the cases of the loop, so without this the count of one error below would
    // include those of earlier cases.
    log->Clear();
    ConversationInfo script;
    std::string error;
    EXPECT_FALSE(Import(c.text, script, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // In the cases built on the head, records A and B are well formed and come before the fault.
    // Neither may show up, so the remarks can be replaced only once the whole text has been read.
    ASSERT_EQ(script.Infos.size(), 1u) << "nothing is half-imported";
    EXPECT_EQ(script.Infos[0].ToString(), "Before : unchanged");
    const auto errors = log->Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The caller's message and the logged one must be the same text. The size check before it
    // keeps the index valid.
    EXPECT_EQ(errors[0], error);
  }
}

TEST_F(ConversationCsv, AScriptWithoutRemarksExportsNothing) {
  ConversationInfo script;
  script._enumName = "Main00_Start";
  // Needed because a new script holds one empty remark, which would count as something to export.
  script.Infos.clear();
  CsvExporter csv;
  // Calls ExportCsv directly, since the Export helper expects success. The builder must stay
  // empty, without even the header.
  EXPECT_FALSE(script.ExportCsv(csv));
  EXPECT_EQ(csv.Builder(), "");
  EXPECT_EQ(log->Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
